// The lists of a large archive (read and sorted apart, and in one pass)
// against a plain reference: every field of every record decoded, a stable
// sort by QString::compare without regard to case, a pick that scans from
// record 1 and a search that tries each entry from the top. Entries, their
// order, the records found and the entries the search selects must all be
// the same.
#include "archive/archivelistbox.h"
#include "archive/model/archivelist.h"
#include "support/listentries.h"
#include "support/people.h"
#include "support/testenv.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace zp {
namespace {

using F = ArchiveField;

constexpr ListKind kKinds[] = {ListKind::Default, ListKind::Home, ListKind::Office, ListKind::Fax, ListKind::Mobile};

F phoneField(ListKind kind)
{
    switch (kind) {
    case ListKind::Home:
        return F::HomePhone;
    case ListKind::Office:
        return F::OfficePhone;
    case ListKind::Fax:
        return F::Fax;
    default:
        return F::MobilePhone;
    }
}

QString referenceEntry(const ArchiveRecord &r, int n, ListKind kind)
{
    const QString names = r.field(F::Surname) + ' ' + r.field(F::GivenName);
    if (kind == ListKind::Default)
        return r.field(F::Surname).isEmpty() ? QString()
                                             : names + " - " + r.field(F::Town) + " (Rec. " + QString::number(n) + ')';
    const char *tag = kind == ListKind::Home ? " - Tel. Casa: "
        : kind == ListKind::Office           ? " - Tel. Uff.: "
        : kind == ListKind::Fax              ? " - Fax: "
                                             : " - Tel. Cell.: ";
    const QString number = r.field(phoneField(kind));
    return number.isEmpty() ? QString() : names + tag + number;
}

// Pools small enough to repeat: equal names, names equal but for case or
// accents, blanks around and instead of names, bytes of the 0x80 row.
const QStringList kSurnames = {"Rossi",   "rossi",  "ROSSI",  "Àlvaro",  "àlvaro",  "ÀLVARO",  "Straße",
                               "STRASSE", "Œuvre",  "œuvre",  "D'Amico", "de Luca", "De Luca", "  ",
                               "",        " Zeta ", "Ž",      "ž",       "Ÿves",    "ÿves",    "Zz",
                               "a",       "A",      "Müller", "MÜLLER",  "Bianchi"};
const QStringList kNames = {"", "Mario", "mario", "Anna", "Ànna", "  Luca  ", "ß"};
const QStringList kTowns = {"", "Roma", "roma", "Forlì", " Pisa", "€uro"};
const QStringList kPhones = {"", "", "555", " 555 ", "06 123", "333-1"};

QByteArray generatedArchive(int count)
{
    QByteArray all;
    quint32 seed = 24;
    auto pick = [&seed](const QStringList &pool) {
        seed = seed * 1103515245u + 12345u;
        return pool.at(int((seed >> 16) % quint32(pool.size())));
    };
    for (int i = 0; i < count; ++i) {
        ArchiveRecord r;
        r.setField(F::Surname, pick(kSurnames));
        r.setField(F::GivenName, pick(kNames));
        r.setField(F::Town, pick(kTowns));
        for (F f : {F::HomePhone, F::OfficePhone, F::Fax, F::MobilePhone})
            r.setField(f, pick(kPhones));
        QByteArray b = r.bytes();
        // Bytes that Windows-1252 leaves undefined, stored by another program.
        if (i % 97 == 5)
            b[0] = char(0x81);
        if (i % 89 == 7)
            b[282] = char(0x8D);
        all += b;
    }
    return all;
}

class ListOrder : public ZpTest
{
protected:
    static constexpr int kCount = 3000;

    void SetUp() override
    {
        ZpTest::SetUp();
        writeProgramFile("Archivio.zlv", generatedArchive(kCount));
        const QByteArray bytes = readProgramFile("Archivio.zlv");
        for (int i = 0; i < kCount; ++i)
            records.append(
                ArchiveRecord::fromBytes(bytes.mid(qsizetype(i) * kArchiveRecordLength, kArchiveRecordLength)));
    }

    QStringList referenceList(ListKind kind) const
    {
        QStringList out;
        for (int i = 0; i < records.size(); ++i)
            if (const QString e = referenceEntry(records[i], i + 1, kind); !e.isEmpty())
                out << e;
        std::stable_sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        return out;
    }

    // The first record whose entry is `text`: the scan from record 1, its
    // answers kept for each kind of list.
    int referenceFind(const QString &text, ListKind kind)
    {
        QHash<QString, int> &first = firstOf[int(kind)];
        if (first.isEmpty())
            for (int i = records.size() - 1; i >= 0; --i)
                first.insert(referenceEntry(records[i], i + 1, kind), i + 1);
        return first.value(text, 0);
    }

