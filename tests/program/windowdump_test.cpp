// A picture and a text dump of every window outside the declaration
// catalogue, to guard changes that must leave every window as it was: run
// with ZP_GRABS naming a folder, then compare two runs' folders (`diff -r`).
// Without ZP_GRABS the test is skipped.
//
//   ZP_GRABS=/tmp/grabs build/tests/test_program --gtest_filter='WindowDump*'
//
// For each window: <name>.png, the window as drawn (QWidget::grab), and
// <name>.txt, the window's flags, title and geometry, then every child
// control (class, name, geometry, visibility, font, colours, focus policy,
// text and what else its kind shows) and the tab order. A few windows are
// also dumped as another window fills them (<name>-<state>).
#include "declarations/catalogue/catalogue.h"
#include "help/shelltopics.h"
#include "import/findcity.h"
#include "law/articlewindow.h"
#include "law/structurewindow.h"
#include "shell/logowindow.h"
#include "support/defaultstore.h"
#include "support/dumptext.h"
#include "support/people.h"
#include "support/testenv.h"
#include "toolkit/helptopics.h"
#include "toolkit/helpwindow.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"
#include "tools/agewindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>

namespace zp {
namespace {

using namespace dumptext;

class WindowDump : public ZpTest
{
protected:
    QStringList out;

    void line(const QString &s) { out << s; }

    void dumpWindow(QWidget *w)
    {
        line(QStringLiteral("window %1 class=%2 title=%3 flags=0x%4 modality=%5")
                 .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), quoted(w->windowTitle()))
                 .arg(uint(w->windowFlags()), 0, 16)
                 .arg(int(w->windowModality())));
        line(QStringLiteral(" geo=%1 min=%2x%3 max=%4x%5 focus=%6")
                 .arg(rect(w->geometry()))
                 .arg(w->minimumWidth())
                 .arg(w->minimumHeight())
                 .arg(w->maximumWidth())
                 .arg(w->maximumHeight())
                 .arg(nameOf(w->focusWidget())));
        controlLines(out, w, w, 1, Words::Window);
        line(QStringLiteral(" tab ") + tabOrder(w));
    }

    // Shows the window as the program does, holds it still (its timers
    // stopped, the logo's opening run to its end) and writes both files.
    void grab(const QString &name, const QString &file, const std::function<void(QWidget *)> &prepare = {})
    {
        SCOPED_TRACE(file.toStdString());
        closeEverything();
        ASSERT_FALSE(WindowRegistry::existing(name)) << name.toStdString();
        QWidget *w = WindowRegistry::instance(name);
        ASSERT_TRUE(w) << name.toStdString();
        if (prepare)
            prepare(w);
        WindowRegistry::show(name);
        // Blinks and fades tick on named timers: stopped before any event
        // can run them.
        for (QTimer *t : w->findChildren<QTimer *>())
            if (!t->objectName().isEmpty())
                t->stop();
        if (auto *logo = qobject_cast<LogoWindow *>(w)) {
            ASSERT_TRUE(QTest::qWaitFor([logo] { return logo->explodeStep() == LogoWindow::kExplodeSteps; }, 20000));
        }
        settle();
        out.clear();
        dumpWindow(w);
        const QDir folder(folder_);
        QFile f(folder.filePath(file + QStringLiteral(".txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(out.join(QLatin1Char('\n')).toUtf8());
        f.write("\n");
        f.close();
        ASSERT_TRUE(w->grab().save(folder.filePath(file + QStringLiteral(".png")), "PNG"));
        closeEverything();
    }

    // A window closing may bring another back (the reader the main window, a
    // tool the launcher): every window starts from none open.
    static void closeEverything()
    {
        for (int round = 0; round < 5; ++round) {
            WindowRegistry::closeAll();
            settle();
            bool open = false;
            for (QWidget *t : QApplication::topLevelWidgets())
                open = open || t->isVisible();
            if (!open)
                return;
        }
        ADD_FAILURE() << "a window stays open";
    }

    QString folder_;
};

TEST_F(WindowDump, EveryWindowOutsideTheCatalogue)
{
    folder_ = qEnvironmentVariable("ZP_GRABS");
    if (folder_.isEmpty()) {
        GTEST_SKIP() << "set ZP_GRABS to a folder to write the grabs";
    }
    ASSERT_TRUE(QDir().mkpath(folder_));
    installDefaultStore();
    ASSERT_TRUE(storeInArchive({person(QStringLiteral("Bianchi"), QStringLiteral("Carla"), QStringLiteral("Pavia"),
                                       QStringLiteral("0382 123456"), QStringLiteral("333 1234567")),
                                person(QStringLiteral("Rossi"), QStringLiteral("Mario"), QStringLiteral("Milano"))}));

    QSet<QString> declarations;
    for (const DeclarationType &t : allDeclarationTypes())
        declarations.insert(t.windowName);
    QStringList names = WindowRegistry::names();
    names.sort();
    int windows = 0;
    for (const QString &name : names) {
        if (declarations.contains(name))
            continue;
        grab(name, name);
        ++windows;
    }
    // The login, the main window and the help window are among them: a
    // registry that lost its modules would dump next to nothing.
    for (const QString &name : {windowname::login(), windowname::main(), windowname::help(), windowname::findCity()})
        EXPECT_TRUE(names.contains(name)) << name.toStdString();

    // As other windows fill them.
    grab(windowname::help(), windowname::help() + QStringLiteral("-topic"), [](QWidget *w) {
        const HelpTopic t = mainWindowHelpTopic();
        qobject_cast<HelpWindow *>(w)->setTopic(t.title, joinHelpParagraphs(t.paragraphs));
    });
    grab(windowname::lawArticles(), windowname::lawArticles() + QStringLiteral("-article"), [](QWidget *w) {
        qobject_cast<ArticleWindow *>(w)->setArticle(QStringLiteral("Art. 46"), QStringLiteral("Titolo di prova"),
                                                     QStringLiteral("Primo comma.\r\n\r\nSecondo comma."));
    });
    grab(windowname::lawStructure(), windowname::lawStructure() + QStringLiteral("-chapter3"),
         [](QWidget *w) { qobject_cast<StructureWindow *>(w)->showChapterOutline(3); });
    grab(windowname::findCity(), windowname::findCity() + QStringLiteral("-caller"), [](QWidget *w) {
        auto *d = qobject_cast<FindCity *>(w);
        d->addFiller(QStringLiteral("KeepNascita"), {});
        d->buildList();
    });
    // Today's date and time are the fake clock's.
    grab(windowname::age(), windowname::age() + QStringLiteral("-computed"), [](QWidget *w) {
        auto *a = qobject_cast<AgeWindow *>(w);
        a->findChild<QLineEdit *>(QStringLiteral("ff"))->setText(QStringLiteral("15/03/1980"));
        a->calculate();
        a->tick();
    });
    EXPECT_GT(windows, 20);
}

} // namespace
} // namespace zp
