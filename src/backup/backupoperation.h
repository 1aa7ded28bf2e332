#pragma once
// The four operations of the backup wizard as data, and what carrying one
// out means: the questions, the copy and the messages. No widgets: the pages
// hold the selection and call in here.
#include "backup/backupfiles.h"

#include <QString>

namespace zp {

enum class BackupKind { Backup, Restore };

struct ArchiveNotices;

// A copy made under the lock of the file in use, or why not: a lock, a
// journal or a file in the way (`lockProblem`, said as it is).
struct LockedCopy {
    LockedCopy() = default;
    explicit LockedCopy(const FileProblem &why)
        : result{CopyFailure::Other}
        , lockProblem(describe(why))
    { }
    CopyResult result;
    QString lockProblem;
};

struct BackupOperation {
    QString windowName; // frmBackup01 .. frmBackup04
    BackupKind kind = BackupKind::Backup;
    QString (*inUse)() = nullptr; // the path of the data file: the archive's or the settings'
    QString copyName;             // backup pages: the copy's name in the chosen folder
    QString shownName;            // the file's name as the texts write it
    bool countsRecords = false;
    QString caption;
    QString titleWords; // step-1 title picture
    QString readyWords; // step-2 picture
    QString nothingSelected;
    QString selectWords;   // cmdSelect
    QString changeWords;   // cmdCambia
    QString carryOutWords; // cmdEffettua
    QString filter;        // restore pages: the open-file filter

    // Fixed texts of the page (empty where the page has no such label).
    QString info01; // restore pages; the backup pages measure theirs
    QString info02; // backup pages
    QString info03;
    QString info04;
    QString info05;

    // The question before replacing a file that is there, and the notice of
    // a copy made.
    QString questionTitle;
    QString question;
    QString successTitle;
    QString success;

    static const BackupOperation &archiveBackup();
    static const BackupOperation &settingsBackup();
    static const BackupOperation &archiveRestore();
    static const BackupOperation &settingsRestore();

    // The file in use, in the program folder.
    QString inUsePath() const { return inUse(); }
    // Backup pages: the copy in `folder`.
    QString copyPathIn(const QString &folder) const;

    // Backup pages: the size of the file in use and the instruction.
    QString sizeText() const;
    // Restore pages: both sizes, measured now.
    QString restoreSummary(const QString &copyPath) const;
    QString restoreSummaryWithoutSizes() const;

    // Asks, copies and tells through the services. True when a copy was made.
    bool carryOut(const QString &selection) const;
    // The copy itself, between two changes of another instance: for the
    // archive, a save cut short is recovered first, and a record that
    // recovery kept aside stops the copy before it is made
    // (told->journalLeft; see changeArchive()).
    LockedCopy copyUnderLock(const QString &source, const QString &destination, ArchiveNotices *told) const;

    // The message of a failed copy (both paragraphs).
    QString failureText(const CopyResult &result) const;
    QString failureTitle() const;
};

// The paragraph break inside labels and message texts.
inline QString paragraphBreak()
{
    return QStringLiteral("\r\n\r\n");
}

} // namespace zp
