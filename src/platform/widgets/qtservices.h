#pragma once
// The services seam over Qt's real dialogs, desktop, clipboard, clock and
// printer.
#include "platform/services.h"

#include <ctime>

namespace zp {

// The production services over Qt's dialogs, desktop services and printer.
class QtServices : public Services
{
public:
    MsgAnswer message(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                      std::optional<MsgAnswer> defaultAnswer) override;
    void beep() override;
    QString chooseOpenFile(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
    using Services::handOver;
    void handOver(const QString &target, Handed kind, QObject *context, std::function<void(HandOff)> report) override;
    void setClipboardText(const QString &text) override;
    QString clipboardText() override;
    QDateTime now() override;
    QDate today() override;
    std::unique_ptr<PrintSink> openPrinter() override;
    void quit() override;
    void deliverInputSent() override;
    bool runsModalLoops() const override { return true; }

private:
    std::time_t zoneReadAt_ = 0; // when today() last had the system's time zone read
};

// `filter` as the file dialog must be given it to list what the program
// means: "*.*" stands for every file, a name without a dot included, as it
// does on Windows; other patterns and the filters' names stay as they are.
QString listingFilter(const QString &filter);

// Installs QtServices as the program's own services; the program and the
// test support do this once at start.
void installQtServices();

} // namespace zp
