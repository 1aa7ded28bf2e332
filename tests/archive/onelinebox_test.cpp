// The archive's one-line boxes and fields take no line breaks or control
// characters, whichever way the text comes, and refuse, saying why, what the
// file cannot hold.
#include "archivefixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace zp {
namespace {

using OneLineBoxTest = ArchiveTest;

TEST_F(OneLineBoxTest, PastedAndTypedTextStaysOnOneLine)
{
    ArchiveWindow *w = open();
    auto *surname = qobject_cast<QLineEdit *>(w->box(F::Surname));
    const struct {
        const char *what;
        QString pasted, kept;
    } cases[] = {
        {"CR LF", "Rossi\r\nBianchi", "Rossi Bianchi"},
        {"LF", "Rossi\nBianchi", "Rossi Bianchi"},
        {"CR", "Rossi\rBianchi", "Rossi Bianchi"},
        {"two line breaks, one at the end", "Rossi\r\n\r\nBianchi\r\n", "Rossi  Bianchi"},
        {"tab", "Rossi\tBianchi", "Rossi Bianchi"},
        {"other control characters", QString::fromLatin1("Ro\x01ss\x1Fi\x7F\x81"), "Rossi"},
        {"line and paragraph separators", u"Rossi\u2028Bianchi\u2029"_qs, "Rossi Bianchi"},
        {"Windows-1252 text as it is", u"D'Amico Niccolò € – “x”"_qs, u"D'Amico Niccolò € – “x”"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        surname->clear();
        pasteInto(surname, c.pasted);
        EXPECT_EQ(surname->text(), c.kept);
    }
    // Typed: a key that brings a control character adds nothing; an input
    // method's line break becomes a blank.
    surname->clear();
    QTest::keyClicks(surname, "Ro");
    QTest::sendKeyEvent(QTest::Click, surname, Qt::Key_unknown, QString(QChar(1)), Qt::NoModifier);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ss\ni"));
    QApplication::sendEvent(surname, &commit);
    settle();
    EXPECT_EQ(surname->text(), "Ross i");
    // A paste the guard cleans, into the middle of a value: typing goes on
    // after what was pasted, not at the value's end.
    surname->setText(QStringLiteral("RossiMario"));
    surname->setCursorPosition(5);
    pasteInto(surname, u"x\u00AD\u200By"_qs);
    EXPECT_EQ(surname->text(), "RossixyMario");
    EXPECT_EQ(surname->cursorPosition(), 7);
    QTest::keyClicks(surname, "z");
    EXPECT_EQ(surname->text(), "RossixyzMario");
    EXPECT_TRUE(fake.messages.isEmpty());
    // The cleaned paste is one step of the box's history, and so is the key.
    QTest::keyClick(surname, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(surname, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(surname->text(), "RossiMario");
}

TEST_F(OneLineBoxTest, APasteTheFileCannotHoldIsRefusedWithAMessage)
{
    ArchiveWindow *w = open();
    auto *surname = qobject_cast<QLineEdit *>(w->box(F::Surname));
    QLineEdit *province = child<QComboBox>(w, "txtProv")->lineEdit();
    for (QLineEdit *box : {surname, province}) {
        box->setText("RM");
        box->setCursorPosition(2);
        fake.messages.clear();
        pasteInto(box, u"Roma 😀 Ω\r\n😀"_qs);
        settle();
        EXPECT_EQ(box->text(), "RM");
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Testo non valido");
        EXPECT_EQ(fake.lastText(),
                  u"Il testo inserito contiene caratteri che non possono essere memorizzati: 😀 (U+1F600) Ω "
                  "(U+03A9)\r\n\r\nLa casella mantiene il testo che aveva prima."_qs);
        EXPECT_EQ(fake.messages.last().icon, MsgIcon::Information);
        // Leaving the box and checking its text again says nothing more.
        w->box(F::GivenName)->setFocus();
        settle();
        EXPECT_EQ(fake.messages.size(), 1);
    }
}

// Text as phones and web pages hand it over: signs that carry no letter go,
// an accent pasted after its letter is the accented letter, what the file
// cannot hold is refused by name (an invisible one by its name and code, a
// long list cut to a few and a count), and nothing of it is stored.
TEST_F(OneLineBoxTest, PastedTextIsTakenAsWrittenAndARefusalNamesWhatItRefuses)
{
    ArchiveWindow *w = open();
    auto *surname = qobject_cast<QLineEdit *>(w->box(F::Surname));
    QString ideographs;
    for (char16_t c = 0x4E00; c < 0x4E00 + 3000; ++c)
        ideographs += QChar(c);
    const struct {
        const char *what;
        QString pasted, kept, named;
    } rows[] = {
        {"direction marks and zero-width signs", u"\u202A06 123\u202C\u200E\u200B\uFEFF\u2066\u2069"_qs, u"06 123"_qs,
         QString()},
        {"decomposed accents", u"Nicolo\u0300 Citta\u0300"_qs, u"Nicolò Città"_qs, QString()},
        {"a no-break space", u"De\u00A0Luca"_qs, u"De\u00A0Luca"_qs, QString()},
        {"a letter with no byte", u"Ștefan"_qs, QString(), u"Ș (U+0218)"_qs},
        {"a letter composed with no byte, named as pasted", u"S\u0326tefan"_qs, QString(),
         u"segno diacritico (U+0326)"_qs},
        {"a space composition writes otherwise, named as pasted", u"a\u2000b"_qs, QString(), u"spazio (U+2000)"_qs},
        {"a space with no byte that the value's end trims", u"\u2009Roma\u202F"_qs, u"Roma"_qs, QString()},
        {"an invisible space with no byte", u"a\u2003b"_qs, QString(), u"spazio em (U+2003)"_qs},
        {"many", ideographs, QString(),
         u"一 (U+4E00) 丁 (U+4E01) 丂 (U+4E02) 七 (U+4E03) 丄 (U+4E04) 丅 (U+4E05) 丆 (U+4E06) 万 (U+4E07) e altri 2992"_qs},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        surname->clear();
        fake.messages.clear();
        pasteInto(surname, r.pasted);
        settle();
        EXPECT_EQ(surname->text(), r.kept);
        QStringList titles;
        for (const RecordedMessage &m : fake.messages)
            titles << m.title;
        if (r.named.isEmpty()) {
            EXPECT_TRUE(titles.isEmpty()) << titles.join(", ").toStdString();
            continue;
        }
        ASSERT_EQ(titles, QStringList{"Zelvano Pro - Testo non valido"});
        EXPECT_EQ(fake.lastText(),
                  u"Il testo inserito contiene caratteri che non possono essere memorizzati: "_qs + r.named
                      + u"\r\n\r\nLa casella mantiene il testo che aveva prima."_qs);
    }
    // Refused, the name stays as it was stored.
    surname->setText(u"Popescu"_qs);
    pasteInto(surname, u"Ș"_qs);
    settle();
    trigger(w, "mnuSalva");
    EXPECT_EQ(readProgramFile("Archivio.zlv").left(30), QByteArray("Popescu").leftJustified(30, ' '));
}

// A paste longer than its box keeps what fits and says that it was cut; a
// key typed into the full box is dropped without a word.
TEST_F(OneLineBoxTest, APasteCutToItsBoxSaysSo)
{
    ArchiveWindow *w = open();
    auto *office = qobject_cast<QLineEdit *>(w->box(F::OfficePhone));
    pasteInto(office, u"+39 (06) 123 456 int. 9"_qs);
    settle();
    EXPECT_EQ(office->text(), u"+39 (06) 123 456 int"_qs);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Testo troncato");
    EXPECT_EQ(fake.lastText(),
              u"Il testo inserito è più lungo di quanto la casella possa contenere: ne sono stati "
              "tenuti i primi 20 caratteri."_qs);
    QTest::keyClicks(office, "x");
    settle();
    EXPECT_EQ(office->text(), u"+39 (06) 123 456 int"_qs);
    EXPECT_EQ(fake.messages.size(), 1);
    // A text the program writes in is held to the field as before.
    office->setText(QString(25, u'9'));
    EXPECT_EQ(office->text(), QString(20, u'9'));
    // Pasted in the middle, the part that fits goes in before what follows.
    office->setText(u"06 123"_qs);
    office->setCursorPosition(2);
    pasteInto(office, QString(30, u'7'));
    settle();
    EXPECT_EQ(office->text(), u"06"_qs + QString(14, u'7') + u" 123"_qs);
    EXPECT_EQ(fake.messages.size(), 2);
    // Pasted over a selection, what followed it stays, though the paste
    // begins with the box's whole text.
    office->setText(u"1-2"_qs);
    office->setSelection(0, 1);
    pasteInto(office, u"1-2"_qs + QString(20, u'9'));
    settle();
    EXPECT_EQ(office->text(), u"1-2"_qs + QString(15, u'9') + u"-2"_qs);
    EXPECT_EQ(fake.messages.size(), 3);
}

// The multi-line boxes (notes, family, examinations) take the same guard but
// keep their line breaks and tabs.
TEST_F(OneLineBoxTest, MultiLineBoxesDropControlCharactersAndRefuseWhatTheFileCannotHold)
{
    ArchiveWindow *w = open();
    for (F field : {F::Notes, F::FamilyStatus, F::ExamsPassed}) {
        auto *box = qobject_cast<QPlainTextEdit *>(w->box(field));
        ASSERT_TRUE(box);
        SCOPED_TRACE(box->objectName().toStdString());
        w->showPage(field == F::Notes ? ArchiveWindow::Anagrafe : ArchiveWindow::Fatti);
        box->setFocus();
        box->clear();
        fake.messages.clear();

        QApplication::clipboard()->setText(QString::fromLatin1("uno\x01\r\ndue\tx\x1B\ry\x7F"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w->boxText(field), "uno\r\ndue\tx\r\ny");
        // A key that brings a control character adds nothing; the caret
        // stays at the end, so typing goes on there.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(QChar(1)), Qt::NoModifier);
        QTest::keyClicks(box, "z");
        EXPECT_EQ(w->boxText(field), "uno\r\ndue\tx\r\nyz");
        settle();
        EXPECT_TRUE(fake.messages.isEmpty());
        // Cleaned in the middle of the text, the caret follows the paste.
        QTextCursor middle = box->textCursor();
        middle.setPosition(2);
        box->setTextCursor(middle);
        QApplication::clipboard()->setText(u"A\u00AD\u200BB"_qs);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(box, "C");
        EXPECT_EQ(w->boxText(field), "unABCo\r\ndue\tx\r\nyz");
        box->setPlainText(QStringLiteral("uno\ndue\tx\ny"));
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(box, "z");
        ASSERT_EQ(w->boxText(field), "uno\r\ndue\tx\r\nyz");

        // A paste of what no Windows-1252 byte holds changes nothing, and
        // says which characters; the caret stays where the paste went.
        QTextCursor c = box->textCursor();
        c.setPosition(3);
        box->setTextCursor(c);
        QApplication::clipboard()->setText(u"Ω\r\n😀"_qs);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        settle();
        EXPECT_EQ(w->boxText(field), "uno\r\ndue\tx\r\nyz");
        EXPECT_EQ(box->textCursor().position(), 3);
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Testo non valido");
        EXPECT_EQ(fake.lastText(),
                  u"Il testo inserito contiene caratteri che non possono essere memorizzati: Ω (U+03A9) 😀 "
                  "(U+1F600)\r\n\r\nLa casella mantiene il testo che aveva prima."_qs);
        // Ctrl+Z after the refusal undoes the edit before it.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w->boxText(field), "uno\r\ndue\tx\r\ny");
    }
    // A paste is cut to the field's width as stored, a line break taking two bytes.
    auto *notes = qobject_cast<QPlainTextEdit *>(w->box(F::Notes));
    const QString full = QString(498, QLatin1Char('a'));
    notes->clear();
    QApplication::clipboard()->setText(full + "\r\nbc");
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->boxText(F::Notes), full + "\r\n");
    settle();
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Testo troncato");
    notes->clear();
    QApplication::clipboard()->setText(QString::fromLatin1("uno\x01\r\ndue\tx\x1B\ry\x7F"));
    QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(notes, "z");

    // What was kept is what is stored.
    w->setBoxText(F::Surname, "Rossi");
    trigger(w, "mnuSalva");
    const QByteArray b = readProgramFile("Archivio.zlv");
    ASSERT_EQ(b.size(), kArchiveRecordLength);
    EXPECT_EQ(b.mid(fieldInfo(F::Notes).offset, 15), "uno\r\ndue\tx\r\nyz ");
}

// Opening a record writes its fields into the boxes as they stand: saved
// again after another field was changed, it differs only there, its soft
// hyphens and other bytes kept.
TEST_F(OneLineBoxTest, AnOpenedRecordChangesOnlyWhereTheUserChangedIt)
{
    ArchiveRecord r = person(u"Ros\u00ADsi"_qs, "Anna", "Pisa");
    r.setField(F::Notes, u"uno\u00ADdue\r\ntre"_qs);
    r.setField(F::FamilyStatus, u"coniuge\u00AD"_qs);
    writeProgramFile("Archivio.zlv", r.bytes());
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    EXPECT_EQ(w->boxText(F::Surname), u"Ros\u00ADsi"_qs);
    auto *given = qobject_cast<QLineEdit *>(w->box(F::GivenName));
    given->selectAll();
    pasteInto(given, u"Rita"_qs);
    trigger(w, "mnuSalva");
    r.setField(F::GivenName, u"Rita"_qs);
    EXPECT_EQ(readProgramFile("Archivio.zlv"), r.bytes());
}

// Bytes a box cannot show or hold, written by another program or an older
// version, stay in a field nobody changed; a changed field is stored as its
// box holds it, the others beside it kept.
TEST_F(OneLineBoxTest, AFieldNobodyChangedKeepsTheBytesItsBoxCannotShow)
{
    const auto bytes = [](auto &&literal) { return QByteArray(literal, sizeof literal - 1); };
    const struct {
        const char *what;
        ArchiveField field;
        QByteArray stored;
    } rows[] = {
        {"C0 controls", F::Surname, bytes("Ro\x01ss\x1Fi\0x\x7F")},
        {"a tab", F::Company, bytes("Ditta\tS.p.A.")},
        {"a lone CR", F::Street, bytes("Via Roma\r1")},
        {"a lone LF", F::Town, bytes("Pisa\nPI")},
        {"CR LF in a one-line field", F::Email, bytes("a@b.it\r\n")},
        {"bytes Windows-1252 leaves unassigned", F::Country, bytes("It\x81\x8D\x8F\x90\x9D")},
        {"a province box", F::Province, bytes("\tR")},
        {"blanks before the value", F::HouseNumber, bytes("  12")},
        {"a mix in a multi-line field", F::Notes, bytes("uno\rdue\ntre\r\n\x01\tquattro\x1B")},
        {"lone line breaks filling a multi-line field", F::FamilyStatus, QByteArray(800, '\n')},
    };
    QByteArray stored = person(u"x"_qs, u"Anna"_qs).bytes();
    for (const auto &r : rows)
        stored.replace(fieldInfo(r.field).offset, r.stored.size(), r.stored);
    writeProgramFile("Archivio.zlv", stored);
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    trigger(w, "mnuSalva");
    const QByteArray saved = readProgramFile("Archivio.zlv");
    ASSERT_EQ(saved.size(), kArchiveRecordLength);
    for (const auto &r : rows) {
        const ArchiveFieldInfo &i = fieldInfo(r.field);
        EXPECT_EQ(saved.mid(i.offset, i.width), stored.mid(i.offset, i.width)) << r.what;
    }
    EXPECT_EQ(saved, stored);

    auto *given = qobject_cast<QLineEdit *>(w->box(F::GivenName));
    given->selectAll();
    pasteInto(given, u"Rita\t"_qs);
    trigger(w, "mnuSalva");
    stored.replace(fieldInfo(F::GivenName).offset, 5, "Rita ");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), stored);
}

// "Nuovo" after a record holding bytes its boxes cannot show: the new record
// saved carries none of them, only what was typed.
TEST_F(OneLineBoxTest, ANewRecordCarriesNoneOfTheBytesOfTheRecordBefore)
{
    QByteArray stored = person(u"Rossi"_qs, u"Anna"_qs).bytes();
    const struct {
        ArchiveField field;
        QByteArray bytes;
    } hidden[] = {
        {F::Company, "Ditta\tS.p.A."}, {F::Street, "Via Roma\r1"}, {F::Province, "\tR"},
        {F::HouseNumber, "  12"},      {F::Notes, "uno\rdue\x01"}, {F::Country, "It\x81\x8D"},
    };
    for (const auto &h : hidden)
        stored.replace(fieldInfo(h.field).offset, h.bytes.size(), h.bytes);
    writeProgramFile("Archivio.zlv", stored);
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    trigger(w, "mnuNuovo");
    auto *surname = qobject_cast<QLineEdit *>(w->box(F::Surname));
    surname->setFocus();
    QTest::keyClicks(surname, "Verdi");
    trigger(w, "mnuSalva");
    const QByteArray saved = readProgramFile("Archivio.zlv");
    ASSERT_EQ(saved.size(), 2 * kArchiveRecordLength);
    EXPECT_EQ(saved.left(kArchiveRecordLength), stored);
    ArchiveRecord typed;
    typed.setField(F::Surname, u"Verdi"_qs);
    EXPECT_EQ(saved.mid(kArchiveRecordLength), typed.bytes());
}

TEST_F(OneLineBoxTest, SavedRecordHoldsOneLineAndTheTitleToo)
{
    ArchiveWindow *w = open();
    pasteInto(qobject_cast<QLineEdit *>(w->box(F::Surname)), "Verdi\r\n");
    pasteInto(qobject_cast<QLineEdit *>(w->box(F::GivenName)), "Giuseppe\tFortunino");
    w->setBoxText(F::Notes, "uno\r\ndue");
    trigger(w, "mnuSalva");
    const QByteArray b = readProgramFile("Archivio.zlv");
    ASSERT_EQ(b.size(), kArchiveRecordLength);
    EXPECT_EQ(b.left(60), "Verdi" + QByteArray(25, ' ') + "Giuseppe Fortunino" + QByteArray(12, ' '));
    EXPECT_EQ(b.mid(2712, 8), "uno\r\ndue");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Scheda corrente: Giuseppe Fortunino Verdi");
}

// Whatever hands the record a text (an older file shown and saved again,
// another caller), a one-line field stores no control character, and a
// multi-line one keeps its line breaks.
TEST_F(OneLineBoxTest, RecordStoresNoControlCharacterInAOneLineField)
{
    ArchiveRecord r;
    for (const auto &info : archiveFields()) {
        r.setField(info.field, QString::fromLatin1("a\r\nb\tc\x01"));
        const QByteArray kept = info.multiLine ? QByteArray("a\r\nb\tc\x01") : QByteArray("a b c");
        EXPECT_EQ(r.bytes().mid(info.offset, info.width), kept.leftJustified(info.width, ' ', true))
            << "field at " << info.offset;
    }
    // A record an older version stored with a line break in the surname is
    // shown on one line, and stored so once the surname is changed.
    QByteArray old = person("A", "N", "T").bytes();
    old.replace(0, 6, "Ro\r\nma");
    writeProgramFile("Archivio.zlv", old);
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    EXPECT_EQ(w->boxText(F::Surname), "Ro ma");
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Scheda corrente: N Ro ma");
    auto *surname = qobject_cast<QLineEdit *>(w->box(F::Surname));
    surname->setCursorPosition(5);
    QTest::keyClicks(surname, "x");
    trigger(w, "mnuSalva");
    EXPECT_EQ(readProgramFile("Archivio.zlv").left(7), "Ro max ");
}

} // namespace
} // namespace zp
