// A box for digits holds digits, whatever way a text comes into it: its own
// rule judges the text it ends up holding, the entry guard's mending (a line
// break made a blank, a sign dropped, a paste cut to the box) included, and a
// paste the guard mends is one step that Ctrl+Z undoes.
#include "toolkit/windownames.h"
#include "toolstest.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <functional>

using namespace zp;

namespace {

using DigitBoxesTest = ZpTest;

bool onlyDigits(const QString &t)
{
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Digits and one comma for the cents.
bool anAmount(const QString &t)
{
    return onlyDigits(QString(t).remove(u',')) && t.count(u',') <= 1;
}

struct DigitBox {
    QString window;
    const char *name;
    std::function<bool(const QString &)> rule;
    // The box's own rule cuts a longer text, saying so, and writes the
    // rest in anew: Ctrl+Z then has nothing to undo.
    bool cutsAnew = false;
};

// The ways a user brings text into a box, each ending where the box's text
// is settled.
struct PastePath {
    const char *what;
    std::function<void(QLineEdit *, const QString &)> paste;
};

QList<PastePath> pastePaths()
{
    QList<PastePath> out = {
        {"Ctrl+V",
         [](QLineEdit *box, const QString &t) {
             QApplication::clipboard()->setText(t);
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](QLineEdit *box, const QString &t) {
             QApplication::clipboard()->setText(t);
             QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the context menu",
         [](QLineEdit *box, const QString &t) {
             QApplication::clipboard()->setText(t);
             QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(box, &menuKey);
             QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
             ASSERT_TRUE(menu);
             // The menu's paste, known by its key in whatever language.
             const QString key = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
             const QList<QAction *> actions = menu->actions();
             const auto paste = std::find_if(actions.cbegin(), actions.cend(),
                                             [&key](const QAction *a) { return a->text().endsWith(key); });
             ASSERT_NE(paste, actions.cend());
             (*paste)->trigger();
             menu->close();
         }},
        {"a drop",
         [](QLineEdit *box, const QString &t) {
             QMimeData data;
             data.setText(t);
             const QPoint at(box->width() - 2, 2);
             // Qt delivers a drop only to a widget the drag entered.
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box, &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box, &move);
             QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box, &drop);
         }},
    };
    // The X selection, where the platform has one.
    if (QApplication::clipboard()->supportsSelection())
        out.append({"the X selection", [](QLineEdit *box, const QString &t) {
                        QApplication::clipboard()->setText(t, QClipboard::Selection);
                        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 2, 2));
                    }});
    return out;
}

// Every box for digits of the program.
QList<DigitBox> digitBoxes()
{
    return {
        {windowname::vatCheck(), "txtIva", onlyDigits},
        {windowname::cardCheck(), "txtCarta", onlyDigits},
        {windowname::euro(), "Text1", anAmount},
        {windowname::euro(), "Text2", anAmount},
        {windowname::taxCodeCalculator(), "txtGiorno", onlyDigits, true},
        {windowname::taxCodeCalculator(), "txtMese", onlyDigits, true},
        {windowname::taxCodeCalculator(), "txtAnno", onlyDigits},
    };
}

// The box `b` with the focus, its window shown; null where it is missing.
QLineEdit *shownBox(const DigitBox &b)
{
    QWidget *w = WindowRegistry::instance(b.window);
    if (!w)
        return nullptr;
    w->show();
    settle();
    QWidget *named = child<QWidget>(w, b.name);
    auto *box = qobject_cast<QComboBox *>(named) ? static_cast<QComboBox *>(named)->lineEdit()
                                                 : qobject_cast<QLineEdit *>(named);
    if (box)
        box->setFocus();
    settle();
    return box;
}

TEST_F(DigitBoxesTest, ABoxForDigitsHoldsOnlyWhatItsRuleTakesWhateverWayTheTextComes)
{
    const QList<DigitBox> boxes = digitBoxes();
    // Digits as cells, cards and phones hand them over: with blanks of any
    // kind, line breaks, invisible signs, accents, digits of other scripts
    // and widths, more than the box holds.
    const QString pasted[] = {
        u"4111 1111 1111 1111"_qs,
        u"12abc\n"_qs,
        u"12\r\n"_qs,
        u" 12 "_qs,
        u"1\u00A02"_qs,
        u"1\u200B2"_qs,
        u"1\u00AD2"_qs,
        u"12\t3"_qs,
        u"12\u2028"_qs,
        u"٣٤"_qs,
        u"１２"_qs,
        u"1,5"_qs,
        u"1.5"_qs,
        u"0\u0301"_qs,
        u"\u202A12\u202C"_qs,
        u"41111111111111111111"_qs,
        u"x"_qs,
        u"12"_qs,
    };
    int emptied = 0;
    for (const DigitBox &b : boxes) {
        QLineEdit *box = shownBox(b);
        ASSERT_TRUE(box) << b.name;
        for (const PastePath &path : pastePaths()) {
            for (const QString &text : pasted) {
                SCOPED_TRACE(b.window.toStdString() + "/" + b.name + ", " + path.what + ": \"" + text.toStdString()
                             + "\"");
                box->clear();
                QTest::keyClicks(box, "1");
                settle();
                const QString before = box->text();
                fake.messages.clear();
                path.paste(box, text);
                settle();
                const QString after = box->text();
                EXPECT_TRUE(b.rule(after)) << after.toStdString();
                if (after == before || (b.cutsAnew && after.size() == 2))
                    continue;
                // Taken, mended or not, in one step that Ctrl+Z takes back.
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                settle();
                EXPECT_EQ(box->text(), before);
                ++emptied;
            }
        }
        box->window()->close();
        settle();
    }
    // Digits pasted are taken in every box, by every path.
    EXPECT_GE(emptied, int(boxes.size() * pastePaths().size()));
}

