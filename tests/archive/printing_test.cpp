// The printed record sheet and the printed archive list, on the recording
// printer.
#include "archive/archivelistbox.h"
#include "archive/archivewindow.h"
#include "archive/recordsheet.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "platform/widgets/qtprintsink.h"
#include "support/pdftext.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAction>
#include <QTemporaryDir>

namespace zp {
namespace {

using F = ArchiveField;

class PrintingTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        fake.printerFactory = recorder.factory();
    }
    QStringList sheet(const SheetValues &v, const QString &pos = " 3")
    {
        printRecordSheet(v, pos);
        return recorder.documents.isEmpty() ? QStringList() : recorder.last().lines();
    }
    PrintRecorder recorder;
};

TEST_F(PrintingTest, SheetPrintsHeaderOnlyFilledBlocksAndFooter)
{
    SheetValues v;
    v[F::GivenName] = "Mario";
    v[F::BirthDate] = "01/01/1970"; // no birth place: not printed
    v[F::HouseNumber] = "5";        // no street: not printed
    v[F::Province] = "RM";          // no town: not printed
    v[F::Fax] = "06 123";
    v[F::PensionOffice] = "  Roma  ";
    v[F::Notes] = "prima riga\r\n\r\nterza";
    const QStringList lines = sheet(v);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Stampa scheda n.  3");
    EXPECT_EQ(fake.lastText(), "Premere OK per dare inizio alla stampa.");
    const QStringList expected = {
        " ",
        "Zelvano Pro - Scheda dati personali stampata in data 12/12/2026 alle ore 10:30:00.",
        QString(69, '_'),
        "NOME:\tMario",
        "RECAPITI TELEFONICI:\tCASA:   \tUFFICIO:   ",
        "FAX:   06 123\tCELLULARE:   ",
        "PENSIONE:\tCATEGORIA:   ",
        "SEDE:   Roma",
        "N. CERTIFICATO:   ",
        "NOTE:",
        "prima riga",
        u"terza \u00A0"_qs,
        " ",
        QString(69, '_'),
    };
    EXPECT_EQ(lines, expected);
    // Labels are underlined, values not; the body font is MS Sans Serif 8 bold.
    const auto &texts = recorder.last().pages.first().texts;
    auto run = [&](const QString &t) {
        for (const auto &r : texts)
            if (r.text == t)
                return r;
        ADD_FAILURE() << t.toStdString();
        return PrintedText{};
    };
    EXPECT_TRUE(run("NOME:").font.underline);
    EXPECT_FALSE(run("Mario").font.underline);
    EXPECT_EQ(run("Mario").font.name, "MS Sans Serif");
    EXPECT_TRUE(run("Mario").font.bold);
    EXPECT_EQ(run("Mario").pos.x(), run("NOME:").pos.x() + 34 * 80); // column 35 at 8 pt
    EXPECT_EQ(run("NOME:").pos.x(), 600);
    EXPECT_TRUE(run(QString(69, '_')).font.italic);
}

TEST_F(PrintingTest, SheetRefusalsAndFailures)
{
    SheetValues v;
    v[F::Surname] = "   ";
    v[F::Company] = "ACME";
    sheet(v);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Stampa non applicabile");
    EXPECT_EQ(fake.printerRequests, 0);

    v[F::Surname] = "Rossi";
    fake.answers = {MsgAnswer::Cancel};
    sheet(v, "");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Stampa scheda n. ");
    EXPECT_EQ(fake.printerRequests, 0);

    fake.printerFactory = nullptr; // no printer
    sheet(v);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro");
    EXPECT_EQ(fake.lastText(),
              "Si è verificato un errore durante la stampa della scheda dati personali.\r\n\r\n"
              "Non è impostata alcuna stampante predefinita.");
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Exclamation);

    fake.printerFactory = recorder.factory();
    QStringList lines;
    for (int i = 0; i < 101; ++i)
        lines << "x";
    v[F::Notes] = lines.join("\r\n");
    sheet(v);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro");
    EXPECT_TRUE(
        fake.lastText().endsWith("\r\n\r\nUn paragrafo del testo ha più di 100 righe: non può essere stampato."));
    EXPECT_TRUE(recorder.documents.isEmpty());
}

