#pragma once
// frmBackup01 .. frmBackup04: one operation of the wizard in two steps.
// Step 1 chooses a folder (backup) or a copy (restore); step 2 shows what
// will happen and carries it out. The page is the operation's data plus
// these shared mechanics.
#include "backup/backupoperation.h"
#include "backup/wizardframe.h"

class QLabel;
class QPushButton;

namespace zp {

class BackupOperationPage : public WizardFrame
{
    Q_OBJECT
public:
    explicit BackupOperationPage(const BackupOperation &operation);

private:
    QString choose();
    void select();
    void next();
    void change();
    void carryOut();
    void showSummary();

    const BackupOperation &op_;

    QWidget *picContainer01 = nullptr;
    QLabel *imgTitolo = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *lblInfo01 = nullptr;
    QLabel *lblInfo04 = nullptr;
    QLabel *lblInfo05 = nullptr;
    QWidget *fraSelect = nullptr;
    QPushButton *cmdSelect = nullptr;
    QLabel *lblCartella = nullptr;

    QWidget *picContainer02 = nullptr;
    QLabel *lblInfo02 = nullptr;
    QLabel *lblDest = nullptr;
    QLabel *lblInfo03 = nullptr;
    QLabel *imgPronto = nullptr;
    QLabel *imgLogo02 = nullptr;
    QPushButton *cmdEffettua = nullptr;
    QPushButton *cmdCambia = nullptr;
};

} // namespace zp
