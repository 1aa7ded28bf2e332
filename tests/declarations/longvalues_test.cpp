// Every declaration filled with long but real values, printed to a real PDF
// and read back word by word: nothing typed is lost or runs past the right
// margin, and the signature stands on one page.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "support/sinks.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace zp {
namespace {

// A4 in points; the page keeps 10 pt at the sides and 36 above and below,
// and its text 45 more at the right.
constexpr double kPageHeight = 842;
constexpr double kRightMargin = 595 - 10 - 45;
constexpr double kBottomMargin = kPageHeight - 36;
constexpr double kSlack = 0.5;

// Long values such as people really have, at their boxes' limits; a box
// named here by no other gets 300 characters of words.
const QList<QPair<QString, QString>> kLongValues = {
    {"txtCognome", "Dell'Acqua Bianchi Fontana De' Medici Lanzavecchia"},
    {"txtNome", "Maria Ludovica Benedetta Aurora Vittoria Addolorata"},
    {"txtLuogoNasc", "San Giovanni in Persiceto, frazione San Matteo della Decima (BO)"},
    {"txtDataNasc", "27/09/1977"},
    {"txtCitta", "Castelnuovo di Garfagnana, frazione Torrite di Sopra"},
    {"txtProv", "LU"},
    {"txtCAP", "40017"},
    {"txtVia", "via della Circonvallazione Nuova dei Martiri della Libertà e della Resistenza"},
    {"txtNum", "128/B scala C interno 14"},
    {"txtQua", "San Giovanni in Persiceto, frazione San Matteo della Decima"},
    {"txtOggi", "27/09/2026"},
};

QString longWords()
{
    const QString words = QStringLiteral(
        "Ufficio provinciale della motorizzazione civile di Reggio nell'Emilia, sezione distaccata di "
        "Castelnovo ne' Monti, presso il palazzo comunale al primo piano, stanza diciassette, aperto al "
        "pubblico il lunedì e il giovedì dalle otto e trenta alle dodici e trenta, e il martedì pomeriggio "
        "su appuntamento telefonico concordato");
    return words.left(300);
}

// The words of a value, as a page may print them (punctuation kept).
QStringList wordsOf(const QString &value)
{
    return value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

class LongValuesTest : public DeclarationTest
{
protected:
    // Each box given `valueOf` its field.
    static void fill(DeclarationWindow *w, const std::function<QString(const FieldSpec &)> &valueOf)
    {
        for (const FieldSpec &f : w->type().fields)
            if (f.kind != FieldKind::Check)
                w->setText(f.name, valueOf(f));
    }
    static QString marker(const QString &box) { return QStringLiteral("Q") + box + QStringLiteral("Q"); }

    // Every type with a value in each box, laid out filled and blank for the
    // PDF printer and for that printer with borders that take `borders`
    // twips more of each side: all of them, or `each` of them, the next
    // type taking the next ones, so that every border is met by several
    // types. All of it printed at the end to one PDF and read back at
    // once. `check` has the type, which page, its words as the PDF printer
    // prints it and, in the order of `which` (indices of `borders`), as each
    // of the others does.
    void forEveryPage(const QList<QMarginsF> &borders,
                      const std::function<void(const DeclarationType &, bool, const QList<PdfWord> &,
                                               const QList<qsizetype> &which, const QList<QList<PdfWord>> &)> &check,
                      qsizetype each = 0)
    {
        const QList<DeclarationType> types = allDeclarationTypes();
        const qsizetype count = each > 0 ? std::min(each, borders.size()) : borders.size();
        const auto bordersOf = [&](qsizetype type) {
            QList<qsizetype> which;
            for (qsizetype j = 0; j < count; ++j)
                which << (type * count + j) % borders.size();
            return which;
        };
        for (qsizetype t = 0; t < types.size(); ++t) {
            SCOPED_TRACE(types.at(t).windowName.toStdString());
            DeclarationWindow *w = open(types.at(t).windowName);
            ASSERT_TRUE(w);
            fillAll(w);
            for (const bool filled : {true, false}) {
                layOut(w, filled);
                for (const qsizetype b : bordersOf(t))
                    layOut(w, filled, borders.at(b));
            }
            closeWindow(w);
        }
        const QList<QList<PdfWord>> words = wordsOfEachLaidOut();
        qsizetype next = 0;
        for (qsizetype t = 0; t < types.size(); ++t) {
            SCOPED_TRACE(types.at(t).windowName.toStdString());
            for (const bool filled : {true, false}) {
                SCOPED_TRACE(filled ? "filled" : "blank");
                const QList<PdfWord> &small = words.at(next++);
                check(types.at(t), filled, small, bordersOf(t), words.mid(next, count));
                next += count;
            }
        }
    }

    // Lays out the filled page or the blank model for the PDF printer, with
    // borders that take `extra` twips more of each side, into toPrint (an
    // empty document where printing failed), printing nothing yet.
    void layOut(DeclarationWindow *w, bool filled, const QMarginsF &extra = {})
    {
        const QString pdf = programFile(QStringLiteral("tutte.pdf"));
        fake.printerFactory = [&] {
            return std::make_unique<WideBorderSink>(
                std::make_unique<MeasuredRecordingSink>(openPdfPrinter(pdf), &toPrint), extra);
        };
        const qsizetype before = toPrint.documents.size();
        EXPECT_TRUE(filled ? w->printFilled() : w->printBlank());
        if (toPrint.documents.size() == before)
            toPrint.documents.append(PrintedDocument());
        fake.printerFactory = printer.factory();
    }

    // The documents laid out so far printed one after the other on the PDF
    // printer, as one PDF, and read back: the words of each, its pages
    // counted from 1. One reading for them all: starting the reader is
    // most of its time.
    QList<QList<PdfWord>> wordsOfEachLaidOut()
    {
        PrintedDocument all;
        QList<int> firstPage; // of each document, from 0
        for (const PrintedDocument &d : toPrint.documents) {
            firstPage << int(all.pages.size());
            all.pages += d.pages;
        }
        const QString pdf = programFile(QStringLiteral("tutte.pdf"));
        openPdfPrinter(pdf)->print(all);
        QList<QList<PdfWord>> words(toPrint.documents.size());
        for (PdfWord word : pdfWords(pdf)) {
            // The last document starting at or before the word's page.
            const auto i = std::upper_bound(firstPage.begin(), firstPage.end(), word.page - 1) - firstPage.begin() - 1;
            word.page -= firstPage.at(i);
            words[i].append(word);
        }
        toPrint.documents.clear();
        return words;
    }

    PrintRecorder toPrint;
};

TEST_F(LongValuesTest, EveryTypePrintsEveryTypedWordWithinTheMarginsAndItsSignatureOnOnePage)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QHash<QString, QString> longValue;
    for (const auto &[name, value] : kLongValues)
        longValue.insert(name, value);

    // Each type laid out with a marker in every box, then with the long
    // values, each cut to what its box takes.
    const QList<DeclarationType> types = allDeclarationTypes();
    QList<QHash<QString, QString>> given;
    for (const DeclarationType &type : types) {
        SCOPED_TRACE(type.windowName.toStdString());
        DeclarationWindow *w = open(type.windowName);
        ASSERT_TRUE(w);
        fill(w, [](const FieldSpec &f) { return marker(f.name); });
        layOut(w, true);
        QHash<QString, QString> values;
        fill(w, [&](const FieldSpec &f) {
            QString v = longValue.value(f.name, longWords());
            if (f.typedLimit > 0)
                v = v.left(f.typedLimit);
            values.insert(f.name, v);
            return v;
        });
        given << values;
        layOut(w, true);
        closeWindow(w);
    }
    const QList<QList<PdfWord>> printed = wordsOfEachLaidOut();

    for (qsizetype i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(types.at(i).windowName.toStdString());
        // Which boxes the filled page prints, and the words it prints of
        // its own: by the markers.
        const QList<PdfWord> &plain = printed.at(2 * i);
        ASSERT_FALSE(plain.isEmpty());
        QSet<QString> pageOwn;
        QString markers;
        for (const PdfWord &word : plain) {
            pageOwn.insert(word.text.toLower());
            markers += word.text;
        }
        QHash<QString, QString> typed; // of the boxes the page prints
        for (auto it = given.at(i).cbegin(); it != given.at(i).cend(); ++it)
            if (markers.contains(marker(it.key())))
                typed.insert(it.key(), it.value());
        const QList<PdfWord> &words = printed.at(2 * i + 1);
        ASSERT_FALSE(words.isEmpty());

        for (const PdfWord &word : words)
            EXPECT_LE(word.yMax, kBottomMargin + kSlack) << word.text.toStdString() << " page " << word.page;
        for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
            const QStringList own = wordsOf(it.value().toLower());
            for (const QString &word : own) {
                const bool found = std::any_of(words.begin(), words.end(),
                                               [&](const PdfWord &p) { return p.text.toLower().contains(word); });
                EXPECT_TRUE(found) << it.key().toStdString() << ": " << word.toStdString();
            }
            for (const PdfWord &p : words) {
                const QString text = p.text.toLower();
                if (!pageOwn.contains(text) && own.contains(text)) {
                    EXPECT_LE(p.xMax, kRightMargin + kSlack)
                        << it.key().toStdString() << ": " << p.text.toStdString() << " page " << p.page;
                }
            }
        }

        // The place and date, the rule and its words on one page.
        const auto pageOf = [&](const QString &text) {
            for (const PdfWord &p : words)
                if (p.text == text)
                    return p.page;
            return 0;
        };
        const int words43 = pageOf(QString(43, QLatin1Char('_')));
        const int sign = pageOf(QStringLiteral("leggibile)"));
        if (sign > 0) {
            EXPECT_EQ(words43, sign);
            if (typed.contains(QStringLiteral("txtOggi"))) {
                EXPECT_EQ(pageOf(typed.value(QStringLiteral("txtOggi")) + QLatin1Char('.')), sign);
            }
        }
    }
}

