// The printed record sheet and the printed archive list, on the recording
// printer.
#include "archive/archivelistbox.h"
#include "archive/archivewindow.h"
#include "archive/recordsheet.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "platform/widgets/qtprintsink.h"
#include "support/fullsheet.h"
#include "support/pdftext.h"
#include "support/sinks.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAction>
#include <QRegularExpression>
#include <QSet>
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

// However far down the page a block begins, it stands whole on one page:
// one that would go on over the page's end begins the next.
TEST_F(PrintingTest, ABlockThatWouldStraddleThePagesEndBeginsTheNext)
{
    SheetValues v;
    v[F::Surname] = "Rossi";
    v[F::PensionCategory] = "VO";
    v[F::PensionOffice] = "Bologna";
    v[F::PensionCertificateNumber] = "ultima della pensione";
    v[F::IdCardNumber] = "CA12345AB";
    v[F::IdCardExpiryDate] = "ultima della carta";
    v[F::DrivingLicenceNumber] = "BO5123456X";
    v[F::DrivingLicenceExpiryDate] = "ultima della patente";
    const QStringList blocks[] = {
        {"PENSIONE:", "N. CERTIFICATO:   ultima della pensione"},
        {"CARTA DI IDENTITA':", "DATA DI SCADENZA:   ultima della carta"},
        {"PATENTE DI GUIDA:", "DATA DI SCADENZA:   ultima della patente"},
    };
    bool straddled = false; // some count of lines brought a block to the page's end
    for (int lines = 60; lines <= 100; ++lines) {
        SCOPED_TRACE(lines);
        QStringList family;
        for (int i = 1; i <= lines; ++i)
            family << QString("riga %1").arg(i);
        v[F::FamilyStatus] = family.join("\r\n");
        sheet(v);
        const PrintedDocument &d = recorder.last();
        for (const QStringList &b : blocks) {
            int titlePage = -1, lastPage = -1;
            for (int n = 0; n < d.pages.size(); ++n)
                for (const QString &line : d.pages[n].lines()) {
                    if (line.startsWith(b[0]))
                        titlePage = n;
                    if (line == b[1])
                        lastPage = n;
                }
            EXPECT_EQ(titlePage, lastPage) << b[0].toStdString();
            straddled = straddled || (titlePage == 1 && d.pages[1].lines().first().startsWith(b[0]));
        }
    }
    EXPECT_TRUE(straddled);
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

// A surname that fills its box leaves the given name no room: the given
// name gives way, all of it, before the surname gives up its end. The
// name ends where the surname and the given name end, whatever they hold:
// a surname or a given name holding " - " keeps the name's start, its
// town and its record number whole, in the default list and in a phone
// list, on the normal area and at 75 pt borders.
TEST(ArchivePdf, AListCuttingALongNameGivesUpTheGivenNameBeforeTheSurname)
{
    const struct {
        QString surname, given, tail;
        QString start, end;     // of the name, on the normal area
        QString start75, end75; // at 75 pt borders
    } cases[] = {
        {"CAMPOFREGOSO DELLA ROVERE MASS", "Giovanni Battista", " - CASTELNUOVO DI GARFAGNANA (Rec. 4)",
         "CAMPOFREGOSO DELLA ROVERE MASS", u"…"_qs, "CAMPOFREGOSO D", u"…"_qs},
        {"DE' MEDICI - TORNABUONI", "MARIA LUCREZIA BENEDETTA ANNA", " - CASTELNUOVO DI GARFAGNANA (Rec. 77)",
         "DE' MEDICI - TORNABUONI MARIA", u"…"_qs, "DE' MEDICI - TORN", u"…"_qs},
        {"DE' MEDICI - TORNABUONI", "MARIA LUCREZIA BENEDETTA ANNA", " - Tel. Cell.: +39 333 1234567 / 8",
         "DE' MEDICI - TORNABUONI MARIA", u"…"_qs, "DE' MEDICI - TORNABUONI MARIA", u"…"_qs},
        {"SANSEVERINO DI BISIGNANO PIO", "ANNA - MARIA FRANCESCA", " - CASTIGLIONE DELLE STIVIERE (Rec. 14)",
         "SANSEVERINO DI BISIGNANO PIO ANNA", u"…"_qs, "SANSEVERINO DI BIS", u"…"_qs},
        {"SANSEVERINO DI BISIGNANO PIO", "ANNA - MARIA FRANCESCA", " - Tel. Uff.: +39 051 6871234",
         "SANSEVERINO DI BISIGNANO PIO ANNA - MARIA", u"…"_qs, "SANSEVERINO DI BISIGNANO PIO", u"…"_qs},
    };
    QStringList entries{"Rossi Mario - Roma (Rec. 1)"};
    QList<EntryName> names{{5, 5}};
    for (const auto &c : cases) {
        entries << c.surname + ' ' + c.given + c.tail;
        names.append({c.surname.size(), c.given.size()});
    }
    for (const double border : {0.0, 1300.0}) {
        SCOPED_TRACE(border);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("lista.pdf");
        {
            Printer p(std::make_unique<WideBorderSink>(openPdfPrinter(pdf), QMarginsF(border, 0, border, 0)));
            composeArchiveList(p, entries, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)), names);
        }
        const QStringList rows = pdfText(pdf).split('\n');
        for (const auto &c : cases) {
            SCOPED_TRACE(c.tail.toStdString());
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const QString &r) { return r.simplified().endsWith(c.tail); });
            ASSERT_NE(row, rows.end()) << pdfText(pdf).toStdString();
            const QString line = row->simplified();
            EXPECT_TRUE(line.startsWith(border > 0 ? c.start75 : c.start)) << line.toStdString();
            EXPECT_TRUE(line.endsWith((border > 0 ? c.end75 : c.end) + c.tail)) << line.toStdString();
        }
        EXPECT_TRUE(pdfText(pdf).contains("Rossi Mario - Roma (Rec. 1)"));
        const double right = printableRightPt() - border / 20;
        for (const PdfWord &w : pdfWords(pdf))
            EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
    }
}

