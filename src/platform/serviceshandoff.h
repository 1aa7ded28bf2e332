#pragma once
// Handing a file or a link to the desktop with an answer: xdg-open runs as a
// process of its own, and its exit status says whether a program took what
// it was given. Nothing waits for it; the answer comes from the event loop.
#include <QString>

#include <chrono>
#include <functional>

class QObject;

namespace zp {

// How long a launcher that has not finished is waited for before it counts
// as having handed over. xdg-open ends at once where the desktop takes the
// link, and keeps running while a handler it started in the foreground is
// open (a text browser in the terminal, a mail program in a bare X
// session); finding that no program takes the link, it tries a dozen
// browsers first, which takes it seconds on a busy machine. A failure is
// not to be mistaken for a success: the wait is long.
inline constexpr std::chrono::milliseconds kDesktopPatience{10000};

// Runs xdg-open on `target` (a local path or a link, passed as the desktop's
// own launcher is given it) and calls `done` once, from the event loop,
// with true when xdg-open ended with 0 or was still running after
// `patience`; false when it is not installed, could not start, ended with
// another status or was killed. A file that is missing or cannot be read
// fails without a launch. `done` is not called once `context` is gone; the
// launcher is never stopped, whoever waits for it.
void handToDesktop(const QString &target, bool isFile, QObject *context, std::function<void(bool taken)> done,
                   std::chrono::milliseconds patience = kDesktopPatience);

} // namespace zp
