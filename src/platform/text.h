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
// The characters of `text` one blank apart, as a message lists them.
QString spacedCharacters(const QString &text);

// The byte of one character, or -1 when it has none.
int cp1252Byte(QChar c);

// What a one-line text keeps of `text`: each line break (CR LF, CR, LF, or a
// Unicode line or paragraph separator) and each tab becomes one blank; any
// other control character is dropped.
QString oneLineText(const QString &text);
// What a multi-line text keeps of `text`: each line break (as above) becomes
// one LF and tabs stay; any other control character is dropped.
QString multiLineText(const QString &text);

// Removes blanks (character 32 only) at both ends; line breaks, tabs and
// no-break spaces stay.
QString trimBlanks(const QString &s);
QString trimBlanksLeft(const QString &s);
QString trimBlanksRight(const QString &s);
// The blanks `s` opens with: what trimBlanksLeft takes away.
QString leadingBlanks(const QString &s);

// Capitals as the ANSI code page makes them: a..z and the accented
// lower-case letters of Windows-1252 (ß has no capital and stays).
QString upperAnsi(const QString &s);
QString lowerAnsi(const QString &s);

} // namespace zp
