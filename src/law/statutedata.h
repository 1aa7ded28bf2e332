#pragma once
// The statute file's bytes, built into the program from the data folder
// when it is built; empty when the file was not there.
#include <QByteArray>

namespace zp {

QByteArray embeddedStatuteRows();

} // namespace zp
