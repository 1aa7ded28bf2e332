# Writes OUT, a C++ source holding the bytes of TSV (none when TSV is
# empty or missing). Run with cmake -P at build time.
set(bytes "")
if(TSV AND EXISTS "${TSV}")
  file(READ "${TSV}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPLACE "0x0a," "0x0a,\n" bytes "${bytes}")
endif()
file(WRITE "${OUT}"
"// Generated from the statute file at build time; do not edit.
#include \"law/statutedata.h\"

namespace zp {
namespace {
const unsigned char kRows[] = {
${bytes}0};
} // namespace

QByteArray embeddedStatuteRows()
{
    return QByteArray(reinterpret_cast<const char *>(kRows), int(sizeof kRows) - 1);
}

} // namespace zp
")
