#include "platform/widgets/display.h"

#include <QtGlobal>

#include <cstring>

namespace zp {

const char kNoDisplayMessage[] =
    "Zelvano Pro non può essere avviato: è un programma a finestre e ha bisogno di uno schermo grafico, ma "
    "non ne ha trovato nessuno (le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate).\n"
    "Avviarlo dall'interno di una sessione grafica. Reinstallare il programma non risolve il problema.\n";

bool displayCanBeHad(int argc, const char *const *argv)
{
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    // Qt takes its options with one dash or two.
    for (int i = 1; i < argc; ++i)
        if (argv[i] && (!std::strcmp(argv[i], "-platform") || !std::strcmp(argv[i], "--platform")) && i + 1 < argc)
            return true;
    return false;
}

} // namespace zp
