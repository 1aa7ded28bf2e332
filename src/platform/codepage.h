#pragma once
// Text as the program's files hold it: single-byte Windows-1252.
#include <QByteArray>
#include <QString>

namespace zp {

// Decodes every byte 0..255 (the five unassigned ones map to the C1 controls
// U+0081, U+008D, U+008F, U+0090, U+009D so that all 256 bytes round-trip).
QString fromCp1252(const QByteArray &bytes);

// Encodes to Windows-1252. A character with no byte becomes '?' and, when
// `ok` is given, sets it to false.
QByteArray toCp1252(const QString &text, bool *ok = nullptr);

// The characters of `text` that have no Windows-1252 byte, each once, in
// the order they first appear ("" when every one has a byte). A character
// outside the 16-bit range (an emoji) is its two halves together.
QString nonCp1252Characters(const QString &text);

// The byte of one character, or -1 when it has none.
int cp1252Byte(QChar c);

} // namespace zp
