#pragma once
// While the desktop has not answered a hand-off (services.h), the window
// that made it says it waits: a busy cursor over it and a word in its
// title, both gone once the desktop answers or gives no answer in time.
#include "platform/services.h"

#include <QString>

#include <functional>

class QWidget;

namespace zp {

// `window` waits for the desktop: its title says `doing` ("apertura della
// guida in corso"), after its own.
void startDesktopWait(QWidget *window, const QString &doing);
// Its wait ended: the title and the cursor are its own again. Nothing where
// it was not waiting.
void endDesktopWait(QWidget *window);
bool waitsForDesktop(const QWidget *window);

// Hands `target` over for `window`, which says it waits (`doing`) until the
// desktop answers or the patience ends; a press meanwhile hands nothing
// more. `refused` hears, however late, that no program took it, unless the
// window was closed meanwhile.
void handOverSayingWait(QWidget *window, const QString &target, Handed kind, const QString &doing,
                        std::function<void(HandOff)> refused);

} // namespace zp
