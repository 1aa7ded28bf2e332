#pragma once
// Handing a file or a link to the desktop with an answer: xdg-open runs as a
// process of its own, and its exit status says whether a program took what
// it was given. Nothing waits for it; the answer comes from the event loop.
#include "platform/services.h"

#include <QString>

#include <chrono>
#include <functional>

class QObject;

namespace zp {

// How long a launcher that has not finished is waited for before the
// caller hears Waiting. xdg-open ends at once where the desktop takes the
// link, and keeps running while a handler it started in the foreground is
// open (a text browser in the terminal, a mail program in a bare X
// session); finding that no program takes the link, it tries a dozen
// browsers first, which takes it seconds on a busy machine. Its own answer
// still follows, however late: the patience only ends the window's wait.
inline constexpr std::chrono::milliseconds kDesktopPatience{3000};

// The longest argument the system passes to a program, in bytes with its
// ending nul (Linux's MAX_ARG_STRLEN: 32 pages of 4 KiB).
inline constexpr qsizetype kLongestArgument = 32 * 4096;

// Runs xdg-open on `target` (a local path or a link, passed as the desktop's
// own launcher is given it) and reports, from the event loop: Waiting where
// xdg-open still runs after `patience`; then, once, Taken where it ended
// with 0, NotTaken where it is not installed, could not start, ended with
// another status or was killed, TooLong for a link longer than an argument
// can be. A file that is missing or cannot be read is NotTaken without a
// launch. Nothing is reported once `context` is gone (or where it is null);
// the launcher is never stopped, whoever waits for it.
void handToDesktop(const QString &target, Handed kind, QObject *context, std::function<void(HandOff)> report,
                   std::chrono::milliseconds patience = kDesktopPatience);

} // namespace zp
