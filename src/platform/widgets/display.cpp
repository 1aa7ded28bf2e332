#include "platform/widgets/display.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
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

namespace {

QtMessageHandler previousHandler = nullptr;
// The display the platform said it could not connect to; empty for none.
QByteArray unreachable;

void watchForUnreachable(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static const QString connectFailed = QStringLiteral("could not connect to display");
    if (context.category && !std::strcmp(context.category, "qt.qpa.xcb") && message.startsWith(connectFailed)) {
        unreachable = message.mid(connectFailed.size()).trimmed().toLocal8Bit();
        if (unreachable.isEmpty())
            unreachable = qgetenv("DISPLAY");
        return;
    }
    // Qt's English word on the plugin that followed is said in ours below.
    if (!unreachable.isEmpty() && context.category && !std::strcmp(context.category, "qt.qpa.plugin"))
        return;
    if (type == QtFatalMsg && !unreachable.isEmpty()) {
        std::fprintf(stderr,
                     "Zelvano Pro non può essere avviato: è un programma a finestre e ha bisogno di uno schermo "
                     "grafico, ma non riesce a collegarsi a quello indicato dalla variabile DISPLAY (%s).\n"
                     "Controllare che quello schermo sia acceso e che questo utente possa usarlo, oppure avviare il "
                     "programma dall'interno di una sessione grafica. Reinstallare il programma non risolve il "
                     "problema.\n",
                     unreachable.constData());
        std::fflush(stderr);
        std::_Exit(1); // inside the making of the application: nothing to tidy
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

UnreachableDisplayWatch::UnreachableDisplayWatch()
{
    unreachable.clear();
    previousHandler = qInstallMessageHandler(watchForUnreachable);
}

UnreachableDisplayWatch::~UnreachableDisplayWatch()
{
    qInstallMessageHandler(previousHandler);
}

} // namespace zp
