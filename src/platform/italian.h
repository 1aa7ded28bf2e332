#pragma once
// The program speaks Italian whatever the system's language: Qt's own
// texts (standard buttons, file dialogs) come from Qt's Italian translation,
// and numbers and dates follow Italian conventions ("1,5"). The few texts
// Qt leaves untranslated (a folder's type in the file dialogs) come from the
// program's own translation.
class QCoreApplication;

namespace zp {

// Makes Italian the default locale and installs Qt's Italian translation.
// False when the translation is not installed: the program then runs with
// Qt's English standard texts, which is no reason not to start.
bool useItalian(QCoreApplication &app);

} // namespace zp
