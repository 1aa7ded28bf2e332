// The keys that answer a window, as X sends them, on Qt's own message boxes
// and file dialogs.
#include "platform/widgets/qtservices.h"
#include "support/xkeys.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace zp;

// Enter or Escape held down on a message box or a file dialog answers it
// once: the repeats that reach the window under it, once the window manager
// has given that one the focus again, answer nothing there; let go and
// pressed again, the key works there.
TEST(KeyRules, EnterOrEscapeHeldOnABoxOrAFileDialogAnswersItOnce)
{
    QTemporaryDir dir;
    QtServices own;
    const auto box = [&own] {
        const MsgAnswer a = own.message(QStringLiteral("Zelvano Pro - Stampa Autocertificazione"),
                                        QStringLiteral("Premere OK per dare inizio alla stampa."), MsgIcon::None,
                                        MsgButtons::OkCancel, std::nullopt);
        return a == MsgAnswer::Ok ? QStringLiteral("OK") : QStringLiteral("Annulla");
    };
    const auto folder = [&own, &dir] { return own.chooseFolder(QStringLiteral("Scegli"), dir.path()); };
    const struct {
        const char *name;
        Qt::Key key;
        std::function<QString()> open;
        QString answer;
    } cases[] = {
        {"Enter on a message box", Qt::Key_Return, box, QStringLiteral("OK")},
        {"Escape on a message box", Qt::Key_Escape, box, QStringLiteral("Annulla")},
        {"Enter on a file dialog", Qt::Key_Return, folder, dir.path()},
        {"Escape on a file dialog", Qt::Key_Escape, folder, QString()},
    };
    quint64 t = 100000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDialog owner;
        owner.resize(500, 400);
        auto *next = new QPushButton(QStringLiteral("Avanti >>"), &owner);
        int clicked = 0;
        QObject::connect(next, &QPushButton::clicked, [&clicked] { ++clicked; });
        owner.show();
        owner.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
        next->setFocus();

        t += 10000;
        QTimer::singleShot(0, [&] {
            QWidget *modal = nullptr;
            if (!QTest::qWaitFor([&modal] {
                    modal = QApplication::activeModalWidget();
                    return modal && modal->isActiveWindow();
                }))
                ADD_FAILURE() << "no modal window came up";
            sendX(modal, QEvent::KeyPress, c.key, t);
            owner.activateWindow();
            if (!QTest::qWaitForWindowActive(&owner))
                ADD_FAILURE() << "the window under it did not get the focus back";
            holdX(c.key, t, t + 1500);
            if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
        });
        EXPECT_EQ(c.open(), c.answer);
        EXPECT_TRUE(owner.isVisible());
        EXPECT_EQ(clicked, 0);

        tapX(c.key, t + 2000);
        EXPECT_EQ(clicked, c.key == Qt::Key_Return ? 1 : 0);
        EXPECT_EQ(owner.isVisible(), c.key == Qt::Key_Return);
    }
}
