/*
 * Decides whether the program may go on: without an installation root it passes unchanged,
 * otherwise the office folder must prove usable before it is set.
 */
#include "shell/officestart.h"

#include "platform/officefolder.h"
#include "platform/programfolder.h"
#include "platform/services.h"

namespace zp {

bool useOfficeFolderOrEnd(const QString &programDir)
{
    const std::optional<QString> root = installationRoot(programDir);
    if (!root)
        return true;
    const OfficeFolder office = officeFolder(*root);
    const QString why =
        office.problem.isEmpty() ? officeFolderClosed(office.path, officeConfigFile(*root)) : office.problem;
    // The access check runs only if finding the folder raised no problem; an empty text means
    // neither objected.
    if (!why.isEmpty()) {
        services().message(QStringLiteral("Zelvano Pro - Cartella dell'ufficio"), why, MsgIcon::Critical);
        return false;
    }
    ProgramFolder::setOffice(office.path, programDir);
    return true;
}

} // namespace zp
