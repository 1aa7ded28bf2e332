/*
 * Checks and carries out a change of password. checkPasswordChange holds the rules as a plain
 * function that touches neither the widgets nor the store. The window enables its button once all
 * three boxes are filled; change() then passes the typed texts and stored_ to that function,
 * answers each outcome with a message and writes the new stored form only when it is accepted.
 * Every way of closing the window leads back to the login window.
 */
#include "shell/passwordchange.h"

#include "password/passwordstore.h"
#include "platform/fileproblem.h"
#include "platform/services.h"
#include "platform/text.h"
#include "shell/passwordhelp.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zp {
namespace {

// The store reads back at most 255 characters.
constexpr int kLongestPassword = 255;

// Accepts the codes 32 to 126, the printable ASCII characters including the space. A tab (9) or an
// accented letter such as è (232) fails. An empty text passes, but the caller has already turned
// it down as too short.
bool typeable(const QString &p)
{
    for (QChar c : p)
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    return true;
}

} // namespace

// The first rule broken decides the outcome, so a wrong confirmation is reported before the old
// password is even looked at. newStored is filled only for Accepted; newPassword is already set
// for the outcomes about length and characters.
PasswordChangeCheck checkPasswordChange(const QString &oldTyped, const QString &newTyped, const QString &confirmTyped,
                                        const QString &stored)
{
    PasswordChangeCheck r{PasswordChangeCheck::Mismatch, {}, {}};
    // The two texts are compared exactly as typed: "abc" and "ABC" differ here, although the new
    // password is put in upper case further down.
    if (confirmTyped != newTyped)
        return r;
    // The old password is checked as the login checks it.
    if (!passwordMatches(oldTyped, stored)) {
        r.outcome = PasswordChangeCheck::WrongOldPassword;
        return r;
    }
    // Length and characters are tested on the trimmed, upper-case form, because that is the form
    // that gets stored. Blanks around the password therefore do not help to reach eight
    // characters.
    r.newPassword = upperAnsi(trimBlanks(newTyped));
    // Lengths of 8 and 255 pass, 7 and 256 do not. A text that is both too long and not typeable
    // is reported as not typeable.
    if (r.newPassword.size() < 8)
        r.outcome = PasswordChangeCheck::TooShort;
    else if (!typeable(r.newPassword))
        r.outcome = PasswordChangeCheck::NotTypeable;
    else if (r.newPassword.size() > kLongestPassword)
        r.outcome = PasswordChangeCheck::TooLong;
    else {
        r.outcome = PasswordChangeCheck::Accepted;
        r.newStored = storedFormOf(r.newPassword);
    }
    return r;
}

PasswordChangeWindow::PasswordChangeWindow(const QString &stored, QWidget *parent)
    : QWidget(parent)
    , stored_(stored)
{
    setObjectName(windowname::passwordChange());
    setWindowTitle(QStringLiteral(" Cambia password"));
    setWindowFlags(kFixedDialogFlags);
    setFixedSize(tw(6705), tw(3555));
    fillBackground(this, bgr(0xC0C0C0));
    // The header comes first because it creates panel_, the parent of the password boxes.
    buildHeader();
    buildPasswordBoxes();
    buildCommands();
    oldPassword_->setFocus();
    centreOnScreen(this);
}

// The white panel with the key, the prompt and the rule under them.
void PasswordChangeWindow::buildHeader()
{
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("picContainer"));
    panel_->setGeometry(twRect(270, 240, 6105, 2565));
    fillBackground(panel_, Qt::white);

    prompt_ = new QLabel(QStringLiteral("Compilare le caselle sottostanti e premere Accetta."), panel_);
    prompt_->setObjectName(QStringLiteral("lblInfo"));
    prompt_->setGeometry(twRect(780, 180, 5025, 195));
    prompt_->setFont(designFont(Face::Verdana, 8.25, true));
    auto *imgKey = new QLabel(panel_);
    imgKey->setObjectName(QStringLiteral("imgKey_01"));
    imgKey->setGeometry(twRect(180, 120, 480, 300));
    imgKey->setPixmap(picture(Picture::Key, imgKey->size()));
    auto *line = new QFrame(panel_);
    line->setObjectName(QStringLiteral("Line1"));
    // The width is the difference of two converted positions, so the line ends exactly where 5940
    // falls, whatever the rounding.
    line->setGeometry(tw(30), tw(570), tw(5940) - tw(30), 1);
    line->setStyleSheet(QStringLiteral("background: #E0E0E0"));
}

