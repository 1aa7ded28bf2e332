#pragma once
// Print sinks over another sink, for tests that need a real printer's
// measures with something changed: its output recorded instead of printed,
// or the borders of a printer that cannot print as near the paper's edge.
#include "platform/printer_recording.h"
#include "platform/printsink.h"

#include <QMarginsF>

#include <memory>

namespace zp {

// Measures as `inner` does and has its printable area; what it would print
// goes to `recorder` instead.
class MeasuredRecordingSink : public PrintSink
{
public:
    MeasuredRecordingSink(std::unique_ptr<PrintSink> inner, PrintRecorder *recorder)
        : inner_(std::move(inner))
        , recorder_(recorder)
    { }
    const FontMeasure &measure() const override { return inner_->measure(); }
    QSizeF printableArea() const override { return inner_->printableArea(); }
    QSizeF pageArea() const override { return inner_->pageArea(); }
    double pageBeyondRight() const override { return inner_->pageBeyondRight(); }
    void print(const PrintedDocument &document) override { recorder_->documents.append(document); }

private:
    std::unique_ptr<PrintSink> inner_;
    PrintRecorder *recorder_;
};

// The printer `inner` as a printer whose borders take `extra` twips more of
// each side of its printable area: it reports the smaller area and prints
// within it, on the same paper.
class WideBorderSink : public PrintSink
{
public:
    WideBorderSink(std::unique_ptr<PrintSink> inner, const QMarginsF &extra)
        : inner_(std::move(inner))
        , extra_(extra)
    { }
    const FontMeasure &measure() const override { return inner_->measure(); }
    QSizeF pageArea() const override { return inner_->pageArea(); }
    double pageBeyondRight() const override { return inner_->pageBeyondRight() + extra_.right(); }
    QSizeF printableArea() const override
    {
        const QSizeF a = inner_->printableArea();
        return QSizeF(a.width() - extra_.left() - extra_.right(), a.height() - extra_.top() - extra_.bottom());
    }
    void print(const PrintedDocument &document) override
    {
        const QPointF by(extra_.left(), extra_.top());
        PrintedDocument moved = document;
        for (PrintedPage &page : moved.pages) {
            for (PrintedText &t : page.texts)
                t.pos += by;
            for (PrintedShape &s : page.shapes) {
                s.from += by;
                s.to += by;
            }
            for (PrintedPicture &p : page.pictures)
                p.rect.translate(by);
        }
        inner_->print(moved);
    }

private:
    std::unique_ptr<PrintSink> inner_;
    QMarginsF extra_;
};

} // namespace zp
