#pragma once
// The format characters (Unicode Cf), which show nothing themselves.

namespace zp {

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

} // namespace zp
