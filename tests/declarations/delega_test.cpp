// The pension-collection delegation: two sheet pages switched by text links,
// an Enter ring on each page, the delegate's own sex options, and its page.
#include "archive/model/archivefile.h"
#include "declfixture.h"
#include "import/findcity.h"
#include "support/importdialog.h"
#include "support/people.h"
#include "toolkit/captions.h"
#include "toolkit/windownames.h"

#include <QCheckBox>

namespace zp {
namespace {

const QString kWindow = QStringLiteral("frmDelega");
// The names of the two page widgets. The same strings serve currentPage(), showPage() and
// control().
const QString kFirst = QStringLiteral("Picture1");
const QString kSecond = QStringLiteral("picSeconda");

// Page one's boxes in the order in which Enter and Tab visit them. The pension boxes at the end
// bear names like those of the delegate's boxes on page two.
const QStringList kRingOne = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",     "txtProv",
                              "txtCAP",     "txtVia",  "txtNum",       "txtCodFisc",  "txtNomeMed01", "txtPrezzo01"};
// This order does not follow the numbers in the names: txtPrezzo04 comes before txtPrezzo03 and
// txtNomeMed06 before txtNomeMed05. Sorting the list would break the Enter and tab order checks.
const QStringList kRingTwo = {"txtNomeMed02", "txtPrezzo02",  "txtNomeMed03", "txtPrezzo04",
                              "txtPrezzo03",  "txtNomeMed04", "txtNomeMed06", "txtPrezzo05",
                              "txtNomeMed05", "txtPrezzo06",  "txtQua",       "txtOggi"};

// The label keeps two blanks after "medesima,", where the printed page has one. The text ends in a
// blank so that the delegate's title can be appended directly.
const QString kDelegation =
    QStringLiteral("di delegare a riscuotere in suo nome e vece quanto dovuto in relazione alla medesima,  esonerando "
                   "l'INPS e l'ufficio pagatore da ogni responsabilità al riguardo, ");

class DelegaTest : public DeclarationTest
{
protected:
    // Exactly one page shows.
    static void expectPage(DeclarationWindow *w, const QString &page)
    {
        // The reported name and the visibility of both widgets are checked together, so a page
        // that is named but not shown, or two pages shown at once, fails.
        EXPECT_EQ(w->currentPage(), page);
        EXPECT_EQ(w->control(kFirst)->isVisible(), page == kFirst);
        EXPECT_EQ(w->control(kSecond)->isVisible(), page == kSecond);
    }
};

TEST_F(DelegaTest, TheTextLinksSwitchPagesAndTheToolbarStaysInView)
{
    DeclarationWindow *w = open(kWindow);
    expectPage(w, kFirst);
    EXPECT_EQ(w->text(QStringLiteral("lblAvanti")), QStringLiteral("Avanti  >>"));
    EXPECT_EQ(w->text(QStringLiteral("lblIndietro")), QStringLiteral("<<  Indietro"));
    EXPECT_EQ(textColour(w->control(QStringLiteral("lblAvanti"))), QColor(255, 0, 0));
    EXPECT_EQ(textColour(w->control(QStringLiteral("lblIndietro"))), QColor(255, 0, 0));

    click(w, "lblAvanti");
    expectPage(w, kSecond);
    // Switching pages also moves the focus to the first box of the page that appears; the way back
    // does the same with txtCognome.
    EXPECT_EQ(focusName(w), QStringLiteral("txtNomeMed02"));
    // These controls lie outside the two pages and must stay visible while page two is up.
    for (const char *desk : {"picControlli", "chkBollo", "txtAllegato", "cmdTrova", "cmdAvvia", "imgLogo"})
        EXPECT_TRUE(w->control(QString::fromLatin1(desk))->isVisible()) << desk;

    click(w, "lblIndietro");
    expectPage(w, kFirst);
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
}

TEST_F(DelegaTest, EnterRunsRoundEachPageAndNeverChangesThePage)
{
    DeclarationWindow *w = open(kWindow);
    for (const auto &[ring, page] : {std::pair{kRingOne, kFirst}, std::pair{kRingTwo, kSecond}}) {
        // The page is shown before the focus is set, since a box on a hidden page cannot take the
        // keyboard.
        w->showPage(page);
        w->control(ring.first())->setFocus();
        for (int i = 1; i <= ring.size(); ++i) {
            // The key goes to whatever holds the focus, so each step starts where the last one
            // really ended.
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            // The remainder closes the ring: after the twelfth box, 12 % 12 is 0 and the first box
            // is expected.
            EXPECT_EQ(focusName(w), ring[i % ring.size()]) << "after " << ring[i - 1].toStdString();
            expectPage(w, page);
        }
    }
    // The tab order is the same sequence, page 1 first.
    EXPECT_EQ(w->fieldNames(), kRingOne + kRingTwo);
}

TEST_F(DelegaTest, VuotaEmptiesAllTwentyFourBoxesAndShowsThePersonsPage)
{
    DeclarationWindow *w = open(kWindow);
    fillAll(w);
    // Not one of the 24 boxes; it is set here to show below that emptying the sheet leaves the
    // attachment alone.
    w->setText(QStringLiteral("txtAllegato"), QStringLiteral("/tmp/a"));
    click(w, "optFemmina");
    // Vuota is pressed while page two shows, so the return to page one below is a real change of
    // page.
    click(w, "lblAvanti");
    click(w, "FM");
    click(w, "lblVuota");
    for (const QString &name : kRingOne + kRingTwo)
        EXPECT_EQ(w->text(name), QString()) << name.toStdString();
    expectPage(w, kFirst);
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/tmp/a"));
    EXPECT_TRUE(w->ticked(QStringLiteral("chkBollo")));
    // The options outlive the emptying, and so does the wording that depends on them, for
    // declarant and delegate alike.
    EXPECT_TRUE(w->ticked(QStringLiteral("optFemmina")));
    EXPECT_TRUE(w->ticked(QStringLiteral("FM")));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(w->text(QStringLiteral("lblNato")), QStringLiteral("nato a"));
}

TEST_F(DelegaTest, AnEmptyBoxOnPageTwoAsksAndCancelShowsPageOne)
{
    DeclarationWindow *w = open(kWindow);
    fillAll(w);
    // Blanks alone count as an empty box.
    w->setText(QStringLiteral("txtPrezzo06"), QStringLiteral("   "));
    click(w, "lblAvanti");
    // The focus starts on page two, away from the box that should get it after Cancel.
    w->control(QStringLiteral("txtPrezzo05"))->setFocus();
    fake.answers = {MsgAnswer::Cancel};
    click(w, "lblStampa");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
    expectPage(w, kFirst);
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    // Cancel must leave the printer untouched; the later count of one document relies on this.
    EXPECT_TRUE(printer.documents.isEmpty());

    // Filled: the confirmation, and printing leaves the page as it is.
    w->setText(QStringLiteral("txtPrezzo06"), QStringLiteral("RSSMRA"));
    click(w, "lblAvanti");
    fake.answers = {MsgAnswer::Ok};
    click(w, "lblStampa");
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
    EXPECT_EQ(printer.documents.size(), 1);
    expectPage(w, kSecond);
}

// One window goes through the three cases, so the case without a choice has to come first: after
// it an option stays chosen.
TEST_F(DelegaTest, TheDelegatesOptionsRewriteOnlyTheDelegationWording)
{
    struct Case {
        const char *option;
        QString sentence, born;
    };
    const QList<Case> cases = {
        {nullptr, kDelegation + QStringLiteral("il/la Sig./ra"), QStringLiteral("nato/a a")},
        {"FM", kDelegation + QStringLiteral("il Sig."), QStringLiteral("nato a")},
        {"FF", kDelegation + QStringLiteral("la Sig.ra"), QStringLiteral("nata a")},
    };
    DeclarationWindow *w = open(kWindow);
    click(w, "lblAvanti");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option ? c.option : "none");
        if (c.option) {
            // Puts the focus somewhere else first, to show that clicking the option is what brings
            // it to txtNomeMed02.
            w->control(QStringLiteral("txtQua"))->setFocus();
            click(w, c.option);
            EXPECT_EQ(focusName(w), QStringLiteral("txtNomeMed02"));
        }
        EXPECT_EQ(w->text(QStringLiteral("lblNomeMed")), c.sentence);
        EXPECT_EQ(w->text(QStringLiteral("lblNato")), c.born);
        // The declarant's labels must keep their neutral wording whatever is chosen for the
        // delegate.
        EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));
        EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nato/a a"));
    }
    // The declarant's pair is the skeleton's, independent of the delegate's.
    EXPECT_FALSE(w->ticked(QStringLiteral("FM")));
    click(w, "lblIndietro");
    click(w, "optFemmina");
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nata a"));
    EXPECT_TRUE(w->ticked(QStringLiteral("FF")));
    // The last case, FF, is still in force: choosing the declarant's sex changed the declarant's
    // labels and left the delegate's sentence as it was.
    EXPECT_EQ(w->text(QStringLiteral("lblNomeMed")), cases[2].sentence);
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    expectPage(w, kFirst);
}

