/*
 * Turns tab-separated rows into the list of articles that the windows show, and makes the labels,
 * captions and messages that go with them. parseStatuteRows checks the rows and leaves out an
 * article with a bad one; buildStatute joins the rest to the fixed titles, so an article without
 * wording still has its entry. One list is held for the whole program: statute() lends it and
 * useStatuteRows replaces its contents. The group functions lead from a list index back to an
 * article number through the label at the start of the list entry.
 */
#include "law/statute.h"

#include "law/statutedata.h"
#include "platform/text.h"

#include <QSet>

namespace zp {
namespace {

// A separate window title is given only where it differs from the one in the list, as for article
// 36: "Carta di identità" in the list, "Carta d'identità" in the window.
struct Titles {
    const char16_t *list;
    const char16_t *window; // null: the list title
};

// Article i + 1 at index i.
const Titles kTitles[kArticleCount] = {
    {u"Definizioni", nullptr},
    {u"Oggetto", nullptr},
    {u"Soggetti", nullptr},
    {u"Impedimento alla sottoscrizione e alla dichiarazione", nullptr},
    {u"Rappresentanza legale", nullptr},
    {u"Riproduzione e conservazione di documenti", nullptr},
    {u"Redazione e stesura di atti pubblici", nullptr},
    {u"Documento informatico", nullptr},
    {u"Documenti informatici delle pubbliche amministrazioni", nullptr},
    {u"Forma ed efficacia del documento informatico", nullptr},
    {u"Contratti stipulati con strumenti informatici o per via telematica", nullptr},
    {u"Pagamenti informatici", nullptr},
    {u"Libri e scritture", nullptr},
    {u"Trasmissione del documento informatico", nullptr},
    {u"Trasmissione dall'estero di atti agli uffici di stato civile", nullptr},
    {u"Riservatezza dei dati personali contenuti nei documenti trasmessi", nullptr},
    {u"Segretezza della corrispondenza trasmessa per via telematica", nullptr},
    {u"Copie autentiche", nullptr},
    {u"Modalità alternative all'autenticazione di copie", nullptr},
    {u"Copie di atti e documenti informatici", nullptr},
    {u"Autenticazione delle sottoscrizioni", nullptr},
    {u"Definizioni per la firma digitale", nullptr},
    {u"Firma digitale", nullptr},
    {u"Firma digitale autenticata", nullptr},
    {u"Firma di documenti informatici delle pubbliche amministrazioni", nullptr},
    {u"Deposito della chiave privata", nullptr},
    {u"Certificazione delle chiavi", nullptr},
    {u"Obblighi dell'utente e del certificatore", nullptr},
    {u"Chiavi di cifratura della pubblica amministrazione", nullptr},
    {u"Modalità per la legalizzazione di firme", nullptr},
    {u"Atti non soggetti a legalizzazione", nullptr},
    {u"Legalizzazione di firme di capi di scuole parificate o legalmente riconosciute",
     u"Legalizzazione di firme di capi di scuole legalmente riconosciute"},
    {u"Legalizzazione di firme di atti da e per l'estero", nullptr},
    {u"Legalizzazione di fotografie", nullptr},
    {u"Documenti di identità e di riconoscimento", nullptr},
    {u"Carta di identità e documenti elettronici", u"Carta d'identità e documenti elettronici"},
    {u"Esenzioni fiscali", nullptr},
    {u"Modalità di invio e sottoscrizione delle istanze", nullptr},
    {u"Domande per la partecipazione a concorsi pubblici", nullptr},
    {u"Certificazioni contestuali", nullptr},
    {u"Validità dei certificati", nullptr},
    {u"Certificati di abilitazione", nullptr},
    {u"Accertamenti d'ufficio", nullptr},
    {u"Acquisizione di estratti degli atti dello stato civile", nullptr},
    {u"Documentazione mediante esibizione", nullptr},
    {u"Dichiarazioni sostitutive di certificazioni", nullptr},
    {u"Dichiarazioni sostitutive dell'atto di notorietà", nullptr},
    {u"Disposizioni generali in materia di dichiarazioni sostitutive", nullptr},
    {u"Limiti di utilizzo delle misure di semplificazione", nullptr},
    {u"Attuazione dei sistemi", nullptr},
    {u"Sviluppo dei sistemi informativi delle pubbliche amministrazioni", nullptr},
    {u"Il sistema di gestione informatica dei documenti", nullptr},
    {u"Registrazione di protocollo", nullptr},
    {u"Informazioni annullate o modificate", nullptr},
    {u"Segnatura di protocollo", nullptr},
    {u"Operazioni ed informazioni minime del sistema di gestione informatica dei documenti",
     u"Operazioni minime del sistema di gestione informatica dei documenti"},
    {u"Numero di protocollo", nullptr},
    {u"Funzioni di accesso ai documenti e alle informazioni del sistema", nullptr},
    {u"Accesso esterno", nullptr},
    {u"Accesso effettuato dalle pubbliche amministrazioni", nullptr},
    {u"Servizio per la gestione informatica dei documenti, dei flussi documentali e degli archivi",
     u"Gestione informatica dei documenti, dei flussi documentali e degli archivi"},
    {u"Procedure di salvataggio e conservazione delle informazioni del sistema", nullptr},
    {u"Registro di emergenza", nullptr},
    {u"Sistema di gestione dei flussi documentali", nullptr},
    {u"Requisiti del sistema per la gestione dei flussi documentali", nullptr},
    {u"Specificazione delle informazioni previste dal sistema di gestione dei flussi documentali",
     u"Specificazione delle informazioni previste dal sistema"},
    {u"Trasferimento dei documenti all'archivio di deposito", nullptr},
    {u"Disposizioni per la conservazione degli archivi", nullptr},
    {u"Archivi storici", nullptr},
    {u"Aggiornamenti del sistema", nullptr},
    {u"Modalità dei controlli", nullptr},
    {u"Responsabilità dei controlli", nullptr},
    {u"Assenza di responsabilità della pubblica amministrazione", nullptr},
    {u"Violazione dei doveri d'ufficio", nullptr},
    {u"Decadenza dai benefici", nullptr},
    {u"Norme penali", nullptr},
    {u"Norme abrogate", nullptr},
    {u"Norme che rimangono in vigore", nullptr},
};

constexpr int kGroupSize = 10;
// Eight groups of ten take indexes 0 to 79, which covers the 78 articles; with more than 80, the
// later ones would belong to no group and could not be opened.
constexpr int kGroupCount = 8;

} // namespace

// Each row holds article number, paragraph index and text. Rows may come in any order. One bad row
// drops its whole article, so that no article appears with a paragraph silently missing; if the
// article number itself cannot be read, the row is only reported. `problems` may be null.
QMap<int, QStringList> parseStatuteRows(const QByteArray &rows, QStringList *problems)
{
    auto problem = [problems](const QString &p) {
        if (problems)
            problems->append(p);
    };
    // Texts by article, then by paragraph index. QMap keeps its keys sorted, and both the check
    // for gaps and the final order of the paragraphs rest on that.
    QMap<int, QMap<int, QString>> found;
    // Kept apart from `found` because good rows of the same article may come before or after the
    // bad one; it is consulted only when all rows are read.
    QSet<int> broken;
    const QList<QByteArray> lines = rows.split('\n');
    for (int i = 1; i < lines.size(); ++i) { // line 0 is the header
        QByteArray line = lines[i];
        // Accepts CR LF line ends; a CR left elsewhere in the text is refused further down.
        if (line.endsWith('\r'))
            line.chop(1);
        // A line feed at the end of the rows leaves an empty last piece, which is no error.
        if (line.isEmpty())
            continue;
        const QList<QByteArray> cells = line.split('\t');
        bool okArticle = false, okIndex = false;
        // value() gives an empty array for a cell that is not there, and toInt then reports
        // failure, so short rows need no check of their own first.
        const int article = cells.value(0).toInt(&okArticle);
        const int index = cells.value(1).toInt(&okIndex);
        const QString where = QStringLiteral("line %1").arg(i + 1);
        // Exactly three cells: a tab inside the text would make a fourth and the row is refused.
        if (cells.size() != 3 || !okArticle || !okIndex || article < 1 || article > kArticleCount || index < 1) {
            problem(where + QStringLiteral(": unreadable"));
            if (okArticle)
                broken.insert(article);
            continue;
        }
        const QString text = QString::fromUtf8(cells[2]);
        if (trimBlanks(text).isEmpty() || text.contains(QLatin1Char('\r'))) {
            problem(where + QStringLiteral(": empty or broken paragraph"));
            broken.insert(article);
            continue;
        }
        // found[article] creates the inner map if needed, but a row that gets here leaves at least
        // one entry in it, so lastKey() below always has a key to return.
        if (found[article].contains(index)) {
            problem(where + QStringLiteral(": repeated paragraph"));
            broken.insert(article);
            continue;
        }
        found[article].insert(index, text);
    }
    QMap<int, QStringList> result;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const int article = it.key();
        // Indexes are distinct and at least 1, so the highest equals the count only if they run
        // from 1 without a gap: 1, 2, 4 gives 4 against 3, and the article is dropped.
        if (it->lastKey() != it->size()) {
            problem(QStringLiteral("article %1: paragraphs missing").arg(article));
            broken.insert(article);
        }
        if (!broken.contains(article))
            result.insert(article, it->values());
    }
    return result;
}

