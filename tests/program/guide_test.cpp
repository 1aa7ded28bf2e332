// The user guide holds the topic of every module the program registers.
#include "help/lawtopics.h"
#include "help/shelltopics.h"
#include "law/statute.h"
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

// The overview and the law reader's topic say what the build holds of the
// law: its wording where the build was given the statute file, the list of
// the articles and their titles where it was not. The guide is printed from
// the same topics.
TEST_F(ZpTest, HelpSaysWhatTheBuildHoldsOfTheLaw)
{
    EXPECT_EQ(statuteBuiltIn(), statuteHoldsWording());
    EXPECT_EQ(lawHelpTopic().paragraphs, lawHelpTopicFor(statuteHoldsWording()).paragraphs);
    EXPECT_EQ(mainWindowHelpTopic().paragraphs, mainWindowHelpTopicFor(statuteHoldsWording()).paragraphs);
    for (const bool withWording : {true, false}) {
        SCOPED_TRACE(withWording);
        const QString overview = mainWindowHelpTopicFor(withWording).paragraphs.join('\n');
        const QString law = lawHelpTopicFor(withWording).paragraphs.join('\n');
        const bool promised =
            overview.contains(u"(a) il testo completo della normativa sull'autocertificazione con consultazione "
                              "facilitata, (b)"_qs);
        EXPECT_EQ(promised, withWording);
        EXPECT_EQ(law.contains(u"Per leggere il testo di un articolo è sufficiente selezionarlo"_qs), withWording);
        EXPECT_EQ(law.contains(u"copiarne il testo negli Appunti"_qs), withWording);
        EXPECT_EQ(overview.contains(u"il testo degli articoli non è incluso in questa versione"_qs), !withWording);
        EXPECT_EQ(law.contains(u"non contiene il testo degli articoli"_qs), !withWording);
        EXPECT_TRUE(law.contains(u"78 articoli"_qs));
    }
}
