/*
 * Builds the e-mail dialog in code and hands what was typed to the desktop as a single mailto:
 * link. send() reads the boxes, stops their input and passes the link to handOver(), whose answer
 * arrives in heard(). That answer may be Waiting first and a final one later: sending_ stays true
 * across both, so one link at a time is under way. steppedAside_ and focusBefore_ hold what
 * heard() needs to bring the window back after a failure. send() and setTakingInput() find the
 * boxes by object name, so the names given in the constructor must stay in step with theirs.
 */
#include "archive/emailwindow.h"

#include "archive/weblinks.h"
#include "platform/entryrule.h"
#include "platform/services.h"
#include "toolkit/desktopwait.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/messagetexts.h"
#include "toolkit/modal.h"
#include "toolkit/onelinebox.h"
#include "toolkit/placement.h"
#include "toolkit/plaintext.h"
#include "toolkit/registry.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace zp {

EmailWindow::EmailWindow(QWidget *parent)
    : QWidget(parent, kFixedDialogFlags)
{
    setObjectName(windowname::email());
    setWindowTitle(QStringLiteral("Invio e-mail"));
    setFixedSize(tw(6600), tw(4770));
    fillBackground(this, bgr(0xC0C0C0));

    // Parent of the labels, boxes and button; kept in box_ because setTakingInput() searches only
    // its children.
    auto *box = new QWidget(this);
    box_ = box;
    box->setObjectName(QStringLiteral("picContainer"));
    placeTw(box, 60, 60, 6480, 4650);

    const QFont boxFont = designFont(Face::Verdana, 8.25, true);
    const QFont labelFont = designFont(Face::CourierNew, 9.75);
    auto label = [&](const QString &text, int x, int y, int w) {
        auto *l = new QLabel(text, box);
        l->setFont(labelFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTw(l, x, y, w, 315);
    };
    auto line = [&](const char *name, int x, int y, int w) {
        auto *e = new QLineEdit(box);
        e->setObjectName(QLatin1String(name));
        e->setFont(boxFont);
        placeTw(e, x, y, w, 315);
        return e;
    };
    // Positions are in twips, with rows 420 apart. The copies share a row: 1140 + 2100 ends at
    // 3240, the second label runs from 3300 to 4200, and the last box ends at 4260 + 2100 = 6360,
    // level with the wide boxes (1140 + 5220).
    label(QStringLiteral("A:"), 0, 120, 1080);
    QLineEdit *to = line("txtIndirizzo", 1140, 120, 5220);
    label(QStringLiteral("Cc:"), 0, 540, 1080);
    QLineEdit *cc = line("txtCC", 1140, 540, 2100);
    label(QStringLiteral("Ccn:"), 3300, 540, 900);
    QLineEdit *bcc = line("txtCCN", 4260, 540, 2100);
    label(QStringLiteral("Oggetto:"), 0, 960, 1080);
    QLineEdit *subject = line("txtOggetto", 1140, 960, 5220);
    label(QStringLiteral("Testo:"), 0, 1380, 1080);
    auto *body = new QPlainTextEdit(box);
    body->setObjectName(QStringLiteral("txtCorpo"));
    body->setFont(boxFont);
    body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the text box instead of being typed into it.
    body->setTabChangesFocus(true);
    placeTw(body, 1140, 1380, 5220, 2400);
    auto *send = new QPushButton(QStringLiteral("Invia"), box);
    send->setObjectName(QStringLiteral("cmdInvia"));
    placeTw(send, 2700, 3900, 1200, 400);
    auto *rule = new QFrame(box);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    placeTw(rule, 120, 4420, 6240, 30);

    for (QWidget *w : QList<QWidget *>{to, cc, bcc, subject, body}) {
        // The message goes to the mail program as mailto: encodes it, any character.
        setBoxKind(w, BoxKind::HandedOn);
        addFocusHighlight(w, Qt::white);
    }
    // Enter walks the ring and never puts a line break into the text.
    setEnterOrder({to, cc, bcc, subject, body}, true);
    connect(send, &QPushButton::clicked, this, &EmailWindow::send);

    centreOnScreen(this);
    to->setFocus();
}

void EmailWindow::send()
{
    // Still true after a Waiting answer, so a link is refused until the final answer has come.
    if (sending_)
        return;
    // The arguments go in the order address, subject, text, Cc, Ccn, which is not the order of the
    // boxes on the window.
    const QString link =
        mailtoLink(controlText(this, QStringLiteral("txtIndirizzo")), controlText(this, QStringLiteral("txtOggetto")),
                   // Line breaks go to the mail program as CR LF.
                   plainTextOf(findChild<QPlainTextEdit *>(QStringLiteral("txtCorpo")))
                       .replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                   controlText(this, QStringLiteral("txtCC")), controlText(this, QStringLiteral("txtCCN")));
    // The state is set before handOver(), so that heard() finds it complete however soon the
    // answer comes.
    sending_ = true;
    // Read before the boxes are disabled, because Qt takes the focus away from a widget that is
    // disabled.
    focusBefore_ = focusWidget();
    setTakingInput(false);
    startDesktopWait(this, QStringLiteral("apertura del programma di posta in corso"));
    services().handOver(link, Handed::Link, this, [this](HandOff said) { heard(said); });
}

// A name that matches no child is skipped without a word, so a renamed box would go on taking
// input during the wait.
void EmailWindow::setTakingInput(bool on)
{
    // The boxes and the button only: the labels keep their looks.
    for (const char *name : {"txtIndirizzo", "txtCC", "txtCCN", "txtOggetto", "txtCorpo", "cmdInvia"})
        if (QWidget *w = box_->findChild<QWidget *>(QLatin1String(name)))
            w->setEnabled(on);
}

void EmailWindow::heard(HandOff said)
{
    // Runs for each answer, so a final one that follows Waiting comes through here a second time.
    endDesktopWait(this);
    if (said == HandOff::Waiting) {
        // The mail program is taken to be open: the window steps aside,
        // keeping its texts until the launcher's own answer.
        if (isVisible()) {
            // Set only when the window is hidden here. One the user has already closed is not
            // marked, and a late failure will not bring it back.
            steppedAside_ = true;
            hide();
        }
        // Leaves sending_ true and the boxes disabled: the link is still on its way.
        return;
    }
    sending_ = false;
    // Reads and clears the flag in one step, so the next send starts without it.
    const bool givenBack = std::exchange(steppedAside_, false);
    if (said == HandOff::Taken) {
        // A window hidden by the wait is no longer visible to be closed, so it is deleted here,
        // once control is back in the event loop. A visible one goes through close().
        if (givenBack)
            deleteLater();
        else if (isVisible())
            close();
        return;
    }
    // Comes before the focus is restored, since a disabled widget cannot take it.
    setTakingInput(true);
    // A window closed meanwhile has nothing more to say.
    if (!givenBack && !isVisible())
        return;
    // Null when no box had the focus, or when that widget has been destroyed since.
    if (focusBefore_)
        focusBefore_->setFocus(Qt::OtherFocusReason);
    // TooLong has a sentence of its own; any other failure is told as a missing mail program.
    const QString why = said == HandOff::TooLong
        ? QStringLiteral("Il testo è troppo lungo per essere passato al programma di posta elettronica.")
        : noMailClientSentence();
    if (!givenBack) {
        critical(QStringLiteral("Invio e-mail fallito"), why);
        return;
    }
    // Given back with its texts, the message over it.
    QTimer::singleShot(0, this, [why] { critical(QStringLiteral("Invio e-mail fallito"), why); });
    // The message is queued before this call, and its zero timer fires only once events are
    // processed, with the window on show again.
    showModal(this);
}

} // namespace zp
