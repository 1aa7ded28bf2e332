// The list entries by which persons are listed and found again.
#include "archive/model/archivelist.h"
#include "support/listentries.h"
#include "support/people.h"
#include "support/testenv.h"

#include <limits>

namespace zp {
namespace {

using F = ArchiveField;

TEST(ArchiveListEntries, Formats)
{
    EXPECT_EQ(listEntry(person(" Rossi ", "Mario", "Roma"), 12, ListKind::Default), "Rossi Mario - Roma (Rec. 12)");
    EXPECT_EQ(listEntry(person("Rossi", "", ""), 3, ListKind::Default), "Rossi  -  (Rec. 3)");
    EXPECT_EQ(listEntry(person("  ", "Mario", "Roma"), 4, ListKind::Default), "");
    EXPECT_EQ(listEntry(person("Rossi", "Mario", "", " 555 "), 1, ListKind::Home), "Rossi Mario - Tel. Casa: 555");
    EXPECT_EQ(listEntry(person("", "", "", "", "333"), 1, ListKind::Mobile), "  - Tel. Cell.: 333");
    EXPECT_EQ(listEntry(person("Rossi", "", "", "   "), 1, ListKind::Home), "");
    ArchiveRecord r = person("A", "B", "");
    r.setField(F::OfficePhone, "1");
    r.setField(F::Fax, "2");
    EXPECT_EQ(listEntry(r, 1, ListKind::Office), "A B - Tel. Uff.: 1");
    EXPECT_EQ(listEntry(r, 1, ListKind::Fax), "A B - Fax: 2");
}

// Every field full to its width and the largest record number: the longest
// entry of each list comes out whole.
TEST(ArchiveListEntries, LongestEntriesComeOutWhole)
{
    ArchiveRecord r;
    for (const ArchiveFieldInfo &info : archiveFields())
        r.setField(info.field, QString(info.width, QLatin1Char('x')));
    const QString names = QString(30, QLatin1Char('x')) + ' ' + QString(30, QLatin1Char('x'));
    const QString phone(20, QLatin1Char('x'));
    const int last = std::numeric_limits<int>::max();
    const struct {
        ListKind kind;
        QString entry;
    } cases[] = {
        {ListKind::Default, names + " - " + QString(30, QLatin1Char('x')) + " (Rec. 2147483647)"},
        {ListKind::Home, names + " - Tel. Casa: " + phone},
        {ListKind::Office, names + " - Tel. Uff.: " + phone},
        {ListKind::Fax, names + " - Fax: " + phone},
        {ListKind::Mobile, names + " - Tel. Cell.: " + phone},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listEntry(r, last, c.kind), c.entry) << int(c.kind);
}

using ArchiveListOrder = ZpTest;

TEST_F(ArchiveListOrder, SortIgnoresCaseAndPutsRec10BeforeRec9)
{
    // Records 3 to 8 have no surname and stay out of the list.
    QByteArray b = person("Bianchi").bytes() + person("ROSSA", "X", "Y").bytes();
    for (int i = 3; i <= 8; ++i)
        b += person("").bytes();
    b += person("rossi", "Mario", "Roma").bytes() + person("Rossi", "Mario", "Roma").bytes();
    writeProgramFile("Archivio.zlv", b);
    EXPECT_EQ(readSortedListEntries(ListKind::Default).toList(),
              QStringList({"Bianchi  -  (Rec. 1)", "ROSSA X - Y (Rec. 2)", "Rossi Mario - Roma (Rec. 10)",
                           "rossi Mario - Roma (Rec. 9)"}));
}

class ArchiveListFile : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        QByteArray b;
        for (const auto &r : {person("Rossi", "Mario", "Roma", "555"), person("", "Anna", "Pisa", "777"),
                              person("Verdi", "Luca", "Roma", "555"), person("Rossi", "Mario", "Roma", "555")})
            b += r.bytes();
        writeProgramFile("Archivio.zlv", b);
    }
};

