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

// One hand-off's answer: given once, and always from the event loop, even
// where the launcher fails inside the call that starts it.
struct PendingAnswer {
    QPointer<QObject> context;
    std::function<void(bool)> done;
    bool answered = false;

    void answer(bool taken)
    {
        if (answered)
            return;
        answered = true;
        if (!context)
            return;
        QMetaObject::invokeMethod(
            context, [done = std::move(done), taken] { done(taken); }, Qt::QueuedConnection);
    }
};

// What xdg-open is given, as Qt's own launcher gives it; "" when there is
// nothing to hand over.
QString launcherArgument(const QString &target, bool isFile)
{
    if (target.isEmpty())
        return QString();
    if (isFile) {
        const QFileInfo fi(target);
        if (!fi.exists() || !fi.isReadable())
            return QString();
        return QString::fromLatin1(QUrl::fromLocalFile(fi.absoluteFilePath()).toEncoded());
    }
    const QUrl url(target, QUrl::TolerantMode);
    return url.isValid() ? QString::fromLatin1(url.toEncoded()) : QString();
}

} // namespace

void handToDesktop(const QString &target, bool isFile, QObject *context, std::function<void(bool taken)> done,
                   std::chrono::milliseconds patience)
{
    auto pending = std::make_shared<PendingAnswer>();
    pending->context = context;
    pending->done = std::move(done);
    const QString argument = launcherArgument(target, isFile);
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (argument.isEmpty() || launcher.isEmpty()) {
        pending->answer(false);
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
    QObject::connect(process, &QProcess::finished, process, [pending, process](int code, QProcess::ExitStatus how) {
        pending->answer(how == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [pending, process](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        pending->answer(false);
        process->deleteLater();
    });
    QTimer::singleShot(patience, process, [pending] { pending->answer(true); });
    process->start();
}

} // namespace zp
