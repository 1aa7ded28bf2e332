#include "toolkit/onelinebox.h"

#include "platform/services.h"
#include "platform/text.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace zp {
namespace {

class OneLineValidator : public QValidator
{
public:
    OneLineValidator(QLineEdit *box, QValidator *inner)
        : QValidator(box)
        , box_(box)
        , inner_(inner)
        , kept_(box->text())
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
        if (const QString bad = nonCp1252Characters(input); !bad.isEmpty()) {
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
    mutable bool telling_ = false;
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
