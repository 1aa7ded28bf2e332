#pragma once
// What every tool window shares: where it returns when it closes, the
// typed-character filters, the rule that holds pasted text to the same
// limits as typed text, and the clipboard copy with its two messages.
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

#include <QDialog>
#include <QLabel>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace zp {

// A tool window. Where it goes when it closes follows its rule: ByKeep
// shows a fresh launcher when the launcher opened it and otherwise simply
// goes (back to the archive window that opened it modal); Always shows the
// launcher, Never nothing. A dialog, so that a caller may run it modal;
// shown modeless by the launcher.
class ToolWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Return { ByKeep, Always, Never };
    ToolWindow(const QString &caption, Return rule, QWidget *parent = nullptr);

    // Called by the launcher before it shows the tool.
    void markOpenedFromLauncher() { openedFromLauncher_ = true; }
    bool openedFromLauncher() const { return openedFromLauncher_; }

    // Whether the first showing centres the window on the screen (the
    // tools that place themselves turn it off).
    void setCentredOnShow(bool on) { centre_ = on; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Escape does not close a tool (it is a key like any other).
    void keyPressEvent(QKeyEvent *e) override;

private:
    Return rule_;
    bool centre_ = true;
    bool openedFromLauncher_ = false;
};

// Looks at every typed character before `box` gets it (Enter, Tab and
// Delete excepted, and the box's own editing commands, Ctrl+V or Ctrl+Z):
// the rule returns the character to type, possibly changed, or nothing to
// drop it (showing its own message).
using TypedCharacterRule = std::function<std::optional<QChar>(QChar)>;
void filterTypedCharacters(QWidget *box, TypedCharacterRule rule);

// Pasted or dropped text must pass `acceptable`, and so must the box's
// whole text after it (unless the text already failed before the edit),
// else the box gets back its text from before the edit and `refused` runs.
// Text written by the program (another window, a list pick) is not held to
// it, and typing around such text is not refused.
void holdEditsToRule(QLineEdit *box, std::function<bool(const QString &)> acceptable, std::function<void()> refused);

// Selects the box's whole text whenever it gains the focus.
void selectAllOnFocus(QLineEdit *box);

// The copy of the tools: with nothing to copy, the notice; otherwise the
// text goes to the clipboard and the confirmation follows.
struct CopyMessages {
    QString nothingText, nothingTitle, doneText, doneTitle = QStringLiteral("Zelvano Pro");
};
void copyWithMessages(const QString &text, const CopyMessages &m);

// A light grey command button with a drawn picture and a caption (empty for
// a picture-only button), never a default button.
QPushButton *toolButton(QWidget *parent, const QString &name, const QString &caption, const QPixmap &picture,
                        const QString &tip = QString());

// The same with its picture centred above its caption, for a button too
// narrow to hold both side by side.
QPushButton *tallToolButton(QWidget *parent, const QString &name, const QString &caption, const QPixmap &picture);

// A tool's icon that is a button by itself (no press look, a pointing hand),
// placed in twips and drawn at its size; no tip when `tip` is empty.
PictureButton *iconButton(QWidget *parent, const QString &name, Picture icon, int x, int y, int w, int h,
                          const QString &tip = QString());

} // namespace zp
