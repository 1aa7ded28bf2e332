/*
 * Sorts events by type, and key presses by their text and modifiers, keeping no state. An empty
 * text is ruled out before its first character is read.
 */
#include "platform/widgets/keykinds.h"

#include <QKeyEvent>

namespace zp {

bool typesText(const QString &text)
{
    // Modifiers are not looked at here, and U+007F counts as a control character just as U+000D
    // does.
    return !text.isEmpty() && text.at(0).category() != QChar::Other_Control;
}

bool typesCharacter(const QKeyEvent *k)
{
    // Shift is not among the modifiers refused, so a capital still types.
    return !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !k->text().isEmpty()
        && k->text().at(0).isPrint();
}

bool typesLetter(const QKeyEvent *k)
{
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || k->text().size() != 1)
        return false;
    const QChar c = k->text().at(0);
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool commandKey(const QKeyEvent *k)
{
    return (k->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !k->text().isEmpty() && k->text().at(0).isPrint();
}

bool commandControl(const QKeyEvent *k)
{
    // U+0001 with Ctrl down passes; a plain Enter's U+000D, with no modifier, does not.
    return (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !k->text().isEmpty()
        && k->text().at(0).category() == QChar::Other_Control;
}

bool userEvent(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

} // namespace zp
