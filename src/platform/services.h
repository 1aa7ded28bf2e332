#pragma once
// The one seam for everything modal or external: message boxes, the beep,
// file and folder choosers, handing files and links to the desktop, the
// clipboard, the clock and the printer. The program installs QtServices;
// tests install a scripted fake, so no test ever blocks on a real dialog.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace zp {

class PrintSink;

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

class Services
{
public:
    virtual ~Services() = default;

    // A message box; returns the button pressed. `defaultAnswer` is the
    // button Enter presses (the first button when not given).
    virtual MsgAnswer message(const QString &title, const QString &text, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok,
                              std::optional<MsgAnswer> defaultAnswer = std::nullopt) = 0;
    virtual void beep() = 0;

    // An open-file chooser; "" when cancelled. `filter` in Qt's form
    // ("Tutti i file (*.*)").
    virtual QString chooseOpenFile(const QString &title, const QString &folder, const QString &filter) = 0;
    // A folder chooser; "" when cancelled.
    virtual QString chooseFolder(const QString &title, const QString &folder) = 0;

    // Hands a local file to the desktop. False when it could not be opened
    // (a missing file always fails: the desktop launcher would not say).
    virtual bool openFile(const QString &path) = 0;
    // Hands a link (http, mailto:, tel:) to the desktop; false on failure.
    virtual bool openUrl(const QString &url) = 0;
    // The same with the desktop's own answer: `done` hears, later and from
    // the event loop, whether a program took the file or the link (a missing
    // file is never taken). The caller is not kept waiting meanwhile; `done`
    // is not called once `context` is gone.
    virtual void handOverFile(const QString &path, QObject *context, std::function<void(bool taken)> done) = 0;
    virtual void handOverLink(const QString &url, QObject *context, std::function<void(bool taken)> done) = 0;

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() = 0;

    virtual QDateTime now() = 0;
    // The calendar day of now(); the program's own services read it more
    // cheaply than the whole time, since a press of Calcola asks for it.
    virtual QDate today() { return now().date(); }

    // The system's default printer. When there is none: null, or PrintError
    // saying why.
    virtual std::unique_ptr<PrintSink> openPrinter() = 0;

    // Ends the program (after a fatal start-up error).
    virtual void quit() = 0;

    // Hands the program's windows what the user sent (keys typed, clicks),
    // so that a modal message shown next finds none of it on its way: a
    // window behind a modal one drops what reaches it. The program's own
    // services wait until no key came for a moment, the user's typing on
    // going to its box meanwhile; a stand-in hands on what is queued.
    virtual void deliverInputSent();

    // Whether a window shown modal holds the caller in a loop of its own until
    // it closes: true for the program's own services, false for a scripted
    // stand-in that must never block.
    virtual bool runsModalLoops() const = 0;
};

// The services in force: those a test installed, else the program's own.
Services &services();
// Installs the program's own services (not owned): QtServices, installed at
// start by the program and the test support.
void setProgramServices(Services *s);
// Installs `s` over the program's own (not owned; null restores them).
void setServices(Services *s);

// Shorthands for the common boxes.
void info(const QString &title, const QString &text);
void exclamation(const QString &title, const QString &text);
void critical(const QString &title, const QString &text);
bool askYesNo(const QString &title, const QString &text, MsgIcon icon = MsgIcon::Question,
              MsgAnswer defaultAnswer = MsgAnswer::Yes);

} // namespace zp
