/*
 * Drives the tax code, VAT number and payment card windows as a user would, by typing, pasting,
 * Enter and clicks, and compares the messages they show with fixed texts. A test first calls
 * open(), which finds the window by name and leaves it and its input box in the fixture's fields;
 * the later steps work on those. What the program did is then read back from the box, from the
 * messages recorded in fake, where the last one counts, and from fake's clipboard.
 */
#include "toolkit/windownames.h"
#include "toolstest.h"

#include <QPushButton>

using namespace zp;

namespace {

// Holds the window under test and its input box. Both pointers are null until open() has run, and
// a second open() in the same test redirects them.
class CheckWindowTest : public ZpTest
{
protected:
    // A null archiveValue means nothing is written into the box; an empty but non-null string
    // would still be written. The value goes in before show(), so the window has to cope with text
    // that was there before it appeared and that no key press brought in.
    QWidget *open(const QString &name, const QString &box, const QString &archiveValue = QString())
    {
        window = WindowRegistry::instance(name);
        if (!archiveValue.isNull())
            setControlText(window, box, archiveValue); // as the archive window writes it
        window->show();
        settle();
        edit = child<QLineEdit>(window, box);
        return window;
    }
    QWidget *window = nullptr;
    QLineEdit *edit = nullptr;
};

} // namespace

TEST_F(CheckWindowTest, TaxCodeVerdicts)
{
    open(windowname::taxCodeCheck(), "txtCarta");
    auto *button = child<QPushButton>(window, "cmdCheckCard");
    EXPECT_FALSE(button->isEnabled());
    pressEnter(edit); // Enter checks even with the button disabled
    EXPECT_EQ(fake.lastText(), "Il codice fiscale deve essere costituito da 16 caratteri.");
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Exclamation);

    // Typed letters come out in capitals, unlike a value written in by the archive window, which
    // keeps its case.
    typeText(edit, "rssmra80a01h501u");
    EXPECT_EQ(edit->text(), "RSSMRA80A01H501U");
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "Codice fiscale CORRETTO.");
    EXPECT_EQ(fake.lastTitle(), "Risultato controllo codice fiscale");
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Information);

    // A wrong check character, and right ones after characters that no
    // code holds in their places (the letter O in the day, a digit among the
    // name letters, F for the month).
    for (const char *wrong : {"RSSMRA80A01H501V", "BLIPTR93MO4A674Q", "RSSMR180A01H501V", "RSSMRA80F01H501G"}) {
        edit->setText(wrong);
        pressEnter(edit);
        EXPECT_EQ(fake.lastText(), "Codice fiscale SBAGLIATO !") << wrong;
        EXPECT_EQ(fake.messages.last().icon, MsgIcon::Critical) << wrong;
    }
}