    QList<ArchiveRecord> records;
    QHash<int, QHash<QString, int>> firstOf;
};

TEST_F(ListOrder, EntriesOrderAndFoundRecordsMatchTheReference)
{
    for (ListKind kind : kKinds) {
        SCOPED_TRACE(int(kind));
        QStringList entries = readListEntries(kind);
        sortListEntries(entries);
        const QStringList expected = referenceList(kind);
        ASSERT_GT(expected.size(), 100);
        ASSERT_EQ(entries, expected);
        ASSERT_EQ(readSortedListEntries(kind).toList(), expected);

        QStringList picks;
        for (qsizetype i = 0; i < entries.size(); i += 23)
            picks << entries[i];
        picks << entries.front() << entries.back();
        if (kind == ListKind::Default) {
            // The number at the end names a record whose entry differs, names
            // none, or is written otherwise than the list writes it.
            const QString first = entries.front();
            const QString head = first.left(first.lastIndexOf(" (Rec. "));
            const int own = referenceFind(first, kind);
            picks << head + " (Rec. " + QString::number(own % kCount + 1) + ')' << head + " (Rec. 0)"
                  << head + " (Rec. 99999999999)" << head + " (Rec. 0" + QString::number(own) + ')'
                  << head + " (Rec. " + QString::number(own) + ") " << head + " (Rec. -1)" << head;
        } else {
            picks << "Rossi Mario - Tel. Casa: 555 (Rec. 1)"
                  << "";
        }
        ArchiveFile archive;
        ASSERT_TRUE(archive.open());
        for (const QString &text : picks) {
            SCOPED_TRACE(text.toStdString());
            const int expectedNumber = referenceFind(text, kind);
            const auto found = findRecordByEntryText(archive, text, kind);
            ASSERT_EQ(found ? found->number : 0, expectedNumber);
            if (found) {
                EXPECT_EQ(found->record.bytes(), records[expectedNumber - 1].bytes());
            }
        }
    }
}

// The pick of any row reads the record the list holds for it and finds the
// same record as the scan from record 1.
TEST_F(ListOrder, EveryRowPicksTheRecordTheScanFinds)
{
    ArchiveFile archive;
    ASSERT_TRUE(archive.open());
    for (ListKind kind : kKinds) {
        SCOPED_TRACE(int(kind));
        const ListEntries list = readSortedListEntries(kind);
        for (qsizetype row = 0; row < list.size(); ++row) {
            const QString text = list.at(row);
            const int expected = referenceFind(text, kind);
            ASSERT_EQ(list.recordOf(row), expected) << text.toStdString();
            const auto found = findRecordByEntryText(archive, text, kind, list.recordOf(row));
            ASSERT_TRUE(found) << text.toStdString();
            ASSERT_EQ(found->number, expected);
            ASSERT_EQ(found->record.bytes(), records[expected - 1].bytes());
        }
    }
}

TEST_F(ListOrder, SearchSelectsTheFirstEntryFromTheTop)
{
    ArchiveListBox list;
    for (ListKind kind : {ListKind::Default, ListKind::Mobile}) {
        SCOPED_TRACE(int(kind));
        buildArchiveList(&list, kind);
        ASSERT_TRUE(list.uniformItemSizes());
        const QStringList texts = listTexts(&list);
        QStringList prefixes = {"",        " ",       "r",    "R",  "ro",     "rossi ",     "ROSSI mario",
                                "à",       "À",       "àl",   "a",  "A",      "stra",       "straß",
                                "STRASSE", "strasse", "œ",    "Œu", "ž",      "Ÿ",          "ÿ",
                                "zz",      "zzz",     "Zeta", "m",  "mü",     "MÜ",         "d'",
                                "de l",    "{",       "~",    "0",  "\u0081", "\U0001F600", QString(QChar(0xD800))};
        for (qsizetype i = 0; i < texts.size(); i += 61)
            for (int len : {1, 4, 9, 40})
                prefixes << texts[i].left(len) << texts[i].left(len).toUpper() << texts[i].left(len).toLower();
        for (const QString &p : prefixes) {
            SCOPED_TRACE(p.toStdString());
            int expected = -1;
            for (int i = 0; i < texts.size() && !p.isEmpty(); ++i)
                if (texts[i].startsWith(p, Qt::CaseInsensitive)) {
                    expected = i;
                    break;
                }
            EXPECT_EQ(firstEntryStartingWith(&list, p), expected);
        }
    }
}

// A small archive whose entries run to the fields' full width: the list's
// buffer grows to hold them whole, however few records there are.
TEST_F(ZpTest, FullWidthListEntriesOfASmallArchiveAreHeldWhole)
{
    const QString a(30, u'A'), b(30, u'B'), c(30, u'C');
    writeProgramFile("Archivio.zlv", person(a, b, c, QString(20, u'1')).bytes());
    const QString entry = a + QStringLiteral(" ") + b + QStringLiteral(" - ") + c + QStringLiteral(" (Rec. 1)");
    const ListEntries home = readSortedListEntries(ListKind::Home);
    const ListEntries all = readSortedListEntries(ListKind::Default);
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.at(0), entry);
    EXPECT_EQ(all.bytes.size(), entry.size());
    ASSERT_EQ(home.size(), 1);
    EXPECT_EQ(home.at(0), a + QStringLiteral(" ") + b + QStringLiteral(" - Tel. Casa: ") + QString(20, u'1'));
}

} // namespace
} // namespace zp
