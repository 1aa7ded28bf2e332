// A paste longer than its box keeps what fits and says so, whatever sets the
// box's limit: its own, or Qt's for a one-line box given none.
#include "support/testenv.h"
#include "toolkit/boxvalue.h"
#include "toolkit/onelinebox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace zp {
namespace {

QString textOf(QWidget *box)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        return e->text();
    return static_cast<QPlainTextEdit *>(box)->toPlainText();
}

TEST_F(ZpTest, APasteLongerThanItsBoxIsCutAndSaid)
{
    QWidget window;
    auto *unlimited = new QLineEdit(&window);
    auto *limited = new QLineEdit(&window);
    limited->setMaxLength(30);
    auto *lines = new QPlainTextEdit(&window);
    guardTextEntries(&window);
    auto *bytesLimited = new QPlainTextEdit(&window);
    guardTextEntry(bytesLimited, 500);
    window.show();
    const struct {
        const char *what;
        QWidget *box;
        int limit; // 0: none
    } boxes[] = {
        {"a one-line box given no limit", unlimited, 32767},
        {"a one-line box with a limit of its own", limited, 30},
        {"a multi-line box", lines, 0},
        {"a multi-line box with a limit of its own", bytesLimited, 500},
    };
    for (const auto &b : boxes) {
        for (const int pasted : {32767, 32768, 100000}) {
            SCOPED_TRACE(std::string(b.what) + ", " + std::to_string(pasted));
            setBoxValue(b.box, QString());
            fake.messages.clear();
            pasteInto(b.box, QString(pasted, u'a'));
            settle();
            const int held = b.limit > 0 ? std::min(pasted, b.limit) : pasted;
            EXPECT_EQ(textOf(b.box).size(), held);
            if (held == pasted) {
                EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
                continue;
            }
            ASSERT_EQ(fake.messages.size(), 1);
            EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Testo troncato");
            EXPECT_TRUE(fake.lastText().contains(QStringLiteral("tenuti i primi %1 caratteri").arg(b.limit)))
                << fake.lastText().toStdString();
        }
    }
    // Into a full box without a limit of its own: a paste is said, a key
    // dropped without a word, as a box with a limit drops it.
    fake.messages.clear();
    pasteInto(unlimited, u"bb"_qs);
    settle();
    EXPECT_EQ(unlimited->text(), QString(32767, u'a'));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Testo troncato");
    QTest::keyClicks(unlimited, "b");
    settle();
    EXPECT_EQ(unlimited->text(), QString(32767, u'a'));
    EXPECT_EQ(fake.messages.size(), 1);
    // The cut paste is one step of the box's history.
    unlimited->setText(u"x"_qs);
    pasteInto(unlimited, QString(40000, u'a'));
    QTest::keyClick(unlimited, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(unlimited->text(), u"x"_qs);
}

} // namespace
} // namespace zp
