// Runs the program's own main on the folder named by ZP_BENCH_FOLDER.
#include "platform/programfolder.h"

#include <QCoreApplication>

namespace {

void useBenchFolder()
{
    if (qEnvironmentVariableIsSet("ZP_BENCH_FOLDER"))
        zp::ProgramFolder::set(qEnvironmentVariable("ZP_BENCH_FOLDER"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useBenchFolder)