// The words standing alone on their rows below the notes' rule.
QStringList loneWordsBelowTheRule(const QList<PdfWord> &words)
{
    QMap<QPair<int, int>, QStringList> rows; // by page and height
    for (const PdfWord &p : words)
        rows[{p.page, qRound(p.yMax)}] << p.text;
    QStringList lone;
    bool notes = false;
    for (const QStringList &row : rows) {
        if (notes && row.size() == 1)
            lone << row.first();
        notes = notes || row == QStringList{QString(27, QLatin1Char('_'))};
    }
    return lone;
}

// A printer whose borders take 28 pt at the sides, 42 above and 20 below:
// every page, filled and blank, prints all the words it prints on a printer
// with small borders (a rule of underscores or dots perhaps shorter), each
// within the printable area, its notes and the law's quotations included; those below the
// notes' rule are paragraphs of their own, leaving no word alone on a row
// where the page as laid out does not. A fill-in rule of underscores may
// print shorter beside a column that keeps its distance from the right
// side (the medicine table's), but prints as one rule all the same.
TEST_F(LongValuesTest, APrinterWithWideBordersGetsEveryWordWithinItsArea)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    const QMarginsF extra(18 * 20, 6 * 20, 18 * 20, 0); // beyond the page's own 10, 36, 10 and 36 pt
    const QRectF area(28, 42, 595 - 56, kPageHeight - 42 - 36);
    // The words, each rule of underscores or dots in them as one "_": a
    // rule gives way at the edge.
    auto sorted = [](const QList<PdfWord> &words) {
        static const QRegularExpression rule(QStringLiteral("_+|\\.{3,}"));
        QStringList l;
        for (const PdfWord &w : words)
            l << QString(w.text).replace(rule, QStringLiteral("_"));
        l.sort();
        return l;
    };
    forEveryPage({extra},
                 [&](const DeclarationType &, bool, const QList<PdfWord> &small, const QList<qsizetype> &,
                     const QList<QList<PdfWord>> &printed) {
                     const QList<PdfWord> &wide = printed.first();
                     ASSERT_FALSE(wide.isEmpty());
                     EXPECT_EQ(sorted(wide), sorted(small));
                     for (const PdfWord &p : wide) {
                         EXPECT_GE(p.xMin, area.left() - kSlack) << p.text.toStdString();
                         EXPECT_LE(p.xMax, area.right() + kSlack) << p.text.toStdString();
                         EXPECT_LE(p.yMax, area.bottom() + kSlack) << p.text.toStdString();
                     }
                     const QStringList laidOut = loneWordsBelowTheRule(small);
                     for (const QString &word : loneWordsBelowTheRule(wide))
                         EXPECT_TRUE(laidOut.contains(word)) << word.toStdString();
                 });
}

