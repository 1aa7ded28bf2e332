#pragma once
// What the event filters of the window idioms check before acting on the
// widget they watch.
#include <QMetaObject>
#include <QObject>

namespace zp {

// ~QWidget still sends events to a widget whose own class is already torn
// down (clearFocus's FocusOut, for one): its meta-object is then a base's.
// A filter acts on a widget only while the widget is whole, that is still of
// the class it had when the filter was attached.
inline bool whole(const QObject *w, const QMetaObject *as)
{
    return w && w->metaObject()->inherits(as);
}

} // namespace zp
