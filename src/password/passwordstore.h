#pragma once
// The password store: where it lives, reading and writing the scrambled
// password, and matching a typed password against it.
#include <QString>

namespace zp {

// The password store of the program folder: a private-profile file whose
// section "Uninstall", key "Settings" holds the scrambled password.
QString passwordStorePath();
QString readStoredPassword();
bool writeStoredPassword(const QString &scrambled);

// The stored form of a password: upper-cased, trimmed, scrambled with itself.
QString storedFormOf(const QString &password);
// Whether a typed password opens a store holding `stored`.
bool passwordMatches(const QString &typed, const QString &stored);

inline constexpr const char *kDefaultPassword = "sigillomaestro";

} // namespace zp
