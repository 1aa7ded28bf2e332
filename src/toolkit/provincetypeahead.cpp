#include "toolkit/provincetypeahead.h"

#include "platform/widgets/keykinds.h"
#include "toolkit/focus.h"
#include "toolkit/siglabox.h"

#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace zp {

std::optional<ProvinceCompletion> completeProvince(const QString &typed, const QStringList &codes)
{
    for (int i = 0; i < codes.size(); ++i) {
        const QString &e = codes.at(i);
        if (e.startsWith(typed, Qt::CaseInsensitive))
            return ProvinceCompletion{i, e, int(typed.size()), int(e.size() - typed.size())};
    }
    return std::nullopt;
}

namespace {

QStringList itemsOf(const QComboBox *box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l << box->itemText(i);
    return l;
}

void complete(QComboBox *box)
{
    QLineEdit *edit = box->lineEdit();
    if (!edit)
        return;
    const QString typed = edit->text();
    const auto c = completeProvince(typed, itemsOf(box));
    if (!c) {
        edit->setCursorPosition(int(typed.size()));
        return;
    }
    box->setUpdatesEnabled(false);
    // The completed tail is a step of the box's history of its own, which
    // an edit over it takes back whole (noteCompletion); the list's entry is
    // then chosen with the box already holding its text, which keeps the
    // history.
    if (c->text.startsWith(typed)) {
        edit->setCursorPosition(0);
        edit->setCursorPosition(int(typed.size()));
        edit->insert(c->text.mid(typed.size()));
    }
    box->setCurrentIndex(c->index);
    if (edit->text() != c->text)
        edit->setText(c->text);
    edit->setSelection(c->selectionStart, c->selectionLength);
    noteCompletion(edit);
    box->setUpdatesEnabled(true);
}

// Whether `k` is one of the standard shortcuts as the platform binds them
// (paste, copy, undo, select all, save...): a command, not a letter typed.
bool standardShortcut(const QKeyEvent *k)
{
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < keys.keyCount(); ++i)
        if (keys.value(i) != QKeySequence::UnknownKey && k->matches(QKeySequence::StandardKey(keys.value(i))))
            return true;
    return false;
}

class TypeAheadFilter : public QObject
{
public:
    explicit TypeAheadFilter(QComboBox *box)
        : QObject(box)
        , box_(box)
    {
        // A refusal of the box's guard takes back every completion the keys
        // still down would make: none comes back after it, whenever they go
        // up.
        connect(box->lineEdit(), &QLineEdit::inputRejected, this, [this] { pressed_.clear(); });
    }
    // A letter completes when it goes up, judged by what its press did: it
    // came to the box as a key that types a letter, not as a standard
    // shortcut the box answers (paste, undo...) nor with Ctrl or Alt, not
    // taken by a shortcut of the window before the box saw it, and the box
    // took the letter in (the box's guard may refuse it). Ctrl or Alt down
    // by then changes nothing: a letter typed and let go once Ctrl is down
    // (a slow finger) completes.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!combo() || !combo()->lineEdit())
            return false;
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->isAutoRepeat())
            return false;
        const QString now = combo()->lineEdit()->text();
        if (e->type() == QEvent::KeyPress) {
            if (typesLetter(k) && !standardShortcut(k))
                pressed_.insert(k->key(), now);
            else
                pressed_.remove(k->key());
            return false;
        }
        const auto it = pressed_.constFind(k->key());
        if (it == pressed_.constEnd())
            return false;
        const bool typed = *it != now;
        pressed_.erase(it);
        if (typed && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z)
            complete(combo());
        return false;
    }

private:
    // Cast anew at each use: while the box is being destroyed its editor,
    // going, still sends this filter events, and the box is a box no more.
    QComboBox *combo() const { return qobject_cast<QComboBox *>(box_.data()); }

    QPointer<QObject> box_;
    QHash<int, QString> pressed_; // letter keys down that came to the box, with its text before them
};

class KeyRuleFilter : public QObject
{
public:
    KeyRuleFilter(QComboBox *box, QWidget *next)
        : QObject(box)
        , box_(box)
        , next_(next)
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !box_ || !box_->lineEdit())
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        QLineEdit *edit = box_->lineEdit();
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (k->key() == Qt::Key_Backspace)
            return false;
        if (enter) {
            if (next_)
                focusBox(next_);
            if (edit->text().size() >= 2 && !edit->hasSelectedText())
                edit->setText(edit->text().left(2));
            return true; // Enter inserts nothing in the box either way
        }
        const QString t = k->text();
        const bool typed = t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!typed)
            return false;
        if (edit->text().size() >= 2 && !edit->hasSelectedText()) {
            edit->setText(edit->text().left(2));
            return true;
        }
        QChar c = t.at(0);
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(char16_t(c.unicode() - 32));
        edit->insert(QString(c));
        return true;
    }

private:
    QPointer<QComboBox> box_;
    QPointer<QWidget> next_;
};

QLineEdit *ensureEditable(QComboBox *box)
{
    if (!box->isEditable()) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    return box->lineEdit();
}

// Keys typed at the keyboard reach the combo, the focus widget, which hands
// them to its editor directly, past any filter on the editor; keys sent to
// the editor itself skip the combo. Watching both sees every key once.
void watchKeys(QComboBox *box, QObject *filter)
{
    ensureEditable(box)->installEventFilter(filter);
    box->installEventFilter(filter);
}

} // namespace

void attachProvinceTypeAhead(QComboBox *box)
{
    // The filter hears the editor's refusals.
    ensureEditable(box);
    watchKeys(box, new TypeAheadFilter(box));
    // This is the box's only completion: Qt's own would complete the text
    // before the key is released.
    box->setCompleter(nullptr);
}

void attachProvinceKeyRule(QComboBox *box, QWidget *enterNext)
{
    watchKeys(box, new KeyRuleFilter(box, enterNext));
}

} // namespace zp
