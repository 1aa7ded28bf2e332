// A second (third...) instance of the program for the tests, doing what the
// archive window and the settings do, many times over, on one program
// folder. It starts once the file "go" appears there, so that every instance
// really runs at the same time. The exit code is the number of operations
// that reported failure.
//
//   zp_fileworker <folder> append <prefix> <count>     saves new records <prefix>0000...
//   zp_fileworker <folder> delete-first <count>        deletes record 1
//   zp_fileworker <folder> setting <prefix> <count>    writes keys <prefix>0000... of [Prove]
//   zp_fileworker <folder> kill-overwrite <step>       saves "NUOVO" over record 2 and is killed
//                                                      (SIGKILL) at the given file call of the save
//   zp_fileworker <folder> kill-delete <step>          deletes record 2 and is killed at the given
//                                                      file call of the delete
//   zp_fileworker <folder> change <what> <fault> <n>   does `what` as the program does it (open: an
//                                                      opening to browse; save: record 3 saved as NUOVO;
//                                                      delete: record 3 deleted; delete-archive; backup:
//                                                      to <folder>/copie; restore: from
//                                                      <folder>/ripristino), the file call `n` failing
//                                                      (fault error: that call, crash: every call from it
//                                                      on) or killed there (kill); prints each file a
//                                                      record, or a journal, was kept in as its notice
//                                                      is shown, then
//                                                      "#hit" where the fault was reached; a last
//                                                      argument "linkless": on a disk that can neither
//                                                      rename without replacing nor link; "ownerless": on
//                                                      one that keeps no owners or modes either (every
//                                                      file shown as another user's, open to all, a
//                                                      change of mode refused)
//   zp_fileworker <folder> changes                     the same for each line "<what> <fault> <n> [<disk>]"
//                                                      read from the standard input, each run by a child
//                                                      forked before this process has touched a file, so
//                                                      that it starts as a fresh worker would, without
//                                                      the cost of starting one; what it printed is
//                                                      followed by "#end <exit code>" or "#end killed"
//
// A failure for want of the lock is printed on the error channel.
#include "archive/model/archivefile.h"
#include "backup/backupoperation.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/otheruser.h"
#include "support/people.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace zp;

