// The user guide holds the topic of every module the program registers.
#include "platform/printer.h"
#include "platform/widgets/qtprintsink.h"
#include "support/pdftext.h"
#include "support/testenv.h"
#include "toolkit/helpprint.h"
#include "toolkit/helptopics.h"

using namespace zp;

namespace {

const QString kRule(59, QLatin1Char('_'));

} // namespace

TEST_F(ZpTest, GuideListsTheTopicOfEveryModule)
{
    QStringList titles;
    for (const HelpTopic &t : registeredHelpTopics())
        titles << t.title;
    for (const char *title :
         {"Uno sguardo a Zelvano Pro © Quirvanda", "Gestione password di accesso",
          "Redazione di una dichiarazione sostitutiva di certificazione", "Gestione dell'Archivio Dati",
          "Copia di sicurezza dei dati", "Calcolo e controllo del codice fiscale",
          "Controllo del numero di partita IVA", "Controllo del numero di carta di credito", "Euroconvertitore",
          "Calcolo dell'età anagrafica"})
        EXPECT_TRUE(titles.contains(QString::fromUtf8(title))) << title;
}

// The program runs on Linux: no topic speaks of Windows, its registry or a
// floppy, and the files are named as they are, letter case included.
TEST_F(ZpTest, GuideSpeaksOfThisSystem)
{
    QString all;
    for (const HelpTopic &t : registeredHelpTopics())
        all += t.paragraphs.join(QLatin1Char('\n'));
    for (const char *word :
         {"Windows", "Registro di", "dischetto", "drive", "modem", "ARCHIVIO", "ZELVANO", ".BKP", ".BCK"})
        EXPECT_FALSE(all.contains(QLatin1String(word))) << word;
    for (const char *name : {"Archivio.zlv", "ZelvanoPro.ini", ".bkp", ".bck"})
        EXPECT_TRUE(all.contains(QLatin1String(name))) << name;
}

TEST_F(ZpTest, GuideAsPdfReadsBack)
{
    const QString pdf = programFile(QStringLiteral("Guida.pdf"));
    {
        Printer p(openPdfPrinter(pdf));
        composeHelpGuide(p, registeredHelpTopics());
    }
    const QString out = pdfText(pdf);
    ASSERT_FALSE(out.isEmpty()) << "pdftotext could not read the guide";
    EXPECT_TRUE(out.contains(QStringLiteral("Uno sguardo a Zelvano Pro © Quirvanda")));
    EXPECT_TRUE(out.contains(QStringLiteral("\"sigillomaestro\"")));
    EXPECT_TRUE(out.contains(kRule));
}
