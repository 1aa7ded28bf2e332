// Every declaration window's sheet pages as the user sees them: no wording
// runs under a box or another caption, no box covers another, and no
// one-line caption is cut short by its own width.
#include "declarations/catalogue/catalogue.h"
#include "declarations/declfixture.h"
#include "toolkit/twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollBar>

#include <functional>

namespace zp {
namespace {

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

class SheetLayoutTest : public DeclarationTest
{
protected:
    // Every page of every declaration window, shown as the user sees it, with
    // its items.
    void forEachSheetPage(const std::function<void(const QList<Item> &)> &check)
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
                check(pageItems(page));
            }
            w->close();
            settle();
        }
    }
};

TEST_F(SheetLayoutTest, NoCaptionOrBoxCoversAnotherOrIsCutShort)
{
    forEachSheetPage([](const QList<Item> &items) {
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
    });
}

// A caption's inked text ends before the next control on its row begins,
// the last pixels included: a face wider than the design's must not slip a
// letter under the box after it, however few pixels it takes.
TEST_F(SheetLayoutTest, NoCaptionReachesTheNextControlOnItsRow)
{
    forEachSheetPage([](const QList<Item> &items) {
        for (const Item &caption : items) {
            if (!qobject_cast<QLabel *>(caption.widget))
                continue;
            for (const Item &next : items) {
                const bool sameRow =
                    next.rect.top() <= caption.rect.bottom() && next.rect.bottom() >= caption.rect.top();
                if (&next == &caption || !sameRow || next.rect.left() <= caption.rect.left()
                    || next.widget->isAncestorOf(caption.widget))
                    continue;
                EXPECT_LT(caption.rect.right(), next.rect.left())
                    << caption.name.toStdString() << " ends at " << caption.rect.right() << ", "
                    << next.name.toStdString() << " begins at " << next.rect.left();
            }
        }
    });
}

// The captions and marks each sheet knows by name carry that name, show
// their text and stand by their own box: a hint under it, a mark right of
// it on its row.
TEST_F(SheetLayoutTest, NamedCaptionsAndMarksStandByTheirBoxes)
{
    // Under the box; right of it on its row; right of it and lower (the
    // signature's caption, right of the date).
    enum Where { Under, After, Below };
    struct Named {
        const char *name, *text, *box;
        Where where;
    };
    const QList<Named> rows = {
        {"Label2", "(cognome)", "txtCognome", Under},
        {"Label3", "(nome)", "txtNome", Under},
        {"Label16", "(luogo di nascita)", "txtLuogoNasc", Under},
        {"Label15", "(data di nascita)", "txtDataNasc", Under},
        {"Label5", "(città)", "txtCitta", Under},
        {"Label6", "(prov.)", "txtProv", Under},
        {"Label12", "(via/piazza)", "txtVia", Under},
        {"Label37", "(luogo)", "txtQua", Under},
        {"Label19", "(data)", "txtOggi", Under},
        {"Label20", "(FIRMA)", "txtOggi", Below},
        {"Label17", "il", "txtLuogoNasc", After},
        {"Label7", "CAP", "txtProv", After},
        {"Label11", "n.", "txtVia", After},
    };
    // The brackets round the province, the comma after the date of birth
    // (")" and the comma after it are one label), the full stop after the
    // date and the guide under the place of writing.
    const QList<Named> marks = {
        {"Label8", "(", "txtCitta", After},     {"Label10", ")  ,", "txtProv", After},
        {"Label18", ",", "txtDataNasc", After}, {"Label38", ".", "txtOggi", After},
        {"Label36", nullptr, "txtQua", Under},
    };
    struct Sheet {
        QString window;
        QList<Named> named;
    };
    const QList<Named> theft = {{"Label45", "(autorità)", "txtData", Under},
                                {"Label46", "(sede autorità)", "txtDataMorte", Under},
                                {"Label47", "(data denuncia)", "txtLuogoMorte", Under}};
    const QList<Sheet> sheets = {
        {"frmGiudizio", rows + marks},
        {"frmFurto", rows + marks + theft},
        {"frmStudio", rows + marks},
        {"frmStudente", rows + marks},
        {"frmEsami", rows},
        {"frmAbilita", rows},
        {"frmAggiorna", rows + marks},
        {"frmLeva", rows},
        {"frmOrdine", rows},
        {"frmCommerci", rows},
        {"frmMorte", {{"Label18", ",", "txtDataNasc", After}}},
    };
    for (const Sheet &s : sheets) {
        DeclarationWindow *w = open(s.window);
        ASSERT_TRUE(w);
        for (const Named &n : s.named) {
            SCOPED_TRACE((s.window + QLatin1Char(' ') + QLatin1String(n.name)).toStdString());
            auto *label = qobject_cast<QLabel *>(w->control(QString::fromLatin1(n.name)));
            QWidget *box = w->control(QString::fromLatin1(n.box));
            ASSERT_TRUE(label);
            ASSERT_TRUE(box);
            if (n.text) {
                EXPECT_EQ(label->text(), QString::fromUtf8(n.text));
            } else {
                EXPECT_TRUE(label->text().endsWith(QStringLiteral("-,"))) << label->text().toStdString();
            }
            ASSERT_EQ(label->parentWidget(), box->parentWidget());
            const QRect l = label->geometry();
            const QRect b = box->geometry();
            if (n.where == Under) {
                EXPECT_GT(l.top(), b.top());
                EXPECT_LT(l.left(), b.right());
                EXPECT_GT(l.right(), b.left());
            } else if (n.where == After) {
                EXPECT_GE(l.left(), b.right() - 1);
                EXPECT_LT(l.top(), b.bottom());
                EXPECT_GT(l.bottom(), b.top());
            } else {
                EXPECT_GT(l.left(), b.right());
                EXPECT_GT(l.top(), b.bottom());
            }
        }
        closeWindow(w);
    }
}

} // namespace
} // namespace zp
