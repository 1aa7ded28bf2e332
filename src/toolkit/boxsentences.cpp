#include "toolkit/boxsentences.h"

#include "platform/characternames.h"
#include "platform/services.h"
#include "platform/text.h"

#include <QString>
#include <QTimer>

#include <utility>

namespace zp {
namespace {

const QString kNotValid = QStringLiteral("Zelvano Pro - Testo non valido");
const QString kKeptBefore = QStringLiteral("\r\n\r\nLa casella mantiene il testo che aveva prima.");
// What a sigla is, said wherever a box refuses or questions one.
const QString kSiglaIs = QStringLiteral("è fatta di due lettere, come RM per Roma");

// A refusal names a few characters and counts the rest, so that its box
// stays on the screen.
QString refusal(const QString &bad, BoxKind kind, bool hidden)
{
    const QString why = kind == BoxKind::Printed
        ? QStringLiteral("Il testo inserito contiene caratteri che il carattere di stampa non può riprodurre")
        : QStringLiteral("Il testo inserito contiene caratteri che non possono essere memorizzati");
    return (hidden ? why + QLatin1Char('.') : why + QStringLiteral(": ") + listedCharacters(bad)) + kKeptBefore;
}

// What a sigla box holds once a key or paste was refused: a completion the
// refused letter replaced is gone, so "its earlier text" could name a
// province nobody chose.
QString keptSigla(const QString &kept)
{
    return kept.isEmpty() ? QStringLiteral("\r\n\r\nLa casella resta vuota.")
                          : QStringLiteral("\r\n\r\nLa casella tiene \"%1\".").arg(kept);
}

// "Text" is no province's sigla: what a sigla is.
QString noSigla(const QString &text)
{
    return QStringLiteral("\"%1\" non è la sigla di una provincia: la sigla %2.").arg(text, kSiglaIs);
}

} // namespace

void later(QObject *context, std::function<void()> say)
{
    QTimer::singleShot(0, context, std::move(say));
}

void sayNow(const QString &title, const QString &text)
{
    info(title, text);
}

void tellRefused(const QString &bad, BoxKind kind, bool hidden)
{
    sayNow(kNotValid, refusal(bad, kind, hidden));
}

void tellCut(int limit, bool lineBreakTwo)
{
    sayNow(QStringLiteral("Zelvano Pro - Testo troncato"),
           QStringLiteral("Il testo inserito è più lungo di quanto la casella possa contenere: ne sono stati "
                          "tenuti i primi %1 caratteri%2.")
               .arg(limit)
               .arg(lineBreakTwo ? QStringLiteral(" (un a capo conta per due)") : QString()));
}

void tellUnmade()
{
    sayNow(QStringLiteral("Zelvano Pro - Testo non inserito"),
           QStringLiteral("Il testo inserito non è stato tenuto: la casella è cambiata prima che vi potesse "
                          "entrare.\r\n\r\nLa casella mantiene il testo che ha ora."));
}

void tellTooLong(int length, const QString &kept)
{
    sayNow(kNotValid,
           QStringLiteral("Il testo inserito è più lungo della sigla di %1 lettere che la casella contiene: "
                          "non è stato tenuto.")
                   .arg(length)
               + keptSigla(kept));
}

void tellNoSigla(const QString &text, const QString &kept)
{
    sayNow(kNotValid, noSigla(text) + keptSigla(kept));
}

void tellNoSiglaBegins(const QString &text, const QString &kept)
{
    sayNow(kNotValid,
           QStringLiteral("Nessuna sigla di provincia comincia con \"%1\": la sigla %2.").arg(text, kSiglaIs)
               + keptSigla(kept));
}

void tellNotLetter(const QString &key, const QString &kept)
{
    const QString what =
        isSpace(key.at(0)) ? QStringLiteral("lo spazio") : u'"' + listedCharacters(key) + QStringLiteral("\"");
    sayNow(
        kNotValid,
        QStringLiteral("La sigla di una provincia %1: %2 non è una lettera e non è stato tenuto.").arg(kSiglaIs, what)
            + keptSigla(kept));
}

void sayHeldNoSigla(const QString &text, bool action)
{
    info(kNotValid,
         noSigla(text)
             + (action ? QStringLiteral("\r\n\r\nCorreggere la sigla, o vuotare la casella, prima di proseguire.")
                       : QStringLiteral("\r\n\r\nLa casella tiene \"%1\" finché non lo si corregge.").arg(text)));
}

} // namespace zp
