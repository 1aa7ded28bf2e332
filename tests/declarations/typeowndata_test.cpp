// What a declaration type may have of its own as data: no stamp-duty box,
// settings keys bound to boxes, a box inside an option frame, a focus of
// its own per option and after Vuota, a confirmation of several paragraphs.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "platform/profilefile.h"
#include "toolkit/twips.h"

namespace zp {
namespace {

const QString kOwn = QStringLiteral("Prova");

// The birth declaration with a frame of reasons, two keys of its own and
// the focus sent to the street after Vuota.
DeclarationType ownDataType()
{
    DeclarationType t = birthDeclaration();
    t.stampDutyBox = false;
    t.ownSettings = {{kOwn, QStringLiteral("Primo"), QStringLiteral("txtVia")},
                     {kOwn, QStringLiteral("Secondo"), QStringLiteral("txtNum")}};
    t.ownSettingsWriteOrder = {QStringLiteral("Secondo"), QStringLiteral("Primo")};
    t.focusAfterClear = QStringLiteral("txtVia");
    t.wording.confirm += {QStringLiteral("Seconda parte."), QStringLiteral("Terza parte.")};

    OptionGroupSpec &g = t.optionGroups.emplace_back();
    g.container = QStringLiteral("fraProva");
    g.title = QStringLiteral("Motivo");
    g.place = QRect(240, 4500, 4500, 900);
    g.options = {{QStringLiteral("optA"), QStringLiteral("a"), QPoint(120, 240), {}},
                 {QStringLiteral("optB"), QStringLiteral("b"), QPoint(120, 540), {}},
                 {QStringLiteral("optC"), QStringLiteral("c"), QPoint(1200, 540), {}}};
    g.options[0].focusAfter = QStringLiteral("txtMotivo");
    g.options[1].focusAfter = QString(); // the focus stays on the option
    FieldSpec &reason = t.field(QStringLiteral("txtMotivo"), 2400, 480, 1800, 285);
    reason.container = g.container;
    t.clearOrder << reason.name;
    t.enterNext.append({reason.name, QStringLiteral("txtQua")});
    return t;
}

class TypeOwnDataTest : public DeclarationTest
{
protected:
    void SetUp() override
    {
        DeclarationTest::SetUp();
        WindowRegistry::add(QStringLiteral("frmProva"), [] { return new DeclarationWindow(ownDataType()); });
    }
    DeclarationWindow *openOwn() { return open(QStringLiteral("frmProva")); }
};

TEST_F(TypeOwnDataTest, WithoutTheStampDutyBoxNoPagePrintsTheExemption)
{
    DeclarationWindow *w = openOwn();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->control(QStringLiteral("chkBollo")));
    EXPECT_FALSE(w->ticked(QStringLiteral("chkBollo")));
    ASSERT_TRUE(w->printBlank());
    EXPECT_FALSE(printer.last().lines().join('\n').contains(QStringLiteral("Esente da imposta di bollo")));
}

TEST_F(TypeOwnDataTest, OwnKeysAreReadAtOpeningAndWrittenAtClosingInTheirOrderEvenEmpty)
{
    DeclarationWindow *w = openOwn();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->text(QStringLiteral("txtVia")), QString());
    w->setText(QStringLiteral("txtVia"), QStringLiteral("  Ufficio anagrafe "));
    w->setText(QStringLiteral("txtNum"), QStringLiteral("Rossi Anna"));
    w->setText(QStringLiteral("txtQua"), QStringLiteral("Lodi"));
    closeWindow(w);

    // Keys created by the first closing stand in the order they were written:
    // the attachment, the own keys in their writing order, the place last.
    const QString ini = QString::fromLatin1(readProgramFile(QStringLiteral("ZelvanoPro.ini")));
    const QStringList order = {
        "Allegato=",         "[Prova]", "Secondo=Rossi Anna", "Primo=Ufficio anagrafe", "[Autocertificazioni]",
        "Luogo Stesura=Lodi"};
    qsizetype at = -1;
    for (const QString &piece : order) {
        const qsizetype next = ini.indexOf(piece);
        EXPECT_GT(next, at) << piece.toStdString() << "\n" << ini.toStdString();
        at = next;
    }

