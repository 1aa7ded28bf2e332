#include "platform/fileproblem.h"

#include <QDir>

#include <cerrno>
#include <sys/stat.h>

namespace zp {

QString theFile(const QString &kind, const QString &path)
{
    return QStringLiteral("Il ") + kind + QLatin1Char(' ') + QDir::toNativeSeparators(path);
}

QString userAsked(uid_t uid, const QString &name)
{
    return uid == 0 ? QStringLiteral("all'amministratore del sistema (l'utente root)")
                    : QStringLiteral("all'utente ") + name;
}

namespace {

// "Chiedere all'utente <name>, a cui appartiene," (`whose`) of the owner
// `owner` of a file; of root's, the administrator.
QString askOwner(uid_t owner, const QString &name, bool whose = true)
{
    return QStringLiteral("Chiedere ") + userAsked(owner, name)
        + (whose && owner != 0 ? QStringLiteral(", a cui appartiene,") : QString());
}

// What its owner is asked to do with the mark: its own writing back, no one else's.
QString unmarkAsked()
{
    return QStringLiteral("togliere il contrassegno di sola lettura, ridando la scrittura a sé soltanto");
}

// What stands at a file's name and is no file (`remedy`, what to do with
// it, "eliminarlo e riprovare."): who may do it. This user, where the
// folder lets it remove what is there; else the one it belongs to, the
// folder's owner or the administrator (`removeIt`, "eliminarlo").
QString removedBy(const FileSeen &seen, const QString &remedy, const QString &removeIt)
{
    const uid_t me = seen.me;
    if (!seen.there || me == 0 || seen.nameOwner == me)
        return QStringLiteral(": ") + remedy;
    const QString whose = seen.nameOwner == 0 ? QStringLiteral(", che appartiene all'amministratore del sistema")
                                              : QStringLiteral(", che appartiene all'utente ") + seen.nameOwnerName;
    if (seen.folderWritable && !seen.ownersOnly)
        return whose + QStringLiteral(": ") + remedy;
    const bool folderOwner =
        seen.folderOwner && *seen.folderOwner != seen.nameOwner && *seen.folderOwner != 0 && *seen.folderOwner != me;
    return whose
        + (seen.ownersOnly ? QStringLiteral(", e la cartella di Zelvano Pro consente a ogni utente di eliminare "
                                            "soltanto i propri file. ")
                           : QStringLiteral(", e la cartella di Zelvano Pro non consente a questo utente di "
                                            "eliminare i file. "))
        + (seen.nameOwner == 0 ? askOwner(0, QString())
                               : askOwner(seen.nameOwner, seen.nameOwnerName)
                   + (folderOwner ? QStringLiteral(" all'utente ") + seen.folderOwnerName
                              + QStringLiteral(", proprietario della cartella di Zelvano Pro,")
                                  : QString())
                   + QStringLiteral(" o all'amministratore del sistema"))
        + QStringLiteral(" di ") + removeIt + QStringLiteral(" e riprovare.");
}

// What to ask the owner of another user's file this user may not read or
// write (`change`), from the advice judged on its rights: all the change
// needs at once, and where a grant would remake the mask of its access
// list, the entries to cut first, of the owner or the administrator.
QString askOwnerFor(const FileSeen &seen, bool change, bool marked)
{
    const GrantAdvice &advice = seen.advice;
    const unsigned grant = advice.known && (advice.grant || marked)
        ? advice.grant
        : (change ? unsigned(S_IROTH | S_IWOTH) : unsigned(S_IROTH));
    QStringList asks;
    if (marked)
        asks << unmarkAsked();
    if (grant)
        asks << ((grant & S_IWOTH) ? QStringLiteral("consentirne la lettura e la modifica a questo utente")
                                   : QStringLiteral("consentirne la lettura a questo utente"));
    const QString &owner = seen.ownerName;
    if (seen.lowered.isEmpty() || !grant)
        return askOwner(seen.owner, owner, marked) + QStringLiteral(" di ") + asks.join(QStringLiteral(", e di "))
            + (marked && !grant ? QStringLiteral(", e riprovare.") : QStringLiteral(" e riprovare."));
    QString names;
    for (qsizetype i = 0; i < seen.lowered.size(); ++i) {
        const NamedEntry &entry = seen.lowered[i];
        names += (i == 0                             ? QString()
                      : i + 1 == seen.lowered.size() ? QStringLiteral(" e ")
                                                     : QStringLiteral(", "))
            + (entry.who.kind == Writer::User ? QStringLiteral("dell'utente ") + entry.name
                                              : QStringLiteral("del gruppo ") + entry.name
                       + (entry.fileGroup ? QStringLiteral(" (il gruppo del file)") : QString()));
    }
    return askOwner(seen.owner, owner)
        + (seen.owner == 0 ? QStringLiteral(" di ") : QStringLiteral(" o all'amministratore del sistema di "))
        + asks.join(QStringLiteral(", e di "))
        + QStringLiteral(" senza aprirlo ad altri, e riprovare: il nuovo permesso ricalcola la maschera dei permessi "
                         "del file, e va dato dopo aver portato i permessi ")
        + names
        + (seen.lowered.size() == 1 ? QStringLiteral(" a quelli che ha ora.")
                                    : QStringLiteral(" a quelli che hanno ora."));
}

// The name of `who`, one of those whoMakesIt() names for the change of
// `seen`: the owner of the file changed, the folder's owner, or root.
QString nameOf(const FileSeen &seen, uid_t who)
{
    if (seen.change.file && seen.change.file->owner == who)
        return seen.changedOwnerName;
    return who == seen.nameOwner && seen.there ? seen.nameOwnerName : seen.folderOwnerName;
}

// Whether `who`, named to make the change of `seen`, is to take the file's
// read-only mark away first: its owner, or root.
bool markedAway(const FileSeen &seen, uid_t who)
{
    const std::optional<FileRights> &file = seen.change.file;
    return seen.change.use != FileUse::Read && file && file->known() && markedReadOnly(file->mode)
        && (who == 0 || who == file->owner);
}

// A sentence that goes on after another: its first letter small.
QString continued(QString sentence)
{
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}

// The request to `who`, named to make the change of `seen` in this user's
// place, with the read-only mark they are to take away first; where the
// file the change is for bears the system's mark, which root alone lifts
// and another sentence does not say, root is asked for that first.
QString askToMakeIt(const FileSeen &seen, uid_t who)
{
    const QString ask = askOwnerOrAdministrator(who, nameOf(seen, who), markedAway(seen, who));
    if (!seen.change.immutable || seen.change.use == FileUse::Read || seen.immutable)
        return ask;
    return QStringLiteral("Il sistema ha contrassegnato come non modificabile (attributo \"immutable\") il file che "
                          "la modifica cambia, e soltanto l'amministratore del sistema (l'utente root) può togliere il "
                          "contrassegno: ")
        + (who == 0 ? QStringLiteral("chiedergli di toglierlo e di eseguire questa modifica con Zelvano Pro.")
                    : QStringLiteral("chiedergli di toglierlo. Poi ") + continued(ask));
}

// "la cartella <path>, che appartiene all'utente <name>, non consente a
// questo utente di accedervi": a folder on the way this user may not enter.
QString closedOnTheWay(const FileSeen &seen)
{
    return QStringLiteral("la cartella ") + QDir::toNativeSeparators(seen.closedFolder)
        + (seen.closedFolderOwner == seen.me
               ? QStringLiteral(", di questo utente,")
               : QStringLiteral(", che appartiene all'utente ") + seen.closedFolderOwnerName + QLatin1Char(','))
        + QStringLiteral(" non consente a questo utente di accedervi");
}

// What a folder closed to this user stops (`what`, "crearvi file"), and who
// can make the change in its place; a folder of this user's own says only
// that it is closed. A folder on the way this user may not enter is said
// as such.
QString folderStops(const FileSeen &seen, const QString &what)
{
    const std::optional<uid_t> who = whoMakesIt(seen);
    const QString closed = seen.closedFolder.isEmpty()
        ? QStringLiteral("la cartella di Zelvano Pro non consente a questo utente di ") + what
        : closedOnTheWay(seen);
    if (!who)
        return seen.closedFolder.isEmpty() ? QStringLiteral("la cartella di Zelvano Pro non consente la scrittura.")
                                           : closed + QLatin1Char('.');
    return closed + QStringLiteral(". ") + askToMakeIt(seen, *who);
}

// Whether only the owner of the file replaced can make a change whose new
// file could not have its rights: it would lose what it could do, or the
// group could not be kept and with it kept the owner would lose.
bool ownerMakesIt(const RightsProblem &problem)
{
    return problem.reason == RightsProblem::OwnerLoses
        || (problem.reason == RightsProblem::GroupNotKept && problem.lost && !problem.member);
}

} // namespace

std::optional<uid_t> whoMakesIt(const FileSeen &seen)
{
    // Root may make anything; a change not seen names no one, nor a read
    // under no lock, which a grant of reading lets through.
    if (seen.me == 0 || !seen.change.folder || (seen.change.use == FileUse::Read && !seen.change.locks)
        || adviseGrant(seen.change, seen.me, seen.myGroup).enough)
        return std::nullopt;
    return whoElseMakesIt(seen.change, seen.me);
}

std::optional<uid_t> whoMakesIt(const FileProblem &why)
{
    if (const auto *rights = std::get_if<RightsFailure>(&why.why))
        return ownerMakesIt(rights->problem) ? whoElseMakesIt(rights->seen.change, rights->me) : std::nullopt;
    if (const auto *lock = std::get_if<LockFailure>(&why.why))
        return lock->stage == LockFailure::Unusable ? whoMakesIt(lock->seen) : std::nullopt;
    if (const auto *failure = std::get_if<FileFailure>(&why.why))
        return whoMakesIt(failure->seen);
    return std::nullopt;
}

QString noFileAt(const FileSeen &seen)
{
    if (!seen.reached || seen.regular)
        return QString();
    if (seen.folder)
        return QStringLiteral("una cartella");
    if (S_ISSOCK(seen.mode))
        return QStringLiteral("un socket");
    return QStringLiteral("un file speciale (una pipe o un dispositivo)");
}

namespace {

// A failed opening as its sentences name it: the file and its use, what
// was at its name, and how each sentence may begin.
struct Opening {
    const QString &kind;
    const QString &path;
    int error;
    const FileSeen &seen;
    FileUse use;
    QString it = theFile(kind, path);
    QString inPlace = QStringLiteral("Al posto del ") + kind + QLatin1Char(' ') + QDir::toNativeSeparators(path);
    bool change = use == FileUse::Change || use == FileUse::Replace;
    // The read-only mark, not its owner, is the first thing that stops a
    // change (root's too).
    bool marked = change && markedReadOnly(seen.mode);
};

bool refused(const Opening &o)
{
    return o.error == EACCES || o.error == EPERM;
}

QString linkInPlace(const Opening &o)
{
    return o.it + QStringLiteral(" è un collegamento")
        + (o.seen.reached ? QString() : QStringLiteral(" a un file che non esiste")) + QStringLiteral(", non un file")
        + removedBy(o.seen, QStringLiteral("eliminarlo e riprovare."), QStringLiteral("eliminarlo"));
}

QString folderInPlace(const Opening &o)
{
    return o.inPlace + QStringLiteral(" c'è ") + noFileAt(o.seen)
        + removedBy(o.seen, QStringLiteral("eliminarla o rinominarla e riprovare."), QStringLiteral("eliminarla"));
}

// A socket is what a program listens on, neither a pipe nor a device.
QString otherInPlace(const Opening &o)
{
    return o.inPlace + QStringLiteral(" c'è ") + noFileAt(o.seen)
        + (S_ISSOCK(o.seen.mode) ? QStringLiteral(" (il punto di collegamento di un altro programma)") : QString())
        + QStringLiteral(", non un file")
        + removedBy(o.seen, QStringLiteral("eliminarlo o rinominarlo e riprovare."), QStringLiteral("eliminarlo"));
}

// A folder on its path this user may not enter: the file may well be there.
QString closedOnItsWay(const Opening &o)
{
    return o.it
        + (o.use == FileUse::Read
               ? QStringLiteral(" non può essere letto: ") + closedOnTheWay(o.seen) + QLatin1Char('.')
               : QStringLiteral(" non può essere modificato: ") + folderStops(o.seen, QStringLiteral("accedervi")));
}

QString notMade(const Opening &o)
{
    return o.it + QStringLiteral(" non può essere creato: ") + folderStops(o.seen, QStringLiteral("crearvi file"));
}

// Marked unchangeable by the system: its permissions do not matter, and
// only root may lift the mark; then who can make the change, or what this
// user needs for it, is said with it.
QString markedUnchangeable(const Opening &o)
{
    const FileSeen &seen = o.seen;
    const QString said = o.it
        + QStringLiteral(" non può essere modificato: il sistema lo ha contrassegnato come non modificabile "
                         "(attributo \"immutable\"), e il contrassegno vale per ogni utente, qualunque "
                         "permesso abbia. Soltanto l'amministratore del sistema (l'utente root) può "
                         "toglierlo: ");
    if (seen.me == 0)
        return said + QStringLiteral("toglierlo e riprovare.");
    if (const std::optional<uid_t> who = whoMakesIt(seen)) {
        if (*who == 0)
            return said + QStringLiteral("chiedergli di toglierlo e di eseguire questa modifica con Zelvano Pro.");
        return said + QStringLiteral("chiedergli di toglierlo. Poi ")
            + continued(askOwnerOrAdministrator(*who, nameOf(seen, *who), markedAway(seen, *who)));
    }
    const GrantAdvice &advice = seen.advice;
    if (seen.owner != seen.me && advice.known && (advice.grant || advice.unmark))
        return said + QStringLiteral("chiedergli di toglierlo. Poi ")
            + continued(askOwnerFor(seen, o.change, advice.unmark));
    return said + QStringLiteral("chiedergli di toglierlo e riprovare.");
}

QString readOnlyMarkSaid()
{
    return QStringLiteral(" non può essere modificato: è contrassegnato di sola lettura, e il contrassegno vale per "
                          "ogni utente.");
}

// This user's own file: what it needs is asked with the mark, at once.
QString ownRightsStop(const Opening &o)
{
    return o.it
        + (o.marked ? readOnlyMarkSaid()
                   + QStringLiteral(" Togliere il contrassegno di sola lettura, ridando la scrittura a questo "
                                    "utente, e riprovare.")
               : o.change ? QStringLiteral(" non può essere modificato: i suoi permessi non consentono la scrittura.")
                          : QStringLiteral(" non può essere letto: i suoi permessi non consentono la lettura."));
}

// What its folder stops, or what no grant lets through: only who can make
// the change is named.
QString anotherMakesIt(const Opening &o)
{
    const FileSeen &seen = o.seen;
    if (seen.advice.folder == GrantAdvice::OwnersOnly && seen.there && seen.ownersOnly)
        return describeReplaceProblem(o.kind, o.path, EPERM, seen, o.use);
    return o.it
        + (o.change ? QStringLiteral(" non può essere modificato: appartiene all'utente ")
                    : QStringLiteral(" non può essere letto: appartiene all'utente "))
        + seen.ownerName + (o.marked ? QStringLiteral(" ed è contrassegnato di sola lettura") : QString())
        + (seen.advice.folder == GrantAdvice::NoFiles || !seen.folderWritable
               ? QStringLiteral(", e la cartella di Zelvano Pro non consente a questo utente di crearvi i file che la "
                                "modifica richiede. ")
               : seen.advice.othersChanged
               ? QStringLiteral(", e un permesso dato a questo utente cambierebbe i permessi di altri utenti. ")
               : QStringLiteral(", e il nuovo file che lo sostituirebbe apparterrebbe a questo utente, che non può "
                                "dargli i permessi del file attuale. "))
        // Another than its owner does not take its mark away.
        + askToMakeIt(seen, *whoMakesIt(seen));
}

// Another user's file: only what the use needs, of this user alone, is
// asked of its owner; opening it to every user would hand it to all of
// them.
QString ownerAsked(const Opening &o)
{
    const QString &owner = o.seen.ownerName;
    return o.it
        + (o.marked       ? readOnlyMarkSaid()
               : o.change ? QStringLiteral(" non può essere modificato: appartiene all'utente ") + owner
                   + QStringLiteral(", che non ne consente la scrittura.")
                          : QStringLiteral(" non può essere letto: appartiene all'utente ") + owner
                   + QStringLiteral(", che non ne consente la lettura."))
        + QLatin1Char(' ') + askOwnerFor(o.seen, o.change, o.marked);
}

// Anyone who may make files in the folder may have given it the other
// names: nothing tells who made the file. A copy of its own at this name
// keeps all it holds, and the other names the file; asked only of one
// whose copy keeps every user's rights.
QString otherNames(const Opening &o)
{
    const FileSeen &seen = o.seen;
    const uid_t me = seen.me;
    const QString whose = seen.nameOwner == me ? QStringLiteral(", che appartiene a questo utente")
        : seen.nameOwner == 0                  ? QStringLiteral(", che appartiene all'amministratore del sistema")
                                               : QStringLiteral(", che appartiene all'utente ") + seen.nameOwnerName;
    const QString copy =
        QStringLiteral("sostituire questo nome con una copia del file (copiarlo con \"cp -p\" nella stessa "
                       "cartella con un altro nome, poi dare alla copia questo nome con \"mv\"), con Zelvano Pro "
                       "chiuso per ogni utente della cartella, perché quanto vi salvasse nel frattempo andrebbe "
                       "perso, e riprovare: la copia conserva il contenuto, il proprietario, il gruppo e i "
                       "permessi del file, e gli altri "
                       "nomi restano al file com'è.");
    QString asked = QStringLiteral(": ") + copy;
    if (seen.copier != me) {
        const std::optional<FileRights> &file = seen.change.file, &folder = seen.change.folder;
        const QString why = !file || file->owner != me
            ? QStringLiteral(": una copia fatta da questo utente apparterrebbe a questo utente")
            : !folder || !userMay(me, *folder, S_IWOTH | S_IXOTH)
            ? QStringLiteral(": la cartella di Zelvano Pro non consente a questo utente di crearvi file")
            : QStringLiteral(" e al gruppo ") + seen.groupName
                + QStringLiteral(", di cui questo utente non fa parte: una copia fatta da questo utente non "
                                 "apparterrebbe a quel gruppo");
        asked = why + QStringLiteral(". Chiedere ") + userAsked(seen.copier, seen.copierName) + QStringLiteral(" di ")
            + copy;
    }
    return o.it
        + (o.use == FileUse::Read ? QStringLiteral(" non viene usato: ha anche altri nomi, che chi può creare file "
                                                   "nella sua cartella può avergli dato.")
                                  : QStringLiteral(" non viene modificato: ha anche altri nomi, e la modifica lo "
                                                   "cambierebbe anche sotto quelli."))
        + QStringLiteral(" È un file con più nomi") + whose + asked;
}

QString readOnlyDisk(const Opening &o)
{
    return o.it + QStringLiteral(" non può essere modificato: il disco è protetto dalla scrittura.");
}

QString notOpened(const Opening &o)
{
    return o.it + QStringLiteral(" non può essere aperto: ") + reasonOf(o.error) + QLatin1Char('.');
}

// The cases of a failed opening, in order: the first that holds speaks.
// A link in place counts where the call refused it or it leads nowhere;
// then what stands there and is no file; then the call's errno.
struct OpenCase {
    bool (*holds)(const Opening &);
    QString (*says)(const Opening &);
};
const OpenCase kOpenCases[] = {
    {[](const Opening &o) { return o.seen.link && (o.error == ELOOP || !o.seen.reached); }, linkInPlace},
    {[](const Opening &o) { return !noFileAt(o.seen).isEmpty() && o.seen.folder; }, folderInPlace},
    {[](const Opening &o) { return !noFileAt(o.seen).isEmpty(); }, otherInPlace},
    {[](const Opening &o) { return refused(o) && !o.seen.there && !o.seen.closedFolder.isEmpty(); }, closedOnItsWay},
    {[](const Opening &o) { return refused(o) && !o.seen.reached; }, notMade},
    {[](const Opening &o) { return refused(o) && o.change && o.seen.immutable; }, markedUnchangeable},
    {[](const Opening &o) { return refused(o) && o.seen.owner == o.seen.me; }, ownRightsStop},
    {[](const Opening &o) { return refused(o) && whoMakesIt(o.seen).has_value(); }, anotherMakesIt},
    {refused, ownerAsked},
    {[](const Opening &o) { return o.error == EMLINK; }, otherNames},
    {[](const Opening &o) { return o.error == EROFS; }, readOnlyDisk},
    {[](const Opening &) { return true; }, notOpened},
};

} // namespace

QString describeOpenProblem(const QString &kind, const QString &path, int error, const FileSeen &seen, FileUse use)
{
    const Opening opening{kind, path, error, seen, use};
    for (const OpenCase &c : kOpenCases)
        if (c.holds(opening))
            return c.says(opening);
    return QString();
}

namespace {

// The words for one errno, after a colon: of any call, and, where they
// differ, of a read, of a write, and of a call that gives a file's rights
// (there a refusal is the disk's: a mount that keeps no owners or lists).
struct Words {
    int error;
    const char *any;
    const char *read = nullptr;
    const char *write = nullptr;
    const char *rights = nullptr;
};

constexpr const char kDiskRefuses[] = "il disco non lo consente";

const Words kWords[] = {
    {ENOSPC, "non c'è spazio sufficiente sul disco"},
    {EDQUOT, "non c'è spazio sufficiente sul disco"},
    // A file past the largest this disk (or this process) allows.
    {EFBIG, "il file supererebbe la dimensione massima consentita su questo disco"},
    {EIO, "il disco ha segnalato un errore di lettura o scrittura", "il disco ha segnalato un errore di lettura",
     "il disco ha segnalato un errore di scrittura"},
    {EACCES, "i permessi del file non lo consentono"},
    {EPERM, "i permessi del file non lo consentono", nullptr, nullptr, kDiskRefuses},
    {EROFS, "il disco è protetto dalla scrittura"},
    {ENOENT, "il file o la sua cartella non esiste"},
    {ENOTDIR, "una parte del percorso non è una cartella"},
    {EISDIR, "al suo posto c'è una cartella"},
    {ELOOP, "al suo posto c'è un collegamento"},
    {EEXIST, "al suo posto c'è già un altro file"},
    {ENAMETOOLONG, "il percorso è troppo lungo"},
    {EMFILE, "sono aperti troppi file"},
    {ENFILE, "sono aperti troppi file"},
    {ENOMEM, "la memoria non è sufficiente"},
    {ENOLCK, "il sistema non ha più blocchi di file disponibili"},
    {EBUSY, "il file è in uso dal sistema"},
    {ETXTBSY, "il file è in uso dal sistema"},
    {ESTALE, "il file si trova in rete e non è più raggiungibile"},
    {ETIMEDOUT, "il disco non ha risposto in tempo"},
    {ENXIO, "il disco non è collegato"},
    {ENODEV, "il disco non è collegato"},
#ifdef ENOMEDIUM
    {ENOMEDIUM, "il disco non è collegato"},
#endif
    {EXDEV, "il file si trova su un altro disco"},
    {EOVERFLOW, "il file è troppo grande per essere letto"},
    {EINVAL, "il disco non consente questa operazione", nullptr, nullptr, kDiskRefuses},
    {ENOTSUP, "il disco non consente questa operazione", nullptr, nullptr, kDiskRefuses},
    {ENOSYS, "il disco non consente questa operazione", nullptr, nullptr, kDiskRefuses},
    {EINTR, "l'operazione è stata interrotta"},
    {EAGAIN, "l'operazione è stata interrotta"},
    // What a failing disk, or one reached through the network, gives.
    {EUCLEAN, "il file system del disco è danneggiato"},
    {EBADMSG, "il disco ha segnalato dati danneggiati"},
    {EREMOTEIO, "il disco ha segnalato un errore di lettura o scrittura", "il disco ha segnalato un errore di lettura",
     "il disco ha segnalato un errore di scrittura"},
    {ENODATA, "il disco non ha restituito i dati richiesti"},
    {ENOTCONN, "il collegamento con il disco si è interrotto"},
    {ESHUTDOWN, "il collegamento con il disco si è interrotto"},
    {ENOLINK, "il collegamento con il disco si è interrotto"},
    {ECOMM, "il collegamento con il disco si è interrotto"},
    {ECONNRESET, "il collegamento con il disco si è interrotto"},
    {ECONNABORTED, "il collegamento con il disco si è interrotto"},
    {EHOSTDOWN, "il computer che contiene il file non è raggiungibile in rete"},
    {EHOSTUNREACH, "il computer che contiene il file non è raggiungibile in rete"},
    {ECONNREFUSED, "il computer che contiene il file non è raggiungibile in rete"},
    {ENETDOWN, "la rete non è raggiungibile"},
    {ENETUNREACH, "la rete non è raggiungibile"},
    {ENOKEY, "il file è cifrato e la sua chiave non è disponibile"},
    {EKEYEXPIRED, "il file è cifrato e la sua chiave è scaduta"},
    {EKEYREVOKED, "il file è cifrato e la sua chiave è stata revocata"},
    {EKEYREJECTED, "il file è cifrato e la sua chiave è stata rifiutata"},
    // A name the disk cannot hold; of a read, bytes it could not give back.
    {EILSEQ, "il nome del file non è valido su questo disco", "il disco ha restituito dati non validi"},
    {EPROTO, "il collegamento con il disco ha ricevuto una risposta non valida"},
    {ETIME, "il disco non ha risposto in tempo"},
    {ECANCELED, "l'operazione è stata annullata"},
    {EMEDIUMTYPE, "il disco inserito non è di un tipo che si può usare"},
    {ENOBUFS, "la memoria non è sufficiente"},
};

} // namespace

QString reasonOf(int error, ReasonForm form)
{
    for (const Words &w : kWords) {
        if (w.error != error)
            continue;
        const char *said = nullptr;
        switch (form) {
        case ReasonForm::Any:
            break;
        case ReasonForm::Read:
            said = w.read;
            break;
        case ReasonForm::Write:
            said = w.write;
            break;
        case ReasonForm::Rights:
            said = w.rights ? w.rights : w.write;
            break;
        case ReasonForm::RightsRead:
            said = w.read ? w.read : w.rights;
            break;
        }
        return QString::fromUtf8(said ? said : w.any);
    }
    return QStringLiteral("il sistema ha segnalato un errore imprevisto (codice %1)").arg(error);
}

QString describe(const FileFailure &failure)
{
    switch (failure.step) {
    case FileStep::Open:
        return describeOpenProblem(failure.kind, failure.path, failure.error, failure.seen, failure.use);
    case FileStep::Replace:
        return describeReplaceProblem(failure.kind, failure.path, failure.error, failure.seen, failure.use);
    case FileStep::TooLarge:
        return describeTooLarge(failure.kind, failure.path, failure.size, failure.limit, failure.atLeast);
    case FileStep::Read:
        return theFile(failure.kind, failure.path) + QStringLiteral(" non può essere letto: ")
            + reasonOf(failure.error, ReasonForm::Read) + QLatin1Char('.');
    case FileStep::Write:
        break;
    }
    return describeWriteProblem(failure.kind, failure.path, failure.error);
}

namespace {

// What stands in the way of the lock file, as the user is told; `seen`,
// what was at its name.
QString lockUnusable(int error, const QString &lockPath, const FileSeen &seen)
{
    const QString shown = QDir::toNativeSeparators(lockPath);
    // A link, a folder or a special file in its place: said as for any file.
    if (seen.link || (seen.reached && !seen.regular))
        return describeOpenProblem(QStringLiteral("file di blocco"), lockPath, error, seen, FileUse::Change);
    switch (error) {
    case EACCES:
    case EPERM:
        if (seen.there) {
            const QString whose = QStringLiteral("Il file di blocco ") + shown
                + QStringLiteral(" non può essere aperto: appartiene all'utente ") + seen.nameOwnerName;
            const QString unless = QStringLiteral("Se nessun'altra copia di Zelvano Pro è in uso, ");
            // Where this user cannot remove it either, say who can.
            if (seen.ownersOnly)
                return whose
                    + QStringLiteral(", e la cartella di Zelvano Pro consente a ogni utente di eliminare soltanto i "
                                     "propri file. ")
                    + askOwnerOrFolderOwner(seen, QStringLiteral(" di eliminarlo"), unless);
            if (!seen.folderWritable)
                return whose + QStringLiteral(", e ") + folderStops(seen, QStringLiteral("eliminarlo"));
            return whose + QStringLiteral(". ") + unless + QStringLiteral("eliminarlo e riprovare.");
        }
        return QStringLiteral("Il file di blocco ") + shown + QStringLiteral(" non può essere creato: ")
            + folderStops(seen, QStringLiteral("crearvi file"));
    case EROFS:
        return QStringLiteral("Il file di blocco ") + shown
            + QStringLiteral(" non può essere creato: il disco è protetto dalla scrittura.");
    default:
        return QStringLiteral("Il file di blocco ") + shown + QStringLiteral(" non può essere aperto: ")
            + reasonOf(error) + QLatin1Char('.');
    }
}

// The lock file is open but the system refused to lock it.
QString notLocked(int error, const QString &lockPath)
{
    return QStringLiteral("Il file di blocco ") + QDir::toNativeSeparators(lockPath)
        + QStringLiteral(" non può essere bloccato: ") + reasonOf(error) + QLatin1Char('.');
}

} // namespace

QString describe(const LockFailure &failure)
{
    switch (failure.stage) {
    case LockFailure::Unusable:
        return lockUnusable(failure.error, failure.path, failure.seen);
    case LockFailure::Unread:
        return describe(FileFailure{QStringLiteral("file di blocco"), failure.path, FileStep::Read, failure.error});
    case LockFailure::NotLocked:
        return notLocked(failure.error, failure.path);
    case LockFailure::InUse:
        break;
    }
    return QStringLiteral("Il file ") + QDir::toNativeSeparators(failure.path)
        + QStringLiteral(" è in uso da un'altra copia di Zelvano Pro")
        + (failure.holder ? QStringLiteral(", avviata dall'utente ") + failure.holderName : QString())
        + QStringLiteral(": riprovare tra qualche istante.");
}

QString describe(const FileProblem &problem)
{
    struct Said {
        QString operator()(const FileFailure &f) const { return describe(f); }
        QString operator()(const LockFailure &f) const { return describe(f); }
        QString operator()(const RightsFailure &f) const { return describeRightsProblem(f); }
        QString operator()(const GrowthRefused &f) const
        {
            return theFile(f.kind, f.path)
                + QStringLiteral(" non può essere scritto: con questo valore misurerebbe %1 byte, più dei %2 byte che "
                                 "Zelvano Pro vi scrive al massimo.")
                      .arg(f.size)
                      .arg(f.limit)
                + QStringLiteral(" Il file è rimasto com'era.");
        }
        QString operator()(const SaidProblem &f) const { return f.sentence; }
    };
    const QString said = std::visit(Said(), problem.why);
    return problem.after.isEmpty() ? said : said + QLatin1Char(' ') + problem.after;
}

QString describeTooLarge(const QString &kind, const QString &path, qint64 size, qint64 limit, bool atLeast)
{
    return theFile(kind, path)
        + (atLeast ? QStringLiteral(" misura almeno %1 byte, ") : QStringLiteral(" misura %1 byte, ")).arg(size)
        + (size > 2 * limit ? QStringLiteral("molto più") : QStringLiteral("più"))
        + QStringLiteral(" dei %1 byte che Zelvano Pro vi scrive al massimo: non viene letto. Eliminarlo o "
                         "sostituirlo con una copia di sicurezza e riprovare.")
              .arg(limit);
}

QString describeReplaceProblem(const QString &kind, const QString &path, int error, const FileSeen &seen, FileUse use)
{
    // A copy goes to a folder of the user's choice, not the program's, and
    // its old file is another user's to keep: asking that user to make the
    // copy would hand them the archive.
    const bool placed = use == FileUse::Place;
    const bool refused = error == EPERM || error == EACCES;
    // The system's mark stops its owner too: said first, as anywhere.
    if (refused && seen.reached && seen.immutable)
        return describeOpenProblem(kind, path, EPERM, seen, FileUse::Change);
    if (refused && seen.there && seen.ownersOnly) {
        const QString &owner = seen.nameOwnerName;
        if (placed)
            return theFile(kind, path) + QStringLiteral(" non può essere sostituito: appartiene all'utente ") + owner
                + QStringLiteral(" e la sua cartella consente a ogni utente di sostituire soltanto i propri file. "
                                 "Scegliere un'altra cartella per la copia, oppure chiedere all'utente ")
                + owner + QStringLiteral(" di eliminare il suo file, e riprovare.");
        const QString said = theFile(kind, path)
            + QStringLiteral(" non può essere sostituito né eliminato: appartiene all'utente ") + owner
            + QStringLiteral(" e la cartella di Zelvano Pro consente a ogni utente di sostituire soltanto i propri "
                             "file. ");
        // Its owner, where the whole change passes as they would make it.
        if (const std::optional<uid_t> who = whoMakesIt(seen); who && *who != seen.nameOwner)
            return said + askToMakeIt(seen, *who);
        return said + askOwner(seen.nameOwner, owner)
            + QStringLiteral(" di ")
            // Its owner's own change would meet the mark next.
            + (markedReadOnly(seen.mode) ? unmarkAsked() + QStringLiteral(", e di ") : QString())
            + QStringLiteral("eseguire questa modifica con Zelvano Pro.");
    }
    if (refused && !seen.folderWritable)
        return theFile(kind, path)
            + (placed ? QStringLiteral(" non può essere sostituito: la sua cartella non consente la scrittura.")
                      : QStringLiteral(" non può essere sostituito né eliminato: ")
                       + folderStops(seen, QStringLiteral("sostituirvi o eliminarvi file")));
    return describeOpenProblem(kind, path, error, seen, placed ? FileUse::Change : use);
}

QString describeWriteProblem(const QString &kind, const QString &path, int error)
{
    const QString it = theFile(kind, path);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return it
            + QStringLiteral(" non può essere scritto: non c'è spazio sufficiente sul disco. Liberare spazio "
                             "e riprovare.");
    case EROFS:
        return it + QStringLiteral(" non può essere modificato: il disco è protetto dalla scrittura.");
    default:
        return it + QStringLiteral(" non può essere scritto: ") + reasonOf(error, ReasonForm::Write) + QLatin1Char('.');
    }
}

