#pragma once
// The statute file (statute.h) made from D.P.R. 445/2000 as Normattiva
// exports it, in Akoma Ntoso XML: the wording is the user's download, never
// the program's.
#include <QByteArray>
#include <QString>

namespace zp {

// Each <article> whose <num> is one of the 78 ("Art. 46", "46.") gives a
// line for each of its <paragraph>s, in order: every text within the
// paragraph (its own number, "1.", included), blanks, tabs and line breaks
// made single blanks; an article with no paragraph gives one line of all
// its text but its number and heading. Notes (<authorialNote>) are left
// out; articles of other numbers ("15-bis") too. `error` says, in Italian,
// why no file could be made: XML that cannot be read, no article, an
// article twice.
struct StatuteConversion {
    QByteArray rows; // the statute file's bytes, articles in order
    int articles = 0;
    int paragraphs = 0;
    QString error;
};
StatuteConversion statuteFromAkomaNtoso(const QByteArray &xml);

} // namespace zp
