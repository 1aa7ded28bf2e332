#pragma once
// The private-profile (INI) files: the settings file and its reading and
// writing.
#include "platform/atomicwrite.h"

#include <QString>

namespace zp {

// A private-profile (INI) file as the program's settings and password store
// use it: "[Section]" lines, then "Key=Value" lines. Sections and keys match
// without regard to case and to blanks around them; a value is everything
// after the first '=' exactly as written. Every access opens and closes the
// file; nothing is cached.
class ProfileFile
{
public:
    // `kind` names the file in the messages about it.
    explicit ProfileFile(QString path, QString kind = QStringLiteral("file delle impostazioni"));

    // The value, or "" for a missing file, section or key. A file that
    // cannot be read (another user's, a link, a pipe or a folder in its
    // place: never followed nor waited on; one longer than
    // kLargestProfileFile) reads "" too, with why in `unread` (left
    // empty otherwise).
    QString read(const QString &section, const QString &key, std::optional<FileFailure> *unread = nullptr) const;

    // Writes the value (a line break in it becomes a blank, so a value can
    // never add lines). Creates the file and section when missing; every
    // other line stays byte for byte. The file is replaced atomically, so a
    // failed write leaves the old one whole, and a file that cannot be read
    // is never replaced, nor one this user may not write itself (the
    // outcome says why). A write that would take the file past
    // kLargestProfileFile is refused, the file left as it was.
    WriteOutcome write(const QString &section, const QString &key, const QString &value);

    const QString &path() const { return path_; }
    const QString &kind() const { return kind_; }
    // What the last write's lock file said of itself (see
    // FileLock::notSharedNotice()): none when the other users can lock it.
    const std::optional<NotShared> &lockNotice() const { return lockNotice_; }

    // Makes every write fail until reset (tests of the failure paths; a
    // read-only folder stops nobody running as root).
    static void setWritesFailForTesting(bool fail);

private:
    QString path_;
    QString kind_;
    std::optional<NotShared> lockNotice_;
};

// The longest value the program gives a setting where it bounds one, such as
// an attachment's path: 255 characters, what the settings were always read
// with. A read gives back every value whole, however long.
inline constexpr int kLongestProfileValue = 255;
// The program writes far less than this into a settings file or a password
// store; a longer one is refused unread, as damaged.
inline constexpr qint64 kLargestProfileFile = 1024 * 1024;

// The settings file of the program folder. A settings file that cannot be
// used is said to the user, naming it, once per distinct problem in a run of
// the program (a window reads and writes several keys at a time); reads then
// give "" and the program goes on with its defaults.
QString settingsPath();
QString readSetting(const QString &section, const QString &key);
// Settings values are stored trimmed of blanks. True once the new value is
// in force (on the disk or, should the folder's sync have failed, at least
// in the file); a value not stored is said as above, and so is a settings
// file made that the disk refused to make writable by every user.
bool writeSetting(const QString &section, const QString &key, const QString &value);
// Forgets the problems already said, as a new run of the program would (tests).
void forgetToldSettingsProblems();

} // namespace zp
