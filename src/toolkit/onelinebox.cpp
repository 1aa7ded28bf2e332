#include "toolkit/onelinebox.h"

#include "platform/characternames.h"
#include "platform/codepage.h"
#include "platform/entryrule.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/fonts.h"
#include "toolkit/provinces.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRawFont>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <unicode/uchar.h>

namespace zp {
namespace {

const char *const kBoxKind = "zpBoxKind";
const char *const kSigla = "zpSigla";
const char *const kCutWords = "zpCutWords";

// A province's sigla: two letters.
constexpr int kSiglaLength = 2;

// Qt's own limit, a line edit's unless it is given one: what goes past it
// Qt drops without a word.
constexpr int kNoLimit = 32767;

// The length of the common head and tail of `before` and `after`, the tail
// not reaching into the head: what an edit left as it was.
std::pair<qsizetype, qsizetype> unchangedEnds(const QString &before, const QString &after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head
           && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    return {head, tail};
}

// The unchanged ends of an edit that replaced the `selected` units of
// `before` from `start`: the text around them, where `after` still has it
// in place. "R" pasted over a selected "RM" brings in an "R"; it deletes
// no "M". Without a selection, what the two texts have in common.
std::pair<qsizetype, qsizetype> editedEnds(const QString &before, const QString &after, qsizetype start,
                                           qsizetype selected)
{
    if (selected > 0 && start >= 0 && start + selected <= before.size()) {
        const qsizetype tail = before.size() - start - selected;
        if (start + tail <= after.size() && QStringView(after).left(start) == QStringView(before).left(start)
            && QStringView(after).right(tail) == QStringView(before).right(tail))
            return {start, tail};
    }
    return unchangedEnds(before, after);
}

// `text` cut to `n` units without splitting a character in two.
QString headOf(const QString &text, qsizetype n)
{
    if (n <= 0)
        return QString();
    if (n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

// Whether a box holds a province's sigla (holdSigla).
bool holdsSigla(const QWidget *box)
{
    for (const QWidget *w = box; w; w = qobject_cast<const QComboBox *>(w->parentWidget()))
        if (w->property(kSigla).toBool())
            return true;
    return false;
}

// Whether `text` is a province's sigla.
bool isSigla(const QString &text)
{
    return provinceCodes().contains(text);
}

// Whether `text` is a province's sigla or the beginning of one.
bool beginsSigla(const QString &text)
{
    const QStringList codes = provinceCodes();
    return std::any_of(codes.cbegin(), codes.cend(), [&text](const QString &code) { return code.startsWith(text); });
}

// Whether `c` may be typed into a sigla: a capital of the Latin alphabet.
bool siglaLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// A paste without the line breaks it ends with, as a spreadsheet's cell or a
// line of a text is copied with one: they are no characters of the value. A
// paste of line breaks alone is kept, to be made a blank.
QString withoutEndLineBreaks(const QString &given)
{
    qsizetype n = given.size();
    while (n > 0 && isLineBreak(given.at(n - 1)))
        --n;
    return n > 0 ? given.left(n) : given;
}

// What a box is: where its text goes, how it is cut, and whether it holds
// a province's sigla.
struct BoxRule {
    BoxKind kind;
    bool multiLine;
    int limit;         // 0: none
    bool lineBreakTwo; // a line break counts two towards the limit
    bool sigla;        // a province's sigla, taken whole or refused
};

// What the guard makes of an edit that turned `before` into `now`: only
// what the edit brought in is entered, and the rest of the box stays as it
// was, character for character (a soft hyphen of an opened record stays).
struct GuardedEdit {
    QString kept;    // the box's text after the guard
    qsizetype caret; // where the caret goes in it
    QString refused; // characters the box cannot carry, as they were given
    BoxKind refusedBy = BoxKind::Stored;
    bool tooLong = false; // longer than the sigla the box holds
    QString noSigla;      // what the box would hold, where that is no sigla
    bool begun = false;   // noSigla was typed, a key at a time, and no sigla begins so
    QString notLetter;    // a key typed into a sigla that is no letter
    bool cut = false;     // cut to the box's limit
    bool silent = false;  // one key more than a full box takes: dropped unsaid
};

qsizetype unitsOf(const QString &t, bool lineBreakTwo)
{
    return t.size() + (lineBreakTwo ? t.count(u'\n') : 0);
}

// `t` cut to what fits in `room` units.
QString fitted(const QString &t, qsizetype room, bool lineBreakTwo)
{
    qsizetype units = 0, n = 0;
    for (; n < t.size(); ++n) {
        units += lineBreakTwo && t.at(n) == u'\n' ? 2 : 1;
        if (units > room)
            break;
    }
    return headOf(t, n);
}

// A blank the file has no byte for at the value's ends is trimmed there, as
// a saved value's ends are, rather than refused.
QString withoutUnstoredEndBlanks(QString t, bool atStart, bool atEnd)
{
    const auto unstored = [](QChar c) { return isSpace(c) && cp1252Byte(c) < 0; };
    if (atEnd) {
        for (qsizetype i = t.size(); i > 0 && isSpace(t.at(i - 1)); --i)
            if (unstored(t.at(i - 1)))
                t.remove(i - 1, 1);
    }
    if (atStart) {
        for (qsizetype i = 0; i < t.size() && isSpace(t.at(i));) {
            if (unstored(t.at(i)))
                t.remove(i, 1);
            else
                ++i;
        }
    }
    return t;
}

// A sigla box's edit, judged by the whole text it leaves, `edited`, with a
// key's character at `at`: the box holds a sigla, its blanks around
// trimmed, or nothing, or a key typed a letter with which a sigla begins;
// a key that is no letter, a blank too, is refused saying so.
GuardedEdit siglaEdit(GuardedEdit e, const QString &edited, qsizetype at, bool key)
{
    const QString sigla = upperAnsi(trimBlanks(edited));
    if (key && !siglaLetter(upperAnsi(edited).at(at))) {
        e.notLetter = edited.at(at);
    } else if (sigla.size() > kSiglaLength) {
        // A key typed into a full box is refused as Qt refuses it, silently.
        e.silent = key;
        e.tooLong = !key;
    } else if (!sigla.isEmpty() && !(key ? beginsSigla(sigla) : isSigla(sigla))) {
        e.noSigla = key ? upperAnsi(edited) : sigla;
        e.begun = key && sigla.size() < kSiglaLength;
    } else {
        e.kept = sigla;
        e.caret = key ? std::min(at + 1, sigla.size()) : sigla.size();
    }
    return e;
}

// The box's selection before an edit: where it starts and how long it is.
struct Selection {
    qsizetype start = -1;
    qsizetype length = 0;
};

// `typed`: the text of the key being pressed in the box, if any; `selected`:
// what the edit found selected.
GuardedEdit guardEdit(const QString &before, const QString &now, qsizetype caret, const BoxRule &rule,
                      const QString &typed = QString(), Selection selected = {})
{
    GuardedEdit e;
    e.kept = now;
    e.caret = caret;
    auto [head, tail] = editedEnds(before, now, selected.start, selected.length);
    // An accent given after its letter composes with it: the letter is taken in.
    if (head > 0 && head < now.size() - tail && now.at(head).isMark())
        head -= head > 1 && now.at(head - 1).isLowSurrogate() ? 2 : 1;
    QString given = now.mid(head, now.size() - head - tail);
    if (!rule.multiLine)
        given = withoutEndLineBreaks(given);
    QString plain = uncomposedEntry(given, rule.multiLine, rule.kind, now);
    if (goesTo(rule.kind, BoxKind::Stored))
        plain = withoutUnstoredEndBlanks(plain, head == 0, tail == 0);
    if (rule.sigla && plain.size() > 1)
        plain = trimBlanks(plain);
    for (BoxKind place : {BoxKind::Stored, BoxKind::Printed}) {
        if (!goesTo(rule.kind, place))
            continue;
        e.refused = uncarriedCharacters(plain, place, pageFontDraws);
        if (!e.refused.isEmpty()) {
            e.refusedBy = place;
            return e;
        }
    }
    QString entered = plain.normalized(QString::NormalizationForm_C);
    // A paste is judged by the text it leaves, however little of it is
    // entered; a key by the letter it types. An edit that brings nothing in
    // deletes, and the user goes on typing.
    if (rule.sigla) {
        const bool key = given.size() == 1 && upperAnsi(given) == upperAnsi(typed);
        if (!entered.isEmpty() || (!given.isEmpty() && !key))
            return siglaEdit(e, now.left(head) + entered + now.right(tail), head, key && !entered.isEmpty());
    }
    const qsizetype used = unitsOf(now.left(head), rule.lineBreakTwo) + unitsOf(now.right(tail), rule.lineBreakTwo);
    if (rule.limit > 0 && used + unitsOf(entered, rule.lineBreakTwo) > rule.limit
        && unitsOf(now, rule.lineBreakTwo) > unitsOf(before, rule.lineBreakTwo)) {
        const QString fits = fitted(entered, rule.limit - used, rule.lineBreakTwo);
        e.silent = fits.isEmpty() && given.size() == 1;
        e.cut = !e.silent;
        entered = fits;
    }
    e.kept = now.left(head) + entered + now.right(tail);
    if (caret >= now.size() - tail)
        e.caret = caret - now.size() + e.kept.size();
    else if (caret > head)
        e.caret = std::min(head + enteredText(now.mid(head, caret - head), rule.multiLine, rule.kind).size(),
                           head + entered.size());
    return e;
}

// Reads the fonts a printed page may draw with (pageFontDraws), once.
void loadPageFonts();

const QString kKeptBefore = QStringLiteral("\r\n\r\nLa casella mantiene il testo che aveva prima.");

// Says `text` under `title` once the event at hand is over.
void sayLater(QObject *context, const QString &title, const QString &text)
{
    QTimer::singleShot(0, context, [title, text] { info(title, text); });
}

// Says, once the event at hand is over, that the key `key` typed into a
// sigla is no letter.
void tellNotLetter(QObject *context, const QString &key)
{
    const QString what =
        isSpace(key.at(0)) ? QStringLiteral("lo spazio") : u'"' + listedCharacters(key) + QStringLiteral("\"");
    sayLater(context, QStringLiteral("Zelvano Pro - Testo non valido"),
             QStringLiteral("La sigla di una provincia è fatta di due lettere, come RM per Roma: %1 non è una "
                            "lettera e non è stato tenuto.")
                     .arg(what)
                 + kKeptBefore);
}

// Says, likewise, that no province's sigla begins with the letter `text`
// typed.
void tellNoSiglaBegins(QObject *context, const QString &text)
{
    sayLater(context, QStringLiteral("Zelvano Pro - Testo non valido"),
             QStringLiteral("Nessuna sigla di provincia comincia con \"%1\": la sigla è fatta di due lettere, "
                            "come RM per Roma.")
                     .arg(text)
                 + kKeptBefore);
}

// Says, likewise, that a box left holding `text` holds no province's sigla.
void tellLeftNoSigla(QObject *context, const QString &text)
{
    sayLater(context, QStringLiteral("Zelvano Pro - Testo non valido"),
             QStringLiteral("\"%1\" non è la sigla di una provincia: la sigla è fatta di due lettere, come RM per "
                            "Roma.\r\n\r\nLa casella tiene \"%1\" finché non lo si corregge.")
                 .arg(text));
}

// Says, likewise, that an edit the guard mended could not be made, for the
// box had changed before it could be.
void tellUnmade(QObject *context)
{
    sayLater(context, QStringLiteral("Zelvano Pro - Testo non inserito"),
             QStringLiteral("Il testo inserito non è stato tenuto: la casella è cambiata prima che vi potesse "
                            "entrare.\r\n\r\nLa casella mantiene il testo che ha ora."));
}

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

// Whether a key pressed in a box is a command rather than typing: a letter
// with Alt (or the Meta key) down. Qt's line edit would type it; Ctrl with a
// letter it types nothing.
bool commandKey(const QKeyEvent *k)
{
    return (k->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !k->text().isEmpty() && k->text().at(0).isPrint();
}

// Whether `e` is one of the ways the user acts on a box: a key, the mouse, an
// input method, a drop, the focus leaving it.
bool userEvent(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

class OneLineValidator : public QValidator
{
public:
    OneLineValidator(QLineEdit *box, QValidator *inner)
        : QValidator(box)
        , box_(box)
        , inner_(inner)
        , kept_(box->text())
        , rule_{boxKind(box), false, box->maxLength() < kNoLimit ? box->maxLength() : 0, false, holdsSigla(box)}
        , cutWords_(cutWordsOf(box))
    {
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
        if (e->type() == QEvent::KeyPress) {
            // The paste key's text, whatever it is, is not what it brings in.
            const auto *k = static_cast<QKeyEvent *>(e);
            typed_ = k->matches(QKeySequence::Paste) ? QString() : k->text();
            // A sigla is typed, letter by letter: Alt with a letter types
            // nothing in it.
            if (rule_.sigla && commandKey(k))
                return true;
        } else if (e->type() == QEvent::FocusOut) {
            typed_.clear();
            left(static_cast<QFocusEvent *>(e)->reason());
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
        GuardedEdit e = guardEdit(kept_, input, pos, rule_, typed_, selected_);
        e.cut = e.cut || (!capped_.isNull() && input == capped_);
        // A key one more than the box takes is dropped as Qt drops it,
        // unless the box has words for its limit.
        const bool full = e.silent && e.refused.isEmpty() && !cutWords_.text.isEmpty();
        if (!e.refused.isEmpty() || e.tooLong || e.silent || !e.noSigla.isEmpty() || !e.notLetter.isEmpty()) {
            if (edit) {
                refusing(input);
                if (!e.refused.isEmpty())
                    tell(
                        [this, e] { tellRefused(box_, e.refused, e.refusedBy, box_->echoMode() != QLineEdit::Normal); },
                        true);
                else if (e.tooLong)
                    tell([this] { tellTooLong(box_, kSiglaLength); }, true);
                else if (!e.notLetter.isEmpty())
                    tell([this, e] { tellNotLetter(box_, e.notLetter); }, true);
                else if (!e.noSigla.isEmpty() && e.begun)
                    tell([this, e] { tellNoSiglaBegins(box_, e.noSigla); }, true);
                else if (!e.noSigla.isEmpty())
                    tell([this, e] { tellNoSigla(box_, e.noSigla); }, true);
                else if (full)
                    tell([this] { sayCut(); }, true);
            }
            return Invalid;
        }
        if (edit && e.kept != input) {
            // A box takes back the edit it would change and the guard makes
            // it again as mended, as the user's own edit: one step that
            // Ctrl+Z undoes, and a text that the box's own rule judges. It
            // is made once this edit is over, before anything more of the
            // user reaches the box.
            refusing(input);
            mends_.append({kept_, input, e});
            QTimer::singleShot(0, this, [this] { mendNow(); });
            return Invalid;
        }
        if (edit && e.cut)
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
    // A mended edit to be made on `before`, for the edit that made `input`.
    struct Mend {
        QString before, input;
        GuardedEdit e;
    };

    // The limit a cut is said with: the box's own, else Qt's.
    int limit() const { return rule_.limit > 0 ? rule_.limit : box_->maxLength(); }

    // Says that an edit was cut to the box's limit, in the box's own words
    // where it has them.
    void sayCut() const
    {
        if (cutWords_.text.isEmpty()) {
            tellCut(box_, limit());
            return;
        }
        sayLater(box_, cutWords_.title, cutWords_.text);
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
        // Only the user's edits are judged when the box is left, each text
        // once.
        edited_ = box_->isUndoAvailable();
        judged_.clear();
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
            tell([this] { tellCut(box_, limit()); });
    }

    // Once for an edit, however often the box asks about it, and only where
    // the refusal it is for held.
    template <typename Say>
    void tell(Say say, bool refusal = false) const
    {
        if (telling_)
            return;
        telling_ = true;
        QTimer::singleShot(0, this, [this, say, which = refusal ? refusals_ : -2] {
            telling_ = false;
            if (voided_ != which)
                say();
        });
    }

    // The mended edits not yet made, each made where the box still holds
    // the text it was made to; one that can no longer be made is said. The
    // cut is said once the box's own rule has kept it.
    void mendNow() const
    {
        while (!mends_.isEmpty()) {
            const Mend m = mends_.takeFirst();
            if (box_->text() != m.before) {
                tellUnmade(box_);
                continue;
            }
            const auto [head, tail] = unchangedEnds(m.before, m.e.kept);
            mending_ = true;
            if (const qsizetype replaced = m.before.size() - head - tail; replaced > 0)
                box_->setSelection(int(head), int(replaced));
            else
                box_->setCursorPosition(int(head));
            box_->insert(m.e.kept.mid(head, m.e.kept.size() - head - tail));
            mending_ = false;
            if (box_->text() != m.e.kept)
                continue;
            box_->setCursorPosition(int(m.e.caret));
            if (m.e.cut)
                sayCut();
        }
    }

    // A sigla box left holding what is no sigla says so, once for a text
    // the user typed or pasted; not when the window or a menu takes the
    // focus only for a while.
    void left(Qt::FocusReason reason)
    {
        if (!rule_.sigla || !edited_ || box_->isReadOnly() || reason == Qt::PopupFocusReason
            || reason == Qt::MenuBarFocusReason)
            return;
        const QString text = upperAnsi(trimBlanks(box_->text()));
        if (text.isEmpty() || isSigla(text) || text == judged_)
            return;
        judged_ = text;
        tellLeftNoSigla(box_, text);
    }

    QLineEdit *box_;
    QPointer<QValidator> inner_;
    QString kept_;
    BoxRule rule_;
    CutWords cutWords_;
    QString typed_;
    Selection selected_;
    QString capped_; // the text Qt cut the edit at hand to
    bool edited_ = false;
    QString judged_; // the text last said to be no sigla on leaving
    mutable QList<Mend> mends_;
    mutable QString refused_; // the text of the edit last refused
    mutable int refusals_ = 0;
    mutable int voided_ = -1; // the refusal Qt did not hold
    mutable bool telling_ = false;
    mutable bool mending_ = false;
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
        , rule_{boxKind(box), !oneLine, std::max(maxBytes, 0), true, 0}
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
        if (!e.refused.isEmpty()) {
            tellRefused(box_, e.refused, e.refusedBy);
            // The refused edit is undone, so that the step before it is the
            // one Ctrl+Z undoes next.
            fixing_ = true;
            doc->undo();
            fixing_ = false;
            if (text() != kept_)
                rewrite(kept_);
            return;
        }
        if (e.cut && now.size() > kept_.size() + 1)
            tellCut(box_, rule_.limit, rule_.multiLine);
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

// A refusal names a few characters and counts the rest, so that its box
// stays on the screen.
QString refusal(const QString &bad, BoxKind kind, bool hidden)
{
    const QString why = kind == BoxKind::Printed
        ? QStringLiteral("Il testo inserito contiene caratteri che il carattere di stampa non può riprodurre")
        : QStringLiteral("Il testo inserito contiene caratteri che non possono essere memorizzati");
    return (hidden ? why + QLatin1Char('.') : why + QStringLiteral(": ") + listedCharacters(bad))
        + QStringLiteral("\r\n\r\nLa casella mantiene il testo che aveva prima.");
}

} // namespace

void setBoxKind(QWidget *box, BoxKind kind)
{
    box->setProperty(kBoxKind, int(kind));
}

void holdSigla(QWidget *box)
{
    box->setProperty(kSigla, true);
}

void sayCutAs(QWidget *box, const QString &title, const QString &text)
{
    box->setProperty(kCutWords, QStringList{title, text});
}

BoxKind boxKind(const QWidget *box)
{
    for (const QWidget *w = box; w; w = qobject_cast<const QComboBox *>(w->parentWidget())) {
        if (const QVariant v = w->property(kBoxKind); v.isValid())
            return BoxKind(v.toInt());
    }
    return BoxKind::Stored;
}

namespace {

// The fonts a printed page may draw a character with, upright in the two
// weights a typed value prints in: the page's own and every one on the
// machine, for Qt falls back on any font that has the character. Read when
// the first printed box is guarded, before its window shows: read on a
// first key instead, the wait let a key typed next be read after the
// keyboard's map changed back (a letter sent through a borrowed key).
struct PageFonts {
    QList<QRawFont> regular, bold;
};

const PageFonts &pageFonts()
{
    static const PageFonts fonts = [] {
        PageFonts out;
        QStringList families = QFontDatabase::families();
        families.prepend(faceName(Face::TimesNewRoman));
        for (const QString &family : families) {
            for (const bool bold : {false, true}) {
                QFont f(family);
                f.setBold(bold);
                f.setStyleStrategy(QFont::NoFontMerging);
                if (const QRawFont raw = QRawFont::fromFont(f); raw.isValid())
                    (bold ? out.bold : out.regular).append(raw);
            }
        }
        return out;
    }();
    return fonts;
}

void loadPageFonts()
{
    pageFonts();
}

bool covered(const QList<QRawFont> &fonts, char32_t c)
{
    return std::any_of(fonts.cbegin(), fonts.cend(), [c](const QRawFont &f) { return f.supportsCharacter(c); });
}

} // namespace

bool fontsDraw(const QList<QRawFont> &regular, const QList<QRawFont> &bold, char32_t c)
{
    // The text engine keeps U+FFFC for an object it places itself and draws
    // nothing there, whatever the font has.
    if (c == QChar::ObjectReplacementCharacter)
        return false;
    // A variation selector picks the glyph of the character before it and
    // draws nothing of its own.
    if (u_hasBinaryProperty(UChar32(c), UCHAR_VARIATION_SELECTOR))
        return true;
    // Judged by the fonts' own tables: where none has the character, the
    // text engine still hands out a glyph of a box of its own.
    return covered(regular, c) && covered(bold, c);
}

bool pageFontDraws(char32_t c)
{
    static QHash<char32_t, bool> known;
    if (const auto it = known.constFind(c); it != known.constEnd())
        return *it;
    const PageFonts &fonts = pageFonts();
    const bool draws = fontsDraw(fonts.regular, fonts.bold, c);
    known.insert(c, draws);
    return draws;
}

void tellRefused(QObject *context, const QString &bad, BoxKind kind, bool hidden)
{
    // Never inside the edit being refused: a box on screen could be asked
    // about its text again while the message waits for its answer.
    QTimer::singleShot(0, context, [bad, kind, hidden] {
        info(QStringLiteral("Zelvano Pro - Testo non valido"), refusal(bad, kind, hidden));
    });
}

void tellCut(QObject *context, int limit, bool lineBreakTwo)
{
    QTimer::singleShot(0, context, [limit, lineBreakTwo] {
        info(QStringLiteral("Zelvano Pro - Testo troncato"),
             QStringLiteral("Il testo inserito è più lungo di quanto la casella possa contenere: ne sono stati "
                            "tenuti i primi %1 caratteri%2.")
                 .arg(limit)
                 .arg(lineBreakTwo ? QStringLiteral(" (un a capo conta per due)") : QString()));
    });
}

void tellTooLong(QObject *context, int length)
{
    QTimer::singleShot(0, context, [length] {
        info(QStringLiteral("Zelvano Pro - Testo non valido"),
             QStringLiteral("Il testo inserito è più lungo della sigla di %1 lettere che la casella contiene: "
                            "non è stato tenuto.\r\n\r\nLa casella mantiene il testo che aveva prima.")
                 .arg(length));
    });
}

void tellNoSigla(QObject *context, const QString &text)
{
    QTimer::singleShot(0, context, [text] {
        info(QStringLiteral("Zelvano Pro - Testo non valido"),
             QStringLiteral("\"%1\" non è la sigla di una provincia: la sigla è fatta di due lettere, come RM per "
                            "Roma.\r\n\r\nLa casella mantiene il testo che aveva prima.")
                 .arg(text));
    });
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
