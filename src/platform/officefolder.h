#pragma once
// The program as the Debian package installs it: its own files (the
// program, its print module, the guide) root's in <root>/usr/lib/zelvano-pro,
// and the office's files (the archive, the settings, the password store) in
// one folder shared by the computer's users, /var/lib/zelvano-pro of the
// group zelvano-pro, or the folder an administrator names in
// /etc/zelvano-pro/cartella.conf. A program run from anywhere else (a build
// folder) keeps its files in its own folder.
#include <QString>

#include <optional>

namespace zp {

// The root the program of the folder `programDir` is installed under: ""
// for /usr/lib/zelvano-pro, "/x" for /x/usr/lib/zelvano-pro (a package
// unpacked there); none for any other folder.
std::optional<QString> installationRoot(const QString &programDir);

// The configuration file of the installation under `root`.
QString officeConfigFile(const QString &root);

// The office's folder of the installation under `root`: the absolute path
// the configuration file names on its line "cartella=...", or, where it
// names none or is not there, <root>/var/lib/zelvano-pro; or, in
// `problem`, why it cannot be told (the file unreadable, a path that is
// not absolute), in Italian.
struct OfficeFolder {
    QString path;
    QString problem;
};
OfficeFolder officeFolder(const QString &root);

// Why this user may not keep files in the office's folder `folder` (enter
// it, read it and make files there, as the system judges it for this
// process), in Italian, saying what an administrator does about it; empty
// when the user may.
QString officeFolderClosed(const QString &folder, const QString &configFile);

} // namespace zp
