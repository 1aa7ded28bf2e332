#include "platform/printsink.h"

namespace zp {

std::unique_ptr<PrintSink> openSystemPrinter()
{
    return nullptr;
}

} // namespace zp
