// Whether everyone who may write one file may write another, judged on the
// files' rights as values: the mode, the group and the access list.
#include "platform/accounts.h"
#include "platform/fileproblem.h"
#include "platform/filerights.h"
#include "platform/folderfile.h"
#include "support/otheruser.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <vector>

using namespace zp;

namespace {

struct Entry {
    quint16 tag; // 0x01 owner, 0x02 user, 0x04 own group, 0x08 group, 0x10 mask, 0x20 others
    quint16 perm;
    quint32 id;
};

// An access list as the system stores it; its owner, own group and others
// entries stand for the mode's bits, as the system keeps them.
QByteArray listOf(const std::vector<Entry> &entries)
{
    QByteArray bytes(4 + 8 * qsizetype(entries.size()), '\0');
    qToLittleEndian<quint32>(2, bytes.data());
    char *at = bytes.data() + 4;
    for (const Entry &e : entries) {
        qToLittleEndian<quint16>(e.tag, at);
        qToLittleEndian<quint16>(e.perm, at + 2);
        qToLittleEndian<quint32>(e.id, at + 4);
        at += 8;
    }
    return bytes;
}

FileRights rights(uid_t owner, gid_t group, mode_t mode, QByteArray list = {})
{
    return {owner, group, mode_t(S_IFREG | mode), std::move(list), 0};
}

} // namespace

