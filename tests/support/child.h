#pragma once
// Reaching a window's controls by their names, as the tests do: a window
// keeps its children to itself.
#include <QObject>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zp {

// There is no control of that name and type: the test cannot go on.
struct MissingChild : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The child of `window` named `name`, of type T. When there is none the test
// fails with both names and stops (gtest reports the exception).
template <typename T = QWidget>
T *child(const QObject *window, const QString &name)
{
    if (T *c = window ? window->findChild<T *>(name) : nullptr)
        return c;
    const std::string what = "no " + std::string(T::staticMetaObject.className()) + " named '" + name.toStdString()
        + "' in " + (window ? "'" + window->objectName().toStdString() + "'" : "no window");
    ADD_FAILURE() << what;
    throw MissingChild(what);
}

} // namespace zp
