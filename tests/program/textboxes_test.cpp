// Every text box of every window, found by walking the windows, takes text as
// the world writes it by what the box is for: each class of characters is
// put into each box, and the box keeps it or refuses it by its kind's rule,
// saying which characters and why.
#include "platform/characternames.h"
#include "platform/codepage.h"
#include "platform/entryrule.h"
#include "platform/text.h"
#include "support/defaultstore.h"
#include "support/testenv.h"
#include "toolkit/onelinebox.h"
#include "toolkit/pagefonts.h"
#include "toolkit/provinces.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <map>
#include <optional>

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
// CJK and emoji only where some font of the machine has them. What a box
// keeps of the format characters is enteredText's for its kind.
enum class Takes { Yes, No, IfDrawn };
struct Sample {
    const char *what;
    QString pasted;
    Takes stored, printed;
};

QList<Sample> samples()
{
    QList<Sample> out = {
        {"direction controls and hidden breaks (Cf)", u"\u202A\u200Bx\uFEFF\u2066\u2069\u202E\u00AD\u2060"_qs,
         Takes::Yes, Takes::Yes},
        {"direction marks (Cf) in a Latin text", u"\u200Ex\u200F"_qs, Takes::Yes, Takes::Yes},
        {"direction marks (Cf) in a Hebrew text", u"\u05E9\u05DC\u05D5\u05DD\u200F 1\u200E"_qs, Takes::No,
         Takes::IfDrawn},
        {"a non-joiner (Cf) in a Latin text", u"a\u200Cb"_qs, Takes::Yes, Takes::Yes},
        {"joiners (Cf) of an emoji sequence", u"👨\u200D👩\u200D👧"_qs, Takes::No, Takes::IfDrawn},
        {"a non-joiner (Cf) in Persian", u"می\u200Cخواهم"_qs, Takes::No, Takes::IfDrawn},
        {"a joiner (Cf) in Devanagari", u"क्\u200Dष"_qs, Takes::No, Takes::IfDrawn},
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
        {"fullwidth", u"Ｒｏｓｓｉ"_qs, Takes::No, Takes::IfDrawn},
        {"two-em dash and wave dash", u"Rossi⸺Bianchi〜"_qs, Takes::No, Takes::IfDrawn},
        {"outside the BMP", u"😀"_qs, Takes::No, Takes::IfDrawn},
    };
    // Every space separator inside a value: the no-break space has its
    // byte; the Ogham space mark is a stroke the page's font may lack.
    for (char32_t c = 0x80; c <= 0xFFFF; ++c)
        if (QChar::category(c) == QChar::Separator_Space)
            out.append({"space separator (Zs)", u"a"_qs + QChar(char16_t(c)) + u"b"_qs,
                        c == 0xA0 ? Takes::Yes : Takes::No, c == 0x1680 ? Takes::IfDrawn : Takes::Yes});
    return out;
}

// What a box of `kind` makes of a sample: refused by the first place that
// cannot carry it, or taken.
std::optional<BoxKind> refusedBy(const Sample &s, BoxKind kind, const QString &given)
{
    for (BoxKind place : {BoxKind::Stored, BoxKind::Printed}) {
        if (!goesTo(kind, place))
            continue;
        Takes takes = place == BoxKind::Stored ? s.stored : s.printed;
        if (takes == Takes::IfDrawn)
            takes = uncarriedCharacters(given, place, pageFontDraws).isEmpty() ? Takes::Yes : Takes::No;
        if (takes == Takes::No)
            return place;
    }
    return std::nullopt;
}

// A refusal is read on a screen whose fonts may lack what it refuses: each
// character it names that not every font draws comes with its code.
void expectReadableWithoutItsFont(const QString &text)
{
    const QList<uint> codes = text.toUcs4();
    for (uint c : codes) {
        if (c < 0x100 || (c <= 0xFFFF && cp1252Byte(QChar(char16_t(c))) >= 0))
            continue;
        EXPECT_TRUE(text.contains(u"U+"_qs + QString::number(c, 16).toUpper().rightJustified(4, u'0')))
            << std::hex << c << " " << text.toStdString();
    }
}

