#pragma once
// A file's access list as the system's own tools set and show it (setfacl,
// getfacl), so that a test judges the program by what the system reports.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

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

// Adds `entries` ("u:nobody:rw,m::r", as setfacl takes them) to the access
// list of `path`; false when the tool or the disk cannot.
inline bool addAccessList(const QString &path, const QString &entries)
{
    return aclTool(QStringLiteral("setfacl"), {QStringLiteral("-m"), entries, path}).has_value();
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
