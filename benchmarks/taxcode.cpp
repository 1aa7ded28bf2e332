// A press of "Calcola" as the window makes it (today's date from the
// program's clock, validation, the code with its cadastral search, the
// postal code and the prefix of the sentence) over 10,000 varied people who
// give their place of birth as people type it (taxcode/places.tsv), beside
// the npm library codice-fiscale-js computing the code of the same people,
// timed only over the people to whom both give a code. Each round times
// every side over all of them once, the sides in a shuffled order; medians.
// Beside them today's date as the press reads it (and as Qt's clock reads
// it), the three municipality searches of a press, and the same by the
// plain scan of every row.
//
// The anchor is a command (ZP_TAXCODE_ANCHOR, by default taxcode/anchor.sh,
// which installs the library in a temporary folder) given a file of the
// people, tab-separated (surname, given name, sex, day, month, year, place,
// province); it answers as taxcode/anchor.js says.
#include "tools/taxcode/taxcode.h"

#include "common/machine.h"
#include "common/rounds.h"
#include "municipalities/search.h"
#include "platform/services.h"
#include "platform/widgets/qtservices.h"
#include "support/municipalityscan.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

using namespace zp;
using namespace zp::bench;

namespace {

struct Person {
    TaxCodeInput in;
    QString code; // the program's, "" when it gives none
};

// People of every kind: short, long, accented, two-word and apostrophe
// names; either sex; every day and month; places from the typed list.
std::vector<Person> makePeople(const QList<QStringList> &places)
{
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
    while (out.size() < 10000) {
        const QStringList &place = places.at(qsizetype(random() % places.size()));
        Person p;
        p.in.surname = QString::fromUtf8(surnames[random() % std::size(surnames)]);
        p.in.givenName = QString::fromUtf8(names[random() % std::size(names)]);
        p.in.sex = random() % 2 ? QStringLiteral("M") : QStringLiteral("F");
        p.in.place = place.at(0);
        p.in.province = place.at(1);
        p.in.day = QString::number(1 + random() % 28);
        p.in.month = QString::number(1 + random() % 12);
        p.in.year = QString::number(1920 + int(random() % 90));
        const std::optional<QString> code = computeTaxCode(p.in, QDate::currentDate()).code;
        if (code && !code->contains(u'#'))
            p.code = *code;
        out.push_back(p);
    }
    return out;
}

// The typed places: lines of place and province, "#" lines aside.
QList<QStringList> readPlaces(const QString &path)
{
    QList<QStringList> places;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (!line.isEmpty() && !line.startsWith(u'#') && line.count(u'\t') == 1)
                places.append(line.split(u'\t'));
    return places;
}

// The anchor command running beside the program, answering line by line.
class Anchor
{
public:
    // Starts `command` on the people and reads its codes; failed() says why
    // it could not.
    Anchor(const QString &command, const std::vector<Person> &people)
    {
        QFile f(dir_.filePath(QStringLiteral("people.tsv")));
        if (!dir_.isValid() || !f.open(QIODevice::WriteOnly)) {
            failure_ = "no temporary file";
            return;
        }
        for (const Person &p : people) {
            const QStringList cells = {p.in.surname, p.in.givenName, p.in.sex,   p.in.day,
                                       p.in.month,   p.in.year,      p.in.place, p.in.province};
            f.write((cells.join(u'\t') + u'\n').toUtf8());
        }
        f.close();
        QStringList words = QProcess::splitCommand(command);
        if (words.isEmpty()) {
            failure_ = "no command";
            return;
        }
        const QString program = words.takeFirst();
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, words << f.fileName());
        // The first start installs the library.
        for (size_t i = 0; i < people.size(); ++i) {
            QByteArray line = readLine(600000);
            if (line.isEmpty()) {
                failure_ = "the command gave no code for each person";
                return;
            }
            codes_.push_back(line == "-" ? QString() : QString::fromLatin1(line));
        }
    }

    ~Anchor()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.write("end\n");
            if (!process_.waitForFinished(10000))
                process_.kill();
        }
    }

    const std::string &failed() const { return failure_; }
    const std::vector<QString> &codes() const { return codes_; }

    void use(const std::vector<size_t> &chosen)
    {
        QByteArray line = "use";
        for (size_t i : chosen)
            line += ' ' + QByteArray::number(qulonglong(i));
        process_.write(line + '\n');
    }

    // The seconds one code took in a round over the chosen people.
    double round()
    {
        process_.write("round\n");
        bool ok = false;
        const double ns = readLine(60000).toDouble(&ok);
        return ok ? ns * 1e-9 : -1;
    }

private:
    QByteArray readLine(int ms)
    {
        const Clock::time_point start = Clock::now();
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning || secondsSince(start) * 1000 > ms
                || !process_.waitForReadyRead(ms))
                return {};
        }
        return process_.readLine().trimmed();
    }

    QTemporaryDir dir_;
    QProcess process_;
    std::vector<QString> codes_;
    std::string failure_;
};

