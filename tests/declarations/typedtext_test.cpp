// A declaration's boxes are printed, not stored: they take every letter the
// page can draw, as the declarant's papers write it, and a box holding only
// blanks or invisible signs is not filled.
#include "declfixture.h"
#include "toolkit/declarationnames.h"

#include <QClipboard>

namespace zp {
namespace {

using TypedTextTest = DeclarationTest;

TEST_F(TypedTextTest, ANameIsPrintedAsItsOwnAlphabetWritesIt)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    DeclarationWindow *w = open(declarationname::birth.window());
    ASSERT_TRUE(w);
    fillAll(w);
    for (const char *name : {"txtCognome", "txtNome"})
        edit(w, QString::fromLatin1(name))->clear();
    // Typed, and pasted as a phone's contacts hand it over: the comma below
    // apart from its letter, a zero-width space, direction marks.
    for (QChar c : u"Popescu-Łęcki"_qs)
        QTest::sendKeyEvent(QTest::Click, edit(w, "txtCognome"), Qt::Key_unknown, QString(c), Qt::NoModifier);
    pasteInto(edit(w, "txtNome"), u"\u200ES\u0326tefan\u200B ğı\u202C"_qs);
    settle();
    EXPECT_EQ(w->text("txtNome"), u"Ștefan ğı"_qs);
    for (const RecordedMessage &m : fake.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();
    const QString pdf = printPdf(w, QStringLiteral("nome.pdf"));
    EXPECT_TRUE(pdfText(pdf).simplified().contains(u"POPESCU-ŁĘCKI Ștefan ğı,"_qs)) << pdfText(pdf).toStdString();
}

// A value pasted with blanks of any width at its ends prints as one typed
// with plain blanks there, which the page breaks and ends lines at.
TEST_F(TypedTextTest, BlanksOfAnyWidthAtAValuesEndsPrintAsPlainBlanks)
{
    DeclarationWindow *w = open(declarationname::birth.window());
    ASSERT_TRUE(w);
    fillAll(w);
    const auto printedWith = [&](const QString &surname, const QString &name) {
        for (const char *box : {"txtCognome", "txtNome"})
            edit(w, QString::fromLatin1(box))->clear();
        pasteInto(edit(w, "txtCognome"), surname);
        pasteInto(edit(w, "txtNome"), name);
        settle();
        EXPECT_TRUE(w->printFilled());
        return printer.last().lines();
    };
    const QStringList plain = printedWith(u" Rossi "_qs, u"  Mario "_qs);
    EXPECT_EQ(printedWith(u"\u00A0Rossi\u2003"_qs, u"\u3000\u2009Mario\u202F"_qs), plain);
    EXPECT_EQ(w->text("txtCognome"), u"\u00A0Rossi\u2003"_qs);
}

TEST_F(TypedTextTest, ABoxOfBlanksOrInvisibleSignsIsNotFilled)
{
    DeclarationWindow *w = open(declarationname::birth.window());
    ASSERT_TRUE(w);
    fillAll(w);
    for (const QString &blank : {u"\u00A0"_qs, u"\u00AD"_qs, u" \u3000\u2003\u200B"_qs, u"\u00A0x"_qs}) {
        SCOPED_TRACE(blank.toStdString());
        // As an import or the window itself writes it in, unguarded.
        w->setText(QStringLiteral("txtCognome"), blank);
        fake.messages.clear();
        fake.answers = {MsgAnswer::Cancel, MsgAnswer::Cancel};
        w->printCommand();
        const bool filled = blank.endsWith(u'x');
        ASSERT_FALSE(fake.messages.isEmpty());
        EXPECT_EQ(fake.messages.first().title == u"Zelvano Pro - Dati insufficienti"_qs, !filled);
    }
    EXPECT_EQ(printer.documents.size(), 0);
}

// The multi-line statement drops controls and direction overrides as the
// one-line boxes do.
TEST_F(TypedTextTest, TheStatementKeepsNoControlOrOverride)
{
    DeclarationWindow *w = open(declarationname::genericCertificate.window());
    ASSERT_TRUE(w);
    auto *statement = qobject_cast<QPlainTextEdit *>(w->control(QStringLiteral("txtCodFisc")));
    ASSERT_TRUE(statement);
    statement->clear();
    pasteInto(statement, u"abc\u0007\u202Edef\r\nNicolo\u0300 e\u0301"_qs);
    settle();
    EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), u"abcdef\nNicolò é"_qs);
    EXPECT_TRUE(fake.messages.isEmpty());
}

} // namespace
} // namespace zp
