#include "toolkit/boxvalue.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zp {
namespace {

// Where a box keeps its value: its user property, except that a rich text box
// is plain text to the program and a group box that cannot be ticked holds
// nothing.
QMetaProperty valueProperty(const QWidget *box)
{
    const QMetaObject *meta = box->metaObject();
    if (qobject_cast<const QTextEdit *>(box))
        return meta->property(meta->indexOfProperty("plainText"));
    if (auto *g = qobject_cast<const QGroupBox *>(box); g && !g->isCheckable())
        return {};
    return meta->userProperty();
}

} // namespace

QVariant boxValue(const QWidget *box)
{
    if (!box)
        return {};
    if (auto *l = qobject_cast<const QLabel *>(box))
        return l->text();
    const QMetaProperty p = valueProperty(box);
    return p.isValid() ? p.read(box) : QVariant();
}

bool setBoxValue(QWidget *box, const QVariant &value)
{
    if (!box)
        return false;
    if (auto *l = qobject_cast<QLabel *>(box)) {
        l->setText(value.toString());
        return true;
    }
    const QMetaProperty p = valueProperty(box);
    if (!p.isWritable())
        return false;
    // The list's current entry follows the text (none when no entry matches
    // it), so the arrow keys step on from there: from none, Down gives the
    // first entry.
    if (auto *c = qobject_cast<QComboBox *>(box); c && c->isEditable()) {
        const int at = c->findText(value.toString());
        if (c->currentIndex() != at)
            c->setCurrentIndex(at);
    }
    if (!p.write(box, value))
        return false;
    // A line edit leaves the caret after the text, which scrolls a long value
    // to its end.
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->setCursorPosition(0);
    else if (auto *c = qobject_cast<QComboBox *>(box); c && c->lineEdit())
        c->lineEdit()->setCursorPosition(0);
    else if (auto *t = qobject_cast<QPlainTextEdit *>(box))
        t->moveCursor(QTextCursor::Start);
    else if (auto *r = qobject_cast<QTextEdit *>(box))
        r->moveCursor(QTextCursor::Start);
    return true;
}

} // namespace zp
