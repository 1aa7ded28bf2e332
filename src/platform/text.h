#pragma once
// Blanks, comparison and case of the program's text.
#include <QString>

namespace zp {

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
