#pragma once
// Text as the program's files hold it: single-byte Windows-1252.
#include <QByteArray>
#include <QString>

#include <functional>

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

// What a box's text is for, which decides the characters it can carry.
enum class BoxKind {
    Stored,   // kept in a Windows-1252 file (the archive, the settings)
    Printed,  // only printed: what the page's font can draw
    HandedOn, // handed on or read, never kept: an e-mail, a search, a computation
    Digits,   // digits or a code's few signs: the box's own filter answers
};

// What a box keeps of `text` as the world writes it: format characters
// (Unicode Cf: zero-width spaces, direction marks and overrides, the soft
// hyphen, the byte order mark) carry no letter and go; then oneLineText or
// multiLineText; then the text is composed (NFC), so that a letter followed
// by its accent is the one accented letter.
QString enteredText(const QString &text, bool multiLine);

// The characters of an entered text that a box of `kind` cannot carry, each
// once, in the order they first appear: for Stored those with no
// Windows-1252 byte, for Printed those `draws` says the page's font cannot
// draw (a space separator always prints as a blank), for the others none.
QString uncarriedCharacters(const QString &text, BoxKind kind, const std::function<bool(char32_t)> &draws = {});

// One character as a message names it: itself when it shows, else its
// name and code, "spazio a larghezza zero (U+200B)".
QString characterName(char32_t c);
// The characters of `text` (each once, as nonCp1252Characters gives them)
// named one blank apart; past `few` of them the rest are only counted.
QString listedCharacters(const QString &text, int few = 8);

// Every space separator (Unicode Zs: the blank, the no-break space, the
// ideographic space, ...) is a blank where text is compared or tested for
// being empty.
bool isSpace(QChar c);
// `s` with every space separator made character 32.
QString plainBlanks(const QString &s);
// Whether `s` holds anything but space separators and format characters:
// what a required box must hold to be filled (a line break counts).
bool holdsText(const QString &s);

// Removes blanks (every space separator, as isSpace) at both ends of a
// typed value; line breaks and tabs stay.
QString trimBlanks(const QString &s);
QString trimBlanksLeft(const QString &s);
QString trimBlanksRight(const QString &s);

// Character 32 only: the blank a printed line is broken at, for a no-break
// space belongs to its word, and the padding of a fixed-width field, whose
// other bytes are kept as they are. Removed at both ends, or the ones `s`
// opens with.
QString trimAsciiBlanks(const QString &s);
QString trimAsciiBlanksLeft(const QString &s);
QString trimAsciiBlanksRight(const QString &s);
QString leadingAsciiBlanks(const QString &s);

// Capitals as the ANSI code page makes them: a..z and the accented
// lower-case letters of Windows-1252 (ß has no capital and stays).
QString upperAnsi(const QString &s);
QString lowerAnsi(const QString &s);
// Capitals as a printed page makes them: upperAnsi for the characters of
// Windows-1252, each other letter's own single capital (Ș for ș).
QString upperPrinted(const QString &s);

} // namespace zp
