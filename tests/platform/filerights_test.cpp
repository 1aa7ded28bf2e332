// Whether everyone who may write one file may write another, judged on the
// files' rights as values: the mode, the group and the access list.
#include "platform/filerights.h"
#include "support/otheruser.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>
#include <sys/stat.h>

using namespace zp;

namespace {

struct Entry {
    quint16 tag; // 0x01 owner, 0x02 user, 0x04 own group, 0x08 group, 0x10 mask, 0x20 others
    quint16 perm;
    quint32 id;
};

// An access list as the system stores it; its owner, own group and others
// entries stand for the mode's bits, as the system keeps them.
QByteArray listOf(std::initializer_list<Entry> entries)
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
    const struct {
        const char *what;
        FileRights file;
        FileRights over;
        std::optional<Writer> beyond; // nothing: trusted
    } cases[] = {
        {"the same rights", readable, readable, {}},
        {"any user may write it, not the other", rights(0, 0, 0666), readable, anyone},
        {"any user may write both", rights(0, 0, 0666), rights(0, 0, 0666), {}},
        {"its group may write it, not the other", rights(0, nogroup, 0664), readable, Writer{Writer::Group, nogroup}},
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
         rights(0, nogroup, 0664, nobodyOnlyReads), Writer{Writer::Group, nogroup}},
    };
    for (const auto &c : cases) {
        const Distrust d = distrust(c.file, c.over);
        EXPECT_EQ(d.reason, c.beyond ? Distrust::WriterBeyond : Distrust::None) << c.what;
        if (c.beyond && d) {
            EXPECT_EQ(d.writer.kind, c.beyond->kind) << c.what;
            EXPECT_EQ(d.writer.id, c.beyond->id) << c.what;
        }
    }
    // Rights that could not be read prove nothing, on either side.
    FileRights unread = readable;
    unread.error = EIO;
    EXPECT_EQ(distrust(unread, readable).reason, Distrust::Unread);
    EXPECT_EQ(distrust(readable, unread).reason, Distrust::OtherUnread);
    EXPECT_EQ(distrust(readable, unread).error, EIO);
    EXPECT_FALSE(userMayWrite(0, unread));
}
