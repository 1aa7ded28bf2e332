#include "support/fakeservices.h"

#include "platform/printsink.h"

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

std::unique_ptr<PrintSink> FakeServices::openPrinter()
{
    ++printerRequests;
    return printerFactory ? printerFactory() : nullptr;
}

} // namespace zp
