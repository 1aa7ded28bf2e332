// The toolbar works from the keyboard in every declaration window: Tab leads
// from the sheet's boxes to the five icons, top to bottom, a dotted frame
// shows which one has the focus, and Enter or the space bar runs it. The
// mouse gives them no focus.
#include "declarations/catalogue/catalogue.h"
#include "declarations/declfixture.h"
#include "support/focusframe.h"
#include "toolkit/helptopics.h"
#include "toolkit/helpwindow.h"

#include <QPointer>

namespace zp {
namespace {

using ToolbarKeysTest = DeclarationTest;

// The order counts: the tab walk is compared with this list as one unbroken run.
const QStringList kIcons = {QStringLiteral("picDati"), QStringLiteral("picStampa"), QStringLiteral("picVuota"),
                            QStringLiteral("picGuida"), QStringLiteral("picClose01")};

// The names Tab reaches from the first box, once round the window.
QStringList tabWalk(DeclarationWindow *w)
{
    QWidget *first = w->control(w->type().fields.first().name);
    first->setFocus();
    QStringList walk;
    // The limit ends a walk that never comes back to the first box, for instance when Tab is
    // caught in a loop further on.
    for (int i = 0; i < 200; ++i) {
        QWidget *f = QApplication::focusWidget();
        // In an editable combo the focus is on the inner line edit, while the name the test looks
        // for is on the combo itself.
        if (f && qobject_cast<QComboBox *>(f->parentWidget()))
            f = f->parentWidget();
        // At i = 0 the focus is still on the first box, so meeting it counts as a full round only
        // from the second step on.
        if (!f || (i > 0 && f == first))
            break;
        walk << f->objectName();
        // The key goes to the widget that really has the focus, as f may have been moved up to its
        // combo.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return walk;
}

TEST_F(ToolbarKeysTest, TabReachesTheFiveIconsAfterTheSheetInEveryWindow)
{
    const QList<DeclarationType> types = allDeclarationTypes();
    // A fixed count, so that a type dropped from the catalogue cannot pass unnoticed; it has to
    // change whenever a type is added.
    ASSERT_EQ(types.size(), 43);
    for (const DeclarationType &t : types) {
        SCOPED_TRACE(t.windowName.toStdString());
        DeclarationWindow *w = open(t.windowName);
        ASSERT_TRUE(w);
        const QStringList walk = tabWalk(w);
        const qsizetype at = walk.indexOf(kIcons.first());
        ASSERT_GE(at, 0) << walk.join(QLatin1Char(' ')).toStdString();
        // Six names from the first icon on: the five icons in order, then cmdAvvia with nothing
        // between.
        EXPECT_EQ(walk.mid(at, 6), kIcons + QStringList{QStringLiteral("cmdAvvia")});
        // Every box of the page on show comes first.
        for (const FieldSpec &f : t.fields)
            if (f.page == w->currentPage() && w->control(f.name)->isVisible()) {
                // A box that Tab never reached has index -1, which would pass the next check by
                // itself, so this one is needed too.
                EXPECT_GE(walk.indexOf(f.name), 0) << f.name.toStdString();
                EXPECT_LT(walk.indexOf(f.name), at) << f.name.toStdString();
            }
        closeWindow(w);
    }
}

TEST_F(ToolbarKeysTest, TheFocusedIconIsFramedAndAClickGivesNoFocus)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    QWidget *surname = w->control(QStringLiteral("txtCognome"));
    for (const QString &name : kIcons) {
        SCOPED_TRACE(name.toStdString());
        QWidget *icon = w->control(name);
        // The focus goes back to the surname in each round, so every icon is seen first without
        // its frame and then with it.
        surname->setFocus();
        EXPECT_FALSE(showsFocusFrame(icon));
        icon->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(icon->hasFocus());
        EXPECT_TRUE(showsFocusFrame(icon));
    }
    surname->setFocus();
    QTest::mouseClick(w->control(QStringLiteral("picVuota")), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), surname);
    EXPECT_FALSE(showsFocusFrame(w->control(QStringLiteral("picVuota"))));
}

TEST_F(ToolbarKeysTest, EnterAndSpaceRunEachIconsCommand)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    // The focus is set anew for each key, since the command before may have moved it. After the
    // key neither the window nor the icon is touched, so the closing command can use this as well.
    auto press = [w](const QString &icon, Qt::Key key) {
        QWidget *i = w->control(icon);
        i->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(i->hasFocus()) << icon.toStdString();
        // Key_Enter is the key of the number pad, which comes with the keypad modifier; Key_Return
        // is the main one.
        QTest::keyClick(i, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        settle();
    };

    press(QStringLiteral("picDati"), Qt::Key_Return);
    QWidget *dialog = WindowRegistry::existing(windowname::findCity());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(controlText(dialog, QStringLiteral("lblMemory")), QStringLiteral("KeepNascita"));
    dialog->close();
    settle();
    // The dialog took the activation with it, and a widget has the focus only in the active
    // window, so the next press would fail without this.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // With every box filled, the only message is the confirmation, whose Ok is queued before the
    // key is sent.
    fillAll(w);
    fake.answers = {MsgAnswer::Ok};
    press(QStringLiteral("picStampa"), Qt::Key_Space);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), w->type().wording.confirmTitle);
    EXPECT_EQ(printer.documents.size(), 1);

    press(QStringLiteral("picVuota"), Qt::Key_Enter);
    EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QString());

    press(QStringLiteral("picGuida"), Qt::Key_Space);
    auto *help = qobject_cast<HelpWindow *>(WindowRegistry::existing(windowname::help()));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->title(), w->type().helpTopic().title);
    help->close();
    settle();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // The pointer turns null by itself when the window is deleted, so it can be checked where w no
    // longer may be used.
    QPointer<DeclarationWindow> gone(w);
    press(QStringLiteral("picClose01"), Qt::Key_Return);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(WindowRegistry::existing(windowname::main()));
}

} // namespace
} // namespace zp
