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

    QWidget *choiceStep_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *logo_ = nullptr;
    QLabel *intro_ = nullptr;
    QLabel *selectPrompt_ = nullptr;
    QLabel *overwriteWarning_ = nullptr;
    QWidget *selectFrame_ = nullptr;
    QPushButton *select_ = nullptr;
    QLabel *selected_ = nullptr;

    QWidget *carryOutStep_ = nullptr;
    QLabel *summary_ = nullptr;
    QLabel *destination_ = nullptr;
    QLabel *carryOutPrompt_ = nullptr;
    QLabel *readyTitle_ = nullptr;
    QLabel *readyLogo_ = nullptr;
    QPushButton *carryOut_ = nullptr;
    QPushButton *change_ = nullptr;
};

} // namespace zp