TEST_F(DelegaTest, TheDelegatesProvinceTakesCapitalsWithoutALimit)
{
    DeclarationWindow *w = open(kWindow);
    click(w, "lblAvanti");
    // Five typed characters all stay and become capitals, while the declarant's province below
    // cuts "rmx" to "RM".
    QTest::keyClicks(edit(w, QStringLiteral("txtPrezzo05")), QStringLiteral("roma1"));
    EXPECT_EQ(w->text(QStringLiteral("txtPrezzo05")), QStringLiteral("ROMA1"));
    click(w, "lblIndietro");
    QTest::keyClicks(edit(w, QStringLiteral("txtProv")), QStringLiteral("rmx"));
    EXPECT_EQ(w->text(QStringLiteral("txtProv")), QStringLiteral("RM"));
}

TEST_F(DelegaTest, ImportWhilePageTwoShowsFillsThePensionerAndKeepsThePage)
{
    const ArchiveRecord r = record({{ArchiveField::Surname, QStringLiteral("Verdi")},
                                    {ArchiveField::Town, QStringLiteral("Pavia")},
                                    {ArchiveField::PensionOffice, QStringLiteral("Pavia Centro")},
                                    {ArchiveField::PensionCategory, QStringLiteral("VO")},
                                    {ArchiveField::PensionCertificateNumber, QStringLiteral("12345")}});
    ASSERT_TRUE(storeInArchive({r}));
    DeclarationWindow *w = open(kWindow);
    click(w, "lblAvanti");
    // A value of the delegate typed before the import; it must still be there afterwards, since
    // the record belongs to the pensioner.
    w->setText(QStringLiteral("txtNomeMed02"), QStringLiteral("Neri"));
    click(w, "picDati");
    // A fatal assertion in the helper returns from the helper alone; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(chooseInImport(QStringLiteral("KeepDelega"), QStringLiteral("ver")));
    EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QStringLiteral("Verdi"));
    // The record's town also becomes the place of writing, although that box is on page two.
    EXPECT_EQ(w->text(QStringLiteral("txtQua")), QStringLiteral("Pavia"));
    EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QStringLiteral("Pavia Centro"));
    EXPECT_EQ(w->text(QStringLiteral("txtNomeMed01")), QStringLiteral("VO"));
    EXPECT_EQ(w->text(QStringLiteral("txtPrezzo01")), QStringLiteral("12345"));
    EXPECT_EQ(w->text(QStringLiteral("txtNomeMed02")), QStringLiteral("Neri"));
    expectPage(w, kSecond);
}

