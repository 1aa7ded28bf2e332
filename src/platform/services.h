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

// What is handed to the desktop.
enum class Handed { File, Link };
// What the desktop said of it: Waiting at most once, while its launcher
// runs on past the patience (a program it started in the foreground, or
// one slow to refuse); then its own answer, once, where it ends.
enum class HandOff {
    Taken,    // a program took it
    NotTaken, // no program took it, or there was none to run
    TooLong,  // a link longer than one argument of a program can carry
    Waiting,  // not answered yet: the window may stop saying it waits
};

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

    // Hands a local file or a link (http, mailto:, tel:) to the desktop,
    // which opens it with the user's program for it. The caller is never
    // kept waiting: what the desktop says comes later, from the event loop,
    // as `report` calls (see HandOff), and none once `context` is gone.
    // A window that says when the desktop did not take what it was given
    // (the e-mail, a declaration's attached file, the guide, a phone call)
    // passes `report`; one whose answer is nobody's business (a web page, a
    // file whose missing path the caller says itself) calls the shorthand
    // below and hears nothing. A missing file is never handed over.
    virtual void handOver(const QString &target, Handed kind, QObject *context,
                          std::function<void(HandOff)> report) = 0;
    void handOver(const QString &target, Handed kind) { handOver(target, kind, nullptr, {}); }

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
