#include "toolkit/onelinebox.h"

#include "platform/services.h"
#include "platform/text.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace zp {
namespace {

const char *const kKeepsNothing = "zpKeepsNothing";

class OneLineValidator : public QValidator
{
public:
    OneLineValidator(QLineEdit *box, QValidator *inner)
        : QValidator(box)
        , box_(box)
        , inner_(inner)
        , kept_(box->text())
        , stored_(!box->property(kKeepsNothing).toBool())
    {
        // The box reports a change only once it was validated: this is the
        // text before the edit being validated.
        connect(box, &QLineEdit::textChanged, this, [this](const QString &t) { kept_ = t; });
    }

    State validate(QString &input, int &pos) const override
    {
        const QString clean = oneLineText(input);
        if (clean != input) {
            pos = int(oneLineText(input.left(pos)).size());
            input = clean;
        }
        if (const QString bad = stored_ ? nonCp1252Characters(input) : QString(); !bad.isEmpty()) {
            // Checks of the text as it stands (on leaving the box, say) are
            // not edits and say nothing.
            if (input != kept_ && !box_->isReadOnly())
                tell(bad);
            return Invalid;
        }
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }

    void fixup(QString &input) const override
    {
        if (inner_)
            inner_->fixup(input);
    }

private:
    void tell(const QString &bad) const
    {
        if (telling_)
            return;
        telling_ = true;
        QTimer::singleShot(0, this, [this] { telling_ = false; });
        tellUnstorable(box_, bad, box_->echoMode() != QLineEdit::Normal);
    }

    QLineEdit *box_;
    QPointer<QValidator> inner_;
    QString kept_;
    bool stored_;
    mutable bool telling_ = false;
};

// A multi-line box has no validator to ask before an edit: the guard looks
// at the text after each change and puts back what it may keep.
class StorableLines : public QObject
{
public:
    StorableLines(QPlainTextEdit *box, int maxBytes)
        : QObject(box)
        , box_(box)
        , maxBytes_(maxBytes)
        , kept_(text())
    {
        connect(box, &QPlainTextEdit::textChanged, this, &StorableLines::check);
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
        return t.left(n);
    }

    void check()
    {
        if (fixing_)
            return;
        const QString now = text();
        const int caret = box_->textCursor().position();
        QString keep = fitted(multiLineText(now));
        int at = int(std::min(multiLineText(now.left(caret)).size(), keep.size()));
        if (const QString bad = nonCp1252Characters(keep); !bad.isEmpty()) {
            if (!box_->isReadOnly())
                tellUnstorable(box_, bad);
            // Back where the refused edit began.
            at = 0;
            while (at < kept_.size() && at < now.size() && kept_.at(at) == now.at(at))
                ++at;
            keep = kept_;
        }
        kept_ = keep;
        if (keep == now)
            return;
        fixing_ = true;
        box_->setPlainText(keep);
        QTextCursor c = box_->textCursor();
        c.setPosition(at);
        box_->setTextCursor(c);
        fixing_ = false;
    }

    QPlainTextEdit *box_;
    int maxBytes_;
    QString kept_;
    bool fixing_ = false;
};

} // namespace

void tellUnstorable(QObject *context, const QString &bad, bool hidden)
{
    // Never inside the edit being refused: a box on screen could be asked
    // about its text again while the message waits for its answer.
    QTimer::singleShot(0, context, [bad, hidden] {
        const QString text = hidden ? QStringLiteral("Il testo inserito contiene caratteri che non possono essere "
                                                     "memorizzati.")
                                    : QStringLiteral("Il testo inserito contiene caratteri che non possono essere "
                                                     "memorizzati: %1")
                                          .arg(spacedCharacters(bad));
        info(QStringLiteral("Zelvano Pro - Testo non valido"),
             text + QStringLiteral("\r\n\r\nLa casella mantiene il testo che aveva prima."));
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

void keepStorableLines(QPlainTextEdit *box, int maxBytes)
{
    if (!box)
        return;
    for (QObject *o : box->children())
        if (dynamic_cast<StorableLines *>(o))
            return;
    new StorableLines(box, maxBytes);
}

void keepsNothing(QLineEdit *box)
{
    box->setProperty(kKeepsNothing, true);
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
}

} // namespace zp
