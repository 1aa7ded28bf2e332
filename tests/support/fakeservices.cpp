#include "support/fakeservices.h"

#include "platform/printsink.h"
#include "platform/serviceshandoff.h"

#include <QFileInfo>

namespace zp {

MsgAnswer FakeServices::message(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                                std::optional<MsgAnswer> defaultAnswer)
{
    messages.append({title, text, icon, buttons});
    if (onMessage)
        onMessage(messages.last());
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (defaultAnswer)
        return *defaultAnswer;
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::RetryCancel:
        return MsgAnswer::Retry;
    }
    return MsgAnswer::Ok;
}

QString FakeServices::chooseOpenFile(const QString &title, const QString &, const QString &)
{
    chooserTitles.append(title);
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

QString FakeServices::chooseFolder(const QString &title, const QString &)
{
    chooserTitles.append(title);
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

bool FakeServices::openFile(const QString &path)
{
    openedFiles.append(path);
    return desktopSucceeds && !path.isEmpty() && QFileInfo::exists(path);
}

bool FakeServices::openUrl(const QString &url)
{
    openedUrls.append(url);
    return desktopSucceeds;
}

void FakeServices::handOverFile(const QString &path, QObject *context, std::function<void(bool taken)> done)
{
    openedFiles.append(path);
    handOver(path, true, context, std::move(done));
}

void FakeServices::handOverLink(const QString &url, QObject *context, std::function<void(bool taken)> done)
{
    openedUrls.append(url);
    handOver(url, false, context, std::move(done));
}

void FakeServices::handOver(const QString &target, bool isFile, QObject *context, std::function<void(bool)> done)
{
    if (realDesktop) {
        handToDesktop(target, isFile, context, std::move(done), desktopPatience);
        return;
    }
    if (holdHandOffs) {
        held_.append({context, std::move(done)});
        return;
    }
    const bool taken = desktopSucceeds && !target.isEmpty() && (!isFile || QFileInfo::exists(target));
    QMetaObject::invokeMethod(
        context, [done = std::move(done), taken] { done(taken); }, Qt::QueuedConnection);
}

bool FakeServices::answerHandOff(bool taken)
{
    if (held_.isEmpty())
        return false;
    Held h = held_.takeFirst();
    if (h.context)
        h.done(taken);
    return true;
}

std::unique_ptr<PrintSink> FakeServices::openPrinter()
{
    ++printerRequests;
    return printerFactory ? printerFactory() : nullptr;
}

} // namespace zp