QString notSyncedWarning()
{
    return QStringLiteral("Attenzione: il sistema non ha confermato che la modifica sia già registrata sul disco. In "
                          "caso di interruzione di corrente potrebbe andare perduta.");
}

QString describe(const SettingsNotice &notice, const QString &reason)
{
    const QString shown = QDir::toNativeSeparators(notice.path);
    QString headline;
    switch (notice.kind) {
    case SettingsNotice::Unread:
        headline = QStringLiteral("Impossibile leggere le impostazioni salvate: Zelvano Pro continua con i valori "
                                  "predefiniti.");
        break;
    case SettingsNotice::Unsaved:
        headline = QStringLiteral("Impossibile salvare le impostazioni: quanto inserito non sarà riproposto alla "
                                  "prossima apertura.");
        break;
    case SettingsNotice::Saved:
        headline = QStringLiteral("Le impostazioni sono state salvate nel file ") + shown + QLatin1Char('.');
        break;
    }
    return headline + QStringLiteral("\r\n\r\n")
        + (reason.isEmpty()
               ? QStringLiteral("Il file delle impostazioni ") + shown + QStringLiteral(" non può essere scritto.")
               : reason);
}

QString askOwnerOrFolderOwner(const FileSeen &seen, const QString &request, const QString &when)
{
    const bool askFolderOwner = seen.folderOwner && *seen.folderOwner != seen.nameOwner && *seen.folderOwner != seen.me;
    return when + (when.isEmpty() ? QStringLiteral("Chiedere") : QStringLiteral("chiedere")) + QLatin1Char(' ')
        + userAsked(seen.nameOwner, seen.nameOwnerName) + request
        + (askFolderOwner ? QStringLiteral(", oppure ") + userAsked(*seen.folderOwner, seen.folderOwnerName)
                   + QStringLiteral(", proprietario della cartella di Zelvano Pro, di eliminare il file,")
                          : QString())
        + QStringLiteral(" e riprovare.");
}

