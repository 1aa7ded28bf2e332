#include "toolkit/scaling.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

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
    struct Design { QRect geometry; QFont font; };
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
}

QSize currentScreenSize()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return QSize(kDesignScreenWidth, kDesignScreenHeight);
}

} // namespace zp
