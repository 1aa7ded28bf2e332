// The line that says letters were left out of a box lies over nothing in
// any of the program's windows: for every box a user types into, on a
// screen of 800 x 600 and on a large one, it stands clear of every
// control and every text of the window, the box included, inside the
// window.
#include "platform/widgets/lostletters.h"
#include "support/defaultstore.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/scaling.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <iostream>

namespace zp {
namespace {

using LostLettersWindowsTest = ZpTest;

// Every visible widget of `window` holding nothing visible, as the user
// sees them: what a line over it would hide.
QList<QWidget *> leaves(QWidget *window, const QWidget *except)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w == except || except->isAncestorOf(w) || !w->isVisible() || w->isWindow() || w->window() != window)
            continue;
        const QList<QWidget *> inside = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        if (std::none_of(inside.begin(), inside.end(), [](QWidget *c) { return c->isVisible() && !c->isWindow(); }))
            out << w;
    }
    return out;
}

TEST_F(LostLettersWindowsTest, TheLineCoversNoControlInAnyWindow)
{
    installDefaultStore();
    QStringList names = WindowRegistry::names();
    names.sort();
    int said = 0;
    QStringList inTitle;
    for (const QSize screen : {QSize(800, 600), QSize(1280, 1024)}) {
        setScreenSizeForTesting(screen);
        for (const QString &name : names) {
            SCOPED_TRACE(name.toStdString());
            QWidget *window = WindowRegistry::instance(name);
            ASSERT_TRUE(window);
            window->show();
            settle();
            QList<QWidget *> boxes;
            for (QWidget *w : window->findChildren<QWidget *>())
                if (w->isVisible() && takesText(w) && !qobject_cast<QComboBox *>(w->parentWidget())
                    && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
                    boxes << w;
            for (QWidget *box : boxes) {
                SCOPED_TRACE(box->objectName().toStdString());
                const QString title = window->windowTitle();
                tellLetterLeftOut(box);
                auto *notice = window->findChild<LostLettersNotice *>(QString(), Qt::FindDirectChildrenOnly);
                ASSERT_TRUE(notice);
                ++said;
                if (notice->inTitle()) {
                    EXPECT_TRUE(window->windowTitle().endsWith(notice->text()));
                    inTitle << name + u'/' + box->objectName();
                } else {
                    const QRect line = notice->geometry();
                    EXPECT_TRUE(notice->isVisible());
                    EXPECT_TRUE(window->rect().contains(line));
                    for (QWidget *w : leaves(window, notice)) {
                        const QRect at(w->mapTo(window, QPoint(0, 0)), w->size());
                        EXPECT_FALSE(at.intersects(line))
                            << w->metaObject()->className() << " " << w->objectName().toStdString() << " at " << at.x()
                            << "," << at.y() << " under the line at " << line.x() << "," << line.y();
                    }
                }
                delete notice;
                window->setWindowTitle(title);
            }
            window->close();
            settle();
        }
    }
    setScreenSizeForTesting(QSize());
    EXPECT_GT(said, 100);
    // A window too full for the line (the Post-It, whose box is the whole
    // window) says it in its title.
    std::cout << "said in the title: " << inTitle.join(u' ').toStdString() << "\n";
}

// Vuota empties the form: the line about a box of it goes.
TEST_F(LostLettersWindowsTest, TheLineGoesWhenVuotaEmptiesTheForm)
{
    installDefaultStore();
    QWidget *window = WindowRegistry::show(QStringLiteral("frmNascita"));
    ASSERT_TRUE(window);
    settle();
    auto *surname = window->findChild<QLineEdit *>(QStringLiteral("txtCognome"));
    ASSERT_TRUE(surname);
    surname->setFocus();
    QTest::keyClicks(surname, QStringLiteral("Ross"));
    tellLetterLeftOut(surname);
    const QPointer<LostLettersNotice> notice = window->findChild<LostLettersNotice *>();
    ASSERT_TRUE(notice);
    QTest::keyClicks(surname, QStringLiteral("i")); // typing on keeps it
    settle();
    ASSERT_TRUE(notice && notice->isVisible());
    QWidget *vuota = window->findChild<QWidget *>(QStringLiteral("picVuota"));
    ASSERT_TRUE(vuota);
    QTest::mouseClick(vuota, Qt::LeftButton);
    settle();
    EXPECT_EQ(surname->text(), QString());
    EXPECT_TRUE(notice.isNull());
    window->close();
    settle();
}

} // namespace
} // namespace zp