namespace {

// As the program shows a box: each file a record was kept in, and each
// name a journal was set aside under, at once, so that a kill right after
// leaves it said.
void show(const ArchiveNotices &notices)
{
    for (const RecordReplaced &replaced : notices.replaced)
        std::printf("%s\n", QFile::encodeName(replaced.kept).constData());
    for (const SetAside &aside : notices.setAside)
        std::printf("%s\n", QFile::encodeName(aside.aside).constData());
    std::fflush(stdout);
}

// What the user is told of why something stopped, on a line of its own.
void said(const std::optional<FileProblem> &why)
{
    if (why)
        std::printf("#said %s\n", describe(*why).toUtf8().constData());
    std::fflush(stdout);
}

// As the program tells what a change met at its end.
void tell(const ArchiveNotices &notices)
{
    show(notices);
    for (const NotShared &notShared : notices.notShared)
        std::printf("#said %s\n", describe(notShared).toUtf8().constData());
    said(ArchiveFile::noticesTold(notices));
}

int change(const QString &what, const QString &fault, int n, const QString &disk)
{
    io::refuseNoReplace(!disk.isEmpty());
    if (disk == QLatin1String("ownerless")) {
        io::showNoOwners(AsOtherUser::uid());
        forgetDisks();
    }
    const io::Fault kind = fault == QLatin1String("kill") ? io::Fault::Kill
        : fault == QLatin1String("crash")                 ? io::Fault::Crash
                                                          : io::Fault::Error;
    io::armFault(n, kind);
    ArchiveNotices told;
    bool done = false;
    if (what == QLatin1String("open")) {
        ArchiveFile archive;
        done = archive.open();
        said(archive.failure());
        archive.close();
        told = archive.notices();
    } else if (what == QLatin1String("save")) {
        ArchiveFile archive;
        const SaveOutcome saved =
            archive.openForChange(show) ? archive.write(3, person(QStringLiteral("NUOVO"))) : SaveOutcome();
        done = saved;
        said(saved.WriteOutcome::failure() ? saved.WriteOutcome::failure() : archive.failure());
        archive.close();
        told = archive.notices();
    } else if (what == QLatin1String("delete")) {
        const WriteOutcome removed = ArchiveFile::removeRecord(3, {}, &told, show);
        done = removed;
        said(removed.failure());
    } else if (what == QLatin1String("delete-archive")) {
        const WriteOutcome removed = ArchiveFile::removeFile(&told, show);
        done = removed;
        said(removed.failure());
    } else if (what == QLatin1String("backup") || what == QLatin1String("restore")) {
        const bool backup = what == QLatin1String("backup");
        const BackupOperation &op = backup ? BackupOperation::archiveBackup() : BackupOperation::archiveRestore();
        const QString source = backup ? op.inUsePath() : ProgramFolder::file(QStringLiteral("ripristino/Archivio.zlv"));
        const QString destination =
            backup ? op.copyPathIn(ProgramFolder::file(QStringLiteral("copie"))) : op.inUsePath();
        const LockedCopy made = changeArchive(
            &told, show, [&](ArchiveNotices *notices) { return op.copyUnderLock(source, destination, notices); });
        done = made.result.ok();
        if (!made.lockProblem.isEmpty())
            std::printf("#said %s\n", made.lockProblem.toUtf8().constData());
    } else {
        return 100;
    }
    const bool hit = io::faultHit();
    io::disarm();
    tell(told);
    if (hit)
        std::printf("#hit\n");
    return done ? 0 : 1;
}

// Forks a child for each change asked on the standard input and tells how
// it ended; gives that change's arguments in the child, nothing in this
// process once the input ends.
std::optional<QStringList> serveChanges()
{
    std::string pending;
    for (;;) {
        const std::size_t newline = pending.find('\n');
        if (newline == std::string::npos) {
            char buffer[256];
            const ssize_t got = ::read(0, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return std::nullopt;
            pending.append(buffer, std::size_t(got));
            continue;
        }
        const QStringList args = QString::fromUtf8(pending.substr(0, newline)).split(u' ', Qt::SkipEmptyParts);
        pending.erase(0, newline + 1);
        // Nothing of this process's left in the buffer for the child to print again.
        std::fflush(stdout);
        const pid_t child = args.size() == 3 || args.size() == 4 ? ::fork() : -1;
        if (child == 0)
            return args;
        int status = 0;
        while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        if (child > 0 && WIFEXITED(status))
            std::printf("#end %d\n", WEXITSTATUS(status));
        else if (child > 0)
            std::printf("#end killed\n");
        else
            std::printf("#end 100\n");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 && !(args.size() == 3 && args[2] == QLatin1String("changes")))
        return 100;
    ProgramFolder::set(args[1]);
    const QString command = args[2];
    const QString prefix = args.size() > 4 ? args[3] : QString();
    const int count = args.last().toInt();

    // However loaded the machine, an instance gets its turn: only a lock
    // that can never be had fails.
    FileLock::setWaitMs(120000);
    if (command == QLatin1String("kill-overwrite")) {
        ArchiveFile archive;
        if (!archive.openForChange())
            return 100;
        io::armFault(count, io::Fault::Kill);
        return archive.write(2, person(QStringLiteral("NUOVO"))) ? 0 : 1;
    }
    if (command == QLatin1String("change") && (args.size() == 6 || args.size() == 7))
        return change(args[3], args[4], args[5].toInt(), args.size() == 7 ? args[6] : QString());
    if (command == QLatin1String("changes")) {
        const std::optional<QStringList> one = serveChanges();
        return one ? change(one->at(0), one->at(1), one->at(2).toInt(), one->value(3)) : 0;
    }
    if (command == QLatin1String("kill-delete")) {
        io::armFault(count, io::Fault::Kill);
        return ArchiveFile::removeRecord(2) ? 0 : 1;
    }

    while (!QFile::exists(ProgramFolder::file(QStringLiteral("go"))))
        QThread::msleep(1);

    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = prefix + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        bool ok = false;
        std::optional<FileProblem> why;
        if (command == QLatin1String("append")) {
            // As the archive window saves a new person.
            ArchiveFile archive;
            ok = archive.openForChange() && archive.append(person(name)) > 0;
            why = archive.failure();
        } else if (command == QLatin1String("delete-first")) {
            const WriteOutcome removed = ArchiveFile::removeRecord(1);
            ok = removed;
            why = removed.failure();
        } else if (command == QLatin1String("setting")) {
            ok = writeSetting(QStringLiteral("Prove"), name, name);
        } else {
            return 100;
        }
        failures += ok ? 0 : 1;
        if (!ok && why)
            std::fprintf(stderr, "%s\n", describe(*why).toUtf8().constData());
    }
    std::printf("%d\n", failures);
    return failures;
}
