// The archive under a full disk and with a second instance of the program
// at work on the same file: nothing lost, nothing reported saved that was not.
#include "app/registry.h"
#include "archive/archivefile.h"
#include "archive/archivewindow.h"
#include "support/filesizelimit.h"
#include "support/people.h"
#include "support/testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace zp {
namespace {

using F = ArchiveField;

class ArchiveFaultsTest : public ZpTest
{
protected:
    ArchiveWindow *open()
    {
        auto *w = qobject_cast<ArchiveWindow *>(WindowRegistry::show("frmArchivio"));
        EXPECT_TRUE(w);
        settle();
        return w;
    }
    QByteArray writeArchive(const QStringList &surnames)
    {
        QByteArray b;
        for (const auto &s : surnames)
            b += person(s, "N" + s, "T" + s).bytes();
        writeProgramFile("Archivio.zlv", b);
        return b;
    }
    QString pos(ArchiveWindow *w) { return w->findChild<QLabel *>("lblPosizione")->text(); }
    void trigger(ArchiveWindow *w, const char *action) { w->findChild<QAction *>(action)->trigger(); }
};

TEST_F(ArchiveFaultsTest, SaveThatDoesNotFitLeavesTheArchiveAsItWasAndSaysSo)
{
    const QByteArray before = writeArchive({"A", "B"});
    ArchiveWindow *w = open();
    w->setBoxText(F::Surname, "Rossi");
    {
        // Room for part of a record only.
        FileSizeLimit limit(before.size() + 2000);
        ASSERT_TRUE(limit.active());
        trigger(w, "mnuSalva");
    }
    EXPECT_TRUE(fake.lastText().startsWith("Il Sistema non permette di salvare i dati."));
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    EXPECT_EQ(pos(w), "");
    EXPECT_EQ(w->boxText(F::Surname), "Rossi");
    // With room again the same save appends one whole record.
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "La scheda n.  3 è stata inserita in archivio.");
    EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 3 * kArchiveRecordLength);
}

TEST_F(ArchiveFaultsTest, DeleteThatDoesNotFitLeavesTheArchiveAsItWas)
{
    const QByteArray before = writeArchive({"A", "B", "C"});
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    {
        FileSizeLimit limit(kArchiveRecordLength + 100);
        ASSERT_TRUE(limit.active());
        trigger(w, "mnuElimina");
    }
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Impossibile cancellare la scheda");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Archivio.zlv"});
}

} // namespace
} // namespace zp
