#pragma once
// The text of a multi-line box exactly as typed: line breaks as '\n', and
// no-break spaces kept (QPlainTextEdit::toPlainText turns them into blanks).
#include <QString>

class QPlainTextEdit;

namespace zp {

QString plainTextOf(const QPlainTextEdit *edit);

} // namespace zp
