#pragma once
// Print sinks over QPrinter: the system default printer and PDF files.
#include "platform/printsink.h"

#include <QString>

#include <memory>

namespace zp {

// The system default printer, or null when there is none.
std::unique_ptr<PrintSink> openSystemPrinter();

// A sink that writes a PDF file (A4 portrait) through the same Qt path as
// the system printer; used by tests that read the output back.
std::unique_ptr<PrintSink> openPdfPrinter(const QString &path);

// Both load the print module on first use and throw PrintError when it
// cannot be loaded.

} // namespace zp
