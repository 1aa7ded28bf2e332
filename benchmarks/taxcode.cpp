// A press of "Calcola" over 10,000 varied people: validation, the code with
// its cadastral search, the postal code and the prefix of the sentence. Beside
// it the same three searches by the plain scan of every row, and, when
// ZP_TAXCODE_ANCHOR names a command, that command's time per code on the same
// people: it is given a file of them (tab-separated: surname, given name, sex,
// day, month, year, place, province, cadastral code) and prints the
// nanoseconds one code takes.
#include "tools/taxcode/taxcode.h"

#include "municipalities/rows.h"
#include "municipalities/search.h"
#include "support/municipalityscan.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace zp;

namespace {

struct Person {
    TaxCodeInput in;
    QString code; // the cadastral code the table gives the place
};

// A place as one would type it: the name key in capitals or in lower case
// with a capital first.
QString typedPlace(std::string_view key, bool capitals)
{
    QString s = QString::fromLatin1(key.data(), qsizetype(key.size()));
    return capitals ? s : s.left(1) + s.mid(1).toLower();
}

// People of every kind: short, long, accented, two-word and apostrophe
// names; either sex; every day and month; two- and four-digit years; places
// from the whole table, Italian and foreign.
const std::vector<Person> &people()
{
    static const std::vector<Person> all = [] {
        const char *surnames[] = {"Rossi",    "Russo",     "Ferrari",    "Esposito", "Bianchi",  "Romano",
                                  "Colombo",  "Ricci",     "Marino",     "Greco",    "Bruno",    "Gallo",
                                  "Conti",    "De Luca",   "Mancini",    "Costa",    "Giordano", "Rizzo",
                                  "Lombardi", "Moretti",   "D'Angelo",   "Li",       "Bò",       "Fo",
                                  "Müller",   "Dell'Orto", "Lo Schiavo", "Oe",       "Çelik",    "Nguyen"};
        const char *names[] = {"Mario",  "Giuseppe", "Anna",       "Maria Grazia", "Luca",   "Francesca",
                               "Ugo",    "Eva",      "Gianfranco", "Nicolò",       "Jürgen", "Elio",
                               "Chiara", "Andrea",   "Giò",        "Ai",           "Björn",  "Pier Paolo"};
        std::mt19937 random(20240601);
        std::vector<Person> out;
        const MunicipalityBlockRows rows = kMunicipalityRows;
        while (out.size() < 10000) {
            const MunicipalityRow &row = rows[random() % rows.size()];
            Person p;
            p.in.surname = QString::fromUtf8(surnames[random() % std::size(surnames)]);
            p.in.givenName = QString::fromUtf8(names[random() % std::size(names)]);
            p.in.sex = random() % 2 ? QStringLiteral("M") : QStringLiteral("F");
            p.in.place = typedPlace(row.name(), random() % 2);
            p.in.province = QString::fromLatin1(row.province().data(), 2);
            p.in.day = QString::number(1 + random() % 28);
            p.in.month = QString::number(1 + random() % 12);
            const int year = 1920 + int(random() % 90);
            p.in.year = random() % 4 ? QString::number(year) : QString::number(year).right(2);
            p.code = QString::fromLatin1(row.code().data(), qsizetype(row.code().size()));
            out.push_back(p);
        }
        return out;
    }();
    return all;
}

void BM_CalcolaPress(benchmark::State &state)
{
    const std::vector<Person> &all = people();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeTaxCode(all[i].in));
        i = (i + 1) % all.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalcolaPress);

// The three searches of a press by the search the program uses, and by the
// plain scan of every row in table order that it replaced.
void BM_ThreeSearches(benchmark::State &state)
{
    const std::vector<Person> &all = people();
    size_t i = 0;
    for (auto _ : state) {
        const MunicipalitySearchKey k = municipalitySearchKey(all[i].in.place);
        for (int column : {ColumnCode, ColumnPostal, ColumnPrefix})
            benchmark::DoNotOptimize(searchMunicipalityTable(k.key, all[i].in.province, column));
        i = (i + 1) % all.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThreeSearches);

void BM_ThreeSearchesByPlainScan(benchmark::State &state)
{
    const std::vector<Person> &all = people();
    size_t i = 0;
    for (auto _ : state) {
        const std::string key = municipalitySearchKey(all[i].in.place).key.toStdString();
        const std::string prov = all[i].in.province.toStdString();
        for (int column = 0; column < 3; ++column) // the scan answers all three at once; pay for three
            benchmark::DoNotOptimize(searchTableByScan(key, prov));
        i = (i + 1) % all.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThreeSearchesByPlainScan);

// The median over rounds of the time one press takes, all people once a round.
double nanosecondsPerPress()
{
    const std::vector<Person> &all = people();
    std::vector<double> rounds;
    for (int r = 0; r < 15; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (const Person &p : all)
            benchmark::DoNotOptimize(computeTaxCode(p.in));
        rounds.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count()
                         / double(all.size()));
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

// Runs the anchor command on a file of the same people; its time per code,
// or a negative number when it gives none.
double anchorNanoseconds(const QString &command)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("people.tsv")));
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly))
        return -1;
    for (const Person &p : people()) {
        const QStringList cells = {p.in.surname, p.in.givenName, p.in.sex,      p.in.day, p.in.month,
                                   p.in.year,    p.in.place,     p.in.province, p.code};
        f.write((cells.join(u'\t') + u'\n').toUtf8());
    }
    f.close();
    QProcess run;
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty())
        return -1;
    const QString program = words.takeFirst();
    run.start(program, words << f.fileName());
    if (!run.waitForFinished(600000) || run.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", run.readAllStandardError().constData());
        return -1;
    }
    bool ok = false;
    const double ns = QString::fromUtf8(run.readAllStandardOutput()).trimmed().split(u'\n').last().toDouble(&ok);
    return ok ? ns : -1;
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double press = nanosecondsPerPress();
    std::printf("\nA press over %zu people: %.0f ns\n", people().size(), press);
    if (const char *command = std::getenv("ZP_TAXCODE_ANCHOR")) {
        const double anchor = anchorNanoseconds(QString::fromLocal8Bit(command));
        if (anchor > 0)
            std::printf("The anchor's code alone: %.0f ns; the anchor takes %.1fx a whole press\n", anchor,
                        anchor / press);
        else
            std::printf("The anchor gave no time\n");
    }
    return 0;
}
