// The words a failed call's errno is told in: each errno the program's file
// calls can meet has its own, in Italian, and a read, a write or the giving
// of a file's rights is told as what it was.
#include "platform/fileproblem.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace zp;

namespace {

// Every errno the file calls can meet, the unusual ones too, is said in
// words of its own, never as a number.
TEST(ReasonsTest, EveryErrnoOfTheFileCallsHasItsOwnWords)
{
    const int errors[] = {ENOSPC,  EDQUOT,    EFBIG,   EIO,     EACCES,       EPERM,  EROFS,  ENOENT,
                          ENOTDIR, EISDIR,    ELOOP,   EEXIST,  ENAMETOOLONG, EMFILE, ENFILE, ENOMEM,
                          ENOLCK,  EBUSY,     ETXTBSY, ESTALE,  ETIMEDOUT,    ENXIO,  ENODEV, ENOMEDIUM,
                          EXDEV,   EOVERFLOW, EINVAL,  ENOTSUP, ENOSYS,       EINTR,  EAGAIN};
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
    EXPECT_EQ(reasonOf(EPROTO), QStringLiteral("il sistema ha segnalato un errore imprevisto (codice %1)").arg(EPROTO));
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

} // namespace