// The rows of a PDF's words, top to bottom on each page: the words whose
// bottoms stand within a point of each other, left to right.
QList<QList<PdfWord>> rowsOf(QList<PdfWord> words)
{
    std::stable_sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return a.page != b.page ? a.page < b.page : a.yMax < b.yMax;
    });
    QList<QList<PdfWord>> rows;
    for (const PdfWord &w : words) {
        if (rows.isEmpty() || rows.constLast().constFirst().page != w.page
            || w.yMax - rows.constLast().constFirst().yMax > 1)
            rows.append(QList<PdfWord>());
        rows.last().append(w);
    }
    for (QList<PdfWord> &row : rows)
        std::sort(row.begin(), row.end(), [](const PdfWord &a, const PdfWord &b) { return a.xMin < b.xMin; });
    return rows;
}

// Whether `word` is a rule of underscores.
bool isRule(const PdfWord &word)
{
    return !word.text.isEmpty() && word.text.count(u'_') == word.text.size();
}

// Whether `word` is a rule, of underscores or of dots to fill in.
bool isAnyRule(const PdfWord &word)
{
    return isRule(word) || (word.text.size() > 1 && word.text.count(u'.') == word.text.size());
}

// A list's numbered item, which starts its row.
const QRegularExpression &listNumber()
{
    static const QRegularExpression number(QStringLiteral("^\\d+\\.$"));
    return number;
}

