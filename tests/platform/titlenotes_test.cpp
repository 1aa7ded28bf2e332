// Two notes in one title, a wait and a count of lost letters, each going on
// its own: neither takes the other with it, nor leaves itself behind.
#include "platform/widgets/titlenotes.h"

#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(TitleNotes, EachNoteGoesAloneAndTheOwnTitleComesBackWhole)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Invio e-mail"));
    QObject wait, loss;

    setTitleNote(&window, &loss, QStringLiteral("2 lettere non inserite"));
    setTitleNote(&window, &wait, QStringLiteral("invio in corso..."));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Invio e-mail - 2 lettere non inserite - invio in corso..."));

    setTitleNote(&window, &loss, QStringLiteral("3 lettere non inserite"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Invio e-mail - 3 lettere non inserite - invio in corso..."));

    clearTitleNote(&window, &loss);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Invio e-mail - invio in corso..."));
    clearTitleNote(&window, &loss);
    setTitleNote(&window, &wait, QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Invio e-mail"));

    // A window whose title is its own again starts afresh from it.
    window.setWindowTitle(QStringLiteral("Post-It"));
    setTitleNote(&window, &loss, QStringLiteral("1 lettera non inserita"));
    clearTitleNote(&window, &loss);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Post-It"));
}

} // namespace
} // namespace zp
