#pragma once
// A printer for tests: fixed, exact metrics and a record of every document
// that reached it. A test owns a PrintRecorder and hands out its sinks
// (fake.printerFactory = recorder.factory()).
#include "platform/printsink.h"

#include <functional>
#include <optional>

namespace zp {

// Fixed metrics: every character is size x 10 twips wide (so a tab column
// is size x 10 too) and a line is size x 24 twips high.
class RecordingMetrics : public FontMeasure
{
public:
    // Optional: replaces textWidth for chosen texts (return < 0 to fall back).
    std::function<double(const PrintFont &, const QString &)> widthOverride;

    double textWidth(const PrintFont &font, const QString &text) const override;
    double lineHeight(const PrintFont &font) const override { return font.size * 24; }
    double averageCharWidth(const PrintFont &font) const override { return font.size * 10; }
};

class PrintRecorder
{
public:
    QList<PrintedDocument> documents; // every document sent, in order
    QSizeF area{11000, 16000};        // printable area in twips
    // The area the pages are laid out for, when wider than `area` (a
    // printer whose borders take more of the paper); else `area`.
    std::optional<QSizeF> pageArea;
    // How far that area reaches right of `area`, in twips, when not half
    // of how much wider it is (borders uneven).
    std::optional<double> pageBeyondRight;
    bool failOnPrint = false; // the device fails when the document is sent
    RecordingMetrics metrics;
    int sinksOpened = 0;

    // A sink recording into this recorder (which must outlive it).
    std::unique_ptr<PrintSink> makeSink();
    // For FakeServices::printerFactory.
    std::function<std::unique_ptr<PrintSink>()> factory();

    // The last document sent; an empty one when none was.
    const PrintedDocument &last() const;
};

} // namespace zp