TEST_F(CheckWindowTest, TaxCodeFromTheArchiveKeepsItsCaseAndForbiddenCharactersAreMasked)
{
    open(windowname::taxCodeCheck(), "txtCarta", "rssmra80a01h501u");
    EXPECT_EQ(edit->text(), "rssmra80a01h501u");
    // The button has to be enabled by text that arrived without a key press, before the window was
    // shown.
    EXPECT_TRUE(child<QPushButton>(window, "cmdCheckCard")->isEnabled());
    QTest::mouseClick(child(window, "imgLogo"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "Codice fiscale CORRETTO.");

    edit->clear();
    // The blank, the hyphen and the è become one asterisk apiece, giving five characters.
    // maskForbiddenCharacters() lets a capital È through, so the last asterisk depends on masking
    // before the text is upper-cased. The cursor must end at 5, after the replaced text, or the
    // next key would land in the wrong place.
    typeText(edit, QStringLiteral("AB -è"));
    EXPECT_EQ(edit->text(), "AB***");
    EXPECT_EQ(edit->cursorPosition(), 5);
}

TEST_F(CheckWindowTest, CopyWithAndWithoutANumber)
{
    open(windowname::taxCodeCheck(), "txtCarta");
    // A known text in the clipboard shows that the refused copy leaves it alone instead of
    // emptying it.
    fake.clipboard = "before";
    QTest::mouseClick(child(window, "imgCopia"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "Impossibile copiare negli Appunti. Nessun numero di codice fiscale corrente.");
    EXPECT_EQ(fake.lastTitle(), "Attenzione: Operazione non applicabile");
    EXPECT_EQ(fake.clipboard, "before");
    typeText(edit, "RSSMRA80A01H501V"); // a wrong code is copied all the same
    QTest::mouseClick(child(window, "imgCopia"), Qt::LeftButton);
    EXPECT_EQ(fake.clipboard, "RSSMRA80A01H501V");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro");
    QTest::mouseClick(child(window, "imgNuovo"), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "");
}

TEST_F(CheckWindowTest, VatNumberVerdicts)
{
    open(windowname::vatCheck(), "txtIva");
    pressEnter(edit);
    EXPECT_EQ(fake.lastText(), QString::fromUtf8("Non è stato specificato alcun valore."));
    typeText(edit, "a- ");
    EXPECT_EQ(edit->text(), "");
    // One message from Enter on the empty box plus one for each of the three refused keys.
    EXPECT_EQ(fake.messages.size(), 4);
    EXPECT_EQ(fake.lastText(), "Digitare solo caratteri numerici.");
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Exclamation);

    typeText(edit, "0123456001");
    pressEnter(edit);
    EXPECT_EQ(fake.lastText(), "Il numero di partita IVA deve essere costituito da 11 cifre.");

    struct Case {
        const char *number;
        const char *text;
        MsgIcon icon;
    };
    // The two wrong verdicts differ only by the blank before the exclamation mark. 01234560018
    // fails on its check digit, which should be 7. 12345671031 has the right one: the odd places
    // add 16, the doubled even places 23, and 39 needs 1 to reach 40; but its digits 8 to 10 give
    // office 103, which has no name.
    const Case cases[] = {
        {"01234560017", "Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di Torino.",
         MsgIcon::Information},
        {"01234560018", "ATTENZIONE: Numero di partita IVA SBAGLIATO!", MsgIcon::Exclamation},
        {"00000001206", "Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di Bologna 2.",
         MsgIcon::Information},
        {"12345671031", "ATTENZIONE: Numero di partita IVA SBAGLIATO !", MsgIcon::Exclamation},
        {"12345678887",
         "Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di competenza per i soggetti non "
         "residenti.",
         MsgIcon::Information},
        {"12345679992",
         "Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di competenza per i soggetti non "
         "residenti.",
         MsgIcon::Information},
    };
    for (const Case &c : cases) {
        // typeText() adds to what the box holds, so the previous number must go first.
        edit->clear();
        typeText(edit, c.number);
        QTest::mouseClick(child(window, "cmdCalcolaIva"), Qt::LeftButton);
        EXPECT_EQ(fake.lastText(), QString::fromUtf8(c.text)) << c.number;
        EXPECT_EQ(fake.lastTitle(), "Risultato controllo partita IVA");
        EXPECT_EQ(fake.messages.last().icon, c.icon);
    }
}

TEST_F(CheckWindowTest, VatNumberPastedWithLettersIsRefused)
{
    open(windowname::vatCheck(), "txtIva");
    typeText(edit, "0123");
    // The paste is refused whole: its valid digits are not picked out and added to 0123.
    pasteInto(edit, "01234A60017");
    EXPECT_EQ(edit->text(), "0123");
    EXPECT_EQ(fake.lastText(), "Digitare solo caratteri numerici.");
    // Written in by the archive window, blanks and all, it is read by position.
    edit->setText("01234 60017");
    // With its blank the text still has 11 characters, so it passes the length test and reaches
    // the check digit. The blank counts 0 where the 5 of 01234560017 added 1, so the sum is 22
    // instead of 23 and calls for 8, not the 7 at the end.
    pressEnter(edit);
    EXPECT_EQ(fake.lastText(), "ATTENZIONE: Numero di partita IVA SBAGLIATO!");
}

TEST_F(CheckWindowTest, AValueWrittenInWithBlanksCanStillBeEditedByTyping)
{
    // Only the pasted part is held to the typing rule: the blank the archive
    // wrote in stays, and typed digits and Backspace work around it.
    for (const auto &[name, box] :
         {std::pair{windowname::vatCheck(), "txtIva"}, std::pair{windowname::cardCheck(), "txtCarta"}}) {
        open(name, box, "0123 45");
        edit->setFocus();
        // Puts the cursor after the 5 with nothing selected, so that Backspace removes just that
        // digit.
        edit->end(false);
        const int before = int(fake.messages.size());
        // The text left behind still contains the blank, so a rule applied to the whole box would
        // refuse this key and the 9 after it.
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "0123 4") << name.toStdString();
        typeText(edit, "9");
        EXPECT_EQ(edit->text(), "0123 49") << name.toStdString();
        EXPECT_EQ(fake.messages.size(), before) << name.toStdString();
        pasteInto(edit, "12 3");
        EXPECT_EQ(edit->text(), "0123 49") << name.toStdString();
        // One message for the whole paste, not one per character.
        EXPECT_EQ(fake.messages.size(), before + 1) << name.toStdString();
        // Must come before the next pass, where open() points window at the other window.
        window->close();
        settle();
    }
}

TEST_F(CheckWindowTest, CardVerdicts)
{
    open(windowname::cardCheck(), "txtCarta");
    pressEnter(edit);
    EXPECT_EQ(fake.lastText(),
              "ATTENZIONE: Inserire un numero di carta di credito prima di premere il pulsante di convalida.");
    EXPECT_EQ(fake.lastTitle(), "Convalida non eseguibile");
    typeText(edit, " -");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(fake.lastText(),
              "Inserire il numero della carta di credito digitando solo caratteri numerici senza spazi o trattini.");
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Information);

    struct Case {
        const char *number;
        const char *text;
    };
    // 4000000000000003 fails the Luhn test, its sum being 11. 4000000000006 passes it with 4 + 6 =
    // 10, but 13 digits starting with 4 match no known type, so it gets a warning of its own and
    // not the valid verdict.
    const Case cases[] = {
        {"4000000000000002", "NUMERO VALIDO.\r\n\r\nLa carta di credito è del tipo Visa."},
        {"4000000000000003", "ATTENZIONE: Numero di carta di credito NON valido."},
        {"4000000000006", "ATTENZIONE: Tipo di carta di credito sconosciuto."},
        {"2223000048400011", "NUMERO VALIDO.\r\n\r\nLa carta di credito è del tipo Master Card."},
        {"5610000000000001", "NUMERO VALIDO.\r\n\r\nLa carta di credito è del tipo Australian BankCard."},
    };
    for (const Case &c : cases) {
        edit->clear();
        typeText(edit, c.number);
        pressEnter(edit);
        EXPECT_EQ(fake.lastText(), QString::fromUtf8(c.text)) << c.number;
    }
    // The box still holds the last number of the table, since checking does not empty it.
    QTest::mouseClick(child(window, "imgCopia"), Qt::LeftButton);
    EXPECT_EQ(fake.clipboard, "5610000000000001");
}
