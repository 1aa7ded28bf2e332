#pragma once
// The registry names of the program's own windows, in one place, so that a
// window is opened, found and named by the same constant. Each is also the
// window's objectName. The declaration windows are not here: their names are
// part of each type's own data in the catalogue.
#include <QString>

namespace zp::windowname {

// Shell
inline const QString kLogin = QStringLiteral("frmPassword");
inline const QString kPasswordChange = QStringLiteral("frmCambiaPW");
inline const QString kMain = QStringLiteral("frmZelvanoPro");
inline const QString kHelp = QStringLiteral("frmHelpForm");
inline const QString kLogo = QStringLiteral("frmSplash");
inline const QString kAbout = QStringLiteral("frmInfoFatture");

// Archive
inline const QString kArchive = QStringLiteral("frmArchivio");
inline const QString kRecordList = QStringLiteral("Elenco");
inline const QString kEmail = QStringLiteral("frmEmail");

// Backup wizard: the start page and its four operations
inline const QString kBackupStart = QStringLiteral("frmBackup00");
inline const QString kBackupArchive = QStringLiteral("frmBackup01");
inline const QString kBackupSettings = QStringLiteral("frmBackup02");
inline const QString kRestoreArchive = QStringLiteral("frmBackup03");
inline const QString kRestoreSettings = QStringLiteral("frmBackup04");

// Law reader
inline const QString kLaw = QStringLiteral("frmNorme");
inline const QString kLawArticles = QStringLiteral("frmArticoli");
inline const QString kLawStructure = QStringLiteral("frmStruttura");

// Tools
inline const QString kTools = QStringLiteral("frmAggiunte");
inline const QString kTaxCodeCheck = QStringLiteral("frmCF");
inline const QString kVatCheck = QStringLiteral("frmCalcIva");
inline const QString kCardCheck = QStringLiteral("frmCarta");
inline const QString kEuro = QStringLiteral("frmEuro");
inline const QString kAge = QStringLiteral("frmCalcolaEta");
inline const QString kTaxCodeCalculator = QStringLiteral("frmSpsPql");
inline const QString kPostIt = QStringLiteral("frmPostIt");

// Import
inline const QString kFindCity = QStringLiteral("FindCity");

} // namespace zp::windowname