namespace {

// The reason of a call that would give or read a file's rights, after a
// colon: a refusal there is the disk's (a mount that keeps no owners or
// lists), not the file's permissions.
QString rightsReason(int error)
{
    return reasonOf(error, ReasonForm::Rights);
}

// The same for a read.
QString readReason(int error)
{
    return reasonOf(error, ReasonForm::RightsRead);
}

} // namespace

QString askOwnerOrAdministrator(uid_t owner, const QString &ownerName, bool unmark)
{
    return askOwner(owner, ownerName, false)
        + (owner == 0 ? QString() : QStringLiteral(", o all'amministratore del sistema,"))
        + (unmark ? QStringLiteral(" di ") + unmarkAsked() + QStringLiteral(", e") : QString())
        + QStringLiteral(" di eseguire questa modifica con Zelvano Pro.");
}

QString describeRightsProblem(const RightsFailure &failure)
{
    const QString &kind = failure.kind, &path = failure.path;
    const RightsProblem &problem = failure.problem;
    const QString it = theFile(kind, path);
    const QString replaced = it + QStringLiteral(" non può essere sostituito: ");
    // Never to open the file wider than it is: only what lets the new file
    // keep every user's rights as they are, asked of whoever can give it.
    const QString &group = failure.groupName;
    const QString ownGroup =
        QStringLiteral("un gruppo di cui facciano parte, oltre a questo utente, tutti e soltanto gli "
                       "utenti del gruppo ")
        + group + QStringLiteral(", oppure ")
        + (problem.owner == failure.me ? QStringLiteral("chiedere all'amministratore del sistema di ")
               : problem.owner == 0    ? QStringLiteral("di ")
                                       : QStringLiteral("all'amministratore del sistema di "))
        + QStringLiteral("aggiungere questo utente al gruppo ") + group + QStringLiteral(", e riprovare.");
    const QString askGroup = problem.owner == failure.me
        ? QStringLiteral("Dare al file ") + ownGroup
        : askOwner(problem.owner, failure.ownerName) + QStringLiteral(" di dare al file ") + ownGroup;
    // Who makes it where only its owner could have: the first for whom the
    // whole change passes.
    const auto makerAsked = [&] {
        const uid_t who = whoElseMakesIt(failure.seen.change, failure.me).value_or(problem.owner);
        return who == problem.owner ? askOwnerOrAdministrator(who, failure.ownerName) : askToMakeIt(failure.seen, who);
    };
    switch (problem.reason) {
    case RightsProblem::None:
        break;
    case RightsProblem::NotShared:
        return describeNotShared(kind, path, problem.error, problem.unshared);
    case RightsProblem::NotGiven:
        return replaced + QStringLiteral("non è stato possibile dare al nuovo file i permessi di quello attuale: ")
            + rightsReason(problem.error) + QLatin1Char('.');
    case RightsProblem::OldUnreadable:
        return replaced + QStringLiteral("i suoi permessi non possono essere letti (") + readReason(problem.error)
            + QStringLiteral("), e il nuovo file non potrebbe mantenerli.");
    case RightsProblem::NewUnreadable:
        return replaced + QStringLiteral("i permessi del nuovo file non possono essere letti (")
            + readReason(problem.error) + QStringLiteral("), e non si può sapere se sono quelli del file attuale.");
    case RightsProblem::OwnerNotKept:
        return replaced + QStringLiteral("appartiene all'utente ") + failure.ownerName
            + QStringLiteral(" e il nuovo file non può essere dato a quell'utente: ") + rightsReason(problem.error)
            + QStringLiteral(", e il file passerebbe a questo utente.");
    case RightsProblem::OwnerLoses: {
        const QString &name = failure.ownerName;
        const bool reads = !(problem.lost & S_IROTH), writes = !(problem.lost & S_IWOTH);
        return replaced + QStringLiteral("il nuovo file apparterrebbe a questo utente e l'utente ") + name
            + QStringLiteral(", a cui appartiene ora, non potrebbe più ")
            + (!reads && !writes ? QStringLiteral("leggerlo né modificarlo")
                   : !writes     ? QStringLiteral("modificarlo")
                                 : QStringLiteral("leggerlo"))
            + QStringLiteral(". ") + makerAsked();
    }
    case RightsProblem::GroupNotKept:
        return replaced + QStringLiteral("appartiene al gruppo ") + group
            + (problem.member ? QStringLiteral(" e il nuovo file non può essere dato a quel gruppo: ")
                       + rightsReason(problem.error) + QLatin1Char(',')
                              : QStringLiteral(", di cui questo utente non fa parte, e il nuovo file non potrebbe "
                                               "appartenervi:"))
            // Its members would have what every other user has: less, or more.
            + QStringLiteral(" gli utenti di quel gruppo avrebbero i permessi di ogni altro utente invece di quelli "
                             "del gruppo. ")
            // A disk that refuses the group refuses it to everyone alike:
            // opening the file to every user would be asking too much.
            + (problem.member ? QStringLiteral("Chiedere all'amministratore del sistema di consentire su questo disco "
                                               "il cambio di gruppo dei file e riprovare.")
                   // Its owner would lose a right were the group kept: only they can make it.
                   : ownerMakesIt(problem) ? makerAsked()
                                           : askGroup);
    }
    return QString();
}

