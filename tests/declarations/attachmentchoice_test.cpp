// "Trova" of a declaration window takes only a path that the settings file
// can keep whole: a longer one, or one with characters Windows-1252 has no
// byte for, or a line break, is refused with a message and the previous attachment stays.
#include "declfixture.h"
#include "platform/profilefile.h"

namespace zp {
namespace {

class AttachmentChoiceTest : public DeclarationTest
{ };

TEST_F(AttachmentChoiceTest, APathTheSettingsCannotKeepIsRefused)
{
    DeclarationWindow *w = open(QStringLiteral("frmNascita"));
    ASSERT_TRUE(w);
    auto *attachment = edit(w, QStringLiteral("txtAllegato"));
    const QString longest = QStringLiteral("/") + QString(254, QLatin1Char('d'));
    struct Case {
        QString path;
        const char *says;
    };
    const Case cases[] = {
        {QStringLiteral("/home/Città/perché.odt"), nullptr}, // accents have their byte
        {longest, nullptr},                                  // 255: read back whole
        {longest + QLatin1Char('x'), "è lungo 256 caratteri, ma ne sono ammessi al massimo 255"},
        {QStringLiteral("/home/Łódź/ĳ.pdf"), "memorizzati: Ł (U+0141) ź (U+017A) ĳ (U+0133)\r\n"},
        {u"/home/a😀/b.pdf"_qs, "memorizzati: 😀 (U+1F600)\r\n"}, // one character, not two halves
        {QStringLiteral("/home/due\nrighe.pdf"), "contiene un a capo o un altro carattere di controllo"},
        {QStringLiteral("/home/tab\t.pdf"), "contiene un a capo o un altro carattere di controllo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QString before = QStringLiteral("/prima.pdf");
        attachment->setText(before);
        fake.messages.clear();
        fake.openFileAnswers = {c.path};
        QTest::mouseClick(w->control(QStringLiteral("cmdTrova")), Qt::LeftButton);
        if (!c.says) {
            EXPECT_TRUE(fake.messages.isEmpty());
            EXPECT_EQ(attachment->text(), c.path);
            continue;
        }
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - File allegato non valido"));
        EXPECT_TRUE(fake.lastText().contains(QString::fromUtf8(c.says))) << fake.lastText().toStdString();
        EXPECT_EQ(fake.messages.last().icon, MsgIcon::Information);
        EXPECT_EQ(attachment->text(), before);
    }
    // What was taken comes back whole at the next opening.
    attachment->setText(longest);
    w->close();
    settle();
    w = open(QStringLiteral("frmNascita"));
    EXPECT_EQ(edit(w, QStringLiteral("txtAllegato"))->text(), longest);
}

} // namespace
} // namespace zp
