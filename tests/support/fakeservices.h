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

    QStringList openedFiles;     // every path handed to openFile or handOverFile
    QStringList openedUrls;      // every link handed to openUrl or handOverLink
    bool desktopSucceeds = true; // openFile also fails for a missing file

    // How a hand-off that waits for the desktop's answer is answered: by
    // desktopSucceeds, from the event loop; with holdHandOffs, only when the
    // test calls answerHandOff; with realDesktop, by running the xdg-open
    // found on PATH, waiting `desktopPatience` for one that keeps running.
    bool holdHandOffs = false;
    bool realDesktop = false;
    std::chrono::milliseconds desktopPatience{1500}; // room for a launcher that fails on a busy machine
    // Answers the oldest hand-off held; false when none is held.
    bool answerHandOff(bool taken);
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
    bool openFile(const QString &path) override;
    bool openUrl(const QString &url) override;
    void handOverFile(const QString &path, QObject *context, std::function<void(bool taken)> done) override;
    void handOverLink(const QString &url, QObject *context, std::function<void(bool taken)> done) override;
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
        std::function<void(bool)> done;
    };
    void handOver(const QString &target, bool isFile, QObject *context, std::function<void(bool)> done);
    QList<Held> held_;
};

} // namespace zp
