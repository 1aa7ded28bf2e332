#include "toolkit/onelinebox.h"

#include "platform/entryrule.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/widgets/keykinds.h"
#include "toolkit/boxsentences.h"
#include "toolkit/editjudge.h"
#include "toolkit/pagefonts.h"
#include "toolkit/siglabox.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace zp {
namespace {

const char *const kCutWords = "zpCutWords";

// Qt's own limit, a line edit's unless it is given one: what goes past it
// Qt drops without a word.
constexpr int kNoLimit = 32767;

// What a box says when an edit of it is cut to its limit, if the box declared
// its own words (sayCutAs); empty otherwise.
struct CutWords {
    QString title, text;
};
CutWords cutWordsOf(const QWidget *box)
{
    for (const QWidget *w = box; w; w = qobject_cast<const QComboBox *>(w->parentWidget()))
        if (const QVariant v = w->property(kCutWords); v.isValid())
            return {v.toStringList().value(0), v.toStringList().value(1)};
    return {};
}

class OneLineValidator : public QValidator
{
public:
    OneLineValidator(QLineEdit *box, QValidator *inner)
        : QValidator(box)
        , box_(box)
        , inner_(inner)
        , kept_(box->text())
        , rule_{boxKind(box), false, box->maxLength() < kNoLimit ? box->maxLength() : 0, false, sigleOf(box)}
        , cutWords_(cutWordsOf(box))
    {
        if (!rule_.sigle.isEmpty())
            sigla_ = new HeldSigla(box, rule_.sigle);
        // What a printed box's first character needs is read now, before
        // its window shows: nothing typed waits on it (see pageFontDraws).
        if (goesTo(rule_.kind, BoxKind::Printed))
            loadPageFonts();
        // Qt would cut a paste without a word: the guard cuts it, and says so.
        if (rule_.limit > 0)
            box->setMaxLength(kNoLimit);
        // The box reports a change only once it was validated: the text the
        // box holds then is the text before the next edit, whoever changed
        // it, the box's own rule putting back its text inside this very
        // signal too. A text the program writes in is not validated, and is
        // held to the limit as Qt held it.
        connect(box, &QLineEdit::textChanged, this, [this] { changed(); });
        // What an edit replaces is what was selected when it began: the
        // state the box's last change or selection left.
        const auto noteSelection = [this] { selected_ = {box_->selectionStart(), box_->selectionLength()}; };
        connect(box, &QLineEdit::selectionChanged, this, noteSelection);
        connect(box, &QLineEdit::cursorPositionChanged, this, noteSelection);
        // Qt drops the part of an edit that goes past its own limit before
        // the guard sees the edit, and says it with this signal alone.
        connect(box, &QLineEdit::inputRejected, this, &OneLineValidator::noteDropped);
        // A key reaches a combo box's editor through the combo box.
        box->installEventFilter(this);
        if (auto *combo = qobject_cast<QComboBox *>(box->parentWidget()))
            combo->installEventFilter(this);
    }