// The lines of the five lists that must give way on printers whose
// borders take from 12 to 80 pt of each side: a surname and a given name
// that fill their boxes, a town of wide capitals, every kind of phone
// number. Each line that gives way keeps a mark of what it gave, right
// where the name or the town it cut ends, never leaves out the given name
// without one, and keeps its record's number or its phone number whole;
// two records of one person still print two lines.
TEST(ArchivePdf, AtEveryBorderALineThatGivesWayKeepsAMarkAndItsNumber)
{
    const QString surname = "SANSEVERINO DI BISIGNANO PIOXY", given = "ANNA MARIA FRANCESCA LUCREZIAB";
    const QString wideTown = "MONTEWWMMWWMMWWMMWWMMWWMMWWMMW";
    const struct {
        QString surname, given, tail, kept; // the tail's end that prints whole
    } cases[] = {
        {surname, given, " - Tel. Casa: +39 (0)51 234 5678", " - Tel. Casa: +39 (0)51 234 5678"},
        {surname, given, " - Tel. Uff.: +39 051 6871234 int 5", " - Tel. Uff.: +39 051 6871234 int 5"},
        {surname, given, " - Fax: 051 6871234 - 6871235", " - Fax: 051 6871234 - 6871235"},
        {surname, given, " - Tel. Cell.: +39 333 1234567 / 8", " - Tel. Cell.: +39 333 1234567 / 8"},
        {surname, given, " - SAN GIOVANNI IN PERSICETO (Rec. 2)", " (Rec. 2)"},
        {surname, given, " - " + wideTown + " (Rec. 12)", " (Rec. 12)"},
        {surname, given, " - " + wideTown + " (Rec. 13)", " (Rec. 13)"},
        {"ROSSI", "MARIA", " - " + wideTown + " (Rec. 14)", " (Rec. 14)"},
        {"DE' MEDICI - TORNABUONI", "MARIA LUCREZIA BENEDETTA ANNA", " - " + wideTown + " (Rec. 15)", " (Rec. 15)"},
        {"BO", "ANNA - MARIA FRANCESCA LUCREZIA", " - " + wideTown + " (Rec. 16)", " (Rec. 16)"},
    };
    QStringList entries;
    QList<EntryName> names;
    for (const auto &c : cases) {
        entries << c.surname + ' ' + c.given + c.tail;
        names.append({c.surname.size(), c.given.size()});
    }
    for (const double border : {12.0, 28.0, 50.0, 65.0, 75.0, 80.0}) {
        SCOPED_TRACE(border);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("lista.pdf");
        const double extra = (border - 10) * 20; // beyond the PDF printer's own 10 pt
        {
            Printer p(std::make_unique<WideBorderSink>(openPdfPrinter(pdf), QMarginsF(extra, 0, extra, 0)));
            composeArchiveList(p, entries, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)), names);
        }
        const QStringList rows = pdfText(pdf).split('\n');
        for (const auto &c : cases) {
            SCOPED_TRACE(c.tail.toStdString());
            const QString entry = (c.surname + ' ' + c.given + c.tail).simplified();
            const QString name = (c.surname + ' ' + c.given).simplified();
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const QString &r) { return r.simplified().endsWith(c.kept); });
            ASSERT_NE(row, rows.end()) << pdfText(pdf).toStdString();
            const QString line = row->simplified();
            if (line == entry)
                continue;
            const qsizetype mark = line.indexOf(u'…');
            ASSERT_GT(mark, 0) << line.toStdString();
            // Before the first mark: a start of the name, or the whole name
            // and a start of what follows it.
            const QString before = line.left(mark).trimmed();
            EXPECT_TRUE(name.startsWith(before) || before.startsWith(name + " - ")) << line.toStdString();
            // A cut after a dash drops it: beside the mark it reads as another.
            EXPECT_FALSE(line.contains(QRegularExpression(u"-\\s*…"_qs))) << line.toStdString();
        }
        const double right = printableRightPt() - extra / 20;
        for (const PdfWord &w : pdfWords(pdf))
            EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
    }
}

