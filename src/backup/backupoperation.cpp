#include "backup/backupoperation.h"

#include "archive/journalnotice.h"
#include "archive/model/archivefile.h"
#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "platform/services.h"
#include "toolkit/windownames.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>

#include <cerrno>

namespace zp {
namespace {

const QString kNoFolder = QStringLiteral("Nessuna cartella selezionata");
const QString kNoCopy = QStringLiteral("Nessun file di backup selezionato");

BackupOperation backupPage(const QString &window, QString (*inUse)(), const QString &copy, const QString &shown,
                           const QString &titleWords)
{
    BackupOperation op;
    op.windowName = window;
    op.kind = BackupKind::Backup;
    op.inUse = inUse;
    op.copyName = copy;
    op.shownName = shown;
    op.caption = QStringLiteral("Zelvano Pro - Backup di ") + shown;
    op.titleWords = titleWords;
    op.readyWords = QStringLiteral("Pronto per il backup");
    op.nothingSelected = kNoFolder;
    op.selectWords = QStringLiteral("Seleziona cartella");
    op.changeWords = QStringLiteral("Cambia cartella");
    op.carryOutWords = QStringLiteral("Effettua backup");
    op.info02 = QStringLiteral("Si è scelto di salvare la copia di sicurezza del file ") + shown
        + QStringLiteral(" nella cartella");
    op.info03 = QStringLiteral("Premere il pulsante Effettua backup per completare l'operazione oppure Cambia cartella "
                               "se si vuole specificare una diversa cartella di destinazione.");
    op.questionTitle = QStringLiteral("Zelvano Pro - File di backup esistente");
    op.question = QStringLiteral("ATTENZIONE: nella cartella di destinazione specificata è già "
                                 "presente una copia di backup del file ")
        + shown + QStringLiteral(".") + paragraphBreak() + QStringLiteral("Si vuole sovrascrivere la copia esistente?");
    op.successTitle = QStringLiteral("Zelvano Pro - Salvataggio terminato");
    op.success = QStringLiteral("La copia del file ") + shown + QStringLiteral(" è stata effettuata con successo.");
    return op;
}

BackupOperation restorePage(const QString &window, QString (*inUse)(), const QString &shown, const QString &titleWords,
                            const QString &filter, const QString &extension)
{
    BackupOperation op;
    op.windowName = window;
    op.kind = BackupKind::Restore;
    op.inUse = inUse;
    op.shownName = shown;
    op.caption = QStringLiteral("Zelvano Pro - Ripristino di ") + shown;
    op.titleWords = titleWords;
    op.readyWords = QStringLiteral("Pronto per il ripristino");
    op.nothingSelected = kNoCopy;
    op.selectWords = QStringLiteral("Seleziona file di backup");
    op.changeWords = QStringLiteral("Cambia file di backup");
    op.carryOutWords = QStringLiteral("Effettua ripristino");
    op.filter = filter + QStringLiteral(";;Tutti i file (*.*)");
    op.info01 = QStringLiteral("E' possibile ripristinare una copia di sicurezza del file ") + shown
        + QStringLiteral(" creata precedentemente.");
    op.info04 = QStringLiteral("Per effettuare il ripristino è necessario selezionare il file di "
                               "backup con estensione ")
        + extension + QStringLiteral(" dopodiché fare clic sul pulsante Avanti.");
    op.info05 = QStringLiteral("ATTENZIONE: questa operazione sovrascriverà il file ") + shown
        + QStringLiteral(" attualmente in uso.");
    op.info03 = QStringLiteral("Premere il pulsante Effettua ripristino per completare "
                               "l'operazione oppure Cambia file di backup se si vuole selezionare "
                               "una diversa copia di sicurezza del file ")
        + shown + QStringLiteral(".");
    op.questionTitle = QStringLiteral("Zelvano Pro - Conferma ripristino");
    op.successTitle = QStringLiteral("Zelvano Pro - Ripristino terminato");
    op.success =
        QStringLiteral("La copia di backup del file ") + shown + QStringLiteral(" è stata ripristinata con successo.");
    return op;
}

QString number(double value)
{
    return BackupFiles::formatNumber(value);
}

// Sizes of one file as the summaries write them.
QString sizes(const BackupOperation &op, qint64 length)
{
    QString s = QStringLiteral("dimensione: ") + number(double(length)) + QStringLiteral(" byte");
    if (op.countsRecords)
        s += QStringLiteral("; totale record: ") + number(BackupFiles::recordCount(length));
    return s;
}

// What is at a file's name (`seen`) when it is no file, in words ("una
// cartella"); empty for a file, or for nothing there.
QString noFileThere(const FileSeen &seen)
{
    return seen.link ? QStringLiteral("un collegamento") : noFileAt(seen);
}

class WaitCursor
{
public:
    WaitCursor()
    {
        if (shown_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    // Only a program with a screen has a cursor (not one of plain Qt Core).
    const bool shown_ = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
};

// A restore asked of another user (`why`) that user could not make: the
// copy (`copy`) is where they may not read it. Said after the request, so
// that it is not made in vain; empty where they may.
QString copyUnreadBy(const FileProblem &why, const QString &copy)
{
    const std::optional<uid_t> owner = whoMakesIt(why);
    if (!owner || *owner == 0 || userMayRead(*owner, copy))
        return QString();
    const QString name =
        *owner == 0 ? QStringLiteral("l'amministratore del sistema") : QStringLiteral("l'utente ") + userCalled(*owner);
    return QLatin1Char(' ') + QStringLiteral("La copia di sicurezza ") + QDir::toNativeSeparators(copy)
        + QStringLiteral(" si trova dove ") + name
        + QStringLiteral(" non può leggerla: per il ripristino va prima messa in una cartella in cui possa leggerla.");
}

} // namespace

const BackupOperation &BackupOperation::archiveBackup()
{
    static const BackupOperation op = [] {
        BackupOperation o = backupPage(windowname::backupArchive(), &ArchiveFile::path, QStringLiteral("Archivio.bkp"),
                                       QStringLiteral("Archivio.zlv"), QStringLiteral("Backup di Archivio.zlv"));
        o.countsRecords = true;
        return o;
    }();
    return op;
}

const BackupOperation &BackupOperation::settingsBackup()
{
    static const BackupOperation op =
        backupPage(windowname::backupSettings(), &settingsPath, QStringLiteral("ZelvanoPro.bck"),
                   QStringLiteral("ZelvanoPro.ini"), QStringLiteral("Backup di ZelvanoPro.ini"));
    return op;
}

const BackupOperation &BackupOperation::archiveRestore()
{
    static const BackupOperation op = [] {
        BackupOperation o = restorePage(windowname::restoreArchive(), &ArchiveFile::path,
                                        QStringLiteral("Archivio.zlv"), QStringLiteral("Ripristino di Archivio.zlv"),
                                        QStringLiteral("Backup Archivio.zlv (*.bkp)"), QStringLiteral(".bkp"));
        o.countsRecords = true;
        o.question = QStringLiteral("ULTIMO AVVISO: si sta per sovrascrivere il file di archivio "
                                    "attualmente in uso con la copia di backup selezionata.")
            + paragraphBreak()
            + QStringLiteral("Si vuole proprio sovrascrivere il file Archivio.zlv "
                             "esistente?");
        return o;
    }();
    return op;
}

const BackupOperation &BackupOperation::settingsRestore()
{
    static const BackupOperation op = [] {
        BackupOperation o = restorePage(windowname::restoreSettings(), &settingsPath, QStringLiteral("ZelvanoPro.ini"),
                                        QStringLiteral("Ripristino di ZelvanoPro.ini"),
                                        QStringLiteral("Backup ZelvanoPro.ini (*.bck)"), QStringLiteral(".bck"));
        o.question = QStringLiteral("ULTIMO AVVISO: si sta per sovrascrivere il file "
                                    "ZelvanoPro.ini attualmente in uso con la copia di backup "
                                    "selezionata.")
            + paragraphBreak() + QStringLiteral("Si vuole proprio sovrascrivere il file esistente?");
        return o;
    }();
    return op;
}

QString BackupOperation::copyPathIn(const QString &folder) const
{
    return joinFolderFile(folder, copyName);
}

QString BackupOperation::sizeText() const
{
    // The length is taken first, then the archive is opened as always,
    // which leaves an empty one behind when there was none.
    std::optional<FileFailure> unread;
    const std::optional<qint64> length = BackupFiles::length(inUsePath(), &unread);
    if (countsRecords)
        BackupFiles::openArchiveInUse(inUsePath());
    // One that could not be measured says why, never "0 byte".
    QString s = length ? QStringLiteral("Il file ") + shownName + QStringLiteral(" misura ") + number(double(*length))
            + QStringLiteral(" byte")
                       : describe(*unread);
    if (length && countsRecords)
        s += QStringLiteral(" e contiene ") + number(BackupFiles::recordCount(*length)) + QStringLiteral(" record");
    if (length)
        s += QStringLiteral(".");
    return s + paragraphBreak()
        + QStringLiteral("Per effettuare il backup è necessario selezionare la cartella dove "
                         "si vuole salvare la copia di sicurezza del file, dopodiché fare clic "
                         "sul pulsante Avanti.");
}

QString BackupOperation::restoreSummary(const QString &copyPath) const
{
    // The archive in use is opened as always; the chosen copy is only
    // measured, never created.
    if (countsRecords)
        BackupFiles::openArchiveInUse(inUsePath());
    // Sizes that cannot be read are not shown as 0: the summary goes without.
    std::optional<FileFailure> unread;
    const std::optional<qint64> current = BackupFiles::length(inUsePath(), &unread);
    const std::optional<qint64> copy = BackupFiles::length(copyPath);
    // No file in use, but something else at its name: said as what it is.
    if (const QString there = unread ? noFileThere(unread->seen) : QString(); !there.isEmpty())
        return QStringLiteral("Si è scelto di ripristinare il file ") + shownName
            + QStringLiteral(", al cui posto ora c'è ") + there + QStringLiteral(", con la copia di sicurezza")
            + (copy ? QStringLiteral(" (") + sizes(*this, *copy) + QLatin1Char(')') : QString())
            + QStringLiteral(" presente nel seguente percorso:");
    if (!current || !copy)
        return restoreSummaryWithoutSizes();
    return QStringLiteral("Si è scelto di sovrascrivere il file ") + shownName + QStringLiteral(" corrente (")
        + sizes(*this, *current) + QStringLiteral(") con la copia di sicurezza (") + sizes(*this, *copy)
        + QStringLiteral(") presente nel seguente percorso:");
}

QString BackupOperation::restoreSummaryWithoutSizes() const
{
    return QStringLiteral("Si è scelto di sovrascrivere il file ") + shownName
        + QStringLiteral(" corrente con la copia di sicurezza presente nel seguente percorso:");
}

QString BackupOperation::failureTitle() const
{
    return kind == BackupKind::Backup ? QStringLiteral("Zelvano Pro - Backup fallito")
                                      : QStringLiteral("Zelvano Pro - Ripristino fallito");
}

QString BackupOperation::failureText(const CopyResult &result) const
{
    const bool backup = kind == BackupKind::Backup;
    QString reason;
    switch (result.failure) {
    case CopyFailure::None:
        return QString();
    case CopyFailure::DriveNotReady:
        reason = QStringLiteral("Accertarsi che il supporto rimovibile (chiavetta USB o disco esterno) sia collegato e "
                                "accessibile.");
        break;
    case CopyFailure::AccessDenied:
        // A disk mounted read-only is said as what it is, naming the file.
        if (result.error == EROFS && !result.path.isEmpty())
            reason = describeWriteProblem(QStringLiteral("file"), result.path, EROFS) + QLatin1Char(' ');
        reason += backup ? QStringLiteral("Accertarsi che la cartella e il file di destinazione non "
                                          "siano protetti dalla scrittura.")
                         : QStringLiteral("Accertarsi che la cartella di Zelvano Pro e il file di "
                                          "archivio attualmente in uso non siano protetti dalla "
                                          "scrittura.");
        break;
    case CopyFailure::PathNotFound:
        reason = backup ? QStringLiteral("Accertarsi che il percorso della cartella di "
                                         "destinazione sia valido.")
                        : QStringLiteral("Accertarsi che il percorso del file di archivio sia "
                                         "valido.");
        break;
    case CopyFailure::SourceMissing:
        reason = backup
            ? QStringLiteral("Il file ") + shownName + QStringLiteral(" non è presente nella cartella di Zelvano Pro.")
            : QStringLiteral("Il file di backup selezionato non esiste.");
        break;
    case CopyFailure::SourceUnreadable:
        reason = (backup ? QStringLiteral("Non è stato possibile leggere il file ") + shownName
                         : QStringLiteral("Non è stato possibile leggere il file di backup selezionato"))
            + (result.error ? QStringLiteral(": ") + reasonOf(result.error, ReasonForm::Read) : QString())
            + QLatin1Char('.');
        break;
    case CopyFailure::SameFile:
        reason = backup
            ? QStringLiteral("La cartella di destinazione contiene il file ") + shownName + QStringLiteral(" stesso.")
            : QStringLiteral("Il file di backup selezionato è il file attualmente "
                             "in uso.");
        break;
    case CopyFailure::InUse:
        reason = describe(LockFailure{LockFailure::InUse, shownName});
        break;
    case CopyFailure::Other: {
        const bool full = result.error == ENOSPC || result.error == EDQUOT;
        // The file being written and the folder that needs the room.
        if (result.error && !result.path.isEmpty())
            reason = theFile(QStringLiteral("file"), result.path) + QStringLiteral(" non può essere scritto: ")
                + reasonOf(result.error, ReasonForm::Write) + QLatin1Char('.')
                + (full ? QStringLiteral(" Liberare spazio sul disco della cartella ")
                           + QDir::toNativeSeparators(io::folderOf(result.path)) + QStringLiteral(" e riprovare.")
                        : QStringLiteral(" Riprovare."));
        else
            reason = QStringLiteral("Si è verificato un errore durante la copia del file")
                + (result.error ? QStringLiteral(": ") + reasonOf(result.error) + QLatin1Char('.')
                                : QStringLiteral("."))
                + (full ? QStringLiteral(" Liberare spazio nella destinazione e riprovare.")
                        : QStringLiteral(" Riprovare."));
        break;
    }
    }
    return (backup ? QStringLiteral("Impossibile effettuare il backup.")
                   : QStringLiteral("Impossibile effettuare il ripristino."))
        + paragraphBreak() + reason;
}

LockedCopy BackupOperation::copyUnderLock(const QString &source, const QString &destination, ArchiveNotices *told) const
{
    const bool backup = kind == BackupKind::Backup;
    LockedCopy made;
    WaitCursor wait;
    // Another instance may be saving into the file in use or rewriting
    // it: the copy is read, or the file replaced, only between two of
    // its changes, never halfway through one.
    const FileLock lock(inUsePath(), backup ? FileUse::Read : FileUse::Replace);
    // A save that died halfway over an archive record is undone before
    // the archive is copied or replaced: its journal belongs to this file.
    const std::optional<LockFailure> &notLocked = lock.failure();
    const bool busy = notLocked && notLocked->stage == LockFailure::InUse;
    if (!lock.isLocked()) {
        // Busy, or a lock file in the way or refused.
        made.result = {busy ? CopyFailure::InUse : CopyFailure::Other};
    } else if (const auto unrecovered = inUse == &ArchiveFile::path ? ArchiveFile::recover(told) : std::nullopt) {
        made = LockedCopy(*unrecovered);
    } else if (told->journalLeft) {
        // A record kept aside: told first, then the copy is tried anew.
        made.result = {CopyFailure::Other};
    } else {
        // The file in use, restored, is shared by every user of the folder.
        made.result = BackupFiles::copy(source, destination, {}, !backup);
    }
    // A file only busy is said in the wizard's own words, with whose copy
    // holds it where known; the lock file, the archive's journal or a
    // file the copy met in the way, as it is.
    if (busy)
        made.lockProblem =
            describe(LockFailure{LockFailure::InUse, shownName, 0, notLocked->holder, notLocked->holderName});
    else if (notLocked)
        made.lockProblem = describe(*notLocked);
    else if (made.result.inTheWay)
        made.lockProblem = describe(*made.result.inTheWay);
    return made;
}

bool BackupOperation::carryOut(const QString &selection) const
{
    const bool backup = kind == BackupKind::Backup;
    const QString source = backup ? inUsePath() : selection;
    const QString destination = backup ? copyPathIn(selection) : inUsePath();

    // A file in the way that the copy named (a link, another user's file)
    // is said as it is; else the wizard's own reason.
    const QString headline = backup ? QStringLiteral("Impossibile effettuare il backup.")
                                    : QStringLiteral("Impossibile effettuare il ripristino.");
    // `also`: what else the same change asks, said with it.
    auto report = [&](const CopyResult &r, const std::optional<FileProblem> &also = std::nullopt) {
        exclamation(failureTitle(),
                    r.inTheWay ? headline + paragraphBreak() + describe(*r.inTheWay)
                            + (also ? QLatin1Char(' ') + describe(*also) : QString())
                            + (backup ? QString() : copyUnreadBy(*r.inTheWay, source))
                               : failureText(r));
        return false;
    };

    // Refusals come before any question: there is nothing to confirm when
    // the copy cannot be made. The lock's folder first: no right on a file
    // lets a copy through that the lock stops.
    if (const CopyResult unlocked = BackupFiles::probeLock(inUsePath(), backup ? FileUse::Read : FileUse::Replace);
        !unlocked.ok())
        return report(unlocked);
    // Read first: a copy that cannot be read is not worth a last warning.
    bool exists = false;
    if (const CopyResult unread = BackupFiles::probeSource(source); !unread.ok()) {
        // A restore is judged whole: one that only another user can make
        // is said first, with the copy they need, and a right on the copy
        // asked with whatever else the file in use needs, never alone.
        const CopyResult probe = backup ? CopyResult() : BackupFiles::probeDestination(destination, &exists, !backup);
        if (probe.inTheWay && whoMakesIt(*probe.inTheWay))
            return report(probe);
        return report(unread, unread.inTheWay ? probe.inTheWay : std::nullopt);
    }
    if (BackupFiles::sameFile(source, destination))
        return report({CopyFailure::SameFile});

    const CopyResult probe = BackupFiles::probeDestination(destination, &exists, !backup);
    if (!probe.ok())
        return report(probe);

    if (exists && !askYesNo(questionTitle, question))
        return false;

    // A record a recovery kept aside is told before the copy is made.
    ArchiveNotices told;
    const LockedCopy made = changeArchive(&told, showArchiveNotices, [&](ArchiveNotices *notices) {
        return copyUnderLock(source, destination, notices);
    });
    tellArchiveNotices(told);
    const CopyResult &result = made.result;
    const QString &lockProblem = made.lockProblem;
    if (!lockProblem.isEmpty()) {
        // Something is in the way: say which and why.
        exclamation(failureTitle(),
                    headline + paragraphBreak() + lockProblem
                        + (backup || !result.inTheWay ? QString() : copyUnreadBy(*result.inTheWay, source)));
        return false;
    }
    if (!result.ok())
        return report(result);

    // Once the file is in place the copy is made, whatever the disk says.
    info(successTitle, result.synced ? success : success + paragraphBreak() + notSyncedWarning());
    return true;
}

} // namespace zp