TEST_F(PrintingTest, LongSheetContinuesOnANewPage)
{
    SheetValues v;
    v[F::Surname] = "Rossi";
    for (F f : {F::FamilyStatus, F::ExamsPassed, F::Notes}) {
        QStringList lines;
        for (int i = 0; i < 90; ++i)
            lines << QString("riga %1").arg(i);
        v[f] = lines.join("\r\n");
    }
    const QStringList printed = sheet(v);
    EXPECT_GT(recorder.last().pages.size(), 1);
    // A text taller than a page begins where it stands, not on a page of its own.
    EXPECT_TRUE(recorder.last().pages.first().lines().contains("riga 0"));
    EXPECT_EQ(printed.last(), QString(69, '_'));
    EXPECT_TRUE(printed.contains("riga 88"));
}

TEST_F(PrintingTest, WindowPrintsWhatTheBoxesHold)
{
    auto *w = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
    w->setBoxText(F::Surname, "  Rossi");
    w->setBoxText(F::TaxCode, "RSSMRA");
    w->findChild<QAction *>("mnuStampa")->trigger();
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Stampa scheda n. ");
    ASSERT_EQ(recorder.documents.size(), 1);
    EXPECT_TRUE(recorder.last().lines().contains("COGNOME:\t  Rossi")); // typed: blanks kept
    EXPECT_TRUE(recorder.last().lines().contains("CODICE FISCALE:\tRSSMRA"));
}

TEST_F(PrintingTest, ListPrintoutLinesTotalAndPageBreak)
{
    printArchiveList(QStringList{"Rossi Mario - Roma (Rec. 1)", " Anna - Tel. Casa: 1"},
                     "Zelvano Pro - Stampa lista schede", ListKind::Default);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Stampa lista schede");
    const QString rule = "    " + QString(30, '_');
    EXPECT_EQ(recorder.last().lines(),
              QStringList({"    Zelvano Pro - Elenco schede", rule, "   ", "    Rossi Mario - Roma (Rec. 1)",
                           "     Anna - Tel. Casa: 1", rule, "   ", "     Totale schede: 2", rule,
                           "      Elenco stampato in data 12/12/2026 alle ore 10:30:00."}));
    const auto &texts = recorder.last().pages.first().texts;
    EXPECT_EQ(texts.at(3).font.size, 14);
    EXPECT_EQ(texts.at(3).pos.x(), 0);
    EXPECT_EQ(texts.at(7).font.size, 12);
    EXPECT_EQ(texts.last().font.size, 10);

    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << QString("Voce %1").arg(i);
    printArchiveList(many, "t", ListKind::Default);
    EXPECT_GT(recorder.last().pages.size(), 1);
    EXPECT_TRUE(recorder.last().lines().contains("     Totale schede: 100"));
}

TEST_F(PrintingTest, ListPrintoutRefusalsAndFailures)
{
    printArchiveList(QStringList{}, "t", ListKind::Default);
    EXPECT_EQ(fake.lastText(), "La lista non contiene alcun record.");
    EXPECT_EQ(fake.messages.size(), 1);
    fake.answers = {MsgAnswer::Cancel};
    printArchiveList(QStringList{"a"}, "t", ListKind::Default);
    EXPECT_EQ(fake.messages.size(), 2);
    fake.printerFactory = nullptr;
    printArchiveList(QStringList{"a"}, "t", ListKind::Default);
    EXPECT_EQ(fake.beeps, 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Operazione non eseguibile");
    EXPECT_EQ(fake.lastText(),
              "Si è verificato un errore durante l'operazione di stampa.\r\n\r\n"
              "Accertarsi che la stampante sia configurata correttamente.\r\n\r\n"
              "Non è impostata alcuna stampante predefinita.");
    EXPECT_TRUE(recorder.documents.isEmpty());
}

} // namespace
} // namespace zp