// A page's rows where a row ends short or a paragraph's last word stands
// alone, each as its last word and the next row's first (a rule as "_").
// Rows are of one paragraph where the next follows without an empty line
// between, in the same size and from the same x, and the first does not
// end a sentence; a list's numbered item starts a row of its own; a
// table's row holds a column's gap. Rows one under the other that hold a
// typed word (`typed`), a sentence's end among them or not, end at
// `typedRight`, any other at `right`.
struct RowEnds {
    // Rows whose next row's first word would have fitted after them, a
    // blank between (but before a row of two words, which may have taken
    // the first from the row before).
    QSet<QString> shortRows;
    // Paragraphs whose last row holds one word that would have fitted
    // after the row before's last, where that row keeps two words.
    QSet<QString> loneWords;
};

RowEnds rowEnds(const QList<PdfWord> &words, double right, double typedRight,
                const std::function<bool(const PdfWord &)> &typed)
{
    const QList<QList<PdfWord>> rows = rowsOf(words);
    static const QRegularExpression sentenceEnd(QStringLiteral("[.:][\"»)]*$"));
    const auto table = [&](const QList<PdfWord> &row) {
        for (qsizetype k = 1; k < row.size(); ++k)
            if (row.at(k).xMin - row.at(k - 1).xMax > 3 * (row.at(k).yMax - row.at(k).yMin))
                return true;
        return false;
    };
    // Rows one under the other, as a paragraph's lines stand.
    const auto under = [&](qsizetype i) {
        if (i + 1 >= rows.size() || table(rows.at(i)))
            return false;
        const PdfWord &last = rows.at(i).constLast(), &next = rows.at(i + 1).constFirst();
        const double height = last.yMax - last.yMin;
        return next.page == last.page && std::abs((next.yMax - next.yMin) - height) <= 0.5
            && next.yMin - last.yMax <= height / 2 && std::abs(next.xMin - rows.at(i).constFirst().xMin) <= 1;
    };
    const auto follows = [&](qsizetype i) {
        const PdfWord &last = rows.at(i).constLast();
        return under(i) && !listNumber().match(rows.at(i + 1).constFirst().text).hasMatch()
            && (isAnyRule(last) || !sentenceEnd.match(last.text).hasMatch());
    };
    const auto named = [](const PdfWord &w) { return isAnyRule(w) ? QStringLiteral("_") : w.text; };
    const auto holdsTyped = [&](qsizetype i) { return std::any_of(rows.at(i).begin(), rows.at(i).end(), typed); };
    RowEnds ends;
    bool typedBlock = false; // rows one under the other, a sentence's end (an abbreviation's) aside
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype end = first + 1;
        while (follows(end - 1))
            ++end;
        if (first == 0 || !under(first - 1)) {
            typedBlock = false;
            for (qsizetype i = first; i == first || under(i - 1); ++i)
                typedBlock = typedBlock || holdsTyped(i);
        }
        const double edge = typedBlock ? typedRight : right;
        for (qsizetype i = first; i + 1 < end; ++i) {
            const PdfWord &last = rows.at(i).constLast(), &next = rows.at(i + 1).constFirst();
            const double blank = (last.yMax - last.yMin) / 4;
            if (rows.at(i + 1).size() != 2 && last.xMax + blank + (next.xMax - next.xMin) <= edge)
                ends.shortRows.insert(named(last) + QStringLiteral(" / ") + named(next));
            if (i + 2 == end && rows.at(i + 1).size() == 1 && !isAnyRule(next) && rows.at(i).size() > 2
                && !isAnyRule(last) && next.xMax + blank + (last.xMax - last.xMin) <= edge)
                ends.loneWords.insert(named(last) + QStringLiteral(" / ") + named(next));
        }
        first = end;
    }
    return ends;
}