// The old, the new and the confirmed password, each with its caption; Enter
// leads from one to the next.
void PasswordChangeWindow::buildPasswordBoxes()
{
    // lx, ly and lw place the caption, by is the top of its box; the boxes share their left edge
    // and size.
    struct Row {
        const char *label, *caption, *box;
        int lx, ly, lw, by;
    };
    // In each row lx + lw is 2520, so the captions end on one edge, 210 short of the boxes at
    // 2730. Widening to the left keeps that edge: 990 - 600 = 390, and 390 + 2130 = 2520.
    const Row rows[] = {
        {"lblOldPW", "Vecchia password", "txtOldPW", 990, 930, 1530, 840},
        {"lblNewPW", "Nuova password", "txtNewPW", 1110, 1470, 1410, 1380},
        {"lblConfirmNew", "Conferma nuova password", "txtConfirmNew", 210, 2010, 2310, 1920},
    };
    // Filled in the order of the rows; the assignments after the loop rely on it, so a row must
    // not be moved on its own.
    QLineEdit *boxes[3];
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(QString::fromUtf8(rows[i].caption), panel_);
        l->setObjectName(QLatin1String(rows[i].label));
        // Right-aligned: room to the left keeps a wider font from clipping.
        l->setGeometry(twRect(rows[i].lx - 600, rows[i].ly - 30, rows[i].lw + 600, 255));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *b = new QLineEdit(panel_);
        b->setObjectName(QLatin1String(rows[i].box));
        b->setGeometry(twRect(2730, rows[i].by, 2985, 345));
        b->setFont(designFont(Face::Verdana, 12, true));
        b->setEchoMode(QLineEdit::Password);
        // Hidden characters show as asterisks, not the platform's bullets.
        b->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
        addFocusHighlight(b, Qt::white);
        // updateOk uses accept_, which buildCommands creates later, so no text may be set in the
        // boxes before then.
        connect(b, &QLineEdit::textChanged, this, &PasswordChangeWindow::updateOk);
        boxes[i] = b;
    }
    oldPassword_ = boxes[0];
    newPassword_ = boxes[1];
    confirmation_ = boxes[2];
    setEnterOrder({oldPassword_, newPassword_, confirmation_});
}

// "Accetta", the eye that shows the typed characters and the help icon.
void PasswordChangeWindow::buildCommands()
{
    accept_ = new QPushButton(QStringLiteral("Accetta"), this);
    accept_->setObjectName(QStringLiteral("cmdOK"));
    accept_->setGeometry(twRect(2520, 3000, 1605, 375));
    accept_->setFont(designFont(Face::Verdana, 8.25));
    // The boxes start empty; updateOk enables the button as they are filled.
    accept_->setEnabled(false);
    accept_->setAutoDefault(false);
    connect(accept_, &QPushButton::clicked, this, &PasswordChangeWindow::change);

    showPasswords_ = new PictureButton(this);
    showPasswords_->setObjectName(QStringLiteral("picAsterischi"));
    showPasswords_->setDesignGeometryTw(270, 3090, 225, 225);
    showPasswords_->setPixmaps(picture(Picture::Eye, showPasswords_->size()));
    showPasswords_->setToolTip(QStringLiteral(" Mostra / Nascondi password "));
    connect(showPasswords_, &PictureButton::released, this, &PasswordChangeWindow::toggleShown);

    help_ = new PictureButton(this);
    help_->setObjectName(QStringLiteral("picGuida"));
    help_->setDesignGeometryTw(6240, 3090, 135, 180);
    help_->setPixmaps(picture(Picture::Help, help_->size()));
    help_->setToolTip(QStringLiteral(" Guida "));
    connect(help_, &PictureButton::released, this, [] { showHelp(passwordHelpTitle(), passwordHelpParagraphs()); });
}