TEST(FileRights, EveryoneWhoMayWriteTheOneMayWriteTheOther)
{
    const uid_t nobody = AsOtherUser::uid();
    const gid_t nogroup = AsOtherUser::gid(); // nobody's own group
    if (nobody == uid_t(-1))
        GTEST_SKIP() << "needs the user nobody";
    const FileRights readable = rights(0, 0, 0644);
    const Writer anyone{Writer::Everyone, 0};
    const QByteArray nobodyWrites = listOf({{0x01, 6, 0}, {0x02, 6, nobody}, {0x04, 4, 0}, {0x10, 6, 0}, {0x20, 4, 0}});
    const QByteArray nogroupWrites =
        listOf({{0x01, 6, 0}, {0x04, 4, 0}, {0x08, 6, nogroup}, {0x10, 6, 0}, {0x20, 4, 0}});
    const QByteArray nobodyOnlyReads =
        listOf({{0x01, 6, 0}, {0x02, 4, nobody}, {0x04, 6, 0}, {0x10, 6, 0}, {0x20, 4, 0}});
    const Writer theNogroup{Writer::Group, nogroup};
    const Writer theNobody{Writer::User, nobody};
    const QByteArray nogroupWritesNobodyReads =
        listOf({{0x01, 6, 0}, {0x02, 4, nobody}, {0x04, 6, 0}, {0x08, 6, nogroup}, {0x10, 6, 0}, {0x20, 4, 0}});
    const QByteArray ownGroupReads = listOf({{0x01, 6, 0}, {0x04, 4, 0}, {0x10, 6, 0}, {0x20, 6, 0}});
    // A list that lets every member of nogroup the system lists but `left`
    // write, each by an entry of their own; nogroup itself is named nowhere.
    ASSERT_TRUE(membersOf(nogroup)) << "the system's users could not be read";
    auto membersWrite = [nogroup](uid_t left) {
        std::vector<Entry> entries{{0x01, 6, 0}, {0x04, 4, 0}, {0x10, 6, 0}, {0x20, 4, 0}};
        for (const uid_t member : membersOf(nogroup).value_or(std::vector<uid_t>{}))
            if (member != left)
                entries.push_back({0x02, 6, member});
        return listOf(entries);
    };
    const struct {
        const char *what;
        FileRights file;
        FileRights over;
        std::optional<Writer> beyond; // nothing: trusted
        std::optional<Writer> denied = {};
        bool byMembers = false;
    } cases[] = {
        {"the same rights", readable, readable, {}},
        {"any user may write it, not the other", rights(0, 0, 0666), readable, anyone},
        {"any user may write both", rights(0, 0, 0666), rights(0, 0, 0666), {}},
        {"its group may write it, not the other", rights(0, nogroup, 0664), readable, Writer{Writer::Group, nogroup},
         anyone},
        {"the same group may write both", rights(0, nogroup, 0664), rights(0, nogroup, 0664), {}},
        {"its owner may not write the other", rights(nobody, 0, 0600), readable, Writer{Writer::User, nobody}},
        {"a user its list names", rights(0, 0, 0664, nobodyWrites), readable, Writer{Writer::User, nobody}},
        {"a user both lists name", rights(0, 0, 0664, nobodyWrites), rights(0, 0, 0664, nobodyWrites), {}},
        {"a group its list names, the other's own group",
         rights(0, 0, 0664, nogroupWrites),
         rights(0, nogroup, 0664),
         {}},
        // nobody is in nogroup, and the other's list lets it only read.
        {"a group with a member the other's list denies", rights(0, nogroup, 0664),
         rights(0, nogroup, 0664, nobodyOnlyReads), Writer{Writer::Group, nogroup}, theNobody},
        {"a group its list names, not the other's", rights(0, 0, 0664, nogroupWrites), readable, theNogroup, anyone},
        {"a group its list names, the other's list names it to read", rights(0, 0, 0664, nogroupWrites),
         rights(0, 0, 0666, listOf({{0x01, 6, 0}, {0x04, 6, 0}, {0x08, 4, nogroup}, {0x10, 6, 0}, {0x20, 6, 0}})),
         theNogroup, theNogroup},
        // Every group of the other may write, but not who is in none.
        {"its group, the other names no group of it and keeps the others out", rights(0, nogroup, 0664),
         rights(0, 0, 0660), theNogroup, anyone},
        {"its group, the other names no group of it and lets the others write",
         rights(0, nogroup, 0664),
         rights(0, 0, 0666),
         {}},
        {"any user, the other's own group may only read", rights(0, nogroup, 0666), rights(0, 0, 0646), anyone,
         Writer{Writer::Group, 0}},
        // The same rights trust each other, whoever their members are.
        {"the same, the own group only reading", rights(0, 0, 0646), rights(0, 0, 0646), {}},
        {"the same, a member of a named group named to read",
         rights(0, 0, 0664, nogroupWritesNobodyReads),
         rights(0, 0, 0664, nogroupWritesNobodyReads),
         {}},
        {"a list whose own group only reads, the others writing",
         rights(0, 0, 0666, ownGroupReads),
         rights(0, 0, 0666, ownGroupReads),
         {}},
        // Every user but the members of its group, who may only read it.
        {"any user but its group", rights(0, nogroup, 0646), readable, Writer{Writer::AllBut, nogroup}, anyone},
        // A group is its members, where they are judged: each may write the
        // other by an entry of their own, though it names no group.
        {"its group, every member may write the other, judged by the group", rights(0, nogroup, 0664),
         rights(0, 0, 0644, membersWrite(uid_t(-1))), theNogroup, anyone},
        {"its group, every member may write the other, judged by members",
         rights(0, nogroup, 0664),
         rights(0, 0, 0644, membersWrite(uid_t(-1))),
         {},
         {},
         true},
        {"its group, a member may not write the other, judged by members", rights(0, nogroup, 0664),
         rights(0, 0, 0644, membersWrite(nobody)), theNogroup, theNobody, true},
        // A member its list lets only read is none of its writers: only
        // the others must be able to write the other.
        {"its group, a member it names to read may not write the other, judged by members",
         rights(0, nogroup, 0664, listOf({{0x01, 6, 0}, {0x02, 4, nobody}, {0x04, 6, 0}, {0x10, 6, 0}, {0x20, 4, 0}})),
         rights(0, 0, 0644, membersWrite(nobody)),
         {},
         {},
         true},
        {"its group, whose member owns the other, judged by members",
         rights(0, nogroup, 0664),
         rights(nobody, 0, 0644, membersWrite(nobody)),
         {},
         {},
         true},
    };
    for (const auto &c : cases) {
        const Distrust d = distrust(c.file, c.over, S_IWOTH, c.byMembers);
        EXPECT_EQ(d.reason, c.beyond ? Distrust::WriterBeyond : Distrust::None) << c.what;
        if (c.beyond && d) {
            EXPECT_EQ(d.writer.kind, c.beyond->kind) << c.what;
            EXPECT_EQ(d.writer.id, c.beyond->id) << c.what;
            const Writer denied = c.denied.value_or(*c.beyond);
            EXPECT_EQ(d.denied.kind, denied.kind) << c.what;
            EXPECT_EQ(d.denied.id, denied.id) << c.what;
        }
    }
    // With readers judged: who may read the one may read the other.
    EXPECT_FALSE(distrust(rights(0, 0, 0644), rights(0, nogroup, 0664), S_IROTH));
    const Distrust readers = distrust(rights(0, 0, 0604), rights(0, nogroup, 0604), S_IROTH);
    EXPECT_EQ(readers.reason, Distrust::WriterBeyond);
    EXPECT_EQ(readers.denied.kind, Writer::Group);
    EXPECT_EQ(readers.denied.id, nogroup);
    EXPECT_FALSE(distrust(rights(0, 0, 0604), rights(0, nogroup, 0604))) << "nobody but the owner writes either";

    // Rights that could not be read prove nothing, on either side.
    FileRights unread = readable;
    unread.error = EIO;
    EXPECT_EQ(distrust(unread, readable).reason, Distrust::Unread);
    EXPECT_EQ(distrust(readable, unread).reason, Distrust::OtherUnread);
    EXPECT_EQ(distrust(readable, unread).error, EIO);
    EXPECT_FALSE(userMayWrite(0, unread));
}