namespace zp {
namespace {

// The text of a printed PDF, its blanks simplified.
QString flatPdfText(const QString &pdf)
{
    return pdfText(pdf).simplified();
}

// The right end of the printable area on an A4 PDF page, in points: the
// area lies in the middle of the paper.
double printableRightPt()
{
    QTemporaryDir dir;
    const double area = openPdfPrinter(dir.filePath("a.pdf"))->printableArea().width() / 20;
    return (595.28 + area) / 2;
}

TEST(ArchivePdf, SheetAndListReadBack)
{
    QTemporaryDir dir;
    SheetValues v;
    v[ArchiveField::Surname] = u"Niccolò"_qs;
    v[ArchiveField::Town] = u"Forlì"_qs;
    v[ArchiveField::Notes] = "prima\r\nseconda";
    {
        Printer p(openPdfPrinter(dir.filePath("scheda.pdf")));
        composeRecordSheet(p, v, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
    }
    const QString sheet = flatPdfText(dir.filePath("scheda.pdf"));
    EXPECT_TRUE(sheet.contains("stampata in data 12/12/2026 alle ore 09:05:07.")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"Niccolò"_qs)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"Forlì"_qs)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("seconda")) << sheet.toStdString();
    {
        Printer p(openPdfPrinter(dir.filePath("lista.pdf")));
        composeArchiveList(p, {"Rossi Mario - Roma (Rec. 1)"}, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
    }
    const QString list = flatPdfText(dir.filePath("lista.pdf"));
    EXPECT_TRUE(list.contains("Zelvano Pro - Elenco schede")) << list.toStdString();
    EXPECT_TRUE(list.contains("Rossi Mario - Roma (Rec. 1)")) << list.toStdString();
    EXPECT_TRUE(list.contains("Totale schede: 1")) << list.toStdString();
}

// Names that fill their boxes in capitals, the widest they print.
const QString kLongNames = QStringLiteral("DELL'ACQUA BIANCHI FONTANA DE' MARIA LUDOVICA BENEDETTA AURORA");

TEST(ArchivePdf, ListLinesKeepTownAndNumbers)
{
    // An entry, and what of it always prints whole.
    const struct {
        QString entry, kept;
    } cases[] = {
        {kLongNames + " - SAN GIOVANNI IN PERSICETO (Rec. 1234)", " - SAN GIOVANNI IN PERSICETO (Rec. 1234)"},
        {kLongNames + " - Tel. Casa: +39 051 6871234 int 5", " - Tel. Casa: +39 051 6871234 int 5"},
        {kLongNames + " - Tel. Uff.: 0039 051 68712345678", " - Tel. Uff.: 0039 051 68712345678"},
        {kLongNames + " - Fax: 051 6871234 - 6871235", " - Fax: 051 6871234 - 6871235"},
        {kLongNames + " - Tel. Cell.: +39 333 1234567 / 8", " - Tel. Cell.: +39 333 1234567 / 8"},
        {"  - Tel. Casa: 051 687", "  - Tel. Casa: 051 687"},
        {"Rossi Mario - Roma (Rec. 1)", "Rossi Mario - Roma (Rec. 1)"},
    };
    QStringList entries;
    for (const auto &c : cases)
        entries << c.entry;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("lista.pdf");
    {
        Printer p(openPdfPrinter(pdf));
        composeArchiveList(p, entries, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
    }
    const QStringList rows = pdfText(pdf).split('\n');
    for (const auto &c : cases) {
        const QString kept = c.kept.simplified();
        const bool cut = c.entry != c.kept;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const QString &r) {
            const QString line = r.simplified();
            return line.endsWith(kept) && (!cut || line.startsWith(u"DELL'ACQUA BIANCHI FONTANA DE'"_qs));
        });
        ASSERT_NE(row, rows.end()) << c.entry.toStdString() << "\n" << pdfText(pdf).toStdString();
        EXPECT_EQ(row->contains(u'…'), cut) << row->toStdString();
        if (!cut) {
            EXPECT_EQ(row->simplified(), c.entry.simplified());
        }
    }
    const double right = printableRightPt();
    for (const PdfWord &w : pdfWords(pdf))
        EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
}

// Every field at the width of its box, in capitals; the texts of many lines
// hold a family of ten and long lists.
SheetValues fullSheet()
{
    SheetValues v;
    auto longText = [](const QString &words, int width) {
        QString t;
        for (int i = 1; t.size() < width; ++i)
            t += words + QString::number(i) + u' ';
        return t.left(width).trimmed();
    };
    for (const ArchiveFieldInfo &i : kArchiveFields)
        v[i.field] = longText(u"VOCE%1 LUNGA "_qs.arg(int(i.field)), i.width);
    v[F::Surname] = "DELL'ACQUA BIANCHI FONTANA DE'";
    v[F::GivenName] = "MARIA LUDOVICA BENEDETTA AUROR";
    v[F::BirthPlace] = "SAN GIOVANNI IN PERSICETO (BO)";
    v[F::Town] = "SAN GIOVANNI IN PERSICETO - BO";
    v[F::Province] = "BO";
    v[F::PostCode] = "40017";
    v[F::Country] = "REPUBBLICA DOMINICANA";
    v[F::BirthDate] = "27/09/1977";
    v[F::HouseNumber] = "12/B SCALA C";
    v[F::TaxCode] = "DLLMLD77P67G467X";
    v[F::HomePhone] = "051 6871234 int. 221";
    v[F::OfficePhone] = "051 6871234 int. 222";
    v[F::Fax] = "051 6871234 int. 223";
    v[F::MobilePhone] = "+39 333 1234567 / 24";
    v[F::IdCardIssueDate] = "01/01/2021";
    v[F::IdCardExpiryDate] = "31/12/2031";
    v[F::DrivingLicenceExpiryDate] = "30/11/2032";
    v[F::OtherDocExpiryDate] = "29/10/2033";
    v[F::CreditCardExpiry] = "09/2034";
    QStringList family;
    for (int i = 1; i <= 10; ++i)
        family << u"FAMILIARE%1 DELL'ACQUA BIANCHI MARIA LUDOVICA, NATA A SAN GIOVANNI IN PERSICETO"_qs.arg(i);
    v[F::FamilyStatus] = family.join("\r\n");
    QStringList exams;
    for (int i = 1; i <= 11; ++i)
        exams << u"ESAME %1: DIRITTO PRIVATO COMPARATO E COMMERCIALE EUROPEO, VOTO 30/30"_qs.arg(i);
    v[F::ExamsPassed] = exams.join("\r\n");
    return v;
}

TEST(ArchivePdf, FullSheetKeepsEveryFieldAndItsBlocksWhole)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scheda.pdf");
    const SheetValues v = fullSheet();
    {
        Printer p(openPdfPrinter(pdf));
        composeRecordSheet(p, v, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
    }
    const QStringList pages = pdfText(pdf).split(QChar(0x0C), Qt::SkipEmptyParts);
    ASSERT_GT(pages.size(), 1);
    const QString flat = pages.join(' ').simplified();

    // A field prints whole or as a start of it ending in "…".
    auto shows = [&](const QString &value) {
        if (flat.contains(value))
            return true;
        for (qsizetype n = value.size() - 1; n >= 6; --n)
            if (flat.contains(value.left(n).trimmed() + u'…'))
                return true;
        return false;
    };
    for (const ArchiveFieldInfo &i : kArchiveFields) {
        if (i.multiLine || i.field == F::AttachedFile)
            continue;
        EXPECT_TRUE(shows(v.value(i.field).simplified())) << int(i.field) << " " << v.value(i.field).toStdString();
    }
    EXPECT_TRUE(flat.contains("STATO: REPUBBLICA DOMINICANA")) << flat.toStdString();
    EXPECT_TRUE(flat.contains("FAMILIARE10 DELL'ACQUA")) << flat.toStdString();
    EXPECT_TRUE(flat.endsWith(QString(69, '_'))) << flat.toStdString();

    // Each block: its title and its last line on one page.
    const QStringList blocks[] = {
        {"NASCITA:", v.value(F::BirthDate)},
        {"CITTA':", "REPUBBLICA DOMINICANA"},
        {"RECAPITI TELEFONICI:", v.value(F::MobilePhone)},
        {"STATO DI FAMIGLIA:", "FAMILIARE10"},
        {"ESAMI SOSTENUTI:", "ESAME 11:"},
        {"PENSIONE:", "N. CERTIFICATO:"},
        {"CARTA DI IDENTITA':", "31/12/2031"},
        {"PATENTE DI GUIDA:", "30/11/2032"},
        {"ALTRO DOCUMENTO:", "29/10/2033"},
        {"CARTA DI CREDITO:", "09/2034"},
    };
    for (const QStringList &b : blocks) {
        const auto page = std::find_if(pages.begin(), pages.end(), [&](const QString &p) { return p.contains(b[0]); });
        ASSERT_NE(page, pages.end()) << b[0].toStdString();
        EXPECT_TRUE(page->simplified().contains(b[1])) << b[0].toStdString() << " without " << b[1].toStdString();
    }
    // The sheet's lines end 900 twips inside the printable area.
    const double right = printableRightPt() - 45;
    for (const PdfWord &w : pdfWords(pdf))
        EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
}

} // namespace
} // namespace zp
