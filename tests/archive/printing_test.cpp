// The printed record sheet and the printed archive list, on the recording
// printer.
#include "archive/archivelistbox.h"
#include "archive/archivewindow.h"
#include "archive/recordsheet.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "platform/widgets/qtprintsink.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAction>
#include <QProcess>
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

QString pdfText(const QString &pdf)
{
    QProcess tool;
    tool.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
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
    const QString sheet = pdfText(dir.filePath("scheda.pdf"));
    EXPECT_TRUE(sheet.contains("stampata in data 12/12/2026 alle ore 09:05:07.")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"Niccolò"_qs)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"Forlì"_qs)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("seconda")) << sheet.toStdString();
    {
        Printer p(openPdfPrinter(dir.filePath("lista.pdf")));
        composeArchiveList(p, {"Rossi Mario - Roma (Rec. 1)"}, QDateTime(QDate(2026, 12, 12), QTime(9, 5, 7)));
    }
    const QString list = pdfText(dir.filePath("lista.pdf"));
    EXPECT_TRUE(list.contains("Zelvano Pro - Elenco schede")) << list.toStdString();
    EXPECT_TRUE(list.contains("Rossi Mario - Roma (Rec. 1)")) << list.toStdString();
    EXPECT_TRUE(list.contains("Totale schede: 1")) << list.toStdString();
}

} // namespace
} // namespace zp
