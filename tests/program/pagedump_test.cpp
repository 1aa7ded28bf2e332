// A text dump of the printed pages outside the declaration catalogue (the
// record sheet, the archive lists and the tax-code card), to guard changes
// that must leave them as they were: run with ZP_DUMP naming a file, then
// diff two runs. Without ZP_DUMP the test is skipped. ZP_DUMP_METRICS=pdf
// and ZP_DUMP_BORDERS measure the pages as the catalogue dump does.
//
//   ZP_DUMP=/tmp/pages.txt build/tests/test_program --gtest_filter='PageDump.*'
#include "archive/archivelistbox.h"
#include "archive/recordsheet.h"
#include "platform/printer.h"
#include "platform/widgets/qtprintsink.h"
#include "support/dumptext.h"
#include "support/fullsheet.h"
#include "support/sinks.h"
#include "support/testenv.h"
#include "tools/calculator.h"

namespace zp {
namespace {

using namespace dumptext;
using F = ArchiveField;

// Composes sheets, lists and cards from fixed values and turns each recorded document into lines
// of text. The one test hands every composing function to dump(), which runs it on a Printer of
// its own and adds a heading and the document's lines to `out`. The sink that Printer prints to
// comes from sink(), and the result is read back from `recorder`, so the two must stay joined. The
// file is written once, after the last card, in the order of composing, which keeps two runs
// comparable line by line.
class PageDump : public ZpTest
{
protected:
    PrintRecorder recorder;
    QStringList out;

    // Whichever sink is chosen, the document has to end up in `recorder`, because dump() looks for
    // it nowhere else.
    std::unique_ptr<PrintSink> sink()
    {
        if (qEnvironmentVariable("ZP_DUMP_METRICS") != QLatin1String("pdf"))
            return recorder.makeSink();
        // An unset or unreadable number gives 0, so no border is added. The value goes to the left
        // and right margins only; top and bottom stay 0.
        const double border = qEnvironmentVariable("ZP_DUMP_BORDERS").toDouble();
        return std::make_unique<MeasuredRecordingSink>(
            std::make_unique<WideBorderSink>(openPdfPrinter(programFile(QStringLiteral("misure.pdf"))),
                                             QMarginsF(border, 0, border, 0)),
            &recorder);
    }

