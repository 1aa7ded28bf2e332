/*
 * Stands in for a printer: its sinks answer from the recorder's fields and append each document
 * they are sent to the recorder's list. Printer copies the areas when constructed, so changing
 * them later affects only Printers made afterwards.
 */
#include "platform/printer_recording.h"

namespace zp {

double RecordingMetrics::textWidth(const PrintFont &font, const QString &text) const
{
    if (widthOverride) {
        const double w = widthOverride(font, text);
        if (w >= 0)
            return w;
    }
    // At size 12, a text of 5 characters is 12 * 10 * 5 = 600 twips wide.
    return font.size * 10 * text.size();
}

namespace {

class RecordingSink : public PrintSink
{
public:
    explicit RecordingSink(PrintRecorder *recorder)
        : recorder_(recorder)
    { }
    const FontMeasure &measure() const override { return recorder_->metrics; }
    QSizeF printableArea() const override { return recorder_->area; }
    QSizeF pageArea() const override { return recorder_->pageArea.value_or(recorder_->area); }
    double pageBeyondRight() const override
    {
        return recorder_->pageBeyondRight.value_or(PrintSink::pageBeyondRight());
    }
    void print(const PrintedDocument &document) override
    {
        // Checked before the append, so a refused document is not recorded.
        if (recorder_->failOnPrint)
            throw PrintError(QStringLiteral("La stampante ha rifiutato il documento."));
        recorder_->documents.append(document);
    }

private:
    PrintRecorder *recorder_;
};

} // namespace

std::unique_ptr<PrintSink> PrintRecorder::makeSink()
{
    ++sinksOpened;
    return std::make_unique<RecordingSink>(this);
}

std::function<std::unique_ptr<PrintSink>()> PrintRecorder::factory()
{
    return [this] { return makeSink(); };
}

const PrintedDocument &PrintRecorder::last() const
{
    // Static, so the returned reference stays valid when nothing was sent.
    static const PrintedDocument none;
    return documents.isEmpty() ? none : documents.last();
}

} // namespace zp
