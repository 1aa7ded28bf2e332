// The build step that files the register's names refuses a cell it cannot
// take, naming the file and the line, and writes nothing.
#include "support/qtprint.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char kTable[] = "block\trow\tname\tprovince\tcadastral_code\tpostal_code\tphone_prefix\n"
                      "1\t1\tABANOTERME\tPD\tA001\t35031\t049\n";
const char kRegisterHeader[] = "cadastral_code\tname\tother_name\tprovince\tvalid_from\tvalid_to\tstatus\tistat_code\n";
const char kGoodRow[] = "A001\tABANO TERME\t\tPD\t1924-11-14\t9999-12-31\tA\t028001\n";
const char kStates[] = "denominazione\tdenominazioneistat\tcodat\ttipo\tcodiso3166_1_alpha3\n"
                       "SINGAPORE\tSingapore\tZ248\tSTATO\tSGP\n";
const char kStateNames[] = "name\tcode\tnote\twhole\n";
const char kFormerStates[] =
    "code\tname\tistat_name\tfirst_day\tlast_day\tfollowed_by\tpreceded_by\tsource\tiso_alpha3\n";
const char kStateKeys[] = "code\tname\n";
const char kWithoutCode[] = "name\tcode\tnote\tbefore\tuntil\n";
const char kAgencyCodes[] = "name\tprovince\tcode\tsource\n";
const char kOtherNames[] = "alpha3\tlist\tfield\tlanguage\tname\n";

void write(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

struct BuildRun {
    int exitCode = -1;
    QString error;
    bool wrote = false;
};

BuildRun makeRegister(const QByteArray &registerRows, const QByteArray &stateNames = kStateNames,
                      const QByteArray &tableRows = kTable, const QByteArray &formerStates = kFormerStates,
                      const QByteArray &stateKeys = kStateKeys, const QByteArray &stateRows = kStates,
                      const QByteArray &withoutCode = kWithoutCode, const QByteArray &agencyCodes = kAgencyCodes,
                      const QByteArray &otherNames = kOtherNames)
{
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("table.tsv")), reg = dir.filePath(QStringLiteral("reg.tsv")),
                  states = dir.filePath(QStringLiteral("states.tsv")),
                  names = dir.filePath(QStringLiteral("names.tsv")),
                  former = dir.filePath(QStringLiteral("former.tsv")), keys = dir.filePath(QStringLiteral("keys.tsv")),
                  without = dir.filePath(QStringLiteral("without.tsv")),
                  agency = dir.filePath(QStringLiteral("agency.tsv")),
                  other = dir.filePath(QStringLiteral("other.tsv")), out = dir.filePath(QStringLiteral("register.cpp"));
    write(table, tableRows);
    write(reg, QByteArray(kRegisterHeader) + registerRows);
    write(states, stateRows);
    write(names, stateNames);
    write(former, formerStates);
    write(keys, stateKeys);
    write(without, withoutCode);
    write(agency, agencyCodes);
    write(other, otherNames);
    QProcess p;
    p.start(QStringLiteral(ZP_MAKEREGISTER), {table, reg, states, names, former, keys, without, agency, other, out});
    p.waitForFinished();
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()), QFile::exists(out)};
}

} // namespace

