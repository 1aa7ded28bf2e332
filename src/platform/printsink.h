#pragma once
// Where a composed print job goes. The printer device composes a whole
// document first; a sink then replays it onto a real device.
#include <memory>

namespace zp {

class PrintSink
{
public:
    virtual ~PrintSink() = default;
};

// The system default printer, or null when there is none.
std::unique_ptr<PrintSink> openSystemPrinter();

} // namespace zp
