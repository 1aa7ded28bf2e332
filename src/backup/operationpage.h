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

    QWidget *picContainer01;
    QLabel *imgTitolo;
    QLabel *imgLogo;
    QLabel *lblInfo01;
    QLabel *lblInfo04 = nullptr;
    QLabel *lblInfo05 = nullptr;
    QWidget *fraSelect = nullptr;
    QPushButton *cmdSelect;
    QLabel *lblCartella;

    QWidget *picContainer02;
    QLabel *lblInfo02;
    QLabel *lblDest;
    QLabel *lblInfo03;
    QLabel *imgPronto;
    QLabel *imgLogo02;
    QPushButton *cmdEffettua;
    QPushButton *cmdCambia;
};

} // namespace zp
