#include "toolkit/onelinebox.h"

#include "platform/services.h"
#include "toolkit/fonts.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGlyphRun>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace zp {
namespace {

const char *const kBoxKind = "zpBoxKind";

// Qt's own limit, which no box of the program comes near.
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

// `text` cut to `n` units without splitting a character in two.
QString headOf(const QString &text, qsizetype n)
{
    if (n <= 0)
        return QString();
    if (n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

class OneLineValidator : public QValidator
{
public:
    OneLineValidator(QLineEdit *box, QValidator *inner)
        : QValidator(box)
        , box_(box)
        , inner_(inner)
        , kept_(box->text())
        , kind_(boxKind(box))
        , limit_(box->maxLength() < kNoLimit ? box->maxLength() : 0)
    {
        // Qt would cut a paste without a word: the guard cuts it, and says so.
        if (limit_ > 0)
            box->setMaxLength(kNoLimit);
        // The box reports a change only once it was validated: this is the
        // text before the edit being validated. A text the program writes
        // in is not validated, and is held to the limit as Qt held it.
        connect(box, &QLineEdit::textChanged, this, [this](const QString &t) {
            kept_ = t;
            if (limit_ > 0 && t.size() > limit_)
                box_->setText(headOf(t, limit_));
        });
    }

    State validate(QString &input, int &pos) const override
    {
        const QString clean = enteredText(input, false);
        if (clean != input) {
            pos = int(std::min(enteredText(input.left(pos), false).size(), clean.size()));
            input = clean;
        }
        // Checks of the text as it stands (on leaving the box, say) are not
        // edits and say nothing.
        const bool edit = input != kept_ && !box_->isReadOnly();
        bool cut = false;
        if (limit_ > 0 && input.size() > limit_ && input.size() > kept_.size()) {
            const auto [head, tail] = unchangedEnds(kept_, input);
            const QString inserted = input.mid(head, input.size() - head - tail);
            const QString fits = headOf(inserted, limit_ - head - tail);
            // A key typed into a full box is refused as Qt refuses it, silently.
            if (fits.isEmpty() && inserted.size() == 1)
                return Invalid;
            input = input.left(head) + fits + input.right(tail);
            pos = int(head + fits.size());
            cut = true;
        }
        if (const QString bad = uncarriedCharacters(input, kind_, pageFontDraws); !bad.isEmpty()) {
            if (edit)
                tell([this, bad] { tellRefused(box_, bad, kind_, box_->echoMode() != QLineEdit::Normal); });
            return Invalid;
        }
        if (cut && edit)
            tell([this] { tellCut(box_, limit_); });
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }

    void fixup(QString &input) const override
    {
        if (inner_)
            inner_->fixup(input);
    }

private:
    // Once for an edit, however often the box asks about it.
    template <typename Say>
    void tell(Say say) const
    {
        if (telling_)
            return;
        telling_ = true;
        QTimer::singleShot(0, this, [this] { telling_ = false; });
        say();
    }

    QLineEdit *box_;
    QPointer<QValidator> inner_;
    QString kept_;
    BoxKind kind_;
    int limit_;
    mutable bool telling_ = false;
};

// A multi-line box has no validator to ask before an edit: the guard looks
// at the text after each change and puts back what it may keep.
class GuardedLines : public QObject
{
public:
    GuardedLines(QPlainTextEdit *box, int maxBytes, bool oneLine)
        : QObject(box)
        , box_(box)
        , maxBytes_(maxBytes)
        , oneLine_(oneLine)
        , kind_(boxKind(box))
        , kept_(text())
    {
        connect(box, &QPlainTextEdit::textChanged, this, &GuardedLines::check);
    }

private:
    // The text as typed: toPlainText would turn no-break spaces into blanks.
    QString text() const
    {
        QString t = box_->document()->toRawText();
        t.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
        return t;
    }

    QString fitted(const QString &t) const
    {
        if (maxBytes_ <= 0)
            return t;
        qsizetype bytes = 0, n = 0;
        for (; n < t.size(); ++n) {
            bytes += t.at(n) == QLatin1Char('\n') ? 2 : 1;
            if (bytes > maxBytes_)
                break;
        }
        return headOf(t, n);
    }

    void check()
    {
        if (fixing_)
            return;
        const QString now = text();
        const int caret = box_->textCursor().position();
        const QString entered = enteredText(now, !oneLine_);
        QString keep = fitted(entered);
        int at = int(std::min(enteredText(now.left(caret), !oneLine_).size(), keep.size()));
        const bool edit = !box_->isReadOnly();
        if (const QString bad = uncarriedCharacters(keep, kind_, pageFontDraws); !bad.isEmpty()) {
            if (edit)
                tellRefused(box_, bad, kind_);
            // Back where the refused edit began.
            at = int(unchangedEnds(kept_, now).first);
            keep = kept_;
        } else if (edit && keep.size() < entered.size() && now.size() > kept_.size() + 1) {
            // One more key is dropped silently, as a full box drops it.
            tellCut(box_, maxBytes_, !oneLine_);
        }
        kept_ = keep;
        if (keep == now)
            return;
        fixing_ = true;
        box_->setPlainText(keep);
        QTextCursor c = box_->textCursor();
        c.setPosition(std::min(at, int(keep.size())));
        box_->setTextCursor(c);
        fixing_ = false;
    }

    QPlainTextEdit *box_;
    int maxBytes_;
    bool oneLine_;
    BoxKind kind_;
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

BoxKind boxKind(const QWidget *box)
{
    for (const QWidget *w = box; w; w = qobject_cast<const QComboBox *>(w->parentWidget())) {
        if (const QVariant v = w->property(kBoxKind); v.isValid())
            return BoxKind(v.toInt());
    }
    return BoxKind::Stored;
}

bool pageFontDraws(char32_t c)
{
    static QHash<char32_t, bool> known;
    if (const auto it = known.constFind(c); it != known.constEnd())
        return *it;
    QTextLayout layout(QString::fromUcs4(&c, 1), QFont(faceName(Face::TimesNewRoman)));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Glyph 0 is the font's sign for a character it does not have.
    bool draws = !runs.isEmpty();
    for (const QGlyphRun &run : runs)
        for (quint32 glyph : run.glyphIndexes())
            draws = draws && glyph != 0;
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

void keepOneLine(QLineEdit *box)
{
    if (!box || dynamic_cast<const OneLineValidator *>(box->validator()))
        return;
    // The box's own validator stays its child, now asked through the guard.
    auto *own = const_cast<QValidator *>(box->validator());
    box->setValidator(new OneLineValidator(box, own));
}

void keepLines(QPlainTextEdit *box, int maxBytes, bool oneLine)
{
    if (!box)
        return;
    for (QObject *o : box->children())
        if (dynamic_cast<GuardedLines *>(o))
            return;
    new GuardedLines(box, maxBytes, oneLine);
}

void keepOneLineBoxes(QWidget *window)
{
    if (!window)
        return;
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        if (qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            continue;
        keepOneLine(e);
    }
    for (QPlainTextEdit *e : window->findChildren<QPlainTextEdit *>())
        if (!e->isReadOnly())
            keepLines(e);
}

} // namespace zp
