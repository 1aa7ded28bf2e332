/*
 * Checks the law reader's 78 articles from their titles to the text put on the clipboard. A
 * hand-kept table gives the titles, paragraph counts and lengths that the built statute is
 * compared with. An article is reached in two steps, from list index to group and then from the
 * entry's text to a number within that group, and the tests follow the same path. The tests of row
 * parsing bring their own small inputs, while the check of the law's wording needs the statute
 * file given to the build and is skipped after its notice checks when that file is empty.
 */
#include "law/statute.h"
#include "support/testenv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace zp;

namespace {

// What one article must look like. The number, titles and paragraph count are separate from the
// statute file, so a change in that file shows up as a difference here.
struct Expected {
    int number;
    const char16_t *listTitle;
    const char16_t *windowTitle; // null: the list title
    // Compared only for articles that have rows in the statute file; for the others the number is
    // not used.
    int paragraphs;
    // Counted in UTF-16 units as QString::size() does, with the four characters of CR LF CR LF
    // between paragraphs included: the 8 paragraphs of article 27 have 7 such gaps, so 28 of its
    // 1936 units are separators. Zero turns the length check off, as for article 57, whose wording
    // is compared by other means.
    int length; // of the shown text; 0 where none is published
};

// The rows must stay in article order without gaps, because the tests find article n at index n -
// 1. A window title is given only where it differs from the list title, as for article 36: "Carta
// di identità" in the list, "Carta d'identità" in the window.
const Expected kExpected[] = {
    {1, u"Definizioni", nullptr, 18, 4186},
    {2, u"Oggetto", nullptr, 1, 630},
    {3, u"Soggetti", nullptr, 4, 1570},
    {4, u"Impedimento alla sottoscrizione e alla dichiarazione", nullptr, 3, 823},
    {5, u"Rappresentanza legale", nullptr, 1, 284},
    {6, u"Riproduzione e conservazione di documenti", nullptr, 4, 1300},
    {7, u"Redazione e stesura di atti pubblici", nullptr, 2, 564},
    {8, u"Documento informatico", nullptr, 4, 1183},
    {9, u"Documenti informatici delle pubbliche amministrazioni", nullptr, 4, 1238},
    {10, u"Forma ed efficacia del documento informatico", nullptr, 4, 957},
    {11, u"Contratti stipulati con strumenti informatici o per via telematica", nullptr, 2, 356},
    {12, u"Pagamenti informatici", nullptr, 1, 209},
    {13, u"Libri e scritture", nullptr, 1, 370},
    {14, u"Trasmissione del documento informatico", nullptr, 3, 622},
    {15, u"Trasmissione dall'estero di atti agli uffici di stato civile", nullptr, 1, 249},
    {16, u"Riservatezza dei dati personali contenuti nei documenti trasmessi", nullptr, 3, 1331},
    {17, u"Segretezza della corrispondenza trasmessa per via telematica", nullptr, 2, 817},
    {18, u"Copie autentiche", nullptr, 3, 1624},
    {19, u"Modalità alternative all'autenticazione di copie", nullptr, 1, 479},
    {20, u"Copie di atti e documenti informatici", nullptr, 5, 1620},
    {21, u"Autenticazione delle sottoscrizioni", nullptr, 2, 1082},
    {22, u"Definizioni per la firma digitale", nullptr, 14, 2802},
    {23, u"Firma digitale", nullptr, 7, 1629},
    {24, u"Firma digitale autenticata", nullptr, 6, 1652},
    {25, u"Firma di documenti informatici delle pubbliche amministrazioni", nullptr, 2, 364},
    {26, u"Deposito della chiave privata", nullptr, 3, 601},
    {27, u"Certificazione delle chiavi", nullptr, 8, 1936},
    {28, u"Obblighi dell'utente e del certificatore", nullptr, 12, 1832},
    {29, u"Chiavi di cifratura della pubblica amministrazione", nullptr, 4, 896},
    {30, u"Modalità per la legalizzazione di firme", nullptr, 1, 314},
    {31, u"Atti non soggetti a legalizzazione", nullptr, 1, 413},
    {32, u"Legalizzazione di firme di capi di scuole parificate o legalmente riconosciute",
     u"Legalizzazione di firme di capi di scuole legalmente riconosciute", 1, 244},
    {33, u"Legalizzazione di firme di atti da e per l'estero", nullptr, 5, 1296},
    {34, u"Legalizzazione di fotografie", nullptr, 2, 440},
    {35, u"Documenti di identità e di riconoscimento", nullptr, 3, 714},
    {36, u"Carta di identità e documenti elettronici", u"Carta d'identità e documenti elettronici", 14, 2542},
    {37, u"Esenzioni fiscali", nullptr, 2, 258},
    {38, u"Modalità di invio e sottoscrizione delle istanze", nullptr, 3, 1131},
    {39, u"Domande per la partecipazione a concorsi pubblici", nullptr, 1, 260},
    {40, u"Certificazioni contestuali", nullptr, 1, 211},
    {41, u"Validità dei certificati", nullptr, 2, 0},
    {42, u"Certificati di abilitazione", nullptr, 1, 0},
    {43, u"Accertamenti d'ufficio", nullptr, 6, 0},
    {44, u"Acquisizione di estratti degli atti dello stato civile", nullptr, 2, 0},
    {45, u"Documentazione mediante esibizione", nullptr, 3, 0},
    {46, u"Dichiarazioni sostitutive di certificazioni", nullptr, 27, 0},
    {47, u"Dichiarazioni sostitutive dell'atto di notorietà", nullptr, 4, 0},
    {48, u"Disposizioni generali in materia di dichiarazioni sostitutive", nullptr, 3, 0},
    {49, u"Limiti di utilizzo delle misure di semplificazione", nullptr, 2, 0},
    {50, u"Attuazione dei sistemi", nullptr, 5, 0},
    {51, u"Sviluppo dei sistemi informativi delle pubbliche amministrazioni", nullptr, 3, 0},
    {52, u"Il sistema di gestione informatica dei documenti", nullptr, 7, 0},
    {53, u"Registrazione di protocollo", nullptr, 11, 0},
    {54, u"Informazioni annullate o modificate", nullptr, 2, 0},
    {55, u"Segnatura di protocollo", nullptr, 8, 0},
    {56, u"Operazioni ed informazioni minime del sistema di gestione informatica dei documenti",
     u"Operazioni minime del sistema di gestione informatica dei documenti", 1, 0},
    {57, u"Numero di protocollo", nullptr, 1, 0},
    {58, u"Funzioni di accesso ai documenti e alle informazioni del sistema", nullptr, 3, 0},
    {59, u"Accesso esterno", nullptr, 4, 0},
    {60, u"Accesso effettuato dalle pubbliche amministrazioni", nullptr, 5, 0},
    {61, u"Servizio per la gestione informatica dei documenti, dei flussi documentali e degli archivi",
     u"Gestione informatica dei documenti, dei flussi documentali e degli archivi", 11, 0},
    {62, u"Procedure di salvataggio e conservazione delle informazioni del sistema", nullptr, 4, 0},
    {63, u"Registro di emergenza", nullptr, 5, 0},
    {64, u"Sistema di gestione dei flussi documentali", nullptr, 4, 0},
    {65, u"Requisiti del sistema per la gestione dei flussi documentali", nullptr, 5, 0},
    {66, u"Specificazione delle informazioni previste dal sistema di gestione dei flussi documentali",
     u"Specificazione delle informazioni previste dal sistema", 1, 0},
    {67, u"Trasferimento dei documenti all'archivio di deposito", nullptr, 3, 0},
    {68, u"Disposizioni per la conservazione degli archivi", nullptr, 3, 0},
    {69, u"Archivi storici", nullptr, 1, 0},
    {70, u"Aggiornamenti del sistema", nullptr, 1, 0},
    {71, u"Modalità dei controlli", nullptr, 4, 0},
    {72, u"Responsabilità dei controlli", nullptr, 2, 0},
    {73, u"Assenza di responsabilità della pubblica amministrazione", nullptr, 1, 0},
    {74, u"Violazione dei doveri d'ufficio", nullptr, 5, 0},
    {75, u"Decadenza dai benefici", nullptr, 1, 0},
    {76, u"Norme penali", nullptr, 4, 0},
    {77, u"Norme abrogate", nullptr, 2, 0},
    {78, u"Norme che rimangono in vigore", nullptr, 9, 0},
};

// A null pointer becomes a null string. The text must end with a zero, as the literals in the
// table do, since no length is passed.
QString str(const char16_t *s)
{
    return s ? QString::fromUtf16(s) : QString();
}

// The statute file the build was given; none when it was given none.
QByteArray statuteFile()
{
    // The macro must expand to a string literal, as QStringLiteral needs one at compile time. A
    // path that cannot be opened gives the same empty bytes as no path, which the wording test
    // takes as "no file".
    QFile f(QStringLiteral(ZP_STATUTE_TSV));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Statute, SeventyEightEntriesInArticleOrderWithLabelTabAndTitle)
{
    // Both sizes are asserted, not just expected, so that the loop below never indexes past either
    // table.
    ASSERT_EQ(statute().size(), 78);
    ASSERT_EQ(std::size(kExpected), size_t(78));
    for (int i = 0; i < 78; ++i) {
        const Expected &e = kExpected[i];
        const StatuteArticle &a = statute()[i];
        SCOPED_TRACE(e.number);
        EXPECT_EQ(a.number, i + 1);
        // The two leading spaces and the TAB are part of the contract: the lookup by group
        // compares this very text, so a change of label here also changes which article opens.
        EXPECT_EQ(articleListEntry(a), QStringLiteral("  Art. %1\t").arg(e.number) + str(e.listTitle));
        EXPECT_EQ(a.windowTitle, e.windowTitle ? str(e.windowTitle) : str(e.listTitle));
    }
    EXPECT_EQ(articleListEntry(statute()[9]),
              QStringLiteral("  Art. 10\tForma ed efficacia del documento informatico"));
    EXPECT_EQ(articleCaption(7), QStringLiteral("Art. 7"));
}

TEST(Statute, ListIndexOpensItsArticleThroughItsGroup)
{
    // (list index or -1, group, article or 0 for none)
    struct Case {
        int index;
        int group;
        int article;
    };
    // The cases sit mostly on the edges of the groups, which take ten indexes each: 9 is the last
    // of group 1 and 10 the first of group 2, 69 the last of group 7 and 70 the first of group 8.
    // An index is one less than its article, so 35 falls in group 4 and opens article 36.
    const Case cases[] = {
        {-1, 0, 0},  {0, 1, 1},   {8, 1, 9},   {9, 1, 10},  {10, 2, 11}, {19, 2, 20}, {20, 3, 21}, {31, 4, 32},
        {35, 4, 36}, {40, 5, 41}, {55, 6, 56}, {60, 7, 61}, {65, 7, 66}, {69, 7, 70}, {70, 8, 71}, {77, 8, 78},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        const int group = articleGroupForIndex(c.index);
        EXPECT_EQ(group, c.group);
        // Group 0 means that no article is chosen. The loop must stop here for index -1, which
        // would otherwise be used to read the statute below.
        if (!group)
            continue;
        // Within the group the entry's text decides, not the index: index 31 gives group 4 and the
        // entry "  Art. 32", followed by a TAB and the title, from which 32 is found.
        const std::optional<int> n = articleInGroup(group, articleListEntry(statute()[c.index]));
        ASSERT_TRUE(n);
        EXPECT_EQ(*n, c.article);
    }
    // The last range reaches past the list; nothing beyond it.
    EXPECT_EQ(articleGroupForIndex(79), 8);
    EXPECT_EQ(articleGroupForIndex(80), 0);
    // Group 1 tests article 10 first; its other labels have eight characters.
    EXPECT_EQ(articlesOfGroup(1), (QList<int>{10, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The last group holds eight articles, not ten, since the law ends at 78 although the group's
    // index range goes on to 79.
    EXPECT_EQ(articlesOfGroup(8), (QList<int>{71, 72, 73, 74, 75, 76, 77, 78}));
    // A group called with another group's entry: groups 2..8 find nothing,
    // group 1 takes any "  Art. 1x" for article 1.
    EXPECT_FALSE(articleInGroup(8, articleListEntry(statute()[6])));
    EXPECT_FALSE(articleInGroup(2, articleListEntry(statute()[0])));
    // Index 14 is article 15, whose entry starts with the eight characters "  Art. 1", the whole
    // label of article 1. Article 10 starts the same way, so it has to be tested before article 1
    // or its entry would open the wrong one.
    EXPECT_EQ(articleInGroup(1, articleListEntry(statute()[14])), 1);
    EXPECT_FALSE(articleInGroup(1, QString()));
    // The label is matched with its case: a small "a" finds nothing.
    EXPECT_FALSE(articleInGroup(1, QStringLiteral("  art. 1\tDefinizioni")));
}

TEST(Statute, HeldArticlesShowTheirRowsAndTheOthersTheNotice)
{
    const QByteArray file = statuteFile();
    QStringList problems;
    // The file is parsed afresh here, so that the built statute can be compared with its source
    // row by row. Empty bytes give no rows and no problems, so the check below holds without a
    // file too.
    const QMap<int, QStringList> rows = parseStatuteRows(file, &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    if (!file.isEmpty()) {
        // The articles the file is expected to hold. One added to the file or taken out of it has
        // to be changed here as well, and its paragraph count in the table must then be right.
        EXPECT_EQ(rows.keys(), (QList<int>{5, 12, 15, 27, 30, 31, 32, 33, 34, 37, 39, 40, 41, 49, 57, 63, 74, 76}));
    }
    for (const StatuteArticle &a : statute()) {
        SCOPED_TRACE(a.number);
        const Expected &e = kExpected[a.number - 1];
        const QString text = articleText(a);
        // An article without rows must have no paragraphs and show the notice instead of an empty
        // text. Without a file this branch takes all 78.
        if (!rows.contains(a.number)) {
            EXPECT_TRUE(a.paragraphs.isEmpty());
            EXPECT_EQ(text, missingWording());
            continue;
        }
        EXPECT_EQ(a.paragraphs, rows.value(a.number));
        EXPECT_EQ(text, rows.value(a.number).join(QStringLiteral("\r\n\r\n")));
        EXPECT_EQ(a.paragraphs.size(), e.paragraphs);
        if (e.length) {
            EXPECT_EQ(text.size(), e.length);
        }
        EXPECT_FALSE(text.startsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')));
        // A single paragraph has no separator, so a line break found here would come from inside
        // the row itself.
        if (e.paragraphs == 1) {
            EXPECT_FALSE(text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')));
        }
    }
    // The skip stands after the loop so that the notice is still checked for every article. It
    // must also come before the literal comparisons below, which cannot hold without the wording.
    if (file.isEmpty()) {
        GTEST_SKIP() << "built without the statute file (make STATUTE=/path/to/statute.tsv): "
                        "every article shows the notice, the law's own wording is not checked";
    }
    // Two rows given in full, non-ASCII letters decoded.
    EXPECT_EQ(articleText(statute()[56]),
              QStringLiteral("1. Il numero di protocollo è progressivo e costituito da almeno sette cifre numeriche. "
                             "La numerazione è rinnovata ogni anno solare."));
    EXPECT_EQ(articleText(statute()[11]),
              QStringLiteral("1. Il trasferimento elettronico dei pagamenti tra privati, pubbliche amministrazioni e "
                             "tra queste e soggetti privati è effettuato secondo le regole tecniche definite col "
                             "decreto di cui all'articolo 8, comma 2."));
    // The apostrophe here is the typographic one, unlike the straight one in the table's titles,
    // so it must come through the decoding unchanged.
    EXPECT_TRUE(articleText(statute()[4]).startsWith(QStringLiteral("1. Se l’interessato è soggetto")));
}

// One bad row costs its whole article, never the others: a law text with a paragraph missing must
// not be shown as if complete.
TEST(Statute, UnsoundRowsLeaveTheirArticleWithoutWording)
{
    struct Case {
        const char *name;
        QByteArray rows;
        QList<int> held;
        int problems;
    };
    const QByteArray header = "article\tparagraph_index\ttext\n";
    // In "gap" article 3 has paragraphs 1 and 3 but no 2, so it is dropped with one problem while
    // article 9 stays. In "unknown article" 79 and 0 lie outside 1 to 78 and count one problem
    // each. An input with only the header, or with nothing, is sound and simply holds no article.
    const Case cases[] = {
        {"sound, CR LF lines, any order", header + "3\t2\tb\r\n3\t1\ta\r\n9\t1\tc\r\n", {3, 9}, 0},
        {"gap", header + "3\t1\ta\n3\t3\tc\n9\t1\tc\n", {9}, 1},
        {"repeat", header + "3\t1\ta\n3\t1\tb\n", {}, 1},
        {"blank paragraph", header + "3\t1\t   \n3\t2\tb\n", {}, 2},
        {"unknown article", header + "79\t1\ta\n0\t1\tb\n3\t1\tc\n", {3}, 2},
        {"missing cell", header + "3\t1\n4\t1\td\n", {4}, 1},
        {"header only", header, {}, 0},
        {"nothing", QByteArray(), {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList problems;
        const QMap<int, QStringList> rows = parseStatuteRows(c.rows, &problems);
        // QMap gives its keys in ascending order, so the held lists must be written that way
        // whatever the order of the rows.
        EXPECT_EQ(rows.keys(), c.held);
        EXPECT_EQ(problems.size(), c.problems) << problems.join(QLatin1Char('\n')).toStdString();
    }
    // The cases above compare only article numbers; this one checks the content, with paragraph 2
    // placed before 1 in the input and the result ordered by index.
    EXPECT_EQ(parseStatuteRows(header + "3\t2\tb\n3\t1\ta\n").value(3), (QStringList{"a", "b"}));
    // Without any rows every article shows the notice.
    for (const StatuteArticle &a : buildStatute(QByteArray()))
        EXPECT_EQ(articleText(a), missingWording());
}

TEST(Statute, CopiedTextAndMessage)
{
    // The title and the text lose their outer blanks, while the blank line between paragraphs
    // stays. One line break follows the caption and a blank line follows the title.
    EXPECT_EQ(articleClipboardText(QStringLiteral("Art. 21"), QStringLiteral(" Autenticazione delle sottoscrizioni "),
                                   QStringLiteral("  1. Primo.\r\n\r\n2. Secondo.  ")),
              QStringLiteral("Art. 21\r\nAutenticazione delle sottoscrizioni\r\n\r\n1. Primo.\r\n\r\n2. Secondo."));
    // A text of blanks alone, like the notice below, gives no result, so a caller must test for
    // one before copying.
    EXPECT_FALSE(articleClipboardText(QStringLiteral("Art. 1"), QStringLiteral("Definizioni"), QStringLiteral("   ")));
    EXPECT_FALSE(articleClipboardText(QStringLiteral("Art. 1"), QStringLiteral("Definizioni"), missingWording()));
    // The caption is trimmed and takes a small first letter to fit inside the sentence: " Art. 21
    // " becomes "all'art. 21".
    EXPECT_EQ(articleCopyDoneText(QStringLiteral(" Art. 21 ")),
              QStringLiteral("Il testo relativo all'art. 21 è stato copiato negli Appunti con successo."
                             "\r\n\r\nE' ora possibile incollarlo in un qualsiasi programma di videoscrittura."));
}
