// The sentences of the archive's recovery, judged on values: who could
// write a journal set aside and what of the archive denies them.
#include "archive/model/journalnotices.h"
#include "platform/accounts.h"
#include "platform/folderfile.h"
#include "support/otheruser.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zp
