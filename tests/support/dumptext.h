#pragma once
// The words of the text dumps that guard a change against any difference in
// the windows and printed pages: one line a thing, each value written so
// that two runs compare line by line.
#include "platform/printsink.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace zp::dumptext {

// Size and the start of a digest of the pixels: equal pictures, equal text.
inline QString hashOf(const QImage &image)
{
    if (image.isNull())
        return QStringLiteral("none");
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArrayView(reinterpret_cast<const char *>(i.constBits()), i.sizeInBytes()));
    return QStringLiteral("%1x%2:").arg(i.width()).arg(i.height()) + QString::fromLatin1(h.result().toHex().left(16));
}

inline QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A text on one line, its breaks and tabs spelt out.
inline QString quoted(const QString &s)
{
    QString t = s;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

inline QString list(const QStringList &l)
{
    QStringList q;
    for (const QString &s : l)
        q << quoted(s);
    return QLatin1Char('[') + q.join(QLatin1Char(',')) + QLatin1Char(']');
}

inline QString colour(const QColor &c)
{
    return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("-");
}

// Writes a dump's lines to `path`, each ended by a line feed; false when
// the file cannot be written whole.
inline bool writeDump(const QString &path, const QStringList &lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QByteArray bytes = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    return f.write(bytes) == bytes.size();
}

// Every run, line, rectangle and picture of a printed document, page by
// page, each on a line of its own opening with `indent`.
inline void documentLines(QStringList &out, const PrintedDocument &d, const QString &indent)
{
    for (qsizetype n = 0; n < d.pages.size(); ++n) {
        const PrintedPage &p = d.pages[n];
        out << indent + QStringLiteral("page %1").arg(n + 1);
        for (const PrintedText &t : p.texts)
            out << indent
                    + QStringLiteral(" text %1,%2 w=%3 %4 %5%6%7%8%9 %10 %11")
                          .arg(t.pos.x())
                          .arg(t.pos.y())
                          .arg(t.width)
                          .arg(t.font.name)
                          .arg(t.font.size)
                          .arg(t.font.bold ? QStringLiteral(" b") : QString())
                          .arg(t.font.italic ? QStringLiteral(" i") : QString())
                          .arg(t.font.underline ? QStringLiteral(" u") : QString())
                          .arg(t.font.strikethru ? QStringLiteral(" s") : QString())
                          .arg(colour(t.color), quoted(t.text));
        for (const PrintedShape &s : p.shapes)
            out << indent
                    + QStringLiteral(" shape %1 %2,%3-%4,%5 %6")
                          .arg(int(s.kind))
                          .arg(s.from.x())
                          .arg(s.from.y())
                          .arg(s.to.x())
                          .arg(s.to.y())
                          .arg(colour(s.color));
        for (const PrintedPicture &pic : p.pictures)
            out << indent
                    + QStringLiteral(" picture %1,%2 %3x%4 %5")
                          .arg(pic.rect.x())
                          .arg(pic.rect.y())
                          .arg(pic.rect.width())
                          .arg(pic.rect.height())
                          .arg(hashOf(pic.image));
    }
}

// The start of a control's line: its depth, class, name, place, whether it
// shows (within its window, and on screen), whether it takes input, and font.
inline QString widgetHead(const QWidget *w, const QWidget *window, int depth)
{
    QString s = QString(depth, QLatin1Char(' ')) + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ')
        + (w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName());
    s += QStringLiteral(" geo=") + rect(w->geometry());
    s += QStringLiteral(" vis=%1%2 en=%3").arg(w->isVisibleTo(window)).arg(w->isVisible()).arg(w->isEnabled());
    s += QStringLiteral(" font=") + w->font().toString();
    return s;
}

// A control's name, or its class when it has none.
inline QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("-");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A widget's actions, menus within.
inline QString actionsOf(const QWidget *w)
{
    QStringList l;
    for (const QAction *a : w->actions()) {
        QString s = a->isSeparator() ? QStringLiteral("-") : quoted(a->text());
        if (!a->shortcut().isEmpty())
            s += QLatin1Char('=') + a->shortcut().toString(QKeySequence::PortableText);
        if (!a->isEnabled())
            s += QStringLiteral("(off)");
        if (a->menu())
            s += QLatin1Char('{') + actionsOf(a->menu()) + QLatin1Char('}');
        l << s;
    }
    return l.join(QLatin1Char('|'));
}

// How much a control's line says: the declaration windows' dump was first
// written with fewer words than the other windows' and keeps them, so that a
// dump compares with the ones made before.
enum class Words { Declaration, Window };

// One line for the control and one for each control inside it, depth first.
inline void controlLines(QStringList &out, QWidget *w, QWidget *window, int depth, Words words)
{
    const bool all = words == Words::Window;
    QString s = widgetHead(w, window, depth);
    const QPalette &p = w->palette();
    s += QStringLiteral(" pal=%1/%2/%3/%4/%5")
             .arg(colour(p.color(QPalette::WindowText)), colour(p.color(QPalette::Window)),
                  colour(p.color(QPalette::Text)), colour(p.color(QPalette::Base)),
                  colour(p.color(QPalette::ButtonText)));
    if (all)
        s += QLatin1Char('/') + colour(p.color(QPalette::Button));
    s += QStringLiteral(" fill=%1").arg(w->autoFillBackground());
    if (all && !w->styleSheet().isEmpty())
        s += QStringLiteral(" style=") + quoted(w->styleSheet());
    if (!w->toolTip().isEmpty())
        s += QStringLiteral(" tip=") + quoted(w->toolTip());
    if (w->testAttribute(Qt::WA_SetCursor))
        s += QStringLiteral(" cursor=%1").arg(int(w->cursor().shape()));
    s += QStringLiteral(" focus=%1").arg(int(w->focusPolicy()));
    if (auto *f = qobject_cast<QFrame *>(w); all && f)
        s += QStringLiteral(" frame=%1").arg(int(f->frameStyle()));
    if (auto *l = qobject_cast<QLabel *>(w)) {
        s += QStringLiteral(" text=") + quoted(l->text());
        s += QStringLiteral(" align=%1 wrap=%2 fmt=%3")
                 .arg(int(l->alignment()))
                 .arg(l->wordWrap())
                 .arg(int(l->textFormat()));
        if (all)
            s += QStringLiteral(" scaled=%1").arg(l->hasScaledContents());
        if (!l->pixmap().isNull())
            s += QStringLiteral(" pixmap=") + hashOf(l->pixmap().toImage());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        s += QStringLiteral(" text=") + quoted(e->text());
        s += QStringLiteral(" align=%1 frame=%2 ro=%3 max=%4")
                 .arg(int(e->alignment()))
                 .arg(e->hasFrame())
                 .arg(e->isReadOnly())
                 .arg(e->maxLength());
        if (all)
            s += QStringLiteral(" echo=%1").arg(int(e->echoMode()));
        s += QStringLiteral(" validator=%1").arg(e->validator() != nullptr);
    } else if (auto *pe = qobject_cast<QPlainTextEdit *>(w)) {
        s += QStringLiteral(" text=") + quoted(pe->toPlainText());
        if (all)
            s += QStringLiteral(" ro=%1").arg(pe->isReadOnly());
        s += QStringLiteral(" tabFocus=%1 bars=%2/%3")
                 .arg(pe->tabChangesFocus())
                 .arg(int(pe->verticalScrollBarPolicy()))
                 .arg(int(pe->horizontalScrollBarPolicy()));
    } else if (auto *te = qobject_cast<QTextEdit *>(w); all && te) {
        s += QStringLiteral(" text=") + quoted(te->toPlainText());
        s += QStringLiteral(" ro=%1 tabFocus=%2 bars=%3/%4")
                 .arg(te->isReadOnly())
                 .arg(te->tabChangesFocus())
                 .arg(int(te->verticalScrollBarPolicy()))
                 .arg(int(te->horizontalScrollBarPolicy()));
    } else if (auto *lw = qobject_cast<QListWidget *>(w); all && lw) {
        QStringList items;
        for (int i = 0; i < lw->count(); ++i)
            items << quoted(lw->item(i)->text());
        s += QStringLiteral(" current=%1 items=").arg(lw->currentRow()) + items.join(QLatin1Char('|'));
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        s += QStringLiteral(" text=") + quoted(c->currentText()) + QStringLiteral(" items=")
            + items.join(QLatin1Char('|'));
        s += QStringLiteral(" editable=%1 completer=%2").arg(c->isEditable()).arg(c->completer() != nullptr);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        s += QStringLiteral(" text=") + quoted(b->text()) + QStringLiteral(" checked=%1").arg(b->isChecked());
        if (!b->icon().isNull())
            s += QStringLiteral(" icon=") + hashOf(b->icon().pixmap(b->iconSize()).toImage());
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        s += QStringLiteral(" title=") + quoted(g->title());
    } else if (auto *m = qobject_cast<QMenuBar *>(w); all && m) {
        s += QStringLiteral(" menus=") + actionsOf(m);
    }
    if (all && !qobject_cast<QMenuBar *>(w) && !w->actions().isEmpty())
        s += QStringLiteral(" actions=") + actionsOf(w);
    out << s;
    // A combo's and a scroll area's inner parts are Qt's own.
    if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractScrollArea *>(w))
        return;
    for (QObject *o : w->children())
        if (auto *child = qobject_cast<QWidget *>(o); child && !child->isWindow())
            controlLines(out, child, window, depth + 1, words);
}

// The controls that Tab reaches, in its order, from the window round.
inline QString tabOrder(QWidget *window)
{
    QStringList chain;
    QWidget *f = window;
    do {
        if (f->focusPolicy() & Qt::TabFocus)
            chain << nameOf(f);
        f = f->nextInFocusChain();
    } while (f && f != window);
    return chain.join(QLatin1Char(' '));
}

} // namespace zp::dumptext