// As the system reads a list: a user's own entry, else every group entry
// the user is in (a member of any is judged by them alone), else the
// others' bits; all but the others' within the mask.
TEST(FileRights, UserMayAsTheSystemDecides)
{
    const uid_t nobody = AsOtherUser::uid();
    const gid_t nogroup = AsOtherUser::gid();
    if (nobody == uid_t(-1))
        GTEST_SKIP() << "needs the user nobody";
    const struct {
        const char *what;
        FileRights file;
        bool reads;
        bool writes;
    } cases[] = {
        {"the others' bits", rights(0, 0, 0646), true, true},
        {"a member of the own group, by its bits", rights(0, nogroup, 0646), true, false},
        {"a member of a named group that only reads, the others writing",
         rights(0, 0, 0666, listOf({{0x01, 6, 0}, {0x04, 6, 0}, {0x08, 4, nogroup}, {0x10, 6, 0}, {0x20, 6, 0}})), true,
         false},
        {"a named group that writes, masked to reading",
         rights(0, 0, 0640, listOf({{0x01, 6, 0}, {0x04, 4, 0}, {0x08, 6, nogroup}, {0x10, 4, 0}, {0x20, 0, 0}})), true,
         false},
        {"the user's own entry before any group's",
         rights(0, nogroup, 0664, listOf({{0x01, 6, 0}, {0x02, 0, nobody}, {0x04, 6, 0}, {0x10, 6, 0}, {0x20, 4, 0}})),
         false, false},
        {"the owner by the owner's bits", rights(nobody, 0, 0466), true, false},
        // A mask that grants nothing: the list is left aside, the mode read alone.
        {"a named user, the mask granting nothing: by the others' bits",
         rights(0, 0, 0604, listOf({{0x01, 6, 0}, {0x02, 6, nobody}, {0x04, 4, 0}, {0x10, 0, 0}, {0x20, 4, 0}})), true,
         false},
        {"a member of a named group, the mask granting nothing: by the others' bits",
         rights(0, 0, 0606, listOf({{0x01, 6, 0}, {0x04, 0, 0}, {0x08, 0, nogroup}, {0x10, 0, 0}, {0x20, 6, 0}})), true,
         true},
        {"a member of the own group, the mask granting nothing: by its bits",
         rights(0, nogroup, 0606, listOf({{0x01, 6, 0}, {0x04, 6, 0}, {0x10, 0, 0}, {0x20, 6, 0}})), false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(userMay(nobody, c.file, S_IROTH), c.reads) << c.what;
        EXPECT_EQ(userMay(nobody, c.file, S_IWOTH), c.writes) << c.what;
    }
}

// The rights of a new file, decided from its folder's: open to exactly the
// users who may make files there. Judged on values, as any user may run
// it; the files themselves are made in tests/program.
TEST(FileRights, ANewFileIsOpenToExactlyTheUsersWhoMayUseItsFolder)
{
    const uid_t nobody = AsOtherUser::uid(), daemon = AsOtherUser::thirdUid();
    const gid_t nogroup = AsOtherUser::gid(); // nobody's own group, not daemon's
    if (nobody == uid_t(-1) || daemon == uid_t(-1))
        GTEST_SKIP() << "needs the users nobody and daemon";
    const uid_t me = 1000;
    const gid_t mine = 1000;
    const auto folder = [](uid_t owner, gid_t group, mode_t mode, QByteArray list = {}) {
        return FileRights{owner, group, mode_t(S_IFDIR | mode), std::move(list), 0};
    };
    const QByteArray nobodyNamed = listOf({{0x01, 7, 0}, {0x02, 7, nobody}, {0x04, 5, 0}, {0x10, 7, 0}, {0x20, 5, 0}});
    const QByteArray nobodyReads = listOf({{0x01, 7, 0}, {0x02, 5, nobody}, {0x04, 5, 0}, {0x10, 7, 0}, {0x20, 5, 0}});
    // The group's entry may write, the mask (the mode's group bits) not.
    const QByteArray maskedGroup = listOf({{0x01, 7, 0}, {0x04, 7, 0}, {0x10, 5, 0}, {0x20, 5, 0}});
    const struct {
        const char *what;
        FileRights folder;
        QByteArray defaultList;
        mode_t mode;
        std::optional<gid_t> group;
        bool byDefaultList = false;
        // Whoever may make files in the folder may use the file, and nobody
        // else: false where the folder's own access list names a writer.
        bool exact = true;
    } cases[] = {
        {"0700 of the user", folder(me, mine, 0700), {}, 0600, {}},
        {"0755 of the user", folder(me, mine, 0755), {}, 0600, {}},
        {"2775 of a group", folder(me, nogroup, 02775), {}, 0660, nogroup},
        {"0770 of a group, files made with another", folder(me, nogroup, 0770), {}, 0660, nogroup},
        {"0775, the mask letting the group only read", folder(me, nogroup, 0755, maskedGroup), {}, 0600, {}},
        {"1777 of root's", folder(0, 0, 01777), {}, 0666, {}},
        {"0777 of root's", folder(0, 0, 0777), {}, 0666, {}},
        {"0775 with a list naming a writer, the group reading",
         folder(me, mine, 0775, nobodyNamed),
         {},
         0600,
         {},
         false,
         false},
        {"0755, a default list naming a writer", folder(me, mine, 0755), nobodyNamed, 0660, {}, true, false},
        {"0755, a default list naming a reader", folder(me, mine, 0755), nobodyReads, 0600, {}},
    };
    for (const auto &c : cases) {
        const NewFileRights made = newFileRights(c.folder, c.defaultList);
        EXPECT_EQ(made.mode, c.mode) << c.what;
        EXPECT_EQ(made.group, c.group) << c.what;
        EXPECT_EQ(made.byDefaultList, c.byDefaultList) << c.what;
        EXPECT_EQ(made.unread, 0) << c.what;
        const FileRights file{me, made.group.value_or(mine), mode_t(S_IFREG | made.mode), {}, 0};
        for (const uid_t other : {nobody, daemon})
            for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)}) {
                const bool usesFolder = userMay(other, c.folder, S_IWOTH | S_IXOTH);
                if (c.exact) {
                    EXPECT_EQ(userMay(other, file, want), usesFolder) << c.what << ", user " << other;
                } else if (!c.byDefaultList) {
                    EXPECT_FALSE(userMay(other, file, want)) << c.what << ", user " << other;
                }
            }
    }
    // Rights that could not be read grant nothing, and are said.
    const NewFileRights unread = newFileRights(FileRights{0, 0, 0, {}, EIO}, {});
    EXPECT_EQ(unread.mode, 0600u);
    EXPECT_EQ(unread.unread, EIO);
}