TEST_F(TextBoxesTest, EveryTextBoxTakesEachClassByWhereItsTextGoes)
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
            // A province's sigla is swept apart.
            if (b.name.endsWith(u"/txtProv"_qs))
                continue;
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
                const QString given = uncomposedEntry(s.pasted, multiLine, b.kind);
                const std::optional<BoxKind> refused = refusedBy(s, b.kind, given);
                if (!refused) {
                    EXPECT_TRUE(refusals.isEmpty()) << refusals.value(0).text.toStdString();
                    // What the box kept is what its kind enters: the format
                    // characters its places need, composed.
                    const QString kept = textOf(b.widget);
                    const QString entered = enteredText(s.pasted, multiLine, b.kind);
                    if (b.kind != BoxKind::Digits && kept != before) {
                        // The note is one line in a multi-line box.
                        const QString oneLine = enteredText(s.pasted, false, b.kind);
                        EXPECT_TRUE(entered.startsWith(kept) || kept.toUpper() == entered.toUpper()
                                    || oneLine.startsWith(kept))
                            << kept.toStdString();
                    }
                } else {
                    EXPECT_EQ(textOf(b.widget), before);
                    ASSERT_EQ(refusals.size(), 1);
                    const QString why = *refused == BoxKind::Printed
                        ? u"caratteri che il carattere di stampa non può riprodurre: "_qs
                        : u"caratteri che non possono essere memorizzati: "_qs;
                    // A password's characters are not shown, nor named.
                    auto *line = qobject_cast<QLineEdit *>(b.widget);
                    const QString named = line && line->echoMode() != QLineEdit::Normal
                        ? why.chopped(2) + u'.'
                        : why + characterName(uncarriedCharacters(given, *refused, pageFontDraws).toUcs4().value(0));
                    EXPECT_TRUE(refusals.first().text.contains(named)) << refusals.first().text.toStdString();
                    expectReadableWithoutItsFont(refusals.first().text);
                }
            }
        }
        WindowRegistry::closeAll();
        settle();
    }

    // Where the text of the issue's boxes goes: a box of several places is
    // of each.
    const BoxKind printedToo = BoxKind::HandedOn | BoxKind::Printed;
    const std::map<QString, BoxKind> expected = {
        {u"frmGenerica/txtCognome"_qs, BoxKind::Printed},
        {u"frmGenerica/txtQua"_qs, BoxKind::Stored | BoxKind::Printed},
        {u"frmGenerica/txtCodFisc"_qs, BoxKind::Printed},
        {u"frmGenerica/txtProv"_qs, BoxKind::Printed},
        {windowname::archive() + u"/txtCognome"_qs, BoxKind::Stored},
        {windowname::archive() + u"/txtTelUff"_qs, BoxKind::Stored},
        {windowname::archive() + u"/txtProv"_qs, BoxKind::Stored},
        {windowname::email() + u"/txtIndirizzo"_qs, BoxKind::HandedOn},
        {windowname::email() + u"/txtOggetto"_qs, BoxKind::HandedOn},
        {windowname::email() + u"/txtCorpo"_qs, BoxKind::HandedOn},
        {windowname::recordList() + u"/Text1"_qs, BoxKind::HandedOn},
        {windowname::taxCodeCalculator() + u"/txtCognome"_qs, printedToo},
        {windowname::taxCodeCalculator() + u"/txtNome"_qs, printedToo},
        {windowname::taxCodeCalculator() + u"/txtComune"_qs, printedToo},
        {windowname::taxCodeCalculator() + u"/txtGiorno"_qs, BoxKind::Digits},
        {windowname::postIt() + u"/txtTesto"_qs, BoxKind::Stored},
    };
    for (const auto &[name, kind] : expected) {
        ASSERT_TRUE(kinds.count(name)) << name.toStdString();
        EXPECT_EQ(int(kinds.at(name)), int(kind)) << name.toStdString();
    }
    EXPECT_GT(kinds.size(), 100u);
}

// Every province box, the calculator's too, takes a pasted sigla of the
// provinces' table whole, small letters made capitals and the blanks of any
// kind around it trimmed, into an empty box or over a selected one, and
// refuses anything else saying why: "Roma" is never "RO", Rovigo, and "R-"
// or "R" no sigla, over "RM" too; a letter is typed at the keyboard.
TEST_F(TextBoxesTest, EveryProvinceBoxTakesASiglaWholeOrRefusesThePaste)
{
    installDefaultStore();
    const QString sweep[] = {u"R"_qs,
                             u"È"_qs,
                             u"1"_qs,
                             u"RM"_qs,
                             u"rm"_qs,
                             u"R-"_qs,
                             u"12"_qs,
                             u"XX"_qs,
                             u"x"_qs,
                             u"È1"_qs,
                             u" RM "_qs,
                             u"RM\r\n"_qs,
                             u"\u00A0RM\u2003"_qs,
                             u"\u3000rm\t"_qs,
                             u"Rom"_qs,
                             u"Roma"_qs,
                             u" Roma "_qs,
                             u"Roma Capitale"_qs};
    const QStringList codes = provinceCodes();
    QStringList names = WindowRegistry::names();
    names.sort();
    int swept = 0;
    for (const QString &name : names) {
        QWidget *w = WindowRegistry::instance(name);
        ASSERT_TRUE(w);
        settle();
        for (const Box &b : textBoxes(w)) {
            if (!b.name.endsWith(u"/txtProv"_qs))
                continue;
            ++swept;
            auto *line = qobject_cast<QLineEdit *>(b.widget);
            ASSERT_TRUE(line) << b.name.toStdString();
            for (const bool over : {false, true}) {
                for (const QString &pasted : sweep) {
                    SCOPED_TRACE(b.name.toStdString() + (over ? " over RM" : "") + ": \"" + pasted.toStdString()
                                 + "\"");
                    put(b.widget, over ? u"RM"_qs : QString());
                    line->selectAll();
                    const QString before = textOf(b.widget);
                    fake.messages.clear();
                    // Ctrl+V: its release completes nothing.
                    QApplication::clipboard()->setText(pasted);
                    QTest::keyClick(b.widget, Qt::Key_V, Qt::ControlModifier);
                    settle();
                    const QString sigla = upperAnsi(trimBlanks(oneLineText(pasted)));
                    if (codes.contains(sigla)) {
                        EXPECT_EQ(textOf(b.widget), sigla);
                        EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
                        continue;
                    }
                    EXPECT_EQ(textOf(b.widget), before);
                    ASSERT_EQ(fake.messages.size(), 1);
                    EXPECT_EQ(fake.lastTitle(), u"Zelvano Pro - Testo non valido"_qs);
                    const QString why = sigla.size() > 2 ? u"più lungo della sigla di 2 lettere"_qs
                                                         : u"\""_qs + sigla + u"\" non è la sigla di una provincia"_qs;
                    EXPECT_TRUE(fake.lastText().contains(why)) << fake.lastText().toStdString();
                }
            }
        }
        WindowRegistry::closeAll();
        settle();
    }
    EXPECT_GT(swept, 10);
}

} // namespace
} // namespace zp
