#pragma once
// The registry names of the program's own windows, in one place, so that a
// window is opened, found and named by the same constant. Each is also the
// window's objectName. The declaration windows' names are beside their
// main-list texts, in declarationnames.h.
#include <QString>

namespace zp::windowname {

// Shell
inline QString login()
{
    return QStringLiteral("frmPassword");
}
inline QString passwordChange()
{
    return QStringLiteral("frmCambiaPW");
}
inline QString main()
{
    return QStringLiteral("frmZelvanoPro");
}
inline QString help()
{
    return QStringLiteral("frmHelpForm");
}
inline QString logo()
{
    return QStringLiteral("frmSplash");
}
inline QString about()
{
    return QStringLiteral("frmInfoFatture");
}

// Archive
inline QString archive()
{
    return QStringLiteral("frmArchivio");
}
inline QString recordList()
{
    return QStringLiteral("Elenco");
}
inline QString email()
{
    return QStringLiteral("frmEmail");
}

// Backup wizard: the start page and its four operations
inline QString backupStart()
{
    return QStringLiteral("frmBackup00");
}
inline QString backupArchive()
{
    return QStringLiteral("frmBackup01");
}
inline QString backupSettings()
{
    return QStringLiteral("frmBackup02");
}
inline QString restoreArchive()
{
    return QStringLiteral("frmBackup03");
}
inline QString restoreSettings()
{
    return QStringLiteral("frmBackup04");
}

// Law reader
inline QString law()
{
    return QStringLiteral("frmNorme");
}
inline QString lawArticles()
{
    return QStringLiteral("frmArticoli");
}
inline QString lawStructure()
{
    return QStringLiteral("frmStruttura");
}

// Tools
inline QString tools()
{
    return QStringLiteral("frmAggiunte");
}
inline QString taxCodeCheck()
{
    return QStringLiteral("frmCF");
}
inline QString vatCheck()
{
    return QStringLiteral("frmCalcIva");
}
inline QString cardCheck()
{
    return QStringLiteral("frmCarta");
}
inline QString euro()
{
    return QStringLiteral("frmEuro");
}
inline QString age()
{
    return QStringLiteral("frmCalcolaEta");
}
inline QString taxCodeCalculator()
{
    return QStringLiteral("frmSpsPql");
}
inline QString postIt()
{
    return QStringLiteral("frmPostIt");
}

// Import
inline QString findCity()
{
    return QStringLiteral("FindCity");
}

} // namespace zp::windowname
