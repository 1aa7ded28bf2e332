// A province box's completion is the box's offer, never the user's text: a
// paste over it, by any way a paste comes, replaces it as a typed key does,
// and is judged by the text the box would then hold; a refusal over it
// leaves what the user typed, and says so; Ctrl+Z gives back only what the
// user typed, and nothing brings a completion back.
#include "support/testenv.h"
#include "toolkit/onelinebox.h"
#include "toolkit/provinces.h"
#include "toolkit/provincetypeahead.h"
#include "toolkit/siglabox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <tuple>

namespace zp {
namespace {

using CompletionEditsTest = ZpTest;

// A window with a province box that completes what is typed and takes
// letters as capitals, as the archive's.
struct Form {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QComboBox *box = new QComboBox(window.get());
    QLineEdit *edit = nullptr;

    Form()
    {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(provinceCodes());
        (new QVBoxLayout(window.get()))->addWidget(box);
        holdSigla(box);
        attachProvinceKeyRule(box, nullptr);
        attachProvinceTypeAhead(box);
        guardTextEntries(window.get());
        edit = box->lineEdit();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        box->setEditText(QString());
        box->setFocus();
        settle();
    }

    // "r" typed: the box shows "RA", its "A" selected.
    void typeR()
    {
        QTest::keyClick(edit, Qt::Key_R);
        settle();
        ASSERT_EQ(edit->text(), u"RA"_qs);
        ASSERT_EQ(edit->selectedText(), u"A"_qs);
    }
};

// The action of the menu the box shows on a right click that Qt names
// `name` ("&Paste", "&Redo"...), handed to `use`.
QAction *menuAction(QLineEdit *edit, const char *name, const std::function<void(QAction *)> &use)
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_TRUE(menu);
    if (!menu)
        return nullptr;
    QAction *found = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == QLineEdit::tr(name))
            found = a;
    EXPECT_TRUE(found) << name;
    if (found)
        use(found);
    menu->close();
    settle();
    return found;
}

// Every way a paste comes to the box: the two keys, the box's menu, and the
// text the middle button brings, which the box inserts as this does.
const struct {
    const char *how;
    std::function<void(QLineEdit *, const QString &)> paste;
} kPastes[] = {
    {"Ctrl+V",
     [](QLineEdit *e, const QString &t) {
         QApplication::clipboard()->setText(t);
         QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](QLineEdit *e, const QString &t) {
         QApplication::clipboard()->setText(t);
         QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"the menu's Incolla",
     [](QLineEdit *e, const QString &t) {
         QApplication::clipboard()->setText(t);
         menuAction(e, "&Paste", [](QAction *a) { a->trigger(); });
     }},
    {"the middle button's selection", [](QLineEdit *e, const QString &t) { e->insert(t); }},
};

TEST_F(CompletionEditsTest, APasteOverACompletionReplacesItAndIsJudgedByWhatTheBoxWouldHold)
{
    const struct {
        const char *pasted;
        QString kept;
        const char *said; // nullptr: nothing
    } rows[] = {
        {"RM", u"RM"_qs, nullptr},
        {" rm\n", u"RM"_qs, nullptr},
        {"M", u"RM"_qs, nullptr},
        {"RA", u"RA"_qs, nullptr},
        {"MI", u"MI"_qs, nullptr},
        {"Z", u"R"_qs, "\"RZ\" non è la sigla di una provincia"},
        {"ZZ", u"R"_qs, "\"ZZ\" non è la sigla di una provincia"},
        {"ROMA", u"R"_qs, "più lungo della sigla di 2 lettere"},
    };
    for (const auto &p : kPastes)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(p.how) + ": " + r.pasted);
            Form f;
            f.typeR();
            fake.messages.clear();
            p.paste(f.edit, QString::fromUtf8(r.pasted));
            settle();
            EXPECT_EQ(f.edit->text(), r.kept);
            EXPECT_FALSE(f.edit->hasSelectedText()) << f.edit->selectedText().toStdString();
            if (r.said) {
                ASSERT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
                EXPECT_TRUE(fake.lastText().contains(QString::fromUtf8(r.said))) << fake.lastText().toStdString();
                // It names what the box holds.
                EXPECT_TRUE(fake.lastText().endsWith(u"La casella tiene \"R\"."_qs)) << fake.lastText().toStdString();
            } else {
                EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
            }
            // Ctrl+Z takes back the paste, then the typed "R": the
            // completion never comes back.
            const QStringList undone = r.said ? QStringList{QString()} : QStringList{u"R"_qs, QString()};
            for (const QString &back : undone) {
                QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
                settle();
                EXPECT_EQ(f.edit->text(), back);
            }
            // Tab says nothing of a box the user emptied.
            EXPECT_EQ(fake.messages.size(), r.said ? 1 : 0);
        }
}