// A paste refused by the box's own rule, then a paste the guard mends (a
// line break it ends with dropped, an invisible sign left out), each
// brought in after the box's text by every path: the second is taken as
// mended, or refused saying why; nothing is taken in silence.
TEST_F(DigitBoxesTest, APasteTheGuardMendsIsTakenAfterARefusedOne)
{
    const struct {
        QString window;
        const char *name;
        QString first, refused, mended, kept;
        const char *said; // a refusal of the mended paste, if any
    } rows[] = {
        {windowname::euro(), "Text1", u"100"_qs, u"1a"_qs, u"250\n"_qs, u"100250"_qs, nullptr},
        {windowname::euro(), "Text2", u"100"_qs, u"1a"_qs, u"250\r\n"_qs, u"100250"_qs, nullptr},
        {windowname::vatCheck(), "txtIva", u"123"_qs, u"1x"_qs, u"45\u200B678\n"_qs, u"12345678"_qs, nullptr},
        {windowname::cardCheck(), "txtCarta", u"4111"_qs, u"x"_qs, u"1111\n"_qs, u"41111111"_qs, nullptr},
        {windowname::cardCheck(), "txtCarta", u"4111"_qs, u"x"_qs, u"1111 1111\n"_qs, u"4111"_qs, "senza spazi"},
        {windowname::taxCodeCalculator(), "txtGiorno", u"0"_qs, u"a"_qs, u"\u200B5"_qs, u"05"_qs, nullptr},
        {windowname::taxCodeCalculator(), "txtMese", u"1"_qs, u"x"_qs, u"2\n"_qs, u"12"_qs, nullptr},
        {windowname::taxCodeCalculator(), "txtAnno", u"19"_qs, u"a"_qs, u"9\u200B0\n"_qs, u"1990"_qs, nullptr},
    };
    for (const auto &r : rows) {
        QWidget *w = WindowRegistry::instance(r.window);
        ASSERT_TRUE(w);
        w->show();
        settle();
        QWidget *named = child<QWidget>(w, r.name);
        auto *box = qobject_cast<QComboBox *>(named) ? static_cast<QComboBox *>(named)->lineEdit()
                                                     : qobject_cast<QLineEdit *>(named);
        ASSERT_TRUE(box) << r.name;
        box->setFocus();
        settle();
        for (const PastePath &path : pastePaths()) {
            // A second drop sent without a drag before it reaches no box.
            if (path.what == std::string("a drop"))
                continue;
            SCOPED_TRACE(r.window.toStdString() + "/" + r.name + ", " + path.what + ": \"" + r.mended.toStdString()
                         + "\"");
            box->clear();
            QTest::keyClicks(box, r.first);
            settle();
            const QString steps[] = {r.first, r.refused, r.mended};
            for (int step = 1; step < 3; ++step) {
                fake.messages.clear();
                box->setCursorPosition(int(box->text().size()));
                path.paste(box, steps[step]);
                settle();
                // The refused one leaves the typed digits, saying so.
                if (step < 2) {
                    EXPECT_EQ(box->text(), r.first) << step;
                }
                EXPECT_EQ(fake.messages.size(), step == 1 || r.said ? 1 : 0)
                    << step << " " << fake.lastText().toStdString();
            }
            EXPECT_EQ(box->text(), r.kept);
            if (r.said) {
                EXPECT_TRUE(fake.lastText().contains(QString::fromUtf8(r.said))) << fake.lastText().toStdString();
            }
        }
        w->close();
        settle();
    }
}

} // namespace

namespace {

// A spreadsheet's cell is copied with a closing tab, as a line with a
// closing line break: a digit box takes the digits by every path and says
// nothing. Ctrl with a key that types no character is no typing either.
TEST_F(DigitBoxesTest, ACellsClosingTabIsDroppedAndACommandKeyIsNoTyping)
{
    for (const DigitBox &b : digitBoxes()) {
        QLineEdit *box = shownBox(b);
        ASSERT_TRUE(box) << b.name;
        for (const PastePath &path : pastePaths()) {
            for (const QString &cell : {u"2"_qs, u"2\t"_qs, u"2\t\r\n"_qs}) {
                SCOPED_TRACE(b.window.toStdString() + "/" + b.name + ", " + path.what);
                box->clear();
                QTest::keyClicks(box, "1");
                settle();
                fake.messages.clear();
                path.paste(box, cell);
                settle();
                EXPECT_EQ(box->text(), u"12"_qs);
                EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
            }
        }
        for (const auto &[key, control] : {std::pair{Qt::Key_Y, 0x19}, {Qt::Key_R, 0x12}}) {
            SCOPED_TRACE(b.window.toStdString() + "/" + b.name + ", Ctrl+" + char('A' + (key - Qt::Key_A)));
            box->clear();
            QTest::keyClicks(box, "1");
            fake.messages.clear();
            QTest::sendKeyEvent(QTest::Click, box, key, QString(QChar(control)), Qt::ControlModifier);
            settle();
            EXPECT_EQ(box->text(), u"1"_qs);
            EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
        }
        box->window()->close();
        settle();
    }
}

} // namespace
