// One way to read and write any box: through its editor's user property, a
// label through its text, the caret left at the start after a program write.
#include "support/testenv.h"
#include "toolkit/boxvalue.h"
#include "toolkit/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>

using namespace zp;

TEST_F(ZpTest, BoxValueWritesAndReadsEveryKindOfBox)
{
    QWidget win;
    win.setObjectName(QStringLiteral("win"));
    auto *line = new QLineEdit(&win);
    auto *combo = new QComboBox(&win);
    combo->setEditable(true);
    auto *plain = new QPlainTextEdit(&win);
    auto *rich = new QTextEdit(&win);
    auto *label = new QLabel(&win);
    // The markup stays text: a rich box takes and gives plain text.
    const QString longText = QStringLiteral("Via Roma 1\nscala B, interno 12 <b>non grassetto</b>");
    struct Case {
        const char *name;
        QWidget *box;
        QString value;
        std::function<int()> caret;
    };
    const Case cases[] = {
        {"line", line, longText.section(QLatin1Char('\n'), 0, 0) + QString(60, QLatin1Char('x')),
         [&] { return line->cursorPosition(); }},
        {"combo", combo, QStringLiteral("roma"), [&] { return combo->lineEdit()->cursorPosition(); }},
        {"plain", plain, longText, [&] { return plain->textCursor().position(); }},
        {"rich", rich, longText, [&] { return rich->textCursor().position(); }},
        {"label", label, QStringLiteral("Keep"), [] { return 0; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.box->setObjectName(QLatin1String(c.name));
        EXPECT_TRUE(setBoxValue(c.box, c.value));
        EXPECT_EQ(boxValue(c.box).toString(), c.value);
        EXPECT_EQ(c.caret(), 0);
        // The same through the window, as windows hand values to each other.
        EXPECT_TRUE(setControlText(&win, QLatin1String(c.name), QStringLiteral("altro")));
        EXPECT_EQ(controlText(&win, QLatin1String(c.name)), QStringLiteral("altro"));
    }
}

TEST_F(ZpTest, BoxValueOfButtonsIsTheTickAndOtherWidgetsHoldNone)
{
    QWidget win;
    auto *tick = new QCheckBox(QStringLiteral("Coniugato"), &win);
    EXPECT_EQ(boxValue(tick), QVariant(false));
    EXPECT_TRUE(setBoxValue(tick, true));
    EXPECT_TRUE(tick->isChecked());
    EXPECT_EQ(tick->text(), QStringLiteral("Coniugato"));

    auto *frame = new QGroupBox(QStringLiteral(" Pensione : "), &win);
    auto *plainWidget = new QWidget(&win);
    for (QWidget *w : {static_cast<QWidget *>(frame), plainWidget, static_cast<QWidget *>(nullptr)}) {
        EXPECT_FALSE(boxValue(w).isValid());
        EXPECT_FALSE(setBoxValue(w, QStringLiteral("x")));
    }
    EXPECT_EQ(frame->title(), QStringLiteral(" Pensione : "));
    EXPECT_FALSE(setControlText(&win, QStringLiteral("nessuno"), QStringLiteral("x")));
}
