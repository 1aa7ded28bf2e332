// Every text box of every window, found by walking the windows, takes text as
// the world writes it by what the box is for: each class of characters is
// put into each box, and the box keeps it or refuses it by its kind's rule,
// saying which characters and why.
#include "support/defaultstore.h"
#include "support/testenv.h"
#include "toolkit/onelinebox.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <map>

namespace zp {
namespace {

using TextBoxesTest = ZpTest;

struct Box {
    QString name; // window/box
    QWidget *widget;
    BoxKind kind;
};

QString boxName(QWidget *box)
{
    QWidget *named = qobject_cast<QComboBox *>(box->parentWidget()) ? box->parentWidget() : box;
    return named->window()->objectName() + u'/' + named->objectName();
}

// The boxes of `window` a user can type into.
QList<Box> textBoxes(QWidget *window)
{
    QList<Box> out;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            out.append({boxName(e), e, boxKind(e)});
    for (QPlainTextEdit *e : window->findChildren<QPlainTextEdit *>())
        if (!e->isReadOnly())
            out.append({boxName(e), e, boxKind(e)});
    return out;
}

QString textOf(QWidget *box)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        return e->text();
    QString t = static_cast<QPlainTextEdit *>(box)->document()->toRawText();
    return t.replace(QChar(QChar::ParagraphSeparator), u'\n');
}

void put(QWidget *box, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(box)) {
        e->clear();
        e->insert(text);
    } else {
        auto *t = static_cast<QPlainTextEdit *>(box);
        t->clear();
        t->insertPlainText(text);
    }
}

// A character of one of the classes the world pastes, and what a stored and
// a printed box make of it. A printed box draws what the page's font draws:
// Latin, Greek and Cyrillic letters with the fonts the program installs,
// CJK and emoji only where some font of the machine has them.
enum class Takes { Yes, No, IfDrawn };
struct Sample {
    const char *what;
    QString pasted;
    Takes stored, printed;
};

QList<Sample> samples()
{
    QList<Sample> out = {
        {"format characters (Cf)", u"\u202A\u200Bx\u200E\u200F\uFEFF\u2066\u2069\u202E\u00AD"_qs, Takes::Yes,
         Takes::Yes},
        {"an accent after its letter (Mn)", u"o\u0300"_qs, Takes::Yes, Takes::Yes},
        {"line separator (Zl)", u"a\u2028"_qs, Takes::Yes, Takes::Yes},
        {"paragraph separator (Zp)", u"a\u2029"_qs, Takes::Yes, Takes::Yes},
        {"controls (Cc)", u"\u0007a\u001B"_qs, Takes::Yes, Takes::Yes},
        {"en dash (Pd)", u"\u2013"_qs, Takes::Yes, Takes::Yes},
        {"hyphen (Pd)", u"\u2010"_qs, Takes::No, Takes::Yes},
        {"Latin Extended", u"Ș"_qs, Takes::No, Takes::Yes},
        {"Latin Extended", u"ł"_qs, Takes::No, Takes::Yes},
        {"Greek", u"Ω"_qs, Takes::No, Takes::Yes},
        {"Cyrillic", u"Ж"_qs, Takes::No, Takes::Yes},
        {"CJK", u"北"_qs, Takes::No, Takes::IfDrawn},
        {"outside the BMP", u"😀"_qs, Takes::No, Takes::IfDrawn},
    };
    // Every space separator: the no-break space has its byte.
    for (char32_t c = 0x80; c <= 0xFFFF; ++c)
        if (QChar::category(c) == QChar::Separator_Space)
            out.append(
                {"space separator (Zs)", QString(QChar(char16_t(c))), c == 0xA0 ? Takes::Yes : Takes::No, Takes::Yes});
    return out;
}