    // They come back at the next opening; emptied, they are stored empty.
    w = openOwn();
    EXPECT_EQ(w->text(QStringLiteral("txtVia")), QStringLiteral("Ufficio anagrafe"));
    EXPECT_EQ(w->text(QStringLiteral("txtNum")), QStringLiteral("Rossi Anna"));
    w->setText(QStringLiteral("txtNum"), QStringLiteral("   "));
    closeWindow(w);
    EXPECT_EQ(readSetting(kOwn, QStringLiteral("Secondo")), QString());
    EXPECT_TRUE(QString::fromLatin1(readProgramFile(QStringLiteral("ZelvanoPro.ini"))).contains("Secondo=\r\n"));
    EXPECT_EQ(openOwn()->text(QStringLiteral("txtNum")), QString());
}

TEST_F(TypeOwnDataTest, ABoxInsideAnOptionFrameAndAFocusPerOption)
{
    DeclarationWindow *w = openOwn();
    ASSERT_TRUE(w);
    QWidget *reason = w->control(QStringLiteral("txtMotivo"));
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->parentWidget(), w->control(QStringLiteral("fraProva")));
    EXPECT_EQ(reason->pos(), QPoint(tw(2400), tw(480)));
    EXPECT_TRUE(reason->isVisible());

    struct Case {
        const char *option;
        const char *focus;
    };
    for (const Case &c : {Case{"optA", "txtMotivo"}, Case{"optB", "optB"}, Case{"optC", "txtCognome"},
                          Case{"optMaschio", "txtCognome"}}) {
        SCOPED_TRACE(c.option);
        w->control(QStringLiteral("txtNome"))->setFocus();
        click(w, c.option);
        EXPECT_TRUE(w->ticked(QString::fromLatin1(c.option)));
        EXPECT_EQ(focusName(w), QString::fromLatin1(c.focus));
    }
    // The box in the frame takes typing, Enter and Vuota like any other.
    click(w, "optA");
    QTest::keyClicks(reason, "esente");
    EXPECT_EQ(w->text(QStringLiteral("txtMotivo")), QStringLiteral("esente"));
    QTest::keyClick(reason, Qt::Key_Return);
    EXPECT_EQ(focusName(w), QStringLiteral("txtQua"));
    click(w, "picVuota");
    EXPECT_EQ(w->text(QStringLiteral("txtMotivo")), QString());
    EXPECT_TRUE(w->ticked(QStringLiteral("optA")));
}

TEST_F(TypeOwnDataTest, VuotaSendsTheFocusWhereTheTypeSays)
{
    DeclarationWindow *w = openOwn();
    ASSERT_TRUE(w);
    w->control(QStringLiteral("txtQua"))->setFocus();
    click(w, "lblVuota");
    EXPECT_EQ(focusName(w), QStringLiteral("txtVia"));
    // The standard types still go back to the surname.
    DeclarationWindow *birth = open(QStringLiteral("frmNascita"));
    birth->control(QStringLiteral("txtQua"))->setFocus();
    click(birth, "picVuota");
    EXPECT_EQ(focusName(birth), QStringLiteral("txtCognome"));
}

TEST_F(TypeOwnDataTest, TheConfirmationMayHaveSeveralParagraphs)
{
    DeclarationWindow *w = openOwn();
    ASSERT_TRUE(w);
    fillAll(w);
    fake.answers = {MsgAnswer::Cancel};
    click(w, "lblStampa");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Premere OK per dare inizio alla stampa.\r\n\r\nSeconda parte.\r\n\r\nTerza parte."));
    EXPECT_TRUE(printer.documents.isEmpty());
}

} // namespace
} // namespace zp
