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

// The byte of one character, or -1 when it has none.
int cp1252Byte(QChar c);

// What a one-line text keeps of `text`: each line break (CR LF, CR, LF, or a
// Unicode line or paragraph separator) and each tab becomes one blank; any
// other control character is dropped.
QString oneLineText(const QString &text);
// What a multi-line text keeps of `text`: each line break (as above) becomes
// one LF and tabs stay; any other control character is dropped.
QString multiLineText(const QString &text);

// Where a box's text goes, which decides the characters it can carry. A box
// whose text goes to several places is of each of them: Stored | Printed.
enum class BoxKind : unsigned {
    Stored = 1,   // kept in a Windows-1252 file (the archive, the settings)
    Printed = 2,  // printed: what the page's font can draw
    HandedOn = 4, // handed on or read: an e-mail, a search, a computation
    Digits = 8,   // digits or a code's few signs: the box's own filter answers
};
constexpr BoxKind operator|(BoxKind a, BoxKind b)
{
    return BoxKind(unsigned(a) | unsigned(b));
}
// Whether a box of `kind` sends its text to `place` (one of the above).
constexpr bool goesTo(BoxKind kind, BoxKind place)
{
    return (unsigned(kind) & unsigned(place)) != 0;
}

// What a format character (Unicode Cf) does, read from its Unicode
// properties rather than from a list.
enum class FormatRole {
    Joins,  // joins or shapes the characters beside it into one: it never
            // stands alone in its grapheme cluster (the joiners U+200C and
            // U+200D, the tags of a flag, the Arabic number signs)
    Marks,  // a direction of its own, left or right, that neutral signs
            // beside it take (U+200E, U+200F, U+061C)
    Steers, // an explicit direction control: embeddings, overrides,
            // isolates and their ends (U+202A..U+202E, U+2066..U+2069)
    Hides,  // any other: shows nothing and hides a break or a join in a
            // word (zero-width space, word joiner, soft hyphen, BOM)
};
// The role of `c`, a format character.
FormatRole formatRole(char32_t c);

// What a box of `kind` keeps of `text` as the world writes it: the format
// characters it cannot use go (a stored or digits box keeps none of them;
// one that prints or hands text on keeps the joiners, and the direction
// marks where the text runs right to left somewhere); then oneLineText or
// multiLineText; then the text is composed (NFC), so that a letter followed
// by its accent is the one accented letter.
QString enteredText(const QString &text, bool multiLine, BoxKind kind = BoxKind::Stored);
// The same but for composition: the characters as they were given. The
// direction marks are judged with `around`, the text they are entered into.
QString uncomposedEntry(const QString &text, bool multiLine, BoxKind kind = BoxKind::Stored,
                        const QString &around = QString());

// The characters of `text` that a box going to `place` cannot carry, each
// once, in the order they first appear: for Stored those with no
// Windows-1252 byte, for Printed those `draws` says the page's font cannot
// draw (a space separator always prints as a blank, a format character
// shapes its neighbours and draws nothing), for the others none. A character
// is judged as composition writes it but named as `text` holds it: U+2000,
// which composes to U+2002, is named U+2000.
QString uncarriedCharacters(const QString &text, BoxKind place, const std::function<bool(char32_t)> &draws = {});

// One character as a message names it, readable on a screen whose fonts
// lack it: a character of Windows-1252 as itself, any other that shows as
// itself with its code, "山 (U+5C71)", one that shows nothing by its name
// and code, "spazio a larghezza zero (U+200B)".
QString characterName(char32_t c);
// The characters of `text` (each once, as nonCp1252Characters gives them)
// named one blank apart; past `few` of them the rest are only counted.
QString listedCharacters(const QString &text, int few = 8);

// Every space separator (Unicode Zs: the blank, the no-break space, the
// ideographic space, ...) whose compatibility form is the blank is a blank
// where text is compared, trimmed, printed or tested for being empty; the
// Ogham space mark, drawn as a stroke, is a character like a letter.
bool isSpace(QChar c);
// One character as searches and sorts compare it: case folded, every blank
// (isSpace) character 32, a typographic apostrophe (’ ‘ ʼ) the typewriter's '.
QChar comparedChar(QChar c);
// A text as searches compare it: each character as comparedChar, the format
// characters (a soft hyphen, a joiner), which a list shows as nothing, left out.
QString comparedText(const QString &s);
// Whether `s` holds anything but space separators and format characters:
// what a required box must hold to be filled (a line break counts).
bool holdsText(const QString &s);

// Removes blanks (as isSpace) at both ends of a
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
