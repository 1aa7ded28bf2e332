#pragma once
// A scripted stand-in for the platform services: records every message,
// answers from a script, never blocks.
#include "platform/services.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>

namespace zp {

struct RecordedMessage {
    QString title;
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
};

class FakeServices : public Services
{
public:
    // Answers consumed in order; when none is left the box's default button
    // (or its first button) answers.
    QList<MsgAnswer> answers;
    QList<RecordedMessage> messages;
    // Called for every message (after it is recorded), e.g. to inspect windows.
    std::function<void(const RecordedMessage &)> onMessage;
    int beeps = 0;

    QStringList openFileAnswers; // consumed by chooseOpenFile; "" when empty
    QStringList folderAnswers;   // consumed by chooseFolder; "" when empty
    QStringList chooserTitles;

    QStringList openedFiles;     // every path handed over
    QStringList openedUrls;      // every link handed over
    bool desktopSucceeds = true; // a missing file is never taken

    // How a hand-off that waits for the desktop's answer is answered: by
    // desktopSucceeds, from the event loop; with holdHandOffs, only when the
    // test calls answerHandOff; with realDesktop, by running the xdg-open
    // found on PATH, waiting `desktopPatience` for one that keeps running.
    bool holdHandOffs = false;
    bool realDesktop = false;
    std::chrono::milliseconds desktopPatience{1500}; // room for a launcher that fails on a busy machine
    // Reports `answer` to the oldest hand-off held, which stays held where
    // it is Waiting; false when none is held.
    bool answerHandOff(HandOff answer);
    int heldHandOffs() const { return int(held_.size()); }

    QString clipboard;
    QDateTime clock{QDate(2026, 12, 12), QTime(10, 30, 0)};

    // Makes the default printer; null function or null result: no printer.
    std::function<std::unique_ptr<PrintSink>()> printerFactory;
    int printerRequests = 0;

    int quitCalls = 0;

    MsgAnswer message(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                      std::optional<MsgAnswer> defaultAnswer) override;
    void beep() override { ++beeps; }
    QString chooseOpenFile(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
    using Services::handOver;
    void handOver(const QString &target, Handed kind, QObject *context, std::function<void(HandOff)> report) override;
    void setClipboardText(const QString &text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    QDateTime now() override { return clock; }
    std::unique_ptr<PrintSink> openPrinter() override;
    void quit() override { ++quitCalls; }
    bool runsModalLoops() const override { return false; }

    // The last message's text, or "" when none.
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    QString lastTitle() const { return messages.isEmpty() ? QString() : messages.last().title; }

private:
    struct Held {
        QPointer<QObject> context;
        std::function<void(HandOff)> report;
    };
    QList<Held> held_;
};

} // namespace zp
