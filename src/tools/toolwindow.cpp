/*
 * Governs how a tool window is placed and closed, and puts input rules on text boxes. A key press
 * meets the typed-character filter first; what then changes the box, by typing, pasting or
 * dropping, reaches the edit guard as a text change, to be accepted or put back to the text
 * remembered before it. Filters and guards are children of their box, so they live as long as it
 * does and callers keep no pointer.
 */
#include "tools/toolwindow.h"

#include "platform/services.h"
#include "platform/widgets/keykinds.h"
#include "toolkit/picturebutton.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>

namespace zp {

ToolWindow::ToolWindow(const QString &caption, Return rule, QWidget *parent)
    : QDialog(parent)
    , rule_(rule)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
}

void ToolWindow::showEvent(QShowEvent *e)
{
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not move the window. Clearing centre_ leaves a later hide and show where the user put
    // it.
    if (centre_ && !e->spontaneous()) {
        centre_ = false;
        centreOnScreen(this);
    }
    QDialog::showEvent(e);
}

void ToolWindow::closeEvent(QCloseEvent *e)
{
    // ByKeep depends on markOpenedFromLauncher() having run before the close; without it the tool
    // just goes, as under Never.
    const bool back = rule_ == Return::Always || (rule_ == Return::ByKeep && openedFromLauncher_);
    // The launcher first, so the program always keeps a window.
    if (back)
        WindowRegistry::show(windowname::tools());
    QDialog::closeEvent(e);
}

void ToolWindow::keyPressEvent(QKeyEvent *e)
{
    // QDialog would answer Escape with reject() and close the tool, so the key stops here.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace {

// Whether `k` is one of a text box's own editing commands (Ctrl+V, Ctrl+Z,
// Ctrl+A, ...), which types nothing whatever text the key carries.
bool editsTheBox(const QKeyEvent *k)
{
    static const QKeySequence::StandardKey commands[] = {
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Cut,
        QKeySequence::Copy,
        QKeySequence::Paste,
        QKeySequence::SelectAll,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
    };
    return std::any_of(std::begin(commands), std::end(commands),
                       [k](QKeySequence::StandardKey c) { return k->matches(c); });
}

class TypedFilter : public QObject
{
public:
    TypedFilter(QWidget *box, TypedCharacterRule rule)
        : QObject(box)
        , rule_(std::move(rule))
    { }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A replaced key sent again passes through here once more; letting it by keeps the rule
        // from judging its own output.
        if (e->type() != QEvent::KeyPress || resending_)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return false;
        default:
            break;
        }
        // Arrows, Home, End, Ctrl+V, and Ctrl with a key whose text is a
        // control character (Ctrl+Y, Ctrl+R), which the box types nothing
        // of: no character typed, nothing to judge. Escape alone is judged
        // as a key typed.
        if (k->text().isEmpty() || editsTheBox(k) || commandControl(k))
            return false;
        const QChar typed = k->text().at(0);
        const std::optional<QChar> out = rule_(typed);
        if (!out)
            return true;
        if (*out == typed)
            return false;
        // Only the text differs from the key pressed: if the rule turns 'a' into 'A', the box gets
        // the same key and modifiers with "A". The original is then swallowed, or both letters
        // would be typed.
        QKeyEvent changed(QEvent::KeyPress, k->key(), k->modifiers(), QString(*out));
        resending_ = true;
        QCoreApplication::sendEvent(o, &changed);
        resending_ = false;
        return true;
    }

private:
    TypedCharacterRule rule_;
    bool resending_ = false;
};

class EditGuard : public QObject
{
public:
    EditGuard(QLineEdit *box, std::function<bool(const QString &)> ok, std::function<void()> refused)
        : QObject(box)
        , box_(box)
        , ok_(std::move(ok))
        , refused_(std::move(refused))
        , last_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { changed(t); });
    }

