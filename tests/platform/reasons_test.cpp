// The words a failed call's errno is told in: each errno the program's file
// calls can meet has its own, in Italian, and a read, a write or the giving
// of a file's rights is told as what it was.
#include "platform/atomicwrite.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "support/testenv.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace zp;

namespace {

// Every errno the file calls can meet, the unusual ones too, is said in
// words of its own, never as a number.
TEST(ReasonsTest, EveryErrnoOfTheFileCallsHasItsOwnWords)
{
    const int errors[] = {ENOSPC, EDQUOT, EFBIG, EIO, EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, ELOOP, EEXIST,
                          ENAMETOOLONG, EMFILE, ENFILE, ENOMEM, ENOLCK, EBUSY, ETXTBSY, ESTALE, ETIMEDOUT, ENXIO,
                          ENODEV, ENOMEDIUM, EXDEV, EOVERFLOW, EINVAL, ENOTSUP, ENOSYS, EINTR, EAGAIN,
                          // What a failing disk, or one reached through the network, gives.
                          EUCLEAN, EBADMSG, EREMOTEIO, ENODATA, ENOTCONN, ESHUTDOWN, ENOLINK, ECOMM, ECONNRESET,
                          ECONNABORTED, EHOSTDOWN, EHOSTUNREACH, ECONNREFUSED, ENETDOWN, ENETUNREACH, ENOKEY, EILSEQ,
                          ENOBUFS, EPROTO, ETIME, ECANCELED, EKEYEXPIRED, EKEYREVOKED, EKEYREJECTED, EMEDIUMTYPE};
    for (const int error : errors)
        for (const ReasonForm form :
             {ReasonForm::Any, ReasonForm::Read, ReasonForm::Write, ReasonForm::Rights, ReasonForm::RightsRead}) {
            const QString words = reasonOf(error, form);
            EXPECT_FALSE(words.isEmpty()) << error;
            EXPECT_FALSE(words.contains(QString::number(error))) << error << ": " << words.toStdString();
            EXPECT_FALSE(words.contains(QStringLiteral("imprevisto"))) << error << ": " << words.toStdString();
        }
    // The unusual ones as the user reads them.
    EXPECT_EQ(reasonOf(ENOLCK), QStringLiteral("il sistema non ha più blocchi di file disponibili"));
    EXPECT_EQ(reasonOf(ESTALE), QStringLiteral("il file si trova in rete e non è più raggiungibile"));
    EXPECT_EQ(reasonOf(EDQUOT), QStringLiteral("non c'è spazio sufficiente sul disco"));
    // One no file call gives is still said in words, with its number.
    EXPECT_EQ(reasonOf(EDOM), QStringLiteral("il sistema ha segnalato un errore imprevisto (codice %1)").arg(EDOM));
}

TEST(ReasonsTest, AReadAWriteAndTheRightsAreToldAsWhatTheyWere)
{
    const struct {
        int error;
        ReasonForm form;
        const char *words;
    } cases[] = {
        {EIO, ReasonForm::Read, "il disco ha segnalato un errore di lettura"},
        {EIO, ReasonForm::Write, "il disco ha segnalato un errore di scrittura"},
        {EIO, ReasonForm::Rights, "il disco ha segnalato un errore di scrittura"},
        {EIO, ReasonForm::RightsRead, "il disco ha segnalato un errore di lettura"},
        // A refusal to give or read rights is the disk's, not the file's permissions.
        {EPERM, ReasonForm::Rights, "il disco non lo consente"},
        {EPERM, ReasonForm::RightsRead, "il disco non lo consente"},
        {ENOTSUP, ReasonForm::Rights, "il disco non lo consente"},
        {EPERM, ReasonForm::Write, "i permessi del file non lo consentono"},
        {ENOSPC, ReasonForm::Write, "non c'è spazio sufficiente sul disco"},
        {ESTALE, ReasonForm::Read, "il file si trova in rete e non è più raggiungibile"},
        {EUCLEAN, ReasonForm::Read, "il file system del disco è danneggiato"},
        {EBADMSG, ReasonForm::Read, "il disco ha segnalato dati danneggiati"},
        {EREMOTEIO, ReasonForm::Read, "il disco ha segnalato un errore di lettura"},
        {EREMOTEIO, ReasonForm::Write, "il disco ha segnalato un errore di scrittura"},
        {ENOTCONN, ReasonForm::Any, "il collegamento con il disco si è interrotto"},
        {EHOSTDOWN, ReasonForm::RightsRead, "il computer che contiene il file non è raggiungibile in rete"},
        // What happened, never another errno's words: a name the disk cannot
        // hold is no failed read, a file too large no full disk.
        {EILSEQ, ReasonForm::Read, "il disco ha restituito dati non validi"},
        {EILSEQ, ReasonForm::Any, "il nome del file non è valido su questo disco"},
        {EFBIG, ReasonForm::Write, "il file supererebbe la dimensione massima consentita su questo disco"},
        {EPROTO, ReasonForm::Read, "il collegamento con il disco ha ricevuto una risposta non valida"},
        {ETIME, ReasonForm::Any, "il disco non ha risposto in tempo"},
        {ECANCELED, ReasonForm::Any, "l'operazione è stata annullata"},
        {EKEYEXPIRED, ReasonForm::Read, "il file è cifrato e la sua chiave è scaduta"},
        {EKEYREVOKED, ReasonForm::Read, "il file è cifrato e la sua chiave è stata revocata"},
        {EKEYREJECTED, ReasonForm::Read, "il file è cifrato e la sua chiave è stata rifiutata"},
        {EMEDIUMTYPE, ReasonForm::Any, "il disco inserito non è di un tipo che si può usare"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reasonOf(c.error, c.form), QString::fromUtf8(c.words)) << c.error << " " << int(c.form);
}

// The whole sentence of a failed call names the file and tells a read as a
// read and a write as a write.
TEST(ReasonsTest, AFailureIsSaidNamingTheFileAndWhatTheCallWasDoing)
{
    const QString path = QStringLiteral("/nessuna/cartella/Archivio.zlv");
    const QString it = QStringLiteral("Il file di archivio /nessuna/cartella/Archivio.zlv");
    const struct {
        FileStep step;
        int error;
        QString said;
    } cases[] = {
        {FileStep::Read, EIO, it + " non può essere letto: il disco ha segnalato un errore di lettura."},
        {FileStep::Read, ESTALE, it + " non può essere letto: il file si trova in rete e non è più raggiungibile."},
        {FileStep::Write, EIO, it + " non può essere scritto: il disco ha segnalato un errore di scrittura."},
        {FileStep::Write, ENOSPC,
         it + " non può essere scritto: non c'è spazio sufficiente sul disco. Liberare spazio e riprovare."},
        {FileStep::Write, EROFS, it + " non può essere modificato: il disco è protetto dalla scrittura."},
        {FileStep::Write, ENOLCK, it + " non può essere scritto: il sistema non ha più blocchi di file disponibili."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe({QStringLiteral("file di archivio"), path, c.step, c.error}), c.said) << c.error;
}

// What the system cannot tell of a file it opened (fstat failing), and a
// read of its bytes that fails, is a read that failed with its reason, for
// every file of the folder: never "not a regular file", never a number.
TEST_F(ZpTest, AFileWhoseStateOrBytesCannotBeReadIsAFailedRead)
{
    const QString ini = programFile(QStringLiteral("ZelvanoPro.ini"));
    const QString lock = FileLock::lockPathOf(ini);
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[A]\r\nK=vecchio\r\n");
    auto ending = [](const char *tail) {
        return std::function<bool(const QByteArray &)>([tail](const QByteArray &p) { return p.endsWith(tail); });
    };
    auto settingsRead = [&]() -> QString {
        std::optional<FileFailure> unread;
        ProfileFile(ini).read(QStringLiteral("A"), QStringLiteral("K"), &unread);
        return unread ? describe(*unread) : QString();
    };
    auto settingsWrite = [&]() -> QString {
        const WriteOutcome written = ProfileFile(ini).write(QStringLiteral("A"), QStringLiteral("K"), "nuovo");
        return written.failure() ? describe(*written.failure()) : QString();
    };
    auto lockTaken = [&]() -> QString {
        const FileLock held(ini);
        return held.failure() ? describe(*held.failure()) : QString();
    };
    const QString settings = QStringLiteral("Il file delle impostazioni ") + QDir::toNativeSeparators(ini);
    const QString unread = QStringLiteral(" non può essere letto: il disco ha segnalato un errore di lettura.");
    const struct {
        const char *what;
        bool bytes; // the read of the bytes fails, else the fstat
        int error;
        std::function<bool(const QByteArray &)> of;
        std::function<QString()> call;
        QString said;
    } cases[] = {
        {"settings read, fstat", false, EIO, ending(".ini"), settingsRead, settings + unread},
        {"settings read, bytes", true, EIO, ending(".ini"), settingsRead, settings + unread},
        {"settings read, damaged disk", false, EUCLEAN, ending(".ini"), settingsRead,
         settings + " non può essere letto: il file system del disco è danneggiato."},
        {"settings write, fstat", false, EIO, ending(".ini"), settingsWrite, settings + unread},
        {"settings write, bytes", true, EBADMSG, ending(".ini"), settingsWrite,
         settings + " non può essere letto: il disco ha segnalato dati danneggiati."},
        {"lock file", false, EIO, ending(".lock"), lockTaken,
         "Il file di blocco " + QDir::toNativeSeparators(lock) + unread},
        {"settings write, lock file", false, ENOTCONN, ending(".lock"), settingsWrite,
         "Il file di blocco " + QDir::toNativeSeparators(lock)
             + " non può essere letto: il collegamento con il disco si è interrotto."},
        // The state of the new file that is to replace it: a read, not a write.
        {"settings write, new file", false, EIO, [](const QByteArray &p) { return p.contains(".zp-tmp."); },
         settingsWrite,
         settings
             + " non può essere sostituito: i permessi del nuovo file non possono essere letti (il disco ha "
               "segnalato un errore di lettura), e non si può sapere se sono quelli del file attuale. Il file "
               "precedente è rimasto com'era."},
    };
    for (const auto &c : cases) {
        if (c.bytes)
            io::failReads(c.error, c.of);
        else
            io::failStats(c.error, c.of);
        const QString said = c.call();
        io::disarm();
        EXPECT_EQ(said, c.said) << c.what;
    }
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), "[A]\r\nK=vecchio\r\n");
}

// The sentence says what was at the file's name when the call failed: it
// reads nothing itself, so a folder taken away since is still told.
TEST_F(ZpTest, AFailureIsToldAsItWasWhenItHappened)
{
    const QString ini = programFile(QStringLiteral("ZelvanoPro.ini"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ZelvanoPro.ini")));
    const WriteOutcome written = ProfileFile(ini).write(QStringLiteral("A"), QStringLiteral("K"), "nuovo");
    ASSERT_TRUE(written.failure());
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("ZelvanoPro.ini")));
    EXPECT_EQ(describe(*written.failure()),
              "Al posto del file delle impostazioni " + QDir::toNativeSeparators(ini)
                  + " c'è una cartella: eliminarla o rinominarla e riprovare.");
}

} // namespace
