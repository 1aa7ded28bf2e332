#pragma once
// Characters by their names in a message.
#include <QString>

namespace zp {

// One character as a message names it, readable on a screen whose fonts
// lack it: a character of Windows-1252 as itself, any other that shows as
// itself with its code, "山 (U+5C71)", one that shows nothing by its name
// and code, "spazio a larghezza zero (U+200B)".
QString characterName(char32_t c);
// The characters of `text` (each once, as nonCp1252Characters gives them)
// named one blank apart; past `few` of them the rest are only counted.
QString listedCharacters(const QString &text, int few = 8);

} // namespace zp
