#include "toolkit/siglabox.h"

#include "platform/text.h"
#include "toolkit/provinces.h"

#include <QComboBox>
#include <QKeyEvent>

#include <algorithm>

namespace zp {
namespace {

const char *const kSigla = "zpSigla";

// Whether `text` is a province's sigla or the beginning of one.
bool beginsSigla(const QString &text, const QStringList &sigle)
{
    return std::any_of(sigle.cbegin(), sigle.cend(), [&text](const QString &code) { return code.startsWith(text); });
}

// Whether `c` may be typed into a sigla: a capital of the Latin alphabet.
bool siglaLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

void holdSigla(QWidget *box, Sigle which)
{
    box->setProperty(kSigla, int(which));
}

QStringList sigleOf(const QWidget *box)
{
    for (const QWidget *w = box; w; w = qobject_cast<const QComboBox *>(w->parentWidget()))
        if (const QVariant v = w->property(kSigla); v.isValid())
            return Sigle(v.toInt()) == Sigle::Birth ? birthProvinceCodes() : provinceCodes();
    return {};
}

bool isSigla(const QString &text, const QStringList &sigle)
{
    return sigle.contains(text);
}

GuardedEdit siglaEdit(GuardedEdit e, const QString &edited, qsizetype at, bool key, const QStringList &sigle)
{
    const QString sigla = upperAnsi(trimBlanks(edited));
    if (key && !siglaLetter(upperAnsi(edited).at(at))) {
        e.verdict = Verdict::NotLetter;
        e.what = edited.at(at);
    } else if (sigla.size() > kSiglaLength) {
        // A key typed into a full box is refused as Qt refuses it, silently.
        e.verdict = key ? Verdict::Dropped : Verdict::TooLong;
    } else if (!sigla.isEmpty() && !(key ? beginsSigla(sigla, sigle) : isSigla(sigla, sigle))) {
        e.verdict = key && sigla.size() < kSiglaLength ? Verdict::NoSiglaBegins : Verdict::NoSigla;
        e.what = key ? upperAnsi(edited) : sigla;
    } else {
        e.kept = sigla;
        e.caret = key ? std::min(at + 1, sigla.size()) : sigla.size();
    }
    return e;
}

bool commandKey(const QKeyEvent *k)
{
    return (k->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !k->text().isEmpty() && k->text().at(0).isPrint();
}

} // namespace zp