private:
    // Only what the edit put in is judged: a text written in by another
    // window may break the rule and still be edited around by typing. The
    // whole text is judged too, unless it already broke the rule before.
    bool editAcceptable(const QString &before, const QString &after) const
    {
        // The inserted part is what remains between the common start and the common end: "AC" to
        // "ABC" gives head 1, tail 1 and "B".
        qsizetype head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head])
            ++head;
        // The end may not overlap the start: from "AA" to "AAA" head is 2, which holds tail at 0
        // and leaves one "A" as inserted.
        qsizetype tail = 0;
        while (tail < before.size() - head && tail < after.size() - head
               && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        const QString inserted = after.mid(head, after.size() - head - tail);
        if (!inserted.isEmpty() && !ok_(inserted))
            return false;
        // A deletion inserts nothing but is still judged here, so it is refused when it turns an
        // acceptable text into an unacceptable one.
        return ok_(after) || !ok_(before);
    }

    void changed(const QString &t)
    {
        if (reverting_)
            return;
        // isModified: the user edited the box; setText() clears it.
        if (box_->isModified() && !editAcceptable(last_, t)) {
            // setText() emits textChanged before it returns and so calls changed() again; the flag
            // makes that inner call do nothing.
            reverting_ = true;
            box_->setText(last_);
            reverting_ = false;
            if (refused_)
                refused_();
            return;
        }
        // Text set by the program is remembered too, so the next edit is compared with it and not
        // with something older.
        last_ = t;
    }

    QLineEdit *box_;
    std::function<bool(const QString &)> ok_;
    std::function<void()> refused_;
    QString last_;
    bool reverting_ = false;
};

class SelectAllFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn) {
            // The cast holds because selectAllOnFocus() installs this filter on a QLineEdit. The
            // box is also the timer's context, so the call is dropped if the box is destroyed
            // first.
            auto *box = static_cast<QLineEdit *>(o);
            // After the focus-in handling, which would place the caret.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }
};

} // namespace

void filterTypedCharacters(QWidget *box, TypedCharacterRule rule)
{
    box->installEventFilter(new TypedFilter(box, std::move(rule)));
}

void holdEditsToRule(QLineEdit *box, std::function<bool(const QString &)> acceptable, std::function<void()> refused)
{
    new EditGuard(box, std::move(acceptable), std::move(refused));
}

void selectAllOnFocus(QLineEdit *box)
{
    box->installEventFilter(new SelectAllFilter(box));
}

void copyWithMessages(const QString &text, const CopyMessages &m)
{
    if (text.isEmpty()) {
        services().message(m.nothingTitle, m.nothingText, MsgIcon::Information);
        return;
    }
    services().setClipboardText(text);
    services().message(m.doneTitle, m.doneText, MsgIcon::Information);
}

namespace {

// Draws the button's face as the style does, without its content, then the
// picture centred above the caption.
class TallButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton face;
        initStyleOption(&face);
        // With text and icon emptied the style draws the bare face, and the content is not painted
        // twice.
        face.text.clear();
        face.icon = QIcon();
        p.drawControl(QStyle::CE_PushButton, face);
        const QSize picture = iconSize();
        const int captionHeight = fontMetrics().height(), gap = 2;
        // Picture, gap and caption are centred as one block: at height 60 with a picture of 32 and
        // a caption of 13, (60 - 32 - 2 - 13) / 2 gives top 6, and the caption starts at 40. A
        // pressed button shifts both down by one pixel.
        const int top = (height() - picture.height() - gap - captionHeight) / 2 + (isDown() ? 1 : 0);
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        p.drawPixmap((width() - picture.width()) / 2, top, icon().pixmap(picture, mode));
        p.drawItemText(QRect(0, top + picture.height() + gap, width(), captionHeight), Qt::AlignHCenter | Qt::AlignTop,
                       palette(), isEnabled(), text(), QPalette::ButtonText);
    }
};

QPushButton *makeToolButton(QPushButton *b, const QString &name, const QPixmap &picture, const QString &tip)
{
    b->setObjectName(name);
    // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
    // it.
    b->setAutoDefault(false);
    b->setDefault(false);
    if (!picture.isNull()) {
        b->setIcon(picture);
        b->setIconSize(picture.size());
    }
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

QPushButton *toolButton(QWidget *parent, const QString &name, const QString &caption, const QPixmap &picture,
                        const QString &tip)
{
    return makeToolButton(new QPushButton(caption, parent), name, picture, tip);
}

QPushButton *tallToolButton(QWidget *parent, const QString &name, const QString &caption, const QPixmap &picture)
{
    return makeToolButton(new TallButton(caption, parent), name, picture, QString());
}

PictureButton *iconButton(QWidget *parent, const QString &name, Picture icon, int x, int y, int w, int h,
                          const QString &tip)
{
    auto *b = new PictureButton(parent, PictureButton::Press::None);
    b->setObjectName(name);
    // The geometry must be set first, since the picture is made for b->size().
    b->setDesignGeometryTw(x, y, w, h);
    b->setPixmap(picture(icon, b->size()));
    if (!tip.isEmpty())
        b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace zp
