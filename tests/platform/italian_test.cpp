#include "platform/italian.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zp;

// The test runner starts like the program, through useItalian().
TEST(Italian, StandardButtonsAndNumbersReadItalian)
{
    EXPECT_TRUE(useItalian(*qApp)) << "Qt's Italian translation is not installed";
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sì"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&No"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annulla"));
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

// The file dialogs' type column: Qt's own translation has no word for a
// folder; the program's fills the gap.
TEST(Italian, FolderTypeReadsItalian)
{
    useItalian(*qApp);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Documenti"));
    QFileSystemModel model;
    model.setRootPath(dir.path());
    const QModelIndex folder = model.index(dir.filePath("Documenti"));
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(model.type(folder), QStringLiteral("Cartella"));
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QStringLiteral("/"))), QStringLiteral("Unità"));
    // Everything else still comes from Qt's translation.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Cerca in:"));
}
