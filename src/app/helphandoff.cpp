#include "app/helphandoff.h"

namespace zp {

void showHelp(const QString &, const QStringList &) {}

} // namespace zp
