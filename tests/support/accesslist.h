#pragma once
// A file's access list as the system's own tools set and show it (setfacl,
// getfacl), so that a test judges the program by what the system reports.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace zp {

// Runs one of the tools; its output, or nothing when it is missing or failed.
inline std::optional<QString> aclTool(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Takes away every entry of the access lists of `path` but the owner's,
// the group's and the others', which stay as its mode, as setfacl -b does;
// with no tool started, for the tests that set up many files.
inline void removeAccessLists(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray list(4096, Qt::Uninitialized);
    const ssize_t size = ::lgetxattr(name.constData(), "system.posix_acl_access", list.data(), size_t(list.size()));
    struct stat st { };
    if (size > 4 && ::lstat(name.constData(), &st) == 0) {
        // After its version, entries of a tag and a permission (16 bits
        // each) and an id (32 bits), little-endian.
        mode_t mode = st.st_mode & ~mode_t(0777);
        for (ssize_t at = 4; at + 8 <= size; at += 8) {
            const auto tag = uchar(list.at(at)) | uchar(list.at(at + 1)) << 8;
            const mode_t perm = uchar(list.at(at + 2)) & 07;
            mode |= tag == 0x01 ? perm << 6 : tag == 0x04 ? perm << 3 : tag == 0x20 ? perm : 0;
        }
        ::lremovexattr(name.constData(), "system.posix_acl_access");
        ::chmod(name.constData(), mode & 07777);
    }
    ::lremovexattr(name.constData(), "system.posix_acl_default");
}

// Adds `entries` ("u:nobody:rw,m::r", as setfacl takes them) to the access
// list of each of `paths`; false when the tool or the disk cannot.
inline bool addAccessList(const QStringList &paths, const QString &entries)
{
    return aclTool(QStringLiteral("setfacl"), QStringList{QStringLiteral("-m"), entries} + paths).has_value();
}
inline bool addAccessList(const QString &path, const QString &entries)
{
    return addAccessList(QStringList{path}, entries);
}

// The default list a folder gives the files made in it.
inline bool addDefaultAccessList(const QString &folder, const QString &entries)
{
    return aclTool(QStringLiteral("setfacl"), {QStringLiteral("-d"), QStringLiteral("-m"), entries, folder})
        .has_value();
}

// Every entry of the access list of `path`, the mode's among them, with
// numeric ids ("user::rw-", "user:65534:rw-", "mask::rw-", ...).
inline QString accessListOf(const QString &path)
{
    return aclTool(QStringLiteral("getfacl"), {QStringLiteral("-cn"), QStringLiteral("--absolute-names"), path})
        .value_or(QStringLiteral("(unreadable)"));
}

// Whether the tools are there and the disk of `folder` keeps access lists.
inline bool accessListsWork(const QString &folder)
{
    const QString probe = folder + QStringLiteral("/.acl-probe");
    QFile f(probe);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.close();
    const bool works =
        addAccessList(probe, QStringLiteral("u:0:rw")) && accessListOf(probe).contains(QStringLiteral("user:0:rw-"));
    QFile::remove(probe);
    return works;
}

} // namespace zp
