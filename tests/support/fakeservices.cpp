/*
 * Stands in for the platform in tests: the answers come from lists and flags the test sets
 * beforehand, and the requests are recorded for it to check. Choosers and messages answer at once.
 * A hand-off is recorded first, then goes to the real desktop, waits in held_ for answerHandOff,
 * or is answered from the event loop.
 */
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
    // The hook has already run, so an answer it appends can still serve this very message.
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

void FakeServices::handOver(const QString &target, Handed kind, QObject *context, std::function<void(HandOff)> report)
{
    (kind == Handed::File ? openedFiles : openedUrls).append(target);
    if (realDesktop) {
        handToDesktop(target, kind, context, std::move(report), desktopPatience);
        return;
    }
    if (!context || !report)
        return;
    if (holdHandOffs) {
        held_.append({context, std::move(report)});
        return;
    }
    // A link only has to be non-empty; a file must also exist, so a missing path reports NotTaken
    // even while desktopSucceeds is true.
    const bool taken = desktopSucceeds && !target.isEmpty() && (kind == Handed::Link || QFileInfo::exists(target));
    // Queued, so report runs only after handOver has returned, and not at all if context is
    // destroyed first.
    QMetaObject::invokeMethod(
        context, [report = std::move(report), taken] { report(taken ? HandOff::Taken : HandOff::NotTaken); },
        Qt::QueuedConnection);
}

bool FakeServices::answerHandOff(HandOff answer)
{
    if (held_.isEmpty())
        return false;
    // Waiting leaves it held for its answer.
    Held h = answer == HandOff::Waiting ? held_.first() : held_.takeFirst();
    // A hand-off whose context has died is dropped without a report, yet still counts as answered.
    if (h.context)
        h.report(answer);
    return true;
}

std::unique_ptr<PrintSink> FakeServices::openPrinter()
{
    ++printerRequests;
    return printerFactory ? printerFactory() : nullptr;
}

} // namespace zp
