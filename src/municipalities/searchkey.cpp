// The table's search key, apart from the name rule: it reads the typed text
// in the program's capitals, which the build step filing the register's
// names has no use for.
#include "municipalities/key/namekey.h"
#include "platform/text.h"

namespace zp {

MunicipalitySearchKey municipalitySearchKey(const QString &placeOfBirth)
{
    MunicipalitySearchKey k;
    k.key = normaliseNameText(upperAnsi(placeOfBirth).left(kTableKeyLength));
    k.length = qint16(k.key.size());
    return k;
}

} // namespace zp