    // The key being pressed, which an edit may be: any other way in (a
    // drop, the mouse's selection, an input method, a menu) is a paste.
    // A mended edit not yet made is made before the box sees anything more
    // of the user.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (userEvent(e))
            mendNow();
        capped_.clear();
        // A text dragged within the box keeps its selection, which the drop
        // moves.
        if (e->type() == QEvent::Drop && !box_->hasSelectedText())
            newStep();
        if (e->type() == QEvent::KeyPress) {
            // The paste key's text, whatever it is, is not what it brings in.
            const auto *k = static_cast<QKeyEvent *>(e);
            typed_ = k->matches(QKeySequence::Paste) ? QString() : k->text();
            // A sigla is typed, letter by letter: Alt with a letter types
            // nothing in it.
            if (!rule_.sigle.isEmpty() && commandKey(k))
                return true;
            if (k->matches(QKeySequence::Redo) && withdrawnShown())
                return true;
        } else if (e->type() == QEvent::ContextMenu && withdrawnShown()) {
            // The menu's Redo would bring the completion back too.
            QMenu *menu = box_->createStandardContextMenu();
            for (QAction *a : menu->actions())
                if (a->text().section(u'\t', 0, 0) == QLineEdit::tr("&Redo"))
                    a->setEnabled(false);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(e)->globalPos());
            return true;
        } else if (e->type() == QEvent::FocusOut) {
            typed_.clear();
            if (sigla_)
                sigla_->focusLeft(static_cast<QFocusEvent *>(e)->reason());
        } else if (e->type() != QEvent::KeyRelease && e->type() != QEvent::ShortcutOverride)
            typed_.clear();
        return false;
    }

    State validate(QString &input, int &pos) const override
    {
        // A text the program writes in (setText, which starts the box's
        // history afresh) is only made one line, a record's soft hyphens
        // and all kept; the guard's own mended edit is taken as it is.
        refused_ = QString();
        if (!box_->isUndoAvailable() || mending_) {
            if (const QString line = oneLineText(input); line != input) {
                input = line;
                pos = int(std::min<qsizetype>(pos, line.size()));
            }
            return inner_ ? inner_->validate(input, pos) : Acceptable;
        }
        // Checks of the text as it stands (on leaving the box, say) are not
        // edits and say nothing.
        const bool edit = input != kept_ && !box_->isReadOnly();
        Selection selected = selected_;
        selected.completion = showsCompletion(box_, kept_, selected.start, selected.length);
        GuardedEdit e = guardEdit(kept_, input, pos, rule_, typed_, selected);
        if (e.verdict == EditVerdict::Taken && !capped_.isNull() && input == capped_)
            e.verdict = EditVerdict::Cut;
        // An edit over a completion finds the box as the user left it: the
        // completion is taken back first, so that it is never kept as if
        // chosen, nor brought back by Ctrl+Z.
        const qsizetype typed = selected.completion ? selected.start : -1;
        if (e.refused()) {
            if (edit) {
                refusing(input);
                // Before the refusal is said: it names what the user typed.
                if (typed >= 0) {
                    GuardedEdit typedAlone;
                    typedAlone.kept = kept_.left(typed);
                    typedAlone.caret = typed;
                    mendLater({kept_, input, typedAlone, typed});
                }
                sayRefused(e);
            }
            return Invalid;
        }
        if (edit && (e.kept != input || typed >= 0)) {
            // A box takes back the edit it would change and the guard makes
            // it again as mended, as the user's own edit: one step that
            // Ctrl+Z undoes, and a text that the box's own rule judges. It
            // is made once this edit is over, before anything more of the
            // user reaches the box.
            refusing(input);
            mendLater({kept_, input, e, typed});
            return Invalid;
        }
        if (edit && e.verdict == EditVerdict::Cut)
            tell([this] { sayCut(); });
        input = e.kept;
        pos = int(e.caret);
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }

    void fixup(QString &input) const override
    {
        if (inner_)
            inner_->fixup(input);
    }

