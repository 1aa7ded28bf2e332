/*
 * Reads the editor's raw document text, where Qt marks breaks with separator characters, and makes
 * them '\n'.
 */
#include "toolkit/plaintext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace zp {

QString plainTextOf(const QPlainTextEdit *edit)
{
    QString t = edit->document()->toRawText();
    t.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    t.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return t;
}

} // namespace zp