// Article n always stands at index n - 1, whatever the rows hold; ReaderWindow::showArticleGroup
// looks articles up that way.
QList<StatuteArticle> buildStatute(const QByteArray &rows)
{
    const QMap<int, QStringList> wording = parseStatuteRows(rows);
    QList<StatuteArticle> articles;
    for (int n = 1; n <= kArticleCount; ++n) {
        const Titles &t = kTitles[n - 1];
        StatuteArticle a;
        a.number = n;
        a.listTitle = QString::fromUtf16(t.list);
        a.windowTitle = t.window ? QString::fromUtf16(t.window) : a.listTitle;
        // An article absent from the map gets an empty list, which articleText turns into the
        // missing-wording notice.
        a.paragraphs = wording.value(n);
        articles.append(a);
    }
    return articles;
}

namespace {
// Built from the embedded rows on the first call. The reference is not const so that
// useStatuteRows can assign to it.
QList<StatuteArticle> &heldArticles()
{
    static QList<StatuteArticle> articles = buildStatute(embeddedStatuteRows());
    return articles;
}
} // namespace

const QList<StatuteArticle> &statute()
{
    return heldArticles();
}

bool statuteHoldsWording()
{
    return !embeddedStatuteRows().isEmpty();
}

// The list object stays the same, so a reference from statute() sees the new articles, but
// references to single articles taken earlier no longer hold.
void useStatuteRows(const QByteArray &rows)
{
    heldArticles() = buildStatute(rows);
}

