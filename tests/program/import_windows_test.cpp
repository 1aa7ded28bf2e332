#include "archive/model/archivefile.h"
#include "declarations/window/declarationwindow.h"
#include "import/findcity.h"
#include "support/importdialog.h"
#include "support/people.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"
#include "tools/calculator.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTest>

using namespace zp;

// Every window that asks for a person has writes, under a code of its own,
// and every box they write exists in that window.
TEST_F(ZpTest, EveryCallersImportWritesFitItsWindow)
{
    struct Caller {
        QString window;
        QString code;
        ImportWrites writes;
    };
    QList<Caller> callers;
    for (const QString &text : DeclarationRegistry::listTexts()) {
        const QString name = DeclarationRegistry::windowFor(text);
        auto *w = qobject_cast<DeclarationWindow *>(WindowRegistry::instance(name));
        ASSERT_TRUE(w) << name.toStdString();
        callers.append({name, w->type().callerCode, w->type().importWrites});
    }
    ASSERT_TRUE(WindowRegistry::has(windowname::taxCodeCalculator()));
    callers.append({windowname::taxCodeCalculator(), QStringLiteral("KeepCalcCF"), TaxCodeCalculator::importWrites()});
    ASSERT_EQ(callers.size(), 44);
    QSet<QString> codes;
    for (const Caller &c : callers) {
        codes.insert(c.code);
        EXPECT_FALSE(c.writes.isEmpty()) << c.window.toStdString();
        QWidget *w = WindowRegistry::instance(c.window);
        for (const ImportWrite &write : c.writes)
            EXPECT_TRUE(w->findChild<QWidget *>(write.control))
                << c.window.toStdString() << " lacks " << write.control.toStdString();
    }
    EXPECT_EQ(codes.size(), 44);
}

TEST_F(ZpTest, ImportFillsTheBirthDeclarationFromTheArchive)
{
    const ArchiveRecord r = record({{ArchiveField::Surname, QStringLiteral("Bianchi")},
                                    {ArchiveField::GivenName, QStringLiteral("Carla")},
                                    {ArchiveField::Town, QStringLiteral("Pavia")},
                                    {ArchiveField::Province, QStringLiteral("PV")}});
    ASSERT_TRUE(storeInArchive({r}));
    auto *decl = qobject_cast<DeclarationWindow *>(WindowRegistry::show(QStringLiteral("frmNascita")));
    ASSERT_TRUE(decl);
    decl->setText(QStringLiteral("txtQua"), QStringLiteral("Milano"));
    QTest::mouseClick(decl->control(QStringLiteral("picDati")), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(chooseInImport(QStringLiteral("KeepNascita"), QStringLiteral("bia")));
    EXPECT_EQ(decl->text(QStringLiteral("txtCognome")), QStringLiteral("Bianchi"));
    EXPECT_EQ(decl->text(QStringLiteral("txtProv")), QStringLiteral("PV"));
    EXPECT_EQ(decl->text(QStringLiteral("txtQua")), QStringLiteral("Pavia"));
}

// For every declaration type: the person chosen in the dialog lands in the
// boxes its import writes name, each box holding the last text written to it.
TEST_F(ZpTest, ImportFillsEveryDeclarationTypeByItsWrites)
{
    // Every field distinct and as wide as a short box allows, multi-line
    // fields with a line break.
    ArchiveRecord r = person(QStringLiteral("Zanardi"));
    for (int i = 1; i < kArchiveFieldCount; ++i) {
        const ArchiveFieldInfo &info = fieldInfo(ArchiveField(i));
        const QString value = info.multiLine ? QStringLiteral("r%1\r\nseconda").arg(i) : QStringLiteral("v%1").arg(i);
        r.setField(info.field, value.left(info.width));
    }
    ASSERT_TRUE(storeInArchive({person(QStringLiteral("Abate"), QStringLiteral("Ugo")), r}));
    for (const QString &text : DeclarationRegistry::listTexts()) {
        const QString name = DeclarationRegistry::windowFor(text);
        SCOPED_TRACE(name.toStdString());
        auto *decl = qobject_cast<DeclarationWindow *>(WindowRegistry::show(name));
        ASSERT_TRUE(decl);
        QHash<QString, QString> expected;
        for (const auto &[control, value] : importTexts(decl->type().importWrites, r))
            expected.insert(control, value);

        QTest::mouseClick(decl->control(QStringLiteral("picDati")), Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(chooseInImport(decl->type().callerCode, QStringLiteral("zan")));
        // A multi-line box keeps its lines; the window reads them back with
        // plain line feeds.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(decl->text(it.key()), QString(it.value()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
                << it.key().toStdString();
        decl->close();
        settle();
    }
}
