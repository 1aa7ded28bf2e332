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

// Loads the print module file at `path` (dlopen), only when it is a regular
// file, not a link, owned by the superuser or by this user and writable by
// no one else: its code runs as whoever prints. Otherwise throws PrintError
// with the sentence that names the file, also given to setPrintProblem().
void *loadPrintModule(const QString &path);

} // namespace zp
