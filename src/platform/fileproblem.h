#pragma once
// What stands in the way of one of the program's files, said to the user in
// Italian and naming the file; and reading or opening such a file without
// ever waiting on a pipe or a device put in its place.
#include <QByteArray>
#include <QString>

#include <optional>

namespace zp {

// What the file was wanted for: the sentence names the permission that lacks.
enum class FileUse { Read, Change };

// The sentence for a file that cannot be used. `kind` names it as the texts
// do ("file di blocco", "file di archivio", ...); `error` is the errno of the
// failed call (0 when the call went through and the file turned out not to
// be a regular file). A link in its place is named as such when the call
// refused it (ELOOP) or points nowhere.
QString describeFileProblem(const QString &kind, const QString &path, int error, FileUse use = FileUse::Read);

// The latest such sentence of this thread, for callers that only learn that
// an operation failed; each operation on a file clears it first.
QString lastFileProblem();
void setFileProblem(const QString &problem);
void clearFileProblem();

// Opens a regular file (never blocking: a pipe or device in its place is
// refused) and returns the descriptor, or -1 with the problem described and
// recorded. `flags` as for open() (O_NOFOLLOW refuses a link); O_CREAT
// makes a missing file with the mode every user of the folder needs, and
// `created` then says whether this call made it: the caller syncs the
// folder. A missing file without O_CREAT gives -1 with errno ENOENT and
// records nothing.
int openRegularFile(const QString &path, int flags, const QString &kind, FileUse use, bool *created = nullptr);

// The whole of a regular file; nothing (with the problem recorded) when it
// cannot be read, an empty array when it is missing.
std::optional<QByteArray> readRegularFile(const QString &path, const QString &kind, FileUse use = FileUse::Read);

// The mode of a file the program makes that several users share: readable
// and writable by every user of the folder, whatever the umask.
inline constexpr unsigned kSharedFileMode = 0666;

// The paragraph added to the report of a change that took effect but whose
// last sync failed.
QString notSyncedWarning();

// A free name beside `path` for a file put aside: "<path>.<word>", then
// "<path>.<word>-2", "-3", ...
QString asideName(const QString &path, const QString &word);

} // namespace zp
