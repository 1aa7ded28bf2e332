// A value the program writes into a box shows from its first character:
// after an import, while browsing the archive, and for a setting read when
// a window opens.
#include "archive/archivewindow.h"
#include "archive/model/archivefile.h"
#include "declarations/window/declarationwindow.h"
#include "import/findcity.h"
#include "platform/profilefile.h"
#include "support/importdialog.h"
#include "support/people.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace zp;

namespace {

// Every line edit (a combo's editor included) of `w` holding text, with
// its caret where the text does not start.
QStringList boxesNotAtTheirStart(QWidget *w)
{
    QStringList out;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (!e->text().isEmpty() && e->cursorPosition() != 0)
            out << (e->objectName().isEmpty() ? e->parentWidget()->objectName() : e->objectName());
    return out;
}

const QString kLong = QStringLiteral("Dell'Acqua Rossi Zùccò de' Medici di Toscana e Firenze");

} // namespace

TEST_F(ZpTest, ValuesWrittenByTheProgramShowFromTheirFirstCharacter)
{
    ArchiveRecord r;
    for (const auto &info : archiveFields())
        r.setField(info.field, kLong.left(info.width));
    ASSERT_TRUE(storeInArchive({r}));
    writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), kLong);
    writeSetting(QStringLiteral("Nascita"), QStringLiteral("Allegato"), QStringLiteral("/home/") + kLong);

    // Settings read at opening.
    auto *decl = qobject_cast<DeclarationWindow *>(WindowRegistry::show(QStringLiteral("frmNascita")));
    ASSERT_TRUE(decl);
    EXPECT_EQ(decl->text(QStringLiteral("txtQua")), kLong);
    EXPECT_EQ(boxesNotAtTheirStart(decl).join(u' ').toStdString(), "");

    // An import.
    QTest::mouseClick(decl->control(QStringLiteral("picDati")), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(chooseInImport(QStringLiteral("KeepNascita"), QStringLiteral("dell")));
    EXPECT_EQ(decl->text(QStringLiteral("txtCognome")), kLong.left(30));
    EXPECT_EQ(boxesNotAtTheirStart(decl).join(u' ').toStdString(), "");
    decl->close();
    settle();

    // Browsing the archive.
    auto *archive = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
    ASSERT_TRUE(archive);
    archive->findChild<QAction *>("mnuPrimo")->trigger();
    EXPECT_EQ(archive->boxText(ArchiveField::Surname), kLong.left(30));
    EXPECT_EQ(boxesNotAtTheirStart(archive).join(u' ').toStdString(), "");
}