TEST_F(TextBoxesTest, EveryTextBoxTakesEachClassByWhatItIsFor)
{
    installDefaultStore();
    const QList<Sample> classes = samples();
    std::map<QString, BoxKind> kinds;
    QStringList names = WindowRegistry::names();
    names.sort();
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QWidget *w = WindowRegistry::instance(name);
        ASSERT_TRUE(w);
        settle();
        for (const Box &b : textBoxes(w)) {
            kinds[b.name] = b.kind;
            for (const Sample &s : classes) {
                SCOPED_TRACE(b.name.toStdString() + ": " + s.what + " " + s.pasted.toStdString());
                fake.messages.clear();
                put(b.widget, QString());
                const QString before = textOf(b.widget);
                put(b.widget, s.pasted);
                settle();
                QList<RecordedMessage> refusals;
                for (const RecordedMessage &m : fake.messages)
                    if (m.title == u"Zelvano Pro - Testo non valido"_qs)
                        refusals.append(m);
                const bool multiLine = qobject_cast<QPlainTextEdit *>(b.widget);
                const QString entered = enteredText(s.pasted, multiLine);
                Takes takes = b.kind == BoxKind::Stored ? s.stored
                    : b.kind == BoxKind::Printed        ? s.printed
                                                        : Takes::Yes;
                if (takes == Takes::IfDrawn)
                    takes = pageFontDraws(entered.toUcs4().value(0)) ? Takes::Yes : Takes::No;
                if (takes == Takes::Yes) {
                    EXPECT_TRUE(refusals.isEmpty()) << refusals.value(0).text.toStdString();
                    // What the box kept has no format or control character
                    // a line does not hold, and is composed.
                    const QString kept = textOf(b.widget);
                    EXPECT_EQ(kept, enteredText(kept, multiLine));
                    if (b.kind != BoxKind::Digits && kept != before) {
                        // The note is one line in a multi-line box.
                        const QString oneLine = enteredText(s.pasted, false);
                        EXPECT_TRUE(entered.startsWith(kept) || kept.toUpper() == entered.toUpper()
                                    || oneLine.startsWith(kept))
                            << kept.toStdString();
                    }
                } else {
                    EXPECT_EQ(textOf(b.widget), before);
                    ASSERT_EQ(refusals.size(), 1);
                    const QString why = b.kind == BoxKind::Printed
                        ? u"caratteri che il carattere di stampa non può riprodurre: "_qs
                        : u"caratteri che non possono essere memorizzati: "_qs;
                    // A password's characters are not shown, nor named.
                    auto *line = qobject_cast<QLineEdit *>(b.widget);
                    const QString named = line && line->echoMode() != QLineEdit::Normal
                        ? why.chopped(2) + u'.'
                        : why + characterName(entered.toUcs4().value(0));
                    EXPECT_TRUE(refusals.first().text.contains(named + u"\r\n"_qs))
                        << refusals.first().text.toStdString();
                }
            }
        }
        WindowRegistry::closeAll();
        settle();
    }

    // What the boxes of the cases are for.
    const std::map<QString, BoxKind> expected = {
        {u"frmGenerica/txtCognome"_qs, BoxKind::Printed},
        {u"frmGenerica/txtQua"_qs, BoxKind::Stored},
        {u"frmGenerica/txtCodFisc"_qs, BoxKind::Printed},
        {windowname::archive() + u"/txtCognome"_qs, BoxKind::Stored},
        {windowname::archive() + u"/txtTelUff"_qs, BoxKind::Stored},
        {windowname::email() + u"/txtIndirizzo"_qs, BoxKind::HandedOn},
        {windowname::email() + u"/txtOggetto"_qs, BoxKind::HandedOn},
        {windowname::email() + u"/txtCorpo"_qs, BoxKind::HandedOn},
        {windowname::recordList() + u"/Text1"_qs, BoxKind::HandedOn},
        {windowname::taxCodeCalculator() + u"/txtCognome"_qs, BoxKind::HandedOn},
        {windowname::taxCodeCalculator() + u"/txtGiorno"_qs, BoxKind::Digits},
        {windowname::postIt() + u"/txtTesto"_qs, BoxKind::Stored},
    };
    for (const auto &[name, kind] : expected) {
        ASSERT_TRUE(kinds.count(name)) << name.toStdString();
        EXPECT_EQ(int(kinds.at(name)), int(kind)) << name.toStdString();
    }
    EXPECT_GT(kinds.size(), 100u);
}

} // namespace
} // namespace zp
