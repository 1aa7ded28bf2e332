#pragma once
// The structure of the law by chapter: the seven chapter rows of the
// structure window and the outline each one shows.
#include <QString>

namespace zp {

inline constexpr int kChapterCount = 7;

// What the outline box holds before a chapter is chosen.
inline QString outlinePrompt()
{
    return QStringLiteral("FARE CLIC SU UNO DEI CAPI\r\nPER VISUALIZZARE L'ARTICOLATO CORRISPONDENTE\r\n");
}

// The row caption of chapter 1..7 ("CAPO I :  Definizioni e ambito di applicazione").
QString chapterCaption(int chapter);

// The outline of chapter 1..7: heading, title, ten asterisks, an empty
// line, then its article range or, chapter by section, blocks of section
// heading, title and range, one empty line between blocks. Lines end with
// CR LF, the last one with nothing.
QString chapterOutline(int chapter);

// "( ART. 37 )" or "( ARTT. DA 6 A 7 )".
QString articleRange(int first, int last);

} // namespace zp