TEST(MakeRegister, RefusesACellItCannotTakeNamingTheLine)
{
    const struct {
        const char *row, *says;
    } cases[] = {
        {"A001\tABANO\t\tPDX\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: not a province of two capitals: PDX"},
        {"A001\tABANO\t\tpd\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: not a province of two capitals: pd"},
        {"A001\tABA\"NO\t\tPD\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: a quote, backslash or control"},
        {"A001\tABANO\tAB\\C\tPD\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: a quote, backslash or control"},
        {"A001\tABANO\n", "reg.tsv:3: too few cells"},
        {"A001\tABA\x01NO\t\tPD\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: a quote, backslash or control"},
        {"A001\tABANO\t\tPD\t1924-11-13\t1866-11-19\tC\t028001\n", "reg.tsv:3: a period that ends before it begins"},
        {"A001\tABANO\t\tPD\t1866-13-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: not a date: 1866-13-19"},
        {"A01\tABANO\t\tPD\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: not a cadastral code: A01"},
        // Days the calendar lacks, at either end of a period.
        {"A001\tABANO\t\tPD\t1866-02-31\t1924-11-13\tC\t028001\n", "reg.tsv:3: not a date: 1866-02-31"},
        {"A001\tABANO\t\tPD\t1866-11-19\t1946-02-31\tC\t028001\n", "reg.tsv:3: not a date: 1946-02-31"},
        {"A001\tABANO\t\tPD\t1866-11-19\t1923-02-29\tC\t028001\n", "reg.tsv:3: not a date: 1923-02-29"},
        // A carriage return inside a name, not at the line's end.
        {"A001\tABA\rNO\t\tPD\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: a quote, backslash or control"},
        {"A001\tABANO\tAB\rC\tPD\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: a quote, backslash or control"},
        // A period without its name.
        {"A001\t\t\tPD\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: an empty name"},
        {"A001\t \tABANO\tPD\t1866-11-19\t1924-11-13\tC\t028001\n", "reg.tsv:3: an empty name"},
        // A municipality without a code is read like any other.
        {"ND\tCARAVINO\t\tTOX\t1861-03-17\t1927-01-11\tC\t001815\n", "reg.tsv:3: not a province of two capitals"},
        {"ND\tCARAVINO\t\tTO\t1861-03-17\t1927-02-30\tC\t001815\n", "reg.tsv:3: not a date: 1927-02-30"},
    };
    for (const auto &c : cases) {
        const BuildRun run = makeRegister(QByteArray(kGoodRow) + c.row);
        EXPECT_EQ(run.exitCode, 1) << c.row;
        EXPECT_TRUE(run.error.contains(QLatin1StringView(c.says))) << run.error.toStdString();
        EXPECT_FALSE(run.wrote) << c.row;
    }
    // A common name of a state must name a code of the table of states.
    const BuildRun alias = makeRegister(kGoodRow, QByteArray(kStateNames) + "Atlantide\tZ999\t\t\n");
    EXPECT_EQ(alias.exitCode, 1);
    EXPECT_TRUE(alias.error.contains(
        QLatin1StringView("names.tsv:2: not a code of the table of states nor a state of before: Z999")))
        << alias.error.toStdString();

    const BuildRun emptyAlias = makeRegister(kGoodRow, QByteArray(kStateNames) + "\tZ248\t\t\n");
    EXPECT_EQ(emptyAlias.exitCode, 1);
    EXPECT_TRUE(emptyAlias.error.contains(QLatin1StringView("names.tsv:2: an empty name")))
        << emptyAlias.error.toStdString();

    // A place the table of states lists without a code is listed with the
    // code that stands for it, and a place listed is one such.
    const QByteArray curacao = QByteArray(kStates) + "CURACAO\t\t\tTERRITORIO\tCUW\n";
    const BuildRun unlisted = makeRegister(kGoodRow, kStateNames, kTable, kFormerStates, kStateKeys, curacao);
    EXPECT_EQ(unlisted.exitCode, 1);
    EXPECT_TRUE(unlisted.error.contains(QLatin1StringView("states.tsv:3: a place without a code that")))
        << unlisted.error.toStdString();
    const BuildRun listedPlace = makeRegister(kGoodRow, kStateNames, kTable, kFormerStates, kStateKeys, curacao,
                                              QByteArray(kWithoutCode) + "CURACAO\tZ248\t\t\t\n");
    EXPECT_EQ(listedPlace.exitCode, 0) << listedPlace.error.toStdString();
    const BuildRun noPlace = makeRegister(kGoodRow, kStateNames, kTable, kFormerStates, kStateKeys, kStates,
                                          QByteArray(kWithoutCode) + "ATLANTIDE\tZ248\t\t\t\n");
    EXPECT_EQ(noPlace.exitCode, 1);
    EXPECT_TRUE(noPlace.error.contains(QLatin1StringView("without.tsv:2: not a place the table of states lists")))
        << noPlace.error.toStdString();
    const BuildRun noCode = makeRegister(kGoodRow, kStateNames, kTable, kFormerStates, kStateKeys, curacao,
                                         QByteArray(kWithoutCode) + "CURACAO\tZ999\t\t\t\n");
    EXPECT_EQ(noCode.exitCode, 1);
    EXPECT_TRUE(noCode.error.contains(QLatin1StringView("without.tsv:2: not a state's code: Z999")))
        << noCode.error.toStdString();
    // The Agenzia's code of a place listed without one is taken with its
    // source, for a municipality or a state; a row that meets no such place,
    // or gives a code another place bears, stops the build.
    const QByteArray caravino = QByteArray(kGoodRow) + "ND\tCARAVINO\t\tTO\t1861-03-17\t1927-01-11\tC\t001815\n";
    const struct {
        QByteArray states, agency;
        const char *says;
    } agencyCases[] = {
        {kStates, "CARAVINO\tTO\tB733\tthe Agenzia's table\n", ""},
        {curacao, "CURACAO\tEE\tZ599\tthe Agenzia's table\n", ""},
        {kStates, "CARAVINO\tAO\tB733\tthe Agenzia's table\n", "agency.tsv:2: not a place the register lists without"},
        {kStates, "CARAVINO\tTO\tB733\t\n", "agency.tsv:2: a code without its source"},
        {kStates, "CARAVINO\tTO\tB73\tthe Agenzia's table\n", "agency.tsv:2: not a code and province"},
        {curacao, "CURACAO\tEE\tZ248\tthe Agenzia's table\n", "states.tsv:3: a code another place bears: Z248"},
    };
    for (const auto &c : agencyCases) {
        const BuildRun run = makeRegister(caravino, kStateNames, kTable, kFormerStates, kStateKeys, c.states,
                                          kWithoutCode, QByteArray(kAgencyCodes) + c.agency);
        if (*c.says == 0) {
            EXPECT_EQ(run.exitCode, 0) << c.agency.toStdString() << run.error.toStdString();
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << c.agency.toStdString();
        EXPECT_TRUE(run.error.contains(QLatin1StringView(c.says))) << run.error.toStdString();
        EXPECT_FALSE(run.wrote);
    }
    // A state the place was part of before is one state with a code, with
    // its last day.
    for (const auto &[row, says] :
         {std::pair("CURACAO\tZ248\t\tATLANTIDE\t2010-10-09\n", "not the name of one state with a code: ATLANTIDE"),
          std::pair("CURACAO\tZ248\t\tSINGAPORE\t\n", "a state before without its last day"),
          std::pair("CURACAO\tZ248\t\tSINGAPORE\t2010-02-30\n", "2010-02-30")}) {
        const BuildRun run = makeRegister(kGoodRow, kStateNames, kTable, kFormerStates, kStateKeys, curacao,
                                          QByteArray(kWithoutCode) + row);
        EXPECT_EQ(run.exitCode, 1) << says;
        EXPECT_TRUE(run.error.contains(QLatin1StringView(says))) << run.error.toStdString();
    }
    EXPECT_EQ(makeRegister(kGoodRow, kStateNames, kTable, kFormerStates, kStateKeys, curacao,
                           QByteArray(kWithoutCode) + "CURACAO\tZ248\t\tSINGAPORE\t2010-10-09\n")
                  .exitCode,
              0);
    // A place that a spelling of a state's name with a code names is no
    // place without a code: the build stops at it, listed by the register's
    // name or by another spelling, and at a name "whole" cannot be.
    const QByteArray spelt = QByteArray(kStates) + "ISOLA DI SINGAPUR\t\t\tTERRITORIO\t\n";
    const struct {
        QByteArray states, names, without;
        const char *says;
    } clashes[] = {
        {spelt, kStateNames, QByteArray(kWithoutCode) + "ISOLA DI SINGAPUR\tZ248\t\t\t\n",
         "without.tsv:2: a place the table codes as Singapore: ISOLA DI SINGAPUR"},
        {curacao, QByteArray(kStateNames) + "Curacao\tZ248\t\tyes\n",
         QByteArray(kWithoutCode) + "CURACAO\tZ248\t\t\t\n",
         "without.tsv:2: a place whose name is a state's with a code: CURACAO"},
        {kStates, QByteArray(kStateNames) + "Singapura\tZ248\t\tno\n", kWithoutCode, "names.tsv:2: whole is"},
    };
    for (const auto &c : clashes) {
        const BuildRun run = makeRegister(kGoodRow, c.names, kTable, kFormerStates, kStateKeys, c.states, c.without);
        EXPECT_EQ(run.exitCode, 1) << c.says;
        EXPECT_TRUE(run.error.contains(QLatin1StringView(c.says))) << run.error.toStdString();
        EXPECT_FALSE(run.wrote) << c.says;
    }

    // A municipality of the table must be one the register knows; a state
    // of before, one the data folder names as written.
    const QByteArray state = QByteArray(kTable) + "1\t2\tATLANTIDE\tEE\tZ999\t\t\n";
    const BuildRun before =
        makeRegister(kGoodRow, kStateNames, state, QByteArray(kFormerStates) + "Z999\tATLANTIDE\t\t\t\t\t\t\t\n");
    EXPECT_EQ(before.exitCode, 0) << before.error.toStdString();
    // A state of ISTAT's list that the table lacks, on its days, followed by
    // a state.
    const BuildRun listed =
        makeRegister(kGoodRow, kStateNames, state,
                     QByteArray(kFormerStates) + "Z999\tATLANTIDE\t\t\t\t\t\t\t\n"
                         + "Z997\tMU\tContinente di Mu\t1900-01-01\t1990-02-28\tZ248\tZ248\tsunk\t\n");
    EXPECT_EQ(listed.exitCode, 0) << listed.error.toStdString();
    const struct {
        const char *former, *says;
    } formers[] = {
        {"", "the municipality table's state Z999 (ATLANTIDE) has no name in"},
        {"Z999\t\t\t\t\t\t\t\t\n", "former.tsv:2: an empty name"},
        {"Z999\tATLANTIDE\n", "former.tsv:2: too few cells"},
        {"Z999\tATLANTIDE\t\t\t1990-02-31\t\t\tsunk\t\n", "former.tsv:2: not a date: 1990-02-31"},
        {"Z999\tATLANTIDE\t\t1990-03-01\t1990-02-28\t\tZ248\tsunk\t\n",
         "former.tsv:2: a state that ends before it begins"},
        {"Z999\tATLANTIDE\t\t\t1990-02-28\t\t\t\t\n", "former.tsv:2: a first or last day without the act"},
        {"Z999\tATLANTIDE\t\t\t\t\t\tsunk\t\n", "former.tsv:2: a first or last day without the act"},
        {"Z999\tATLANTIDE\t\t\t1990-02-28\tZ996\t\tsunk\t\n", "former.tsv:2: followed_by no state: Z996"},
        // A state that began says which stood on its land before, and only it.
        {"Z999\tATLANTIDE\t\t1980-01-01\t\t\t\trisen\t\n", "former.tsv:2: a first day without the states before it"},
        {"Z999\tATLANTIDE\t\t\t1990-02-28\t\tZ248\tsunk\t\n", "former.tsv:2: a first day without the states before it"},
        {"Z999\tATLANTIDE\t\t1980-01-01\t\t\tZ996\trisen\t\n", "former.tsv:2: preceded_by no state: Z996"},
        {"Z248\tSINGAPURA\t\t\t\t\t\t\t\n", "former.tsv:2: not a state that the table of states lacks: Z248"},
        {"Z998\tLEMURIA\t\t\t\t\t\t\t\n",
         "former.tsv:2: a state the municipality table lacks, without its first day: Z998"},
        {"Z999\tATLANTIDE\t\"Atlantis\t\t\t\t\t\t\n", "former.tsv:2: a quote, backslash or control character"},
        // Its ISO code is one, and not a code the table of states gives a
        // state.
        {"Z999\tATLANTIDE\t\t\t\t\t\t\tAT\n", "former.tsv:2: not an ISO alpha-3 code: AT"},
        {"Z999\tATLANTIDE\t\t\t\t\t\t\tSGP\n", "former.tsv:2: an ISO code that the table of states gives a state: SGP"},
    };
    for (const auto &f : formers) {
        const BuildRun run = makeRegister(kGoodRow, kStateNames, state, QByteArray(kFormerStates) + f.former);
        EXPECT_EQ(run.exitCode, 1) << f.former;
        EXPECT_TRUE(run.error.contains(QLatin1StringView(f.says))) << run.error.toStdString();
        EXPECT_FALSE(run.wrote) << f.former;
    }
    // A key the table holds for a state is a name of it, or written out;
    // one it does not hold is refused.
    const QByteArray squashed = QByteArray(kTable) + "1\t2\tSINGAPOREREP\tEE\tZ248\t\t\n";
    const struct {
        const char *keys, *says;
    } stateKeys[] = {
        {"", "the municipality table's state Z248 (SINGAPOREREP) has no name in"},
        {"Z248\tSINGAPORE REPUBBLICA\n", "keys.tsv:2: not a key of the municipality table's state Z248"},
        {"Z999\tSINGAPORE REP.\n", "keys.tsv:2: not a key of the municipality table's state Z999"},
    };
    for (const auto &k : stateKeys) {
        const BuildRun run =
            makeRegister(kGoodRow, kStateNames, squashed, kFormerStates, QByteArray(kStateKeys) + k.keys);
        EXPECT_EQ(run.exitCode, 1) << k.keys;
        EXPECT_TRUE(run.error.contains(QLatin1StringView(k.says))) << run.error.toStdString();
        EXPECT_FALSE(run.wrote) << k.keys;
    }
    const BuildRun written =
        makeRegister(kGoodRow, kStateNames, squashed, kFormerStates, QByteArray(kStateKeys) + "Z248\tSINGAPORE REP.\n");
    EXPECT_EQ(written.exitCode, 0) << written.error.toStdString();

    const QByteArray stray = QByteArray(kTable) + "1\t2\tATLANTIDE\tRM\tA999\t00100\t06\n";
    const BuildRun unknown = makeRegister(kGoodRow, kStateNames, stray);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.error.contains(
        QLatin1StringView("the municipality table's code A999 (ATLANTIDE) is not in the register")))
        << unknown.error.toStdString();
    EXPECT_FALSE(unknown.wrote);

    // A leap day, lines that end in CR LF and a municipality without a code
    // are taken.
    const BuildRun good = makeRegister(QByteArray(kGoodRow) + "A001\tABANO\t\tPD\t1866-11-19\t1924-02-29\tC\t028001\r\n"
                                           + "ND\tCARAVINO\t\tTO\t1861-03-17\t1927-01-11\tC\t001815\n",
                                       QByteArray(kStateNames) + "Singapura\tZ248\t\t\r\n");
    EXPECT_EQ(good.exitCode, 0) << good.error.toStdString();
    EXPECT_TRUE(good.wrote);
}
