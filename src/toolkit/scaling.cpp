#include "toolkit/scaling.h"

#include "platform/widgets/windowplace.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zp {
namespace {

// Widgets whose children are their own inner parts (viewport, scroll bars,
// editor) rather than controls of the window.
bool ownsItsChildren(const QWidget *w)
{
    return qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QLineEdit *>(w);
}

void collectControls(QWidget *parent, QList<QWidget *> &out)
{
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        out.append(w);
        if (!ownsItsChildren(w))
            collectControls(w, out);
    }
}

QFont grown(QFont f, double points)
{
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(f.pointSizeF() + points);
    } else if (f.pixelSize() > 0) {
        // Pixel fonts are designed at 96 pixels per inch.
        const double pt = f.pixelSize() * 72.0 / 96.0 + points;
        f.setPixelSize(std::max(1, int(std::lround(pt * 96.0 / 72.0))));
    }
    return f;
}

// A label designed to hold its text in its box may need one more line at
// the larger font the fitting gives it, and that line is cut: it takes the
// largest pixel size, down to its design size, at which the text fits.
void keepLabelWhole(QLabel *label, const QFont &design)
{
    if (label->text().isEmpty())
        return;
    const auto fits = [label] { return label->heightForWidth(label->width()) <= label->height(); };
    QFont f = label->font();
    while (!fits() && f.pixelSize() > design.pixelSize()) {
        f.setPixelSize(f.pixelSize() - 1);
        label->setFont(f);
    }
}

// The word-wrapped labels of one container (a frame, a page) that share a
// design font are drawn alike: each takes the smallest size any of them
// needed, which is never below that design size.
void shrinkContainersAlike(const QList<QLabel *> &labels, const QList<QFont> &designs)
{
    for (int i = 0; i < labels.size(); ++i) {
        int smallest = labels[i]->font().pixelSize();
        for (int j = 0; j < labels.size(); ++j)
            if (labels[j]->parentWidget() == labels[i]->parentWidget() && designs[j] == designs[i])
                smallest = std::min(smallest, labels[j]->font().pixelSize());
        if (smallest == labels[i]->font().pixelSize())
            continue;
        QFont f = labels[i]->font();
        f.setPixelSize(smallest);
        labels[i]->setFont(f);
    }
}

int scaled(int v, double factor)
{
    return int(std::lround(v * factor));
}

} // namespace

void scaleFormToScreen(QWidget *form, QSize screen)
{
    if (!form || screen.isEmpty())
        return;
    const int w0 = form->width();
    const int h0 = form->height();
    if (w0 <= 0 || h0 <= 0)
        return;
    const QSize size1(int(double(screen.width()) * w0 / kDesignScreenWidth),
                      int(double(screen.height()) * h0 / kDesignScreenHeight));
    if (form->minimumSize() == form->maximumSize())
        form->setFixedSize(size1);
    else
        form->resize(size1);
    const double fx = double(form->width()) / w0;
    const double fy = double(form->height()) / h0;

    QList<QWidget *> controls;
    collectControls(form, controls);
    // Everything is read before anything is written: a container's new font
    // must not reach its children as their design font.
    struct Design {
        QRect geometry;
        QFont font;
    };
    QList<Design> design;
    design.reserve(controls.size());
    for (QWidget *c : controls)
        design.append({c->geometry(), c->font()});

    for (int i = 0; i < controls.size(); ++i) {
        QWidget *c = controls[i];
        const QRect g = design[i].geometry;
        const QRect ng(scaled(g.x(), fx), scaled(g.y(), fy), scaled(g.width(), fx), scaled(g.height(), fy));
        if (c->minimumSize() == c->maximumSize() && c->minimumSize() != QSize(0, 0))
            c->setFixedSize(ng.size());
        c->setGeometry(ng);
        c->setFont(grown(design[i].font, fx));
    }
    QList<QLabel *> labels;
    QList<QFont> designs;
    for (int i = 0; i < controls.size(); ++i) {
        auto *l = qobject_cast<QLabel *>(controls[i]);
        if (!l || !l->wordWrap() || design[i].font.pixelSize() <= 0)
            continue;
        keepLabelWhole(l, design[i].font);
        labels.append(l);
        designs.append(design[i].font);
    }
    shrinkContainersAlike(labels, designs);
}

namespace {

QSize &screenForTesting()
{
    static QSize s;
    return s;
}

} // namespace

void setScreenSizeForTesting(QSize size)
{
    screenForTesting() = size;
}

QSize currentScreenSize()
{
    if (!screenForTesting().isEmpty())
        return screenForTesting();
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return QSize(kDesignScreenWidth, kDesignScreenHeight);
}

QRect frameInside(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame;
    QRect r(frame.topLeft(), frame.size().boundedTo(area.size()));
    r.moveLeft(std::clamp(r.left(), area.left(), area.left() + area.width() - r.width()));
    r.moveTop(std::clamp(r.top(), area.top(), area.top() + area.height() - r.height()));
    return r;
}

namespace {

// Whether the program chose where `window` opens: its own code moved it, or
// Qt placed it as a dialog (over its parent, inside the screen).
bool placed(const QWidget *window)
{
    return window->testAttribute(Qt::WA_Moved) || qobject_cast<const QDialog *>(window);
}

} // namespace

void fitInside(QWidget *window, const QRect &area, const QMargins &margins)
{
    const QRect frame = outerGeometry(window, margins);
    const QRect fitted = frameInside(frame, area);
    if (fitted.size() != frame.size()) {
        const QSize inner = fitted.size().shrunkBy(margins);
        if (window->minimumSize() == window->maximumSize()) {
            window->setFixedSize(inner);
        } else {
            window->setMinimumSize(window->minimumSize().boundedTo(inner));
            window->resize(inner);
        }
    }
    // A window the program never placed is placed by the window manager.
    if (fitted.topLeft() != frame.topLeft() && placed(window))
        moveFrameTo(window, fitted.topLeft(), margins);
}

namespace {

class OnScreen : public QObject
{
public:
    explicit OnScreen(QWidget *window)
        : QObject(window)
        , window_(window)
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager has framed the window since it was fitted.
            if (window_->isVisible() && !ownFrame(window_).isNull() && frameMargins(window_) != used_)
                fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit()
    {
        QScreen *s = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        if (!s)
            return;
        used_ = frameMargins(window_);
        const QRect area = s->availableGeometry();
        fitInside(window_, area, used_);
        // Where a window manager puts a window is its own affair, and may run
        // past the screen's edge: a window nobody placed opens centred.
        if (!placed(window_) && !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            centreFrame(window_, area, area, used_);
    }

    QWidget *window_;
    QMargins used_;
};

} // namespace

QMargins frameMargins(const QWidget *window)
{
    return expectedFrame(window);
}

void keepOnScreen(QWidget *window)
{
    if (window && window->isWindow())
        window->installEventFilter(new OnScreen(window));
}

} // namespace zp
