#pragma once
// Opens the archive window on an archive file written for the test.
#include "archive/archivewindow.h"
#include "archive/model/archivefile.h"
#include "support/archivefiles.h"
#include "support/child.h"
#include "support/people.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zp {

class ArchiveTest : public ArchiveFilesTest
{
protected:
    ArchiveWindow *open()
    {
        auto *w = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
        EXPECT_TRUE(w);
        if (w)
            w->activateWindow();
        settle();
        return w;
    }

    // The record position the window shows.
    static QString pos(ArchiveWindow *w) { return w->findChild<QLabel *>("lblPosizione")->text(); }

    template <class T = QLineEdit>
    static T *child(ArchiveWindow *w, const char *name)
    {
        return zp::child<T>(w, QLatin1String(name));
    }

    static void trigger(ArchiveWindow *w, const char *action) { w->findChild<QAction *>(action)->trigger(); }
};

// The archive window open on its contacts page, with a click on any of its
// buttons by name.
class ArchiveContactsTest : public ZpTest
{
protected:
    using F = ArchiveField;

    void SetUp() override
    {
        ZpTest::SetUp();
        w = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
        w->showPage(ArchiveWindow::Recapiti);
        settle();
    }
    void click(const char *name)
    {
        QWidget *b = w->findChild<QWidget *>(name);
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    ArchiveWindow *w = nullptr;
};

} // namespace zp
