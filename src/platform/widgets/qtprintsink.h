#pragma once
// Print sinks over QPrinter: the system default printer and PDF files.
#include "platform/printsink.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zp {

// The system default printer; throws PrintError saying why when there is
// none (the print server does not answer, no default is set or the default
// is not among its queues).
std::unique_ptr<PrintSink> openSystemPrinter();

// A sink that writes a PDF file (A4 portrait) through the same Qt path as
// the system printer; used by tests that read the output back.
std::unique_ptr<PrintSink> openPdfPrinter(const QString &path);

// Both load the print module on first use and throw PrintError when it
// cannot be loaded.

// The print module's file in the first of `folders` that holds anything
// by its name; throws PrintError naming it in the first folder when none does.
QString findPrintModule(const QStringList &folders);

// Loads the print module file at `path` (dlopen), only when it is a regular
// file, not a link, owned by the superuser or by this user and writable by
// no one else: its code runs as whoever prints. Otherwise throws PrintError
// with the sentence that names the file.
void *loadPrintModule(const QString &path);

} // namespace zp
