#pragma once
// Web addresses and the links the archive hands to the desktop.
#include <QString>

namespace zp {

// When the web box is left: blanks trimmed, then "http://" put in front
// unless the text starts with "http://", "ftp://", "www." or "https://"
// (case counts). An empty text stays empty.
QString normaliseWebAddress(const QString &text);

// The web button's rule on the untrimmed box text: the first 7, 6, 4 or 8
// characters, trimmed, are compared with the four prefixes; without one the
// address becomes "http://" and the trimmed text. Otherwise unchanged.
QString webButtonAddress(const QString &text);

// A tel: link for a phone number: only digits and "+", "*", "#" are kept
// (blanks, slashes, dots and the like dropped). The number ends where an
// extension or other parameter begins, at a ";", at a "," (a pause, then
// the extension), at a letter after its first digit, or at a "/" or "("
// after which fewer digits follow than came before it (an extension, not
// the number after its area code); the extension is left out. "" when no
// digit remains.
QString telLink(const QString &number);

// A mailto: link in the order recipient, subject, body, copy, blind copy;
// every value percent-encoded, so "&", "?", "#" or "=" stay in their part;
// an address without the format characters (a soft hyphen) it may hold.
QString mailtoLink(const QString &recipient, const QString &subject, const QString &body, const QString &copy,
                   const QString &blindCopy);

} // namespace zp