// The one rule of what a new file takes from the rights decided for it and
// what it was made with, and the folders it is decided from, as values:
// users and groups given in place of the system's, so any user can run it.
namespace {
constexpr uid_t me = 71000, writer = 71001, member = 71002;
constexpr gid_t mine = 71100, folders = 71101;
} // namespace

TEST(FileRights, ANewFileTakesItsRightsByOneRule)
{
    setGroupsForTesting(std::map<gid_t, std::vector<uid_t>>{{mine, {me}}, {folders, {me, member}}});
    const auto folder = [](mode_t mode, gid_t group = folders, QByteArray list = {}) {
        return FileRights{me, group, mode_t(S_IFDIR | mode), std::move(list), 0};
    };
    // Folders: who may make files there, and a list that cannot be read.
    const QByteArray groupEntryWrites = listOf({{0x01, 7, 0}, {0x04, 7, 0}, {0x10, 7, 0}, {0x20, 5, 0}});
    const struct {
        const char *what;
        FileRights folder;
        int listError;
        mode_t mode;
        std::optional<gid_t> group;
    } folders_[] = {
        {"0720, its group writing but not entering", folder(0720), 0, 0600, {}},
        {"0730, its group writing and entering", folder(0730), 0, 0660, folders},
        {"0750 with its group's entry writing, the mask not", folder(0750, folders, groupEntryWrites), 0, 0600, {}},
        {"0776, every user writing but not entering", folder(0776), 0, 0660, folders},
        {"0777, its default list unreadable", folder(0777), EIO, 0600, {}},
        {"2775, its default list unreadable", folder(02775), EACCES, 0600, {}},
    };
    for (const auto &c : folders_) {
        const NewFileRights made = newFileRights(c.folder, {}, c.listError);
        EXPECT_EQ(made.mode, c.mode) << c.what;
        EXPECT_EQ(made.group, c.group) << c.what;
        EXPECT_EQ(made.unread, c.listError) << c.what;
    }

    // What the file was made with: its group, the list its folder's default
    // list left on it (made 0600, its mask nothing).
    const QByteArray inherited = // d:u:writer:rwx, d:g::r-x
        listOf({{0x01, 6, 0}, {0x02, 7, writer}, {0x04, 5, 0}, {0x10, 0, 0}, {0x20, 0, 0}});
    const auto made = [](gid_t group, QByteArray list = {}) {
        return FileRights{me, group, mode_t(S_IFREG | 0600), std::move(list), 0};
    };
    const struct {
        const char *what;
        NewFileRights rights;
        FileRights now;
        mode_t mode;
        bool memberReads;
        bool memberWrites;
        bool writerWrites;
    } files[] = {
        // Its group bits for its owner's own group would hand the file to
        // that group's members.
        {"the folder's group not given", {0660, folders, false, 0}, made(mine), 0600, false, false, false},
        {"the folder's group given", {0660, folders, false, 0}, made(folders), 0660, true, true, false},
        {"a default list naming a writer, none left on it",
         {0660, {}, true, 0},
         made(folders),
         0600,
         false,
         false,
         false},
        // 02755 of the folder's group with d:u:writer:rwx: the writer, no
        // more; the group, what the folder gives it on new files: nothing.
        {"a default list naming a writer, in a setgid folder",
         {0660, {}, true, 0},
         made(folders, inherited),
         0660,
         false,
         false,
         true},
        // A group folder's list: its group reads and writes as the mode says.
        {"a group folder's default list", {0660, folders, false, 0}, made(folders, inherited), 0660, true, true, true},
        {"an open folder's default list", {0666, {}, false, 0}, made(folders, inherited), 0666, true, true, true},
        {"the folder's rights unread", {0600, {}, false, EIO}, made(folders, inherited), 0600, false, false, false},
    };
    for (const auto &c : files) {
        const FileRights final = newFileTakes(c.rights, c.now);
        EXPECT_EQ(final.mode & 07777, c.mode) << c.what;
        EXPECT_EQ(userMay(member, final, S_IROTH), c.memberReads) << c.what;
        EXPECT_EQ(userMay(member, final, S_IWOTH), c.memberWrites) << c.what;
        EXPECT_EQ(userMay(writer, final, S_IROTH | S_IWOTH), c.writerWrites) << c.what;
    }
    setGroupsForTesting(std::nullopt);
}