// One press for each of the chosen people as the window makes it, reading
// today's date from the program's services at every press: the seconds one
// took.
double presses(const std::vector<Person> &people, const std::vector<size_t> &chosen)
{
    size_t sink = 0;
    const Clock::time_point start = Clock::now();
    for (size_t i : chosen)
        sink += computeTaxCode(people[i].in, services().today()).code->size();
    const double s = secondsSince(start);
    return sink > 0 ? s / double(chosen.size()) : -1;
}

// Today's date read `times` times by `read`: the seconds one took.
template <typename Read>
double todays(size_t times, Read read)
{
    qint64 sink = 0;
    const Clock::time_point start = Clock::now();
    for (size_t i = 0; i < times; ++i)
        sink += read().toJulianDay();
    const double s = secondsSince(start);
    return sink > 0 ? s / double(times) : -1;
}

// The three searches of a press by the search the program uses, and by the
// plain scan of every row in table order that it replaced.
double threeSearches(const std::vector<Person> &people)
{
    size_t sink = 0;
    const Clock::time_point start = Clock::now();
    for (const Person &p : people) {
        const MunicipalitySearchKey k = municipalitySearchKey(p.in.place);
        for (int column : {ColumnCode, ColumnPostal, ColumnPrefix})
            sink += size_t(searchMunicipalityTable(k.key, p.in.province, column).size());
    }
    const double s = secondsSince(start);
    return sink > 0 ? s / double(people.size()) : -1;
}

double threeScans(const std::vector<Person> &people)
{
    size_t sink = 0;
    const Clock::time_point start = Clock::now();
    for (const Person &p : people) {
        const std::string key = municipalitySearchKey(p.in.place).key.toStdString();
        const std::string prov = p.in.province.toStdString();
        for (int column = 0; column < 3; ++column) // the scan answers all three at once; pay for three
            sink += searchTableByScan(key, prov)[0].size();
    }
    const double s = secondsSince(start);
    return sink > 0 ? s / double(people.size()) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const int roundCount = roundsAsked(argc, argv, 31);
    if (roundCount == 0)
        return 2;
    std::printf("at the start: %s\n", machineLoad().c_str());
    const QList<QStringList> places = readPlaces(QStringLiteral(ZP_TAXCODE_PLACES));
    if (places.isEmpty()) {
        std::fprintf(stderr, "no places in %s\n", ZP_TAXCODE_PLACES);
        return 1;
    }
    const std::vector<Person> people = makePeople(places);
    std::vector<size_t> programGives;
    for (size_t i = 0; i < people.size(); ++i)
        if (!people[i].code.isEmpty())
            programGives.push_back(i);

    const char *command = std::getenv("ZP_TAXCODE_ANCHOR");
    Anchor anchor(QString::fromLocal8Bit(command ? command : ZP_TAXCODE_ANCHOR_SCRIPT), people);
    std::vector<size_t> both;
    size_t anchorGives = 0, agree = 0;
    if (anchor.failed().empty()) {
        for (size_t i = 0; i < people.size(); ++i) {
            const QString &theirs = anchor.codes()[i];
            anchorGives += !theirs.isEmpty();
            if (!theirs.isEmpty() && !people[i].code.isEmpty()) {
                both.push_back(i);
                agree += theirs == people[i].code;
            }
        }
    }
    std::printf("%zu people from %lld typed places: the program gives a code to %zu", people.size(),
                static_cast<long long>(places.size()), programGives.size());
    if (anchor.failed().empty())
        std::printf(", codice-fiscale-js to %zu, both to %zu (the same code for %zu)\n", anchorGives, both.size(),
                    agree);
    else
        std::printf("; no anchor: %s\n", anchor.failed().c_str());
    const std::vector<size_t> &timed = both.empty() ? programGives : both;
    if (timed.empty())
        return 1;

    installQtServices();
    Rounds rounds;
    rounds.add("press of Calcola", [&] { return presses(people, timed); });
    rounds.add("today's date", [&] { return todays(timed.size(), [] { return services().today(); }); });
    rounds.add("today's date by QDateTime",
               [&] { return todays(timed.size(), [] { return QDateTime::currentDateTime().date(); }); });
    if (!both.empty()) {
        anchor.use(both);
        rounds.add("codice-fiscale-js code", [&] { return anchor.round(); });
    }
    rounds.add("three searches", [&] { return threeSearches(people); });
    rounds.add("three searches by plain scan", [&] { return threeScans(people); });
    // Untimed rounds first: the library's code is compiled while it runs.
    Rounds warm = rounds;
    if (!warm.run(3))
        return 1;
    const bool done = rounds.run(roundCount);
    std::printf("at the end: %s\n", machineLoad().c_str());
    if (!done)
        return 1;
    std::printf("per person, over %zu people; ", timed.size());
    rounds.printTimes();
    std::printf("ratios of the medians\n");
    if (!both.empty())
        rounds.printRatio("codice-fiscale-js code / press of Calcola", "codice-fiscale-js code", "press of Calcola");
    rounds.printRatio("press of Calcola / today's date", "press of Calcola", "today's date");
    return 0;
}