void PasswordChangeWindow::updateOk()
{
    // A box holding nothing but blanks counts as empty. Length and matching are left to change(),
    // so that the user gets a message about them.
    accept_->setEnabled(!trimBlanks(oldPassword_->text()).isEmpty() && !trimBlanks(newPassword_->text()).isEmpty()
                        && !trimBlanks(confirmation_->text()).isEmpty());
}

void PasswordChangeWindow::toggleShown()
{
    // The old password's box decides for all three, so they switch together and cannot drift
    // apart.
    const auto mode = oldPassword_->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit *b : {oldPassword_, newPassword_, confirmation_})
        b->setEchoMode(mode);
}

// Outcomes the user can correct in place return with the window still open. A wrong old password
// and a completed change close it.
void PasswordChangeWindow::change()
{
    const PasswordChangeCheck c =
        checkPasswordChange(oldPassword_->text(), newPassword_->text(), confirmation_->text(), stored_);
    const QString invalid = QStringLiteral("Password non valida");
    switch (c.outcome) {
    case PasswordChangeCheck::Mismatch:
        info(QStringLiteral("Aggiornamento non consentito"),
             QStringLiteral("Attenzione: il valore immesso nella casella di conferma non coincide con quello della "
                            "nuova password.\r\n\r\n"
                            "Si prega di digitare nuovamente entrambi i valori."));
        // The old password stays. Emptying the other two also fires textChanged, which disables
        // the button until both are typed again.
        newPassword_->clear();
        confirmation_->clear();
        newPassword_->setFocus();
        return;
    case PasswordChangeCheck::WrongOldPassword:
        info(QStringLiteral("Modifica password non consentita"), QStringLiteral("Vecchia password errata."));
        // There is no second try here: closing brings back the login window, and the change has to
        // be started again from there.
        close();
        return;
    case PasswordChangeCheck::TooShort:
        info(invalid, QStringLiteral("La nuova password deve essere costituita da almeno 8 (otto) caratteri."));
        newPassword_->setFocus();
        return;
    case PasswordChangeCheck::NotTypeable:
        // Such a password could never be matched at the next login.
        info(invalid,
             QStringLiteral("La nuova password può contenere soltanto lettere senza accenti, cifre, spazi e segni di "
                            "punteggiatura."));
        newPassword_->setFocus();
        return;
    case PasswordChangeCheck::TooLong:
        info(invalid, QStringLiteral("La nuova password non può superare i 255 caratteri."));
        newPassword_->setFocus();
        return;
    case PasswordChangeCheck::Accepted:
        break;
    }
    newPassword_->setText(c.newPassword);
    // Three results are told apart: not written, written and confirmed by the disk, and written
    // without that confirmation. Only the first keeps the window open.
    const WriteOutcome written = writeStoredPassword(c.newStored);
    if (!written) {
        // The old store is whole: the old password stays in force.
        const QString problem = written.failure() ? describe(*written.failure()) : QString();
        // The cause is added on its own paragraph only when there is a description of it.
        exclamation(QStringLiteral("Aggiornamento non riuscito"),
                    QStringLiteral("Impossibile salvare la nuova password: resta valida la password precedente.")
                        + (problem.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + problem));
        newPassword_->setFocus();
        return;
    }
    // From here on the new store is the one in place, whatever the disk says.
    stored_ = c.newStored;
    info(QStringLiteral("Modifica completata"),
         written.synced()
             ? QStringLiteral("Password aggiornata con successo.")
             : QStringLiteral("Password aggiornata: la nuova password è già in vigore, ma il sistema non ha "
                              "confermato che la modifica sia registrata sul disco. In caso di interruzione di "
                              "corrente potrebbe tornare valida la password precedente."));
    close();
}

// Runs for the window's own close button as well as for the close() calls in change(). The login
// window is shown before this one is let go, so the user is not left without a window in between.
void PasswordChangeWindow::closeEvent(QCloseEvent *e)
{
    // The login window comes back, reading the store afresh.
    WindowRegistry::show(windowname::login());
    e->accept();
}

} // namespace zp