QString describeNotShared(const QString &kind, const QString &path, int error, UnsharedCause cause)
{
    // Nobody but its owner was meant to have it: what failed is a read.
    if (cause == UnsharedCause::FolderUnread)
        return theFile(kind, path)
            + QStringLiteral(" è stato creato soltanto per questo utente: non è stato possibile leggere i permessi "
                             "della cartella di Zelvano Pro (")
            + readReason(error)
            + QStringLiteral("), che dicono quali altri utenti possono usarlo. Gli altri utenti della cartella non "
                             "potranno modificarlo.");
    if (cause == UnsharedCause::FileUnread)
        return theFile(kind, path)
            + QStringLiteral(" non ha potuto essere reso leggibile e scrivibile da tutti gli utenti della cartella: "
                             "non è stato possibile leggerne i permessi (")
            + readReason(error)
            + QStringLiteral("). Questo utente può usarlo; gli altri utenti della cartella potrebbero non poterlo "
                             "modificare.");
    return theFile(kind, path)
        + QStringLiteral(" è stato creato, ma non è stato possibile renderlo leggibile e scrivibile da tutti gli "
                         "utenti della cartella: ")
        + rightsReason(error)
        + QStringLiteral(". Questo utente può usarlo; gli altri utenti della cartella non potranno modificarlo.");
}

QString describe(const NotShared &notice)
{
    return describeNotShared(notice.kind, notice.path, notice.error.error, notice.error.cause);
}

} // namespace zp