private:
    // Whether the box shows the text a completion was taken back from,
    // which the box's redo would bring back.
    bool withdrawnShown() const
    {
        return !withdrawn_.isNull() && box_->text() == withdrawn_ && box_->isRedoAvailable();
    }

    // A mended edit to be made on `before`, for the edit that made `input`.
    struct Mend {
        QString before, input;
        GuardedEdit e;
        // Where `before` holds a completion: the end of the typed letters.
        qsizetype typed = -1;
    };

    void mendLater(const Mend &m) const
    {
        mends_.append(m);
        QTimer::singleShot(0, this, [this] { mendNow(true); });
    }

    // Takes back the completion after the `typed` letters of the box, as
    // the step of the box's history it was made as; a completion made
    // otherwise is deleted. Nothing brings it back: not Ctrl+Y.
    void withdrawCompletion(qsizetype typed) const
    {
        const QString before = box_->text(), left = before.left(typed);
        if (box_->isUndoAvailable()) {
            box_->undo();
            if (box_->text() != left)
                box_->redo();
        }
        if (box_->text() != left) {
            box_->setSelection(int(typed), int(before.size() - typed));
            box_->del();
        }
        withdrawn_ = box_->isRedoAvailable() ? box_->text() : QString();
    }

    // What comes next is a step of the box's history of its own, as a paste
    // is, so that Ctrl+Z takes back a drop, or a mended edit, and not the
    // keys typed before with it: Qt starts a new step where the caret moves.
    void newStep() const
    {
        if (const int away = box_->cursorPosition() == 0 ? int(box_->text().size()) : 0; away != box_->cursorPosition())
            box_->setCursorPosition(away);
    }

    // The limit a cut is said with: the box's own, else Qt's.
    int limit() const { return rule_.limit > 0 ? rule_.limit : box_->maxLength(); }

    // Says why the edit `e` was refused, once the refusal holds. A key one
    // more than the box takes is dropped as Qt drops it, unless the box has
    // words for its limit.
    void sayRefused(const GuardedEdit &e) const
    {
        switch (e.verdict) {
        case EditVerdict::Uncarried:
            tell([this, e] { tellRefused(e.what, e.refusedBy, box_->echoMode() != QLineEdit::Normal); }, true);
            break;
        case EditVerdict::TooLong:
            tell([this] { tellTooLong(kSiglaLength, box_->text()); }, true);
            break;
        case EditVerdict::NotLetter:
            tell([this, e] { tellNotLetter(e.what, box_->text()); }, true);
            break;
        case EditVerdict::NoSiglaBegins:
            tell([this, e] { tellNoSiglaBegins(e.what, box_->text()); }, true);
            break;
        case EditVerdict::NoSigla:
            tell([this, e] { tellNoSigla(e.what, box_->text()); }, true);
            break;
        case EditVerdict::Dropped:
            if (!cutWords_.text.isEmpty())
                tell([this] { sayCut(); }, true);
            break;
        case EditVerdict::Taken:
        case EditVerdict::Cut:
            break;
        }
    }

    // Says that an edit was cut to the box's limit, in the box's own words
    // where it has them.
    void sayCut() const
    {
        if (cutWords_.text.isEmpty()) {
            tellCut(limit());
            return;
        }
        sayNow(cutWords_.title, cutWords_.text);
    }

    // The box's text changed: it is the text the next edit starts from.
    void changed()
    {
        const QString now = box_->text();
        // Qt keeps a text the guard refused where it does not validate to
        // a stop (Ctrl+Z, redo): that text is the box's, and nothing of the
        // refusal is said or made.
        if (!refused_.isNull() && now == refused_) {
            voided_ = refusals_;
            mends_.removeIf([&now](const Mend &m) { return m.input == now; });
        }
        refused_ = QString();
        kept_ = now;
        if (now != withdrawn_)
            withdrawn_ = QString();
        // Only the user's edits are judged when the box is left, each text
        // once.
        if (sigla_)
            sigla_->changed(box_->isUndoAvailable());
        if (rule_.limit > 0 && now.size() > rule_.limit)
            box_->setText(headOf(now, rule_.limit));
    }

    // The edit that made `input` is refused, or mended later.
    void refusing(const QString &input) const
    {
        refused_ = input;
        ++refusals_;
    }

    // Qt dropped what went past its limit: the box holds its limit's worth,
    // the text the edit then comes to the guard with. Where nothing of the
    // edit went in, the box was full: a key is dropped unsaid, as a box
    // with a limit of its own drops it, and anything else was a paste.
    void noteDropped()
    {
        const QString now = box_->text();
        if (rule_.limit > 0 || now.size() < box_->maxLength())
            return;
        if (now != kept_) {
            capped_ = now;
            return;
        }
        const bool key = typed_.size() == 1 && typed_.at(0).category() != QChar::Other_Control;
        if (!key && !box_->isReadOnly())
            tell([this] { tellCut(limit()); });
    }

    // Once for an edit, however often the box asks about it, and only where
    // the refusal it is for held.
    template <typename Say>
    void tell(Say say, bool refusal = false) const
    {
        if (telling_)
            return;
        telling_ = true;
        QTimer::singleShot(0, this, [this, say, which = refusal ? std::optional(refusals_) : std::nullopt] {
            telling_ = false;
            // The keys the user typed on before the sentence shows reach
            // the box first, rather than the sentence's window dropping
            // them: the sentence then names what the box holds after them.
            if (which && voided_ == *which)
                return;
            const QPointer<const QObject> alive(this);
            services().deliverInputSent();
            if (alive && (!which || voided_ != *which))
                say();
        });
    }

    // The mended edits not yet made, each made where the box still holds
    // the text it was made to; one that can no longer be made is said. The
    // cut is said once the box's own rule has kept it. Made while an event
    // of the user waits (not `late`), they are said once it is over.
    void mendNow(bool late = false) const
    {
        QList<std::function<void()>> said;
        while (!mends_.isEmpty()) {
            const Mend m = mends_.takeFirst();
            if (box_->text() != m.before) {
                // A completion taken back goes unsaid: the box no longer shows it.
                if (m.typed < 0 || m.e.kept != m.before.left(m.typed))
                    said.append([] { tellUnmade(); });
                continue;
            }
            mending_ = true;
            if (m.typed >= 0)
                withdrawCompletion(m.typed);
            const QString from = box_->text();
            if (from == m.e.kept) {
                mending_ = false;
                box_->setCursorPosition(int(m.e.caret));
                continue;
            }
            const auto [head, tail] = unchangedEnds(from, m.e.kept);
            newStep();
            if (const qsizetype replaced = from.size() - head - tail; replaced > 0)
                box_->setSelection(int(head), int(replaced));
            else
                box_->setCursorPosition(int(head));
            box_->insert(m.e.kept.mid(head, m.e.kept.size() - head - tail));
            mending_ = false;
            if (box_->text() != m.e.kept)
                continue;
            box_->setCursorPosition(int(m.e.caret));
            if (m.e.verdict == EditVerdict::Cut)
                said.append([this] { sayCut(); });
        }
        for (const auto &say : said) {
            if (late)
                say();
            else
                later(box_, say);
        }
    }