TEST_F(DelegaTest, AMoveOverPageTwoOrTheLogoClosesThePressedCloseIcon)
{
    for (const char *surface : {"picSeconda", "imgLogo"}) {
        SCOPED_TRACE(surface);
        DeclarationWindow *w = open(kWindow);
        click(w, "lblAvanti");
        // Pointing at them resets the toolbar captions first.
        QTest::mouseMove(w->control(QStringLiteral("lblStampa")), QPoint(5, 5));
        QTest::mouseMove(w->control(QString::fromLatin1(surface)), QPoint(3, 3));
        // The first move happens with no button pressed: the caption is black and the window stays
        // open.
        EXPECT_EQ(textColour(w->control(QStringLiteral("lblStampa"))), QColor(0, 0, 0));
        EXPECT_TRUE(WindowRegistry::existing(kWindow));

        // Pressed and not released: the next move over the surface is what closes the window.
        QTest::mousePress(w->control(QStringLiteral("picClose01")), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(w->control(QString::fromLatin1(surface)), QPoint(4, 4));
        ASSERT_TRUE(closed(kWindow));
        // Closes the main window and lets the events settle, so that the second surface starts
        // from a fresh window.
        WindowRegistry::close(windowname::main());
        settle();
    }
}

} // namespace
} // namespace zp