TEST_F(ArchiveListFile, ListsLeaveOutRecordsWithoutTheirField)
{
    EXPECT_EQ(
        readListEntries(ListKind::Default),
        QStringList({"Rossi Mario - Roma (Rec. 1)", "Verdi Luca - Roma (Rec. 3)", "Rossi Mario - Roma (Rec. 4)"}));
    EXPECT_EQ(readListEntries(ListKind::Home).size(), 4);
    EXPECT_TRUE(readListEntries(ListKind::Fax).isEmpty());
}

TEST_F(ArchiveListFile, FindByEntryText)
{
    ArchiveFile f;
    ASSERT_TRUE(f.open());
    EXPECT_EQ(findRecordByEntryText(f, "Rossi Mario - Roma (Rec. 4)")->number, 4);
    EXPECT_FALSE(findRecordByEntryText(f, "rossi Mario - Roma (Rec. 4)")); // case counts
    EXPECT_FALSE(findRecordByEntryText(f, "Rossi Mario - Roma (Rec. 3)"));
    // Phone entries carry no number: the lowest record wins.
    auto found = findRecordByEntryText(f, "Rossi Mario - Tel. Casa: 555", ListKind::Home);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->number, 1);
    EXPECT_EQ(found->record.field(F::Town), "Roma");
    EXPECT_EQ(findRecordByEntryText(f, " Anna - Tel. Casa: 777", ListKind::Home)->number, 2);
}

// Entries equal but for case sort together in file order; a row picks the
// lowest record of exactly its text, also when case variants stand between.
TEST_F(ZpTest, EachRowKnowsTheRecordItsPickFinds)
{
    QByteArray b;
    for (const char *surname : {"rossi", "Rossi", "rossi", "ROSSI", "Bianchi", "rossi"})
        b += person(surname, "M", "", "5").bytes();
    writeProgramFile("Archivio.zlv", b);
    const ListEntries home = readSortedListEntries(ListKind::Home);
    ASSERT_EQ(home.size(), 6);
    const struct {
        const char *entry;
        int listed; // the record the row was made from
        int picked;
    } rows[] = {
        {"Bianchi M - Tel. Casa: 5", 5, 5}, {"rossi M - Tel. Casa: 5", 1, 1}, {"Rossi M - Tel. Casa: 5", 2, 2},
        {"rossi M - Tel. Casa: 5", 3, 1},   {"ROSSI M - Tel. Casa: 5", 4, 4}, {"rossi M - Tel. Casa: 5", 6, 1},
    };
    ArchiveFile f;
    ASSERT_TRUE(f.open());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(home.at(i), rows[i].entry);
        EXPECT_EQ(int(home.spans[size_t(i)].number), rows[i].listed);
        EXPECT_EQ(home.names().at(i).surname, QString(rows[i].entry).indexOf(' '));
        EXPECT_EQ(home.names().at(i).end(), QString(rows[i].entry).indexOf(" - "));
        EXPECT_EQ(home.recordOf(i), rows[i].picked);
        EXPECT_EQ(findRecordByEntryText(f, home.at(i), ListKind::Home, home.recordOf(i))->number, rows[i].picked);
    }
    EXPECT_EQ(home.recordOf(-1), 0);
    EXPECT_EQ(home.recordOf(6), 0);
    f.close();

    // Record 1 changed since the list was read: the rows that named it find
    // the next record of their text, from record 1 up; a number past the end
    // is no record.
    ASSERT_TRUE(f.open());
    ASSERT_TRUE(f.write(1, person("Verdi", "M", "", "5")));
    EXPECT_EQ(findRecordByEntryText(f, "rossi M - Tel. Casa: 5", ListKind::Home, 1)->number, 3);
    EXPECT_EQ(findRecordByEntryText(f, "ROSSI M - Tel. Casa: 5", ListKind::Home, 99)->number, 4);
    EXPECT_FALSE(findRecordByEntryText(f, "Rossi M - Tel. Casa: 6", ListKind::Home, 2));
}

} // namespace
} // namespace zp
