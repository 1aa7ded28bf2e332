#pragma once
// The 78 articles of D.P.R. 445/2000: their titles, the wording the program
// holds, how a list entry is recognised and what the article window shows
// and copies.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace zp {

inline constexpr int kArticleCount = 78;

// Between two paragraphs of an article: one empty line.
inline QString paragraphSeparator()
{
    return QStringLiteral("\r\n\r\n");
}

// What the article window shows for an article whose wording the program
// does not hold.
inline QString missingWording()
{
    return QStringLiteral("Il testo di questo articolo non è incluso nel programma.");
}

struct StatuteArticle {
    int number = 0;
    QString listTitle;      // after the TAB of the list entry
    QString windowTitle;    // in the article window; shorter for a few articles
    QStringList paragraphs; // empty when the program does not hold the wording
};

// The 78 articles in order, with the wording built into the program.
const QList<StatuteArticle> &statute();

// Whether the build was given the statute file, so that statute() holds
// the law's own wording.
bool statuteHoldsWording();

// Puts the wording of `rows` in place of the built-in one, for the tests of
// a build made without the statute file.
void useStatuteRows(const QByteArray &rows);

// The 78 articles with the wording of `rows` (the statute file's bytes).
QList<StatuteArticle> buildStatute(const QByteArray &rows);

// The statute file: UTF-8, a header line, then one line per paragraph:
// article, paragraph index (from 1), text, separated by TABs. An article
// whose paragraphs are not numbered 1..n without gap or repeat, or one
// with an empty paragraph, is left out whole (a partial article would
// mislead); so is any line that cannot be read. Each problem is added to
// `problems` when given.
QMap<int, QStringList> parseStatuteRows(const QByteArray &rows, QStringList *problems = nullptr);

// "  Art. 7": the start of a list entry (two blanks, no leading zero).
QString articleLabel(int number);
// "Art. 7": the article window's number caption.
QString articleCaption(int number);
// Label, TAB, list title.
QString articleListEntry(const StatuteArticle &a);
// The paragraphs joined by the separator; the notice when there are none.
QString articleText(const StatuteArticle &a);

// The group (1..8) that opens the entry at a zero-based list index: ten
// indexes each, 0..9 to group 1, the last group reaching past the end of
// the list; 0 for none (no selection).
int articleGroupForIndex(int index);
// The article of `group` whose label begins `entry`, tested in the group's
// order; none when no label matches.
std::optional<int> articleInGroup(int group, const QString &entry);
// The labels a group tests, in order: group 1 tests article 10 first, as
// the eight characters "  Art. 1" also begin the entry of article 10.
QList<int> articlesOfGroup(int group);

// The clipboard text of the article window's copy: caption, CR LF, title,
// CR LF CR LF, text, each without the blanks at its ends; none when the
// text is blank or is the missing-wording notice.
std::optional<QString> articleClipboardText(const QString &caption, const QString &title, const QString &text);
inline QString copyDoneTitle()
{
    return QStringLiteral("Copia effettuata con successo");
}
QString articleCopyDoneText(const QString &caption);
inline QString copyFailedTitle()
{
    return QStringLiteral("Copia non riuscita");
}
QString articleCopyFailedText(const QString &caption);
// Ctrl+C in the article window with no part of the text selected.
inline QString nothingSelectedTitle()
{
    return QStringLiteral("Nessun testo selezionato");
}
inline QString nothingSelectedText()
{
    return QStringLiteral(
        "Non è stata selezionata alcuna parte del testo: negli Appunti non è stato copiato nulla.\r\n\r\n"
        "Per copiare l'intero articolo utilizzare l'icona in basso a sinistra.");
}

} // namespace zp