    void dump(const QString &what, const std::function<void(Printer &)> &compose)
    {
        out << what;
        // The count tells whether compose() recorded anything. Without it, a composition that
        // prints nothing would repeat the previous document's lines under its own heading; now the
        // heading stands alone.
        const qsizetype before = recorder.documents.size();
        Printer p(sink());
        compose(p);
        if (recorder.documents.size() > before)
            documentLines(out, recorder.last(), QStringLiteral(" "));
    }
};

// A fixed time in place of the clock, or two runs would differ without any change in the pages.
const QDateTime kNow(QDate(2026, 12, 12), QTime(9, 5, 7));

// Sheets that take each way a value goes on: long values, numbers with
// and without blanks, leading blanks, a word longer than its line.
QList<QPair<QString, SheetValues>> sheets()
{
    QList<QPair<QString, SheetValues>> all = {{QStringLiteral("full"), fullSheet()},
                                              {QStringLiteral("typed otherwise"), typedOtherwise()}};
    const QStringList phones = {"+39 051 6871234",   "051 687 1234",       "+39 333 123 4567", "0039 051 6871234",
                                "(051) 68 71 234",   "+39 (0)51 6871234",  "333-1234567",      "051/6871234 int. 12",
                                "+39 333 1234567 8", "+39 0376 123456 789"};
    // The same number goes into the four phone fields and also into birth place and birth date, so
    // the dump shows side by side how a phone field and another field carry the same text.
    for (const QString &phone : phones) {
        SheetValues v;
        v[F::Surname] = "Rossi";
        v[F::HomePhone] = phone;
        v[F::OfficePhone] = phone;
        v[F::Fax] = phone;
        v[F::MobilePhone] = phone;
        v[F::BirthPlace] = phone;
        v[F::BirthDate] = phone;
        all.append({QStringLiteral("phones ") + phone, v});
    }
    // The blanks come before the text: with 3 the surname is 22 characters long, with 170 it is
    // 189.
    for (int blanks : {3, 40, 140, 170}) {
        SheetValues v;
        v[F::Surname] = QString(blanks, ' ') + "Rossi Bianchi Verdi";
        v[F::Company] = QString(blanks, ' ') + "Studio Associato Rossi Bianchi Verdi e Partner";
        v[F::MobilePhone] = QString(blanks, ' ') + "+39 333 1234567";
        v[F::BirthPlace] = QString(blanks, ' ') + "San Giovanni in Persiceto";
        v[F::BirthDate] = QString(blanks, ' ') + "27/09/1977";
        all.append({QStringLiteral("blanks %1").arg(blanks), v});
    }
    // One sheet for each length from 60 to 140, so the dump shows the exact length at which a line
    // starts to break. The e-mail field has "IBAN " before the word, which adds a blank where the
    // line could break first.
    for (int length = 60; length <= 140; length += 1) {
        SheetValues v;
        QString word;
        // Each pass adds one digit, so the word is exactly `length` long: 60 gives 0123456789 six
        // times over. The running digits show at which position a line was cut.
        for (int i = 0; word.size() < length; ++i)
            word += QString::number(i % 10);
        v[F::Surname] = "Rossi";
        v[F::WebPage] = word;
        v[F::Email] = "IBAN " + word;
        v[F::Notes] = word;
        all.append({QStringLiteral("word %1").arg(length), v});
    }
    return all;
}

// The tail brings its own " - " separator, as only the blank between surname and given name is
// added when the entry is built.
struct ListCase {
    QString surname, given, tail;
};

// The last two cases leave a name empty: without a surname the entry starts with a blank, and
// without a given name two blanks stand before the dash.
QList<ListCase> listCases()
{
    const QString longName = QStringLiteral("DELL'ACQUA BIANCHI FONTANA DE'");
    return {
        {"Rossi", "Mario", " - Roma (Rec. 1)"},
        {longName, "MARIA LUDOVICA BENEDETTA AURORA", " - SAN GIOVANNI IN PERSICETO (Rec. 1234)"},
        {longName, "MARIA LUDOVICA BENEDETTA AURORA", " - Tel. Casa: +39 051 6871234 int 5"},
        {"SANSEVERINO DI BISIGNANO PIO", "ANNA - MARIA FRANCESCA", " - CASTIGLIONE DELLE STIVIERE (Rec. 14)"},
        {"SANSEVERINO DI BISIGNANO PIO", "ANNA - MARIA FRANCESCA", " - Tel. Cell.: +39 333 1234567 / 8"},
        {"DE' MEDICI - TORNABUONI", "MARIA LUCREZIA BENEDETTA ANNA", " - CASTELNUOVO DI GARFAGNANA (Rec. 77)"},
        {"CAMPOFREGOSO DELLA ROVERE MASS", "Giovanni Battista", " - CASTELNUOVO DI GARFAGNANA (Rec. 4)"},
        {"", "Anna", " - Tel. Casa: 051 687"},
        {"Verdi", "", " - Bologna (Rec. 9)"},
    };
}

TEST_F(PageDump, SheetListsAndCard)
{
    const QString path = qEnvironmentVariable("ZP_DUMP");
    if (path.isEmpty()) {
        GTEST_SKIP() << "set ZP_DUMP to a file to write the dump";
    }
    for (const auto &sheet : sheets())
        dump(QStringLiteral("sheet ") + sheet.first, [&](Printer &p) { composeRecordSheet(p, sheet.second, kNow); });

    QStringList entries;
    QList<EntryName> names;
    for (const ListCase &c : listCases()) {
        entries << c.surname + ' ' + c.given + c.tail;
        // The lengths tell where the names end inside the entry: "Rossi Mario - Roma (Rec. 1)"
        // goes with 5 and 5. Both lists must be filled in the same order, one item for each case.
        names.append({c.surname.size(), c.given.size()});
    }
    dump(QStringLiteral("list"), [&](Printer &p) { composeArchiveList(p, entries, kNow, names); });
    dump(QStringLiteral("list without names"), [&](Printer &p) { composeArchiveList(p, entries, kNow); });

    // A new QImage has undefined pixels until it is filled.
    QImage emblem(60, 40, QImage::Format_RGB32);
    emblem.fill(Qt::darkGreen);
    const TaxCodeCard cards[] = {
        {"RSSMRA70A01H501S", "ROSSI", "MARIO", "ROMA RM", "01/01/1970", "M",
         "Codice fiscale calcolato secondo le regole dell'Agenzia delle Entrate.", emblem},
        {"DLLMLD77P67G467X", "DELL'ACQUA BIANCHI FONTANA", "MARIA LUDOVICA BENEDETTA", "SAN GIOVANNI IN PERSICETO BO",
         "27/09/1977", "F", "Codice fiscale calcolato secondo le regole dell'Agenzia delle Entrate, salvo omocodia.",
         emblem},
    };
    for (const TaxCodeCard &card : cards)
        dump(QStringLiteral("card ") + card.code, [&](Printer &p) { printTaxCodeCard(p, card); });

    EXPECT_TRUE(writeDump(path, out)) << path.toStdString();
}

} // namespace
} // namespace zp
