// The sentences of the archive's recovery, judged on values: who could
// write a journal set aside and what of the archive denies them.
#include "archive/model/journalnotices.h"
#include "archive/model/recovery.h"
#include "platform/accounts.h"
#include "platform/folderfile.h"
#include "support/otheruser.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace zp {
namespace {

// A file set aside says who could write it and exactly what of the other
// file denies them: a user, a group's entry, or the others' bits.
TEST(JournalNotices, SetAsideSaysWhoCouldWriteItAndWhatTheOtherDenies)
{
    const uid_t nobody = AsOtherUser::uid();
    const gid_t nogroup = AsOtherUser::gid();
    if (nobody == uid_t(-1))
        GTEST_SKIP() << "needs the user nobody";
    const QString group = groupCalled(nogroup), user = userCalled(nobody);
    const QString archive = QStringLiteral("il file di archivio /p/Archivio.zlv");
    const struct {
        Writer writer;
        Writer denied;
        QString because;
    } cases[] = {
        {{Writer::Group, nogroup},
         {Writer::Everyone, 0},
         "gli utenti del gruppo " + group + " possono modificarlo, ma " + archive
             + " non concede la modifica a ogni utente"},
        {{Writer::Group, nogroup},
         {Writer::Group, nogroup},
         "gli utenti del gruppo " + group + " possono modificarlo, ma " + archive
             + " non concede la modifica al gruppo " + group},
        {{Writer::Everyone, 0},
         {Writer::User, nobody},
         "tutti gli utenti possono modificarlo, ma l'utente " + user + " non può modificare " + archive},
        {{Writer::User, nobody},
         {Writer::User, nobody},
         "l'utente " + user + " può modificarlo ma non può modificare " + archive},
        {{Writer::AllBut, nogroup},
         {Writer::Everyone, 0},
         "gli utenti che non fanno parte del gruppo " + group + " possono modificarlo, ma " + archive
             + " non concede la modifica a ogni utente"},
        {{Writer::Group, nogroup},
         {Writer::User, nobody},
         "gli utenti del gruppo " + group + " possono modificarlo, ma l'utente " + user + " non può modificare "
             + archive},
    };
    for (const auto &c : cases) {
        const Distrust why{Distrust::WriterBeyond, 0, c.writer, c.denied};
        const SetAside notice{.found = SetAside::Distrusted,
                              .kind = QStringLiteral("file di recupero"),
                              .path = QStringLiteral("/p/Archivio.zlv-journal"),
                              .targetKind = QStringLiteral("file di archivio"),
                              .target = QStringLiteral("/p/Archivio.zlv"),
                              .aside = QStringLiteral("/p/Archivio.zlv-journal.non-applicato"),
                              .why = why,
                              .writerName = calledBy(c.writer),
                              .deniedName = calledBy(c.denied)};
        EXPECT_EQ(describeDistrusted(notice, QStringLiteral("Un salvataggio è stato interrotto.")),
                  "Il file di recupero /p/Archivio.zlv-journal non è stato applicato: " + c.because
                      + ". Un salvataggio è stato interrotto. Il file di recupero è stato conservato come "
                        "/p/Archivio.zlv-journal.non-applicato.")
            << c.because.toStdString();
    }
}

// A journal set aside is said as kept under its name only once it is, else
// as kept so once the notice is closed; another user's is said with whose it
// is; one that could not be renamed says why, never as permissions a disk
// that cannot do it does not have.
TEST(JournalNotices, ASetAsideJournalIsSaidAsWhatBecameOfIt)
{
    const QString aside = QStringLiteral("/p/Archivio.zlv-journal.non-applicato");
    SetAside damaged{.found = SetAside::Damaged,
                     .kind = QStringLiteral("file di recupero"),
                     .path = QStringLiteral("/p/Archivio.zlv-journal"),
                     .targetKind = QStringLiteral("file di archivio"),
                     .target = QStringLiteral("/p/Archivio.zlv"),
                     .aside = aside,
                     .record = 2};
    EXPECT_TRUE(describe(damaged).endsWith(" Il file è stato conservato come " + aside + "."));
    damaged.renamed = false;
    EXPECT_TRUE(describe(damaged).endsWith(" Chiuso questo messaggio, il file sarà conservato come " + aside + "."))
        << describe(damaged).toStdString();
    damaged.ownerName = QStringLiteral("bruno");
    EXPECT_TRUE(describe(damaged).startsWith(
        "Il file di recupero /p/Archivio.zlv-journal appartiene all'utente bruno. Un salvataggio interrotto ha "
        "lasciato un file di recupero danneggiato"))
        << describe(damaged).toStdString();
    for (const int error : {ENOTSUP, EIO, ENOSPC}) {
        const QString said = describeNotSetAside(damaged.path, aside, error);
        EXPECT_TRUE(said.startsWith("Il file di recupero /p/Archivio.zlv-journal non ha potuto essere conservato come "
                                    + aside + ": " + reasonOf(error) + ". È rimasto al suo posto"))
            << said.toStdString();
        EXPECT_FALSE(said.contains("permessi")) << said.toStdString();
    }
}

// A journal kept for a later opening is told once for as long as the same
// facts keep it (what failed, on which file, with which error, and the
// record it may leave partly written), however its sentence would read now.
TEST(JournalNotices, AKeptJournalIsNewsOnlyForNewFacts)
{
    ToldInThisRun &told = ToldInThisRun::instance();
    told.forgetKept();
    FileFailure unread{QStringLiteral("file di recupero"), QStringLiteral("/p/Archivio.zlv-journal"), FileStep::Read,
                       EIO};
    EXPECT_TRUE(told.keptIsNews(keptFacts({unread}, TornRecord::named(2))));
    // Another owner's name in what it saw, or another sentence after it: the same facts.
    unread.seen.ownerName = QStringLiteral("bruno");
    EXPECT_FALSE(told.keptIsNews(keptFacts({unread, QStringLiteral("Riprovare.")}, TornRecord::named(2))));
    EXPECT_TRUE(told.keptIsNews(keptFacts({unread}, TornRecord::named(3))));
    unread.error = ENOSPC;
    EXPECT_TRUE(told.keptIsNews(keptFacts({unread}, TornRecord::named(3))));
    told.journalGone();
    EXPECT_TRUE(told.keptIsNews(keptFacts({unread}, TornRecord::named(3))));
    told.forgetKept();
}

} // namespace
} // namespace zp
