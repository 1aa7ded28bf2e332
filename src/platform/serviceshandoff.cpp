#include "platform/serviceshandoff.h"

#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace zp {
namespace {

// One hand-off's reports: Waiting at most once and never after the answer,
// the answer once, each from the event loop, even where the launcher fails
// inside the call that starts it. A launcher that ends after the patience
// reports twice, and the second report needs `report` whole.
struct Reports {
    QPointer<QObject> context;
    std::function<void(HandOff)> report;
    bool waited = false, answered = false;

    void give(HandOff what)
    {
        if (answered || (what == HandOff::Waiting && waited))
            return;
        (what == HandOff::Waiting ? waited : answered) = true;
        if (!context || !report)
            return;
        QMetaObject::invokeMethod(
            context, [report = report, what] { report(what); }, Qt::QueuedConnection);
    }
};

// What xdg-open is given, as Qt's own launcher gives it; "" when there is
// nothing to hand over.
QString launcherArgument(const QString &target, Handed kind)
{
    if (target.isEmpty())
        return QString();
    if (kind == Handed::File) {
        const QFileInfo fi(target);
        if (!fi.exists() || !fi.isReadable())
            return QString();
        return QString::fromLatin1(QUrl::fromLocalFile(fi.absoluteFilePath()).toEncoded());
    }
    const QUrl url(target, QUrl::TolerantMode);
    return url.isValid() ? QString::fromLatin1(url.toEncoded()) : QString();
}

} // namespace

void handToDesktop(const QString &target, Handed kind, QObject *context, std::function<void(HandOff)> report,
                   std::chrono::milliseconds patience)
{
    auto reports = std::make_shared<Reports>();
    reports->context = context;
    reports->report = std::move(report);
    const QString argument = launcherArgument(target, kind);
    // The encoded link is ASCII: its length is its size.
    if (argument.size() >= kLongestArgument) {
        reports->give(HandOff::TooLong);
        return;
    }
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (argument.isEmpty() || launcher.isEmpty()) {
        reports->give(HandOff::NotTaken);
        return;
    }
    // Not owned by the caller: a launcher still running when the caller
    // goes, or the program ends, is left to finish (it holds the handler).
    auto *process = new QProcess;
    process->setProgram(launcher);
    process->setArguments({argument});
    // A handler that runs in the terminal the program was started from
    // reads and writes there.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(process, &QProcess::finished, process, [reports, process](int code, QProcess::ExitStatus how) {
        reports->give(how == QProcess::NormalExit && code == 0 ? HandOff::Taken : HandOff::NotTaken);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [reports, process](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        reports->give(HandOff::NotTaken);
        process->deleteLater();
    });
    // Precise: a coarse timer may fire a twentieth of the wait early.
    QTimer::singleShot(patience, Qt::PreciseTimer, process, [reports] { reports->give(HandOff::Waiting); });
    process->start();
}

} // namespace zp