private:
    QLineEdit *box_;
    QPointer<QValidator> inner_;
    QString kept_;
    BoxRule rule_;
    CutWords cutWords_;
    QString typed_;
    Selection selected_;
    QString capped_;             // the text Qt cut the edit at hand to
    HeldSigla *sigla_ = nullptr; // what a sigla box says of the text it is left holding
    mutable QList<Mend> mends_;
    mutable QString refused_; // the text of the edit last refused
    mutable int refusals_ = 0;
    mutable std::optional<int> voided_; // the refusal Qt did not hold
    mutable bool telling_ = false;
    mutable bool mending_ = false;
    // The box's text once a completion was taken back, while Qt's history
    // could bring the completion back (redo); null otherwise.
    mutable QString withdrawn_;
};

// A multi-line box has no validator to ask before an edit: the guard looks
// at the text after each change and mends only what the edit brought in,
// inside the edit's own step of the box's history, so that Ctrl+Z still
// undoes what the user did.
class GuardedLines : public QObject
{
public:
    GuardedLines(QPlainTextEdit *box, int maxBytes, bool oneLine)
        : QObject(box)
        , box_(box)
        , rule_{boxKind(box), !oneLine, std::max(maxBytes, 0), true, {}}
        , kept_(text())
    {
        if (goesTo(rule_.kind, BoxKind::Printed))
            loadPageFonts();
        connect(box, &QPlainTextEdit::textChanged, this, &GuardedLines::check);
    }

private:
    // The text character for character as the document holds it, so that
    // an index in it is a position in the document.
    QString text() const
    {
        QString t = box_->document()->toRawText();
        t.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
        return t;
    }

