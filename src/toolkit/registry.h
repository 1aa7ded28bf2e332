#pragma once
// Windows by name. Each window has one live instance, made on first use
// and destroyed when it closes, so the next use starts afresh. Modules
// register their windows at start-up; a name with no window yet does nothing.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace zp {

class WindowRegistry
{
public:
    using Factory = std::function<QWidget *()>;

    static void add(const QString &name, Factory factory);
    static bool has(const QString &name);
    // Every registered name.
    static QStringList names();
    // The live instance, made now when there is none (not shown); null for an
    // unknown name. A window made here has its one-line boxes guarded
    // (guardTextEntries) and stays inside the screen (keepOnScreen).
    static QWidget *instance(const QString &name);
    // The live instance or null.
    static QWidget *existing(const QString &name);
    // The instance, shown modeless and raised; null for an unknown name.
    static QWidget *show(const QString &name);
    // Closes the live instance, if any.
    static void close(const QString &name);
    // Closes every live window (tests, and the end of the program).
    static void closeAll();
    // Forgets every registration (tests).
    static void reset();
};

// Registrations that are costly to work out (they build what they register)
// wait until they are needed: until a window name or a declaration is asked
// for that is not registered yet, or until anything more is registered. Then
// they run once, as if made at this call. A module that defers registers last.
void registerLater(std::function<void()> registrations);

// Shows `next` and then closes `current`: the program never drops to no
// window in between. Returns the shown window (null when `next` is unknown,
// in which case `current` stays open).
QWidget *showInstead(QWidget *current, const QString &next);

// The declaration types of the main list: exact list text -> window name.
class DeclarationRegistry
{
public:
    static void add(const QString &listText, const QString &windowName);
    // "" when the text has no window.
    static QString windowFor(const QString &listText);
    static QStringList listTexts();
    static void reset();
};

// Writes and reads the value of a child control found by objectName, as
// setBoxValue and boxValue do (a box's text, a label's caption, a check box
// ticked as "true"): how windows hand values to each other. Returns false
// when there is no such control.
bool setControlText(QWidget *window, const QString &control, const QString &text);
QString controlText(QWidget *window, const QString &control);

} // namespace zp