// The words printed after the word `label`, in reading order, that make up
// `value`, grouped by row.
QList<QList<PdfWord>> valueRows(QList<PdfWord> words, const QString &label, const QString &value)
{
    std::stable_sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (std::abs(a.yMin - b.yMin) > 0.5)
            return a.yMin < b.yMin;
        return a.xMin < b.xMin;
    });
    QList<QList<PdfWord>> rows;
    const QString wanted = QString(value).remove(' ');
    QString found;
    auto w = std::find_if(words.cbegin(), words.cend(), [&](const PdfWord &x) { return x.text == label; });
    for (w = w == words.cend() ? w : w + 1; w != words.cend() && found.size() < wanted.size(); ++w) {
        found += w->text;
        if (rows.isEmpty() || rows.last().first().page != w->page || std::abs(rows.last().first().yMin - w->yMin) > 0.5)
            rows.append(QList<PdfWord>());
        rows.last().append(*w);
    }
    EXPECT_EQ(found.toStdString(), wanted.toStdString()) << label.toStdString();
    return rows;
}

// The sheet of a record whose every field holds a long value, read back
// word by word from a real PDF, on a printer with small borders and on one
// whose borders take 28 pt more at the sides: every typed word is there
// whole (a number typed without blanks too: only a web address longer than
// its line is cut), none is cut with "…", none passes the right margin, a
// value's further lines stand under its first, and each block stands on
// one page.
TEST(ArchivePdf, FullSheetPrintsEveryTypedWordWholeWithinTheMargin)
{
    for (const bool asUsual : {true, false}) {
        for (const double border : {0.0, 560.0}) {
            SCOPED_TRACE(asUsual ? "as usual" : "typed otherwise");
            SCOPED_TRACE(border);
            QTemporaryDir dir;
            const QString pdf = dir.filePath("scheda.pdf");
            const SheetValues v = asUsual ? fullSheet() : typedOtherwise();
            {
                Printer p(std::make_unique<WideBorderSink>(openPdfPrinter(pdf), QMarginsF(border, 0, border, 0)));
                composeRecordSheet(p, v, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
            }
            const QList<PdfWord> words = pdfWords(pdf);
            ASSERT_FALSE(words.isEmpty());
            QSet<QString> printed;
            QString joined; // every word, back to back
            for (const PdfWord &w : words) {
                printed.insert(w.text);
                joined += w.text;
                EXPECT_FALSE(w.text.contains(u'…')) << w.text.toStdString();
            }
            // A word wider than a line (the web address) goes on on the next.
            const double right = printableRightPt() - border / 20 - 45;
            for (const ArchiveFieldInfo &i : kArchiveFields) {
                if (i.field == F::AttachedFile)
                    continue;
                for (const QString &word : v.value(i.field).split(QRegularExpression("[ \r\n]+"), Qt::SkipEmptyParts))
                    EXPECT_TRUE(printed.contains(word) || (word.size() > 100 && joined.contains(word)))
                        << int(i.field) << ": " << word.toStdString();
            }
            for (const PdfWord &w : words)
                EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
            const std::pair<QString, QString> broken[] = {
                {"CELLULARE:", v.value(F::MobilePhone)},
                {"WEB:", v.value(F::WebPage)},
                {"RESIDENZA:", v.value(F::Street) + " n. " + v.value(F::HouseNumber)},
                {"CATEGORIA:", v.value(F::PensionCategory)},
            };
            for (const auto &[label, value] : broken) {
                const QList<QList<PdfWord>> rows = valueRows(words, label, value);
                ASSERT_FALSE(rows.isEmpty()) << label.toStdString();
                for (const QList<PdfWord> &row : rows)
                    EXPECT_NEAR(row.first().xMin, rows.first().first().xMin, 0.5) << row.first().text.toStdString();
            }

            // Each block: its title and its last line on one page.
            const QStringList pages = pdfText(pdf).split(QChar(0x0C), Qt::SkipEmptyParts);
            ASSERT_GT(pages.size(), 1);
            const QStringList blocks[] = {
                {"NASCITA:", v.value(F::BirthDate)},
                {"CITTA':", u"Vaticano"_qs},
                {"RECAPITI TELEFONICI:", v.value(F::MobilePhone).split(' ').last()},
                {"STATO DI FAMIGLIA:", "Familiare10"},
                {"ESAMI SOSTENUTI:", "Esame 11:"},
                {"PENSIONE:", "matricola 98765"},
                {"CARTA DI IDENTITA':", "31/12/2031"},
                {"PATENTE DI GUIDA:", "30/11/2032"},
                {"ALTRO DOCUMENTO:", "29/10/2033"},
                {"CARTA DI CREDITO:", "09/2034"},
            };
            for (const QStringList &b : blocks) {
                const auto page =
                    std::find_if(pages.begin(), pages.end(), [&](const QString &p) { return p.contains(b[0]); });
                ASSERT_NE(page, pages.end()) << b[0].toStdString();
                EXPECT_TRUE(page->simplified().contains(b[1]))
                    << b[0].toStdString() << " without " << b[1].toStdString();
            }
            EXPECT_TRUE(pdfText(pdf).simplified().endsWith(QString(69, '_')));
            // The town line keeps its marks between its values where it breaks.
            EXPECT_TRUE(flatPdfText(pdf).contains(v.value(F::Town) + " - PROV.: " + v.value(F::Province) + " - CAP: "
                                                  + v.value(F::PostCode) + " - STATO: " + v.value(F::Country)));
        }
    }
}

// Phone numbers as people write them, with blanks or without, behind their
// labels at columns 35 and 75: each prints whole on one row, on the normal
// area and at 28 and 75 pt borders. A value that opens with many blanks
// keeps within the margin, every word whole, its rows under its first word.
TEST(ArchivePdf, PhoneNumbersPrintWholeAndLeadingBlanksKeepWithinTheColumn)
{
    const QString phones[] = {"051 6871234",      "+39 051 6871234", "0039 051 6871234",
                              "051 687 1234",     "+39 333 1234567", "333 123 4567",
                              "+39 333 123 4567", "(051) 687 12 34", "+39 051 6871234 int. 22"};
    const QString company = "Studio Associato Rossi Bianchi Verdi e Partner";
    for (const double border : {0.0, 360.0, 1300.0}) {
        SCOPED_TRACE(border);
        const double right = printableRightPt() - border / 20 - 45;
        auto print = [&](const SheetValues &v) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath("scheda.pdf");
            {
                Printer p(std::make_unique<WideBorderSink>(openPdfPrinter(pdf), QMarginsF(border, 0, border, 0)));
                composeRecordSheet(p, v, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
            }
            return pdfWords(pdf);
        };
        // A value's rows, each within the margin.
        auto rowsOf = [&](const QList<PdfWord> &words, const QString &label, const QString &value) {
            const QList<QList<PdfWord>> rows = valueRows(words, label, value);
            for (const QList<PdfWord> &row : rows)
                for (const PdfWord &w : row)
                    EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
            return rows;
        };
        for (const QString &phone : phones) {
            SCOPED_TRACE(phone.toStdString());
            SheetValues v;
            v[F::Surname] = "Rossi";
            for (F f : {F::HomePhone, F::OfficePhone, F::Fax, F::MobilePhone})
                v[f] = phone;
            const QList<PdfWord> words = print(v);
            for (const char *label : {"CASA:", "UFFICIO:", "FAX:", "CELLULARE:"})
                EXPECT_EQ(rowsOf(words, label, phone).size(), 1) << label;
        }
        for (const int blanks : {40, 140, 170}) {
            SCOPED_TRACE(blanks);
            SheetValues v;
            v[F::Surname] = QString(blanks, ' ') + "Rossi";
            v[F::Company] = QString(blanks, ' ') + company;
            v[F::MobilePhone] = QString(blanks, ' ') + "+39 333 1234567";
            const QList<PdfWord> words = print(v);
            EXPECT_EQ(rowsOf(words, "COGNOME:", "Rossi").size(), 1);
            EXPECT_EQ(rowsOf(words, "CELLULARE:", "+39 333 1234567").size(), 1);
            const QList<QList<PdfWord>> rows = rowsOf(words, "AZIENDA:", company);
            ASSERT_FALSE(rows.isEmpty());
            EXPECT_LE(rows.size(), 3);
            for (const QList<PdfWord> &row : rows)
                EXPECT_NEAR(row.first().xMin, rows.first().first().xMin, 0.5) << row.first().text.toStdString();
        }
    }
}

// At any border, up to 80 pt a side: the header's line, its rules and every
// value keep inside the printable area, the header whole. A web address
// after 140 blanks that fits its column prints whole on its row: the
// blanks give way to it.
TEST(ArchivePdf, AtWideBordersTheSheetKeepsInsideAndBlanksGiveWayToAWord)
{
    for (const double border : {0.0, 1520.0, 1600.0}) {
        SCOPED_TRACE(border);
        const QString address =
            border > 0 ? "www.esempio.it/persone/rossi.html" : "http://www.esempio.it/persone/maria-rossi.html";
        QTemporaryDir dir;
        const QString pdf = dir.filePath("scheda.pdf");
        SheetValues v;
        v[F::Surname] = "Rossi";
        v[F::WebPage] = QString(140, ' ') + address;
        {
            Printer p(std::make_unique<WideBorderSink>(openPdfPrinter(pdf), QMarginsF(border, 0, border, 0)));
            composeRecordSheet(p, v, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
        }
        const QList<PdfWord> words = pdfWords(pdf);
        const double right = printableRightPt() - border / 20;
        int rules = 0;
        for (const PdfWord &w : words) {
            EXPECT_LE(w.xMax, right + 0.5) << w.text.toStdString();
            if (w.text.count(u'_') == w.text.size()) {
                ++rules;
                EXPECT_GE(w.text.size(), border > 0 ? 60 : 69);
            }
        }
        EXPECT_EQ(rules, 2);
        EXPECT_TRUE(flatPdfText(pdf).contains("stampata in data 12/12/2026 alle ore 09:05:07."));
        EXPECT_EQ(valueRows(words, "WEB:", address).size(), 1);
    }
}

} // namespace
} // namespace zp
