// Every declaration window's sheet pages as the user sees them: no wording
// runs under a box or another caption, no box covers another, and no
// one-line caption is cut short by its own width.
#include "declarations/catalogue/catalogue.h"
#include "declarations/declfixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollBar>

namespace zp {
namespace {

using SheetLayoutTest = DeclarationTest;

struct Item {
    QString name;
    QRect rect; // on the page; a caption's inked text only
    QWidget *widget;
};

// A box's dotted guide lies under it by design.
bool isGuide(const QLabel *l)
{
    static const QRegularExpression guide(QStringLiteral("^[-. ,]*-[-. ,]*$"));
    return guide.match(l->text()).hasMatch();
}

QList<Item> pageItems(QWidget *page)
{
    QList<Item> items;
    for (QWidget *c : page->findChildren<QWidget *>()) {
        if (!c->isVisible() || qobject_cast<QScrollBar *>(c) || qobject_cast<QGroupBox *>(c))
            continue;
        QWidget *parent = c->parentWidget();
        // A box's own parts (viewport, editor).
        if (parent && (qobject_cast<QAbstractScrollArea *>(parent) || qobject_cast<QComboBox *>(parent)))
            continue;
        QRect r(c->mapTo(page, QPoint(0, 0)), c->size());
        QString name = c->objectName();
        if (auto *l = qobject_cast<QLabel *>(c)) {
            if (!l->pixmap().isNull())
                continue; // pictures may stand behind the wording
            if (l->text().trimmed().isEmpty() || isGuide(l))
                continue;
            const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect inked = l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text());
            r = QRect(c->mapTo(page, inked.topLeft()), inked.size()) & r;
            if (name.isEmpty())
                name = QLatin1Char('"') + l->text() + QLatin1Char('"');
        } else if (!qobject_cast<QLineEdit *>(c) && !qobject_cast<QAbstractScrollArea *>(c)
                   && !qobject_cast<QComboBox *>(c) && !qobject_cast<QAbstractButton *>(c)) {
            continue; // frames and panels hold the items, they are none
        }
        items.append({name, r, c});
    }
    return items;
}

TEST_F(SheetLayoutTest, NoCaptionOrBoxCoversAnotherOrIsCutShort)
{
    for (const DeclarationType &t : allDeclarationTypes()) {
        SCOPED_TRACE(t.windowName.toStdString());
        DeclarationWindow *w = open(t.windowName);
        ASSERT_TRUE(w);
        for (const QString &pageName : t.pages) {
            SCOPED_TRACE(pageName.toStdString());
            w->showPage(pageName);
            settle();
            QWidget *page = w->control(pageName);
            ASSERT_TRUE(page);
            const QList<Item> items = pageItems(page);
            EXPECT_GT(items.size(), 5);
            for (int i = 0; i < items.size(); ++i) {
                const Item &a = items[i];
                if (auto *l = qobject_cast<QLabel *>(a.widget); l && !l->wordWrap()) {
                    const int needed = l->fontMetrics().horizontalAdvance(l->text());
                    EXPECT_LE(needed, l->contentsRect().width() + 1) << a.name.toStdString() << " is cut short";
                }
                for (int j = i + 1; j < items.size(); ++j) {
                    const Item &b = items[j];
                    if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                        continue;
                    const QRect both = a.rect & b.rect;
                    EXPECT_FALSE(both.width() > 3 && both.height() > 3)
                        << a.name.toStdString() << " and " << b.name.toStdString() << " overlap by " << both.width()
                        << " x " << both.height() << " pixels";
                }
            }
        }
        w->close();
        settle();
    }
}

} // namespace
} // namespace zp