    void check()
    {
        if (fixing_)
            return;
        const QString now = text();
        QTextDocument *doc = box_->document();
        // A text the program writes in whole (setPlainText, which starts the
        // box's history afresh) is not entered: it is held to the limit only.
        if (!doc->isUndoRedoEnabled() || !doc->isUndoAvailable() || box_->isReadOnly()) {
            kept_ = rule_.limit > 0 ? fitted(now, rule_.limit, true) : now;
            if (kept_ != now)
                rewrite(kept_);
            return;
        }
        const GuardedEdit e = guardEdit(kept_, now, box_->textCursor().position(), rule_);
        if (e.verdict == EditVerdict::Uncarried) {
            later(box_, [what = e.what, place = e.refusedBy] { tellRefused(what, place); });
            // The refused edit is undone, so that the step before it is the
            // one Ctrl+Z undoes next.
            fixing_ = true;
            doc->undo();
            fixing_ = false;
            if (text() != kept_)
                rewrite(kept_);
            return;
        }
        if (e.verdict == EditVerdict::Cut && now.size() > kept_.size() + 1)
            later(box_, [limit = rule_.limit, twice = rule_.multiLine] { tellCut(limit, twice); });
        kept_ = e.kept;
        if (e.kept == now)
            return;
        // Only the edit's part changes, joined to the edit's step.
        const auto [head, tail] = unchangedEnds(now, e.kept);
        fixing_ = true;
        QTextCursor c(doc);
        c.joinPreviousEditBlock();
        c.setPosition(int(head));
        c.setPosition(int(now.size() - tail), QTextCursor::KeepAnchor);
        c.insertText(e.kept.mid(head, e.kept.size() - head - tail));
        c.endEditBlock();
        c.setPosition(int(std::min(e.caret, e.kept.size())));
        box_->setTextCursor(c);
        fixing_ = false;
    }

    // The program's own text, written in whole.
    void rewrite(const QString &t)
    {
        fixing_ = true;
        box_->setPlainText(t);
        box_->moveCursor(QTextCursor::End);
        fixing_ = false;
    }

    QPlainTextEdit *box_;
    BoxRule rule_;
    QString kept_;
    bool fixing_ = false;
};

} // namespace

void setBoxKind(QWidget *box, BoxKind kind)
{
    box->setProperty(kBoxKindProperty, int(kind));
}

void sayCutAs(QWidget *box, const QString &title, const QString &text)
{
    box->setProperty(kCutWords, QStringList{title, text});
}

BoxKind boxKind(const QWidget *box)
{
    for (const QWidget *w = box; w; w = qobject_cast<const QComboBox *>(w->parentWidget())) {
        if (const QVariant v = w->property(kBoxKindProperty); v.isValid())
            return BoxKind(v.toInt());
    }
    return BoxKind::Stored;
}

void guardTextEntry(QLineEdit *box)
{
    if (!box || dynamic_cast<const OneLineValidator *>(box->validator()))
        return;
    // The box's own validator stays its child, now asked through the guard.
    auto *own = const_cast<QValidator *>(box->validator());
    box->setValidator(new OneLineValidator(box, own));
}

void guardTextEntry(QPlainTextEdit *box, int maxBytes, bool oneLine)
{
    if (!box)
        return;
    for (QObject *o : box->children())
        if (dynamic_cast<GuardedLines *>(o))
            return;
    new GuardedLines(box, maxBytes, oneLine);
}

void guardTextEntries(QWidget *window)
{
    if (!window)
        return;
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        if (qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            continue;
        guardTextEntry(e);
    }
    for (QPlainTextEdit *e : window->findChildren<QPlainTextEdit *>())
        if (!e->isReadOnly())
            guardTextEntry(e);
}

} // namespace zp
