#pragma once
// The password store: where it lives, reading and writing the scrambled
// password, and matching a typed password against it.
#include "platform/atomicwrite.h"
#include "platform/firstpassword.h"

#include <QString>

namespace zp {

// The password store of the program folder: a private-profile file whose
// section "Uninstall", key "Settings" holds the scrambled password.
QString passwordStorePath();
// The stored value; "" for a missing or damaged store, and for one that
// cannot be read (why then in `unread`, where asked).
QString readStoredPassword(std::optional<FileFailure> *unread = nullptr);
WriteOutcome writeStoredPassword(const QString &scrambled);

// The stored form of a password: upper-cased, trimmed, scrambled with itself.
QString storedFormOf(const QString &password);
// Whether a typed password opens a store holding `stored`.
bool passwordMatches(const QString &typed, const QString &stored);

// What the installation does to the store: one the login can read stays as
// it is (a changed password survives); anything else in its place (blank,
// garbage, a pipe, a folder) is kept beside it as "unins000.dll.danneggiato"
// (numbered when that name is taken) and a store with the default password
// takes its place.
enum class StoreSetup { Kept, Made, Repaired, Failed };
StoreSetup setUpStore(QString *keptAs = nullptr);

} // namespace zp