// A new file that replaces another keeps its group where the group had
// rights of its own, and where the group it gets would gain by the list.
TEST(FileRights, AReplacementKeepsAGroupWithRightsOfItsOwn)
{
    constexpr gid_t old = folders;
    setGroupsForTesting(std::map<gid_t, std::vector<uid_t>>{{mine, {me}}, {old, {}}});
    // The group `mine` named in the list, reading only.
    const QByteArray mineReads = listOf({{0x01, 6, 0}, {0x04, 6, 0}, {0x08, 4, mine}, {0x10, 6, 0}, {0x20, 6, 0}});
    const struct {
        const char *what;
        FileRights old;
        RightsProblem::Reason reason;
    } cases[] = {
        {"its group reading, the others not", rights(me, old, 0640), RightsProblem::GroupNotKept},
        {"its group as the others", rights(me, old, 0644), RightsProblem::None},
        {"the new group, named reading, would write", rights(me, old, 0666, mineReads), RightsProblem::GroupNotKept},
        {"open to all, no group named", rights(me, old, 0666), RightsProblem::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(judgeReplacement(c.old, me, mine, me).reason, c.reason) << c.what;
    setGroupsForTesting(std::nullopt);
}

namespace {
constexpr uid_t self = 72000, other = 72001;
constexpr gid_t own = 72100, shared = 72101, unlisted = 72102, empty = 72103;
} // namespace

// Whether anyone but this user may make files in a folder (and so may have
// given a file there another name): whoever may write and enter it, each
// group judged by the members the system lists, one whose members cannot
// be listed by anyone it may hold.
TEST(FileRights, OthersMayMakeFilesWhereAnyoneButThisUserMayWriteAndEnter)
{
    setGroupsForTesting(std::map<gid_t, std::vector<uid_t>>{{own, {self}}, {shared, {self, other}}, {empty, {}}},
                        {unlisted});
    // A folder of this user's, its group `group`; with a list, the mode's
    // group bits its mask and `extra` beside the mode's own entries.
    const auto folder = [](mode_t mode, gid_t group, std::vector<Entry> extra = {}) {
        QByteArray list;
        if (!extra.empty()) {
            extra.insert(extra.begin(), {{0x01, quint16((mode >> 6) & 7), 0}, {0x04, 5, 0}});
            extra.push_back({0x10, quint16((mode >> 3) & 7), 0});
            extra.push_back({0x20, quint16(mode & 7), 0});
            list = listOf(extra);
        }
        return FileRights{self, group, mode_t(S_IFDIR | mode), list, 0};
    };
    FileRights unread = folder(0755, own);
    unread.error = EACCES;
    FileRights anothers = folder(0700, own);
    anothers.owner = other;
    const struct {
        const char *what;
        FileRights folder;
        bool others;
    } cases[] = {
        {"rights not read", unread, true},
        {"another user's, closed to all others", anothers, true},
        {"0755", folder(0755, shared), false},
        {"0777", folder(0777, own), true},
        {"0773, every user writing and entering, not listing", folder(0773, own), true},
        {"0706, every user writing, not entering", folder(0706, shared), false},
        {"0775 of this user's private group", folder(0775, own), false},
        {"0775 of a group with another member", folder(0775, shared), true},
        {"0775 of a group whose members cannot be listed", folder(0775, unlisted), true},
        {"0775 of a group the system lists nobody in", folder(0775, empty), false},
        {"0765 of a group with another member, writing, not entering", folder(0765, shared), false},
        {"a list naming another user writing", folder(0775, own, {{0x02, 7, other}}), true},
        {"a list naming another user writing, masked", folder(0755, own, {{0x02, 7, other}}), false},
        {"a list naming this user writing", folder(0775, own, {{0x02, 7, self}}), false},
        {"a list naming this user's private group writing", folder(0775, shared, {{0x08, 7, own}}), false},
        {"a list naming a group with another member writing", folder(0775, own, {{0x08, 7, shared}}), true},
        {"a list naming a group whose members cannot be listed", folder(0775, own, {{0x08, 7, unlisted}}), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(othersMayMakeFiles(c.folder, self), c.others) << c.what;
    setGroupsForTesting(std::nullopt);
}

namespace {

// Groups the system's database answers for in the test's place: one whose
// entry it cannot look up (a directory server down), one that names the
// user daemon though it is not daemon's main group (a further group of
// daemon's, listed in the group file), one it knows nothing of.
constexpr gid_t broken = 72600, further = 72601, unknown = 72602;

int groupEntry(gid_t gid, group *entry, char *buffer, size_t size, group **found)
{
    static char name[] = "ulteriore", password[] = "x", daemonName[] = "daemon";
    static char *members[] = {daemonName, nullptr};
    *found = nullptr;
    if (gid == broken)
        return EIO;
    if (gid == unknown)
        return 0;
    if (gid != further)
        return ::getgrgid_r(gid, entry, buffer, size, found);
    *entry = group{name, password, gid, members};
    *found = entry;
    return 0;
}

int groupsOf(const char *user, gid_t main, gid_t *groups, int *count)
{
    if (std::string_view(user) != "daemon")
        return ::getgrouplist(user, main, groups, count);
    const int room = *count;
    if (::getgrouplist(user, main, groups, count) < 0 || *count >= room) {
        ++*count;
        return -1;
    }
    groups[(*count)++] = further;
    return *count;
}

} // namespace

// The group database read as the system answers it: a group it lists a
// user in by name counts that user as a member, beside those whose main
// group it is; a group whose entry cannot be looked up is no list, and a
// folder of it may let anyone make files there, as one whose members
// cannot be listed; a group the system knows nothing of holds those whose
// main group it is, and no one else.
TEST(FileRights, GroupsAreJudgedByTheMembersTheSystemListsAndALookupThatFailsListsNoOne)
{
    const passwd *daemonUser = ::getpwnam("daemon");
    if (!daemonUser)
        GTEST_SKIP() << "needs the user daemon";
    const uid_t daemon = daemonUser->pw_uid;
    setGroupLookupsForTesting(GroupLookups{groupEntry, groupsOf});
    // A folder of the user `self`'s.
    const auto folder = [](gid_t group) { return FileRights{self, group, mode_t(S_IFDIR | 0775), {}, 0}; };
    EXPECT_EQ(membersOf(broken), std::nullopt);
    EXPECT_TRUE(othersMayMakeFiles(folder(broken), self));
    EXPECT_EQ(membersOf(unknown), std::optional(std::vector<uid_t>{}));
    EXPECT_FALSE(othersMayMakeFiles(folder(unknown), self));
    // A member by the group file alone.
    const std::vector<uid_t> listed = membersOf(further).value_or(std::vector<uid_t>{});
    EXPECT_NE(std::find(listed.begin(), listed.end(), daemon), listed.end());
    EXPECT_TRUE(memberOf(daemon, further));
    EXPECT_TRUE(othersMayMakeFiles(folder(further), self));
    EXPECT_TRUE(userMayWrite(daemon, rights(self, further, 0660)));
    EXPECT_FALSE(userMayWrite(daemon, rights(self, unknown, 0660)));
    setGroupLookupsForTesting(std::nullopt);
}

// Who is asked to give a file with other names a copy of its own at its
// name: this user, its owner or root, the first whose copy (`cp -p`, then
// `mv`) keeps its owner, group, mode and access list: root's always; a
// user's only as the file's owner who may read it, make files in its
// folder and give the copy its group.
namespace {
constexpr uid_t saver = 73000, keeper = 73001;
constexpr gid_t saverOwn = 73100, both = 73101, keeperOwn = 73102;
} // namespace

TEST(FileRights, TheCopyOfAFileWithOtherNamesIsAskedOfOneWhoseCopyKeepsEveryRight)
{
    setGroupsForTesting(
        std::map<gid_t, std::vector<uid_t>>{{saverOwn, {saver}}, {both, {saver, keeper}}, {keeperOwn, {keeper}}});
    const auto folder = [](mode_t mode, gid_t group, uid_t by = saver) {
        return FileRights{by, group, mode_t(S_IFDIR | mode), {}, 0};
    };
    FileRights unread = rights(saver, both, 0660);
    unread.error = EIO;
    const struct {
        const char *what;
        FileRights file;
        FileRights folder;
        uid_t asking;
        uid_t asked;
    } cases[] = {
        {"this user's, of a group of its", rights(saver, both, 0660), folder(0775, both), saver, saver},
        {"this user's own, in 1777", rights(saver, saverOwn, 0600), folder(01777, 0, 0), saver, saver},
        {"this user's, its list naming another",
         rights(saver, both, 0640, listOf({{0x01, 6, 0}, {0x02, 4, keeper}, {0x04, 4, 0}, {0x10, 4, 0}, {0x20, 0, 0}})),
         folder(0770, both), saver, saver},
        {"this user's, of a group it is not in", rights(saver, keeperOwn, 0660), folder(0775, both), saver, 0},
        {"the same, in a folder that gives its new files that group", rights(saver, keeperOwn, 0660),
         folder(02777, keeperOwn, 0), saver, saver},
        {"this user's, in a folder it may not make files in", rights(saver, both, 0660), folder(0755, both, keeper),
         saver, 0},
        {"another member's", rights(keeper, both, 0660), folder(0775, both), saver, keeper},
        {"another member's, in 1777", rights(keeper, both, 0660), folder(01777, 0, 0), saver, keeper},
        {"another member's, who may not make files in the folder", rights(keeper, both, 0660), folder(0755, both),
         saver, 0},
        {"another's, of a group its owner is not in", rights(keeper, saverOwn, 0660), folder(0777, saverOwn), saver, 0},
        {"another's its owner may not read", rights(keeper, both, 0260), folder(0775, both), saver, 0},
        {"root's", rights(0, both, 0660), folder(0775, both), saver, 0},
        {"asked by root", rights(keeper, both, 0660), folder(0775, both), 0, 0},
        {"rights not read", unread, folder(0775, both), saver, 0},
    };
    for (const auto &c : cases) {
        WholeChange change;
        change.folder = c.folder;
        change.file = c.file;
        EXPECT_EQ(whoCopiesKeepingAll(change, c.asking), c.asked) << c.what;
    }
    setGroupsForTesting(std::nullopt);
}