// What a key does over a completion, and Ctrl+Z after it: the box gives back
// what the user typed, one step at a time, and neither Ctrl+Y, Ctrl+Shift+Z
// nor the menu's Ripeti brings a completion back.
TEST_F(CompletionEditsTest, UndoGivesBackOnlyWhatTheUserTyped)
{
    const struct {
        const char *what;
        std::function<void(Form &)> act;
        QString after;
        QStringList undone; // the box after each Ctrl+Z
    } rows[] = {
        {"x refused", [](Form &f) { QTest::keyClick(f.edit, Qt::Key_X); }, u"R"_qs, {QString()}},
        {"m typed", [](Form &f) { QTest::keyClick(f.edit, Qt::Key_M); }, u"RM"_qs, {u"R"_qs, QString()}},
        {"Backspace", [](Form &f) { QTest::keyClick(f.edit, Qt::Key_Backspace); }, u"R"_qs, {QString()}},
        {"Delete", [](Form &f) { QTest::keyClick(f.edit, Qt::Key_Delete); }, u"R"_qs, {QString()}},
        {"Ctrl+Z itself", [](Form &) {}, u"RA"_qs, {u"R"_qs, QString()}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        Form f;
        f.typeR();
        r.act(f);
        settle();
        EXPECT_EQ(f.edit->text(), r.after);
        for (const QString &back : r.undone) {
            QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
            settle();
            EXPECT_EQ(f.edit->text(), back);
        }
        // A further Ctrl+Z does nothing more.
        QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
        settle();
        EXPECT_EQ(f.edit->text(), r.undone.last());
    }
    // The completion a refusal took back is not brought back by a redo.
    Form f;
    f.typeR();
    QTest::keyClick(f.edit, Qt::Key_X);
    settle();
    ASSERT_EQ(f.edit->text(), u"R"_qs);
    QTest::keyClick(f.edit, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(f.edit->text(), u"R"_qs);
    menuAction(f.edit, "&Redo", [](QAction *a) {
        EXPECT_FALSE(a->isEnabled());
        a->trigger();
    });
    EXPECT_EQ(f.edit->text(), u"R"_qs);
    // The next letter goes in, and the box's history goes on from there.
    QTest::keyClick(f.edit, Qt::Key_M);
    settle();
    EXPECT_EQ(f.edit->text(), u"RM"_qs);
}

// "x", refused, then "m" typed at once: the keys the user sent on before
// the sentence shows reach the box first, where a modal sentence's window
// would drop them, and the sentence names what the box then holds.
TEST_F(CompletionEditsTest, ALetterTypedRightAfterARefusedOneReachesTheBox)
{
    const struct {
        const char *what;
        bool completed; // "RA" shown, else "R" alone
        QString kept;
    } rows[] = {
        {"over a completion", true, u"RM"_qs},
        {"after the letter alone", false, u"RM"_qs},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        Form f;
        f.typeR();
        if (!r.completed)
            QTest::keyClick(f.edit, Qt::Key_Delete);
        fake.messages.clear();
        QTest::keyPress(f.edit, Qt::Key_X);
        // Sent before the sentence shows, still on their way to the box.
        for (const auto &[type, key, text] :
             {std::tuple{QEvent::KeyRelease, Qt::Key_X, "x"}, std::tuple{QEvent::KeyPress, Qt::Key_M, "m"},
              std::tuple{QEvent::KeyRelease, Qt::Key_M, "m"}})
            QCoreApplication::postEvent(f.edit, new QKeyEvent(type, key, Qt::NoModifier, QString::fromLatin1(text)));
        settle();
        EXPECT_EQ(f.edit->text(), r.kept);
        ASSERT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
        EXPECT_TRUE(fake.lastText().contains(u"\"RX\" non è la sigla di una provincia"_qs))
            << fake.lastText().toStdString();
        EXPECT_TRUE(fake.lastText().endsWith(u"La casella tiene \""_qs + r.kept + u"\"."_qs))
            << fake.lastText().toStdString();
    }
}

} // namespace
} // namespace zp
