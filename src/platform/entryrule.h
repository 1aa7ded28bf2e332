#pragma once
// What a box keeps of the text typed or pasted into it.
#include <QString>

#include <functional>

namespace zp {

// What a one-line text keeps of `text`: each line break (CR LF, CR, LF, or a
// Unicode line or paragraph separator) and each tab becomes one blank; any
// other control character is dropped.
QString oneLineText(const QString &text);
// Whether `c` breaks a line: CR, LF, NEL, or Unicode's line or paragraph
// separator.
bool isLineBreak(QChar c);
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
// The property a box's kind is kept in, where it is not the usual Stored.
inline constexpr char kBoxKindProperty[] = "zpBoxKind";
constexpr BoxKind operator|(BoxKind a, BoxKind b)
{
    return BoxKind(unsigned(a) | unsigned(b));
}
// Whether a box of `kind` sends its text to `place` (one of the above).
constexpr bool goesTo(BoxKind kind, BoxKind place)
{
    return (unsigned(kind) & unsigned(place)) != 0;
}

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

} // namespace zp
