/*
 * Converts an Akoma Ntoso XML export of the law into tab-separated rows, one per paragraph. The
 * XML is read as a stream in one pass: a stack says where the text of each open element goes, and
 * an article is filed under its number when its element closes. Rows are written only after the
 * whole document has been read without error, so a failed conversion carries a message in `error`
 * and no rows.
 */
#include "law/akomantoso.h"

#include "law/statute.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

namespace zp {
namespace {

// "Art. 46", "Articolo 46", "46.": the number; 0 for any other ("15-bis").
int articleNumber(const QString &num)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:art(?:icolo)?\\.?\\s*)?(\\d+)\\s*\\.?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(num.simplified());
    // toInt() gives 0 for digits too large for an int, so those fall out with the numbers outside
    // 1 to kArticleCount.
    const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
    return n >= 1 && n <= kArticleCount ? n : 0;
}

// Elements that stand as blocks of their own: their words are kept apart
// from those around them, while a reference or an insertion within a
// sentence is read into it.
bool isBlock(QStringView name)
{
    static const QStringList blocks = {
        QStringLiteral("num"),    QStringLiteral("heading"),   QStringLiteral("p"),     QStringLiteral("content"),
        QStringLiteral("intro"),  QStringLiteral("list"),      QStringLiteral("point"), QStringLiteral("paragraph"),
        QStringLiteral("wrapUp"), QStringLiteral("blockList"), QStringLiteral("item"),  QStringLiteral("subparagraph"),
        QStringLiteral("alinea"), QStringLiteral("br"),        QStringLiteral("td"),    QStringLiteral("th"),
    };
    return blocks.contains(name);
}

// One article as it is read: its number's text, its paragraphs' words and,
// for an article without paragraphs, its own words.
struct Reading {
    QString num;
    QStringList paragraphs;
    QString loose;
};

} // namespace

StatuteConversion statuteFromAkomaNtoso(const QByteArray &xml)
{
    StatuteConversion out;
    QXmlStreamReader reader(xml);
    QMap<int, QStringList> articles;
    std::optional<Reading> article;
    // Where the text being read goes: the article's number, a paragraph, the
    // article's own words, or nowhere (its heading, a note).
    enum class Into { Nothing, Num, Paragraph, Loose };
    // One entry for each open element above a bottom Nothing. A child starts with its parent's
    // target, so text in a reference inside a paragraph still goes to that paragraph.
    QList<Into> into{Into::Nothing};
    // Call only while `article` holds a value, since every target but Nothing writes into it.
    const auto add = [&article, &into](const QString &text) {
        switch (into.last()) {
        case Into::Num:
            article->num += text;
            break;
        case Into::Paragraph:
            article->paragraphs.last() += text;
            break;
        case Into::Loose:
            article->loose += text;
            break;
        case Into::Nothing:
            break;
        }
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The local name, so a namespace prefix in the export makes no difference.
        const QStringView name = reader.name();
        if (token == QXmlStreamReader::StartElement) {
            Into next = into.last();
            if (name == u"article") {
                article = Reading{};
                next = Into::Loose;
            } else if (article && name == u"authorialNote") {
                // Everything inside the note inherits Nothing, even its blocks' blanks, so the
                // sentence around it closes up again.
                next = Into::Nothing;
            } else if (article && into.last() == Into::Loose && name == u"num" && article->num.isEmpty()) {
                // Only the first num met outside a paragraph names the article. A paragraph's own
                // num stays in its text: "1." followed by a block "Testo" reads "1. Testo".
                next = Into::Num;
            } else if (article && into.last() == Into::Loose && name == u"heading") {
                next = Into::Nothing;
            } else if (article && name == u"paragraph" && into.last() == Into::Loose) {
                article->paragraphs.append(QString());
                next = Into::Paragraph;
            }
            // Pushed before the blank is added, and removed only after the closing blank, so both
            // land in the element's own target.
            into.append(next);
            if (article && isBlock(name))
                add(QStringLiteral(" "));
        } else if (token == QXmlStreamReader::EndElement) {
            if (article && isBlock(name))
                add(QStringLiteral(" "));
            if (into.size() > 1)
                into.removeLast();
            if (name == u"article" && article) {
                // An article whose number gives 0, such as "15-bis", is left out without an error.
                const int number = articleNumber(article->num);
                if (number) {
                    if (articles.contains(number)) {
                        out.error = QStringLiteral("Il file contiene l'articolo %1 due volte: non è l'esportazione "
                                                   "di un solo testo della legge.")
                                        .arg(number);
                        return out;
                    }
                    QStringList paragraphs = article->paragraphs;
                    // An article without paragraphs becomes one row with index 1; otherwise its
                    // loose words are dropped.
                    if (paragraphs.isEmpty())
                        paragraphs.append(article->loose);
                    // Also turns tabs and line breaks inside the text into single blanks, which
                    // keeps each row on one line with three columns.
                    for (QString &p : paragraphs)
                        p = p.simplified();
                    articles.insert(number, paragraphs);
                }
                article.reset();
            }
        } else if (token == QXmlStreamReader::Characters && article) {
            add(reader.text().toString());
        }
    }
    // The loop also ends at malformed XML, so articles gathered up to there are discarded here.
    if (reader.hasError()) {
        out.error = QStringLiteral("Il file non è un documento XML leggibile (riga %1: %2).")
                        .arg(reader.lineNumber())
                        .arg(reader.errorString());
        return out;
    }
    if (articles.isEmpty()) {
        out.error = QStringLiteral("Il file non contiene articoli della legge (elementi <article> con il loro "
                                   "numero): non è l'esportazione Akoma Ntoso del testo.");
        return out;
    }
    out.rows = "article\tparagraph_index\ttext\n";
    // The map runs in ascending key order, so rows are sorted by article number whatever their
    // order in the file. The second paragraph of article 46 gives 46, 2 and its words, parted by
    // tabs.
    for (auto a = articles.cbegin(); a != articles.cend(); ++a) {
        ++out.articles;
        for (int i = 0; i < a.value().size(); ++i) {
            ++out.paragraphs;
            out.rows +=
                QByteArray::number(a.key()) + '\t' + QByteArray::number(i + 1) + '\t' + a.value().at(i).toUtf8() + '\n';
        }
    }
    return out;
}

} // namespace zp