// How many rows open with a list's numbered item and go on with its words.
qsizetype numberedRows(const QList<PdfWord> &words)
{
    const QList<QList<PdfWord>> rows = rowsOf(words);
    return std::count_if(rows.begin(), rows.end(), [](const QList<PdfWord> &row) {
        return row.size() > 1 && listNumber().match(row.constFirst().text).hasMatch();
    });
}

// How many words are rules of underscores.
qsizetype rules(const QList<PdfWord> &words)
{
    return std::count_if(words.begin(), words.end(), isRule);
}

// Printers whose borders take from 12 to 80 pt of every side, evenly or
// not: the page's wording flows as paragraphs to the printable area's
// width, and lines holding typed values to the page's own right margin or
// that edge, whichever is nearer, no typed word past it. No row ends short
// where the next row's first word would fit before its paragraph's end,
// unless the page as laid out ends a row there that would be as short kept
// as it stands (a title, a paragraph's end); no paragraph, typed or not,
// ends with one word alone that the row before could spare it one; every
// numbered item of a list starts its row; a rule of underscores ends at
// the area's edge, whole on its row.
TEST_F(LongValuesTest, WideBordersLeaveNoRowShortWhereTheNextWordFits)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    constexpr double kPdfBorder = 10;
    const std::pair<double, double> borders[] = {{12, 12}, {30, 30}, {50, 50}, {65, 65}, {80, 80}, {28, 10}, {10, 50}};
    QList<QMarginsF> extras;
    for (const auto &[left, right] : borders)
        extras << QMarginsF((left - kPdfBorder) * 20, (left - kPdfBorder) * 20, (right - kPdfBorder) * 20,
                            (left - kPdfBorder) * 20);
    // Each type with two of them, in turn: every border, on several types.
    forEveryPage(
        extras,
        [&](const DeclarationType &type, bool, const QList<PdfWord> &small, const QList<qsizetype> &which,
            const QList<QList<PdfWord>> &printed) {
            QStringList values; // as fillAll fills the boxes
            for (const FieldSpec &f : type.fields)
                values << QStringLiteral("V") + f.name;
            const auto typed = [&](const PdfWord &p) {
                return std::any_of(values.begin(), values.end(),
                                   [&](const QString &v) { return p.text.contains(v, Qt::CaseInsensitive); });
            };
            for (qsizetype n = 0; n < which.size(); ++n) {
                const auto &[left, right] = borders[which.at(n)];
                SCOPED_TRACE(QStringLiteral("%1 %2").arg(left).arg(right).toStdString());
                const QMarginsF &extra = extras.at(which.at(n));
                const double edge = 595 - right, typedEdge = std::min(kRightMargin, edge);
                // A row kept as it stands moves right by the extra left border.
                const double shift = extra.left() / 20;
                const RowEnds laidOut = rowEnds(small, edge - shift, typedEdge - shift, typed);
                const QList<PdfWord> &wide = printed.at(n);
                // A frame's text ends at its inside, left of the area's edge.
                double rightmost = 0;
                for (const PdfWord &p : wide) {
                    rightmost = std::max(rightmost, p.xMax);
                    if (typed(p)) {
                        EXPECT_LE(p.xMax, typedEdge + kSlack) << p.text.toStdString();
                    }
                }
                const RowEnds ends = rowEnds(wide, std::min(edge, rightmost), std::min(typedEdge, rightmost), typed);
                for (const QString &end : ends.shortRows)
                    EXPECT_TRUE(laidOut.shortRows.contains(end)) << "short: " << end.toStdString();
                for (const QString &end : ends.loneWords)
                    EXPECT_TRUE(laidOut.loneWords.contains(end)) << "alone: " << end.toStdString();
                EXPECT_EQ(rules(wide), rules(small));
                EXPECT_EQ(numberedRows(wide), numberedRows(small));
            }
        },
        2);
}

} // namespace
} // namespace zp