// List entries begin with exactly this text and articleInGroup searches for it, so the two must
// keep sharing this function.
QString articleLabel(int number)
{
    return QStringLiteral("  Art. %1").arg(number);
}

QString articleCaption(int number)
{
    return QStringLiteral("Art. %1").arg(number);
}

// TabStopDelegate splits the entry at the tab to line the titles up in one column.
QString articleListEntry(const StatuteArticle &a)
{
    return articleLabel(a.number) + QLatin1Char('\t') + a.listTitle;
}

QString articleText(const StatuteArticle &a)
{
    return a.paragraphs.isEmpty() ? missingWording() : a.paragraphs.join(paragraphSeparator());
}

// Indexes 0 to 9 give group 1 and 70 to 77 give group 8. No selection, -1, gives 0, which
// openSelected takes as nothing to open.
int articleGroupForIndex(int index)
{
    for (int g = 1; g <= kGroupCount; ++g)
        if (index >= (g - 1) * kGroupSize && index < g * kGroupSize)
            return g;
    return 0;
}

QList<int> articlesOfGroup(int group)
{
    QList<int> order;
    if (group < 1 || group > kGroupCount)
        return order;
    const int first = (group - 1) * kGroupSize + 1;
    // The last group is cut short: group 8 starts at 71 and would run to 80, but stops at 78.
    const int last = std::min(first + kGroupSize - 1, kArticleCount);
    for (int n = first; n <= last; ++n)
        order.append(n);
    // Article 10 must be tried before article 1, because "  Art. 1" is also the beginning of "
    // Art. 10" and the first match wins. The other groups hold only two-digit numbers, where no
    // label begins another.
    if (group == 1)
        order.move(order.indexOf(10), 0);
    return order;
}

// An empty entry, as when nothing is selected, matches no label and gives no article.
std::optional<int> articleInGroup(int group, const QString &entry)
{
    for (int n : articlesOfGroup(group)) {
        const QString label = articleLabel(n);
        if (entry.left(label.size()) == label)
            return n;
    }
    return std::nullopt;
}

std::optional<QString> articleClipboardText(const QString &caption, const QString &title, const QString &text)
{
    const QString body = trimBlanks(text);
    // The notice is recognised by its exact text, so this test works only while articleText uses
    // the same missingWording().
    if (body.isEmpty() || body == missingWording())
        return std::nullopt;
    return trimBlanks(caption) + QStringLiteral("\r\n") + trimBlanks(title) + paragraphSeparator() + body;
}

// The caption follows "all'" in mid-sentence, so it is trimmed to stand right after the apostrophe
// and passed through lowerAnsi.
QString articleCopyDoneText(const QString &caption)
{
    return QStringLiteral("Il testo relativo all'") + lowerAnsi(trimBlanks(caption))
        + QStringLiteral(" è stato copiato negli Appunti con successo.\r\n\r\n"
                         "E' ora possibile incollarlo in un qualsiasi programma di videoscrittura.");
}

QString articleCopyFailedText(const QString &caption)
{
    return QStringLiteral("Non è stato possibile copiare il testo relativo all'") + lowerAnsi(trimBlanks(caption))
        + QStringLiteral(" negli Appunti.");
}

} // namespace zp
