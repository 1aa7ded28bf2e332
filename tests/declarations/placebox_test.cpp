// The place of writing, kept in the settings file: a paste is held to one
// line, and one the file cannot hold is refused with a message, never saved
// with "?" in place of what was pasted.
#include "declfixture.h"

#include <QClipboard>

namespace zp {
namespace {

using PlaceBoxTest = DeclarationTest;

TEST_F(PlaceBoxTest, PastedPlaceIsKeptOnOneLineOrRefused)
{
    writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Lodi"));
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    ASSERT_TRUE(w);
    QLineEdit *place = edit(w, QStringLiteral("txtQua"));
    ASSERT_TRUE(place);
    place->setFocus();
    place->selectAll();
    QApplication::clipboard()->setText(u"Roma 😀"_qs);
    QTest::keyClick(place, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(place->text(), QStringLiteral("Lodi"));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Testo non valido"));
    EXPECT_TRUE(fake.lastText().contains(u": 😀 (U+1F600)\r\n"_qs)) << fake.lastText().toStdString();

    place->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("Roma\r\n"));
    QTest::keyClick(place, Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(place->text(), QStringLiteral("Roma"));
    closeWindow(w);
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
              QStringLiteral("Roma"));
    EXPECT_EQ(fake.messages.size(), 1);
}

} // namespace
} // namespace zp
