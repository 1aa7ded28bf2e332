#pragma once
// Runs other instances of the program (the test worker) at the same time on
// the test's program folder and tells how each ended.
#include "platform/programfolder.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <memory>
#include <vector>

namespace zp {

// Each entry: the worker's arguments after the folder. Returns each
// worker's exit code (the failures it saw), -1 for one that crashed or hung.
inline std::vector<int> runWorkersTogether(const std::vector<QStringList> &jobs)
{
    std::vector<std::unique_ptr<QProcess>> procs;
    for (const QStringList &job : jobs) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(ZP_FILEWORKER), QStringList{ProgramFolder::path()} + job);
        p->waitForStarted();
        procs.push_back(std::move(p));
    }
    QFile go(ProgramFolder::file(QStringLiteral("go")));
    go.open(QIODevice::WriteOnly);
    go.close();
    std::vector<int> codes;
    for (auto &p : procs) {
        const bool done = p->waitForFinished(120000);
        codes.push_back(done && p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1);
    }
    QFile::remove(ProgramFolder::file(QStringLiteral("go")));
    return codes;
}

} // namespace zp
