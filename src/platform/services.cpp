/*
 * Keeps two unowned pointers, the program's services and a set laid over them, and sends the
 * message shorthands through whichever is in force at the moment of the call.
 */
#include "platform/services.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace zp {
namespace {

Services *&programs()
{
    static Services *s = nullptr;
    return s;
}

Services *&installed()
{
    static Services *s = nullptr;
    return s;
}

} // namespace

void Services::deliverInputSent()
{
    // Event handlers run inside this call, so the caller's state may have changed when it returns.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

Services &services()
{
    if (installed())
        return *installed();
    // qFatal() ends the program, so the dereference below never meets a null pointer.
    if (!programs())
        qFatal("No services installed: the program installs its own at start");
    return *programs();
}

void setProgramServices(Services *s)
{
    programs() = s;
}

void setServices(Services *s)
{
    installed() = s;
}

void info(const QString &title, const QString &text)
{
    services().message(title, text, MsgIcon::Information);
}

void exclamation(const QString &title, const QString &text)
{
    services().message(title, text, MsgIcon::Exclamation);
}

void critical(const QString &title, const QString &text)
{
    services().message(title, text, MsgIcon::Critical);
}

bool askYesNo(const QString &title, const QString &text, MsgIcon icon, MsgAnswer defaultAnswer)
{
    // Any answer other than Yes counts as no.
    return services().message(title, text, icon, MsgButtons::YesNo, defaultAnswer) == MsgAnswer::Yes;
}

} // namespace zp
