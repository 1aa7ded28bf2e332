#pragma once
// A real X server for windows that must be seen as a user sees them, framed
// by a window manager: the one DISPLAY names, or else an Xvfb started for the
// run, with openbox managing its windows when openbox is installed (as a
// desktop's window manager does). The benchmarks time their windows on it;
// the tests that need a window manager's frames run on one of their own.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zp {

// Starts `argv` with its output thrown away, keeping the descriptor `keep`
// open in it; the child ends when this process does. 0 when it cannot start.
inline pid_t startChild(const std::vector<std::string> &argv, int keep = -1)
{
    std::vector<char *> args;
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        if (keep >= 0)
            ::fcntl(keep, F_SETFD, 0);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    return pid < 0 ? 0 : pid;
}

// Made before the application: afterwards the Qt platform is xcb on a real
// X server, or failed() says why not. `ownServer`: an Xvfb of its own even
// when DISPLAY names a display, so that a test's windows never come up on
// the user's screen, and framed by openbox whatever the user's desktop,
// unless `framed` is false; `screen` is the size of that server's screen.
class RealDisplay
{
public:
    explicit RealDisplay(bool ownServer = false, const std::string &screen = "1280x1024", bool framed = true)
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        const QByteArray given = ownServer ? QByteArray() : qgetenv("DISPLAY");
        if (!given.isEmpty()) {
            managed_ = true;
            describe_ = "X display " + given.toStdString() + " (from DISPLAY)";
            return;
        }
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            failure_ = "DISPLAY is not set and Xvfb is not installed (make deps installs it)";
            return;
        }
        // Xvfb picks a free display and writes its number once it takes
        // connections.
        int ready[2];
        if (::pipe(ready) != 0) {
            failure_ = "no pipe for Xvfb";
            return;
        }
        ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        ::fcntl(ready[1], F_SETFD, FD_CLOEXEC);
        xvfb_ = startChild({xvfb.toStdString(), "-displayfd", std::to_string(ready[1]), "-screen", "0", screen + "x24",
                            "-nolisten", "tcp"},
                           ready[1]);
        ::close(ready[1]);
        std::string number;
        pollfd p{ready[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, 10000) > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ready[0]);
        if (xvfb_ == 0 || number.empty()) {
            failure_ = "Xvfb did not start";
            return;
        }
        const std::string display = ":" + number;
        qputenv("DISPLAY", QByteArray::fromStdString(display));
        describe_ = "X display " + display + " (Xvfb " + screen + "x24 started for this run, ";
        managed_ = framed && startWindowManager();
        describe_ += managed_ ? "openbox managing the windows)"
            : framed          ? "no window manager: openbox is missing)"
                              : "no window manager)";
    }

    ~RealDisplay()
    {
        // The window manager is killed outright: a term waits until it has
        // worked through every change of the map a run made, tens of
        // seconds after a burst of lent keys.
        for (const auto &[pid, signal] : {std::pair{openbox_, SIGKILL}, std::pair{xvfb_, SIGTERM}})
            if (pid > 0) {
                ::kill(pid, signal);
                ::waitpid(pid, nullptr, 0);
            }
    }

    RealDisplay(const RealDisplay &) = delete;
    RealDisplay &operator=(const RealDisplay &) = delete;

    const std::string &failed() const { return failure_; }
    // True when the display is there; else says why not.
    bool usable() const
    {
        if (failure_.empty())
            return true;
        std::fprintf(stderr, "no X display: %s\n", failure_.c_str());
        return false;
    }
    const std::string &describe() const { return describe_; }
    // Whether a window manager frames the windows (taken so of a display
    // DISPLAY names).
    bool managed() const { return managed_; }

private:
    // Openbox runs its startup command once it manages the screen: the
    // command leaves a file, waited for here.
    bool startWindowManager()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty() || !folder_.isValid())
            return false;
        const QString mark = folder_.filePath(QStringLiteral("managing"));
        openbox_ = startChild({openbox.toStdString(), "--sm-disable", "--startup", "touch " + mark.toStdString()});
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (openbox_ > 0 && !QFile::exists(mark) && std::chrono::steady_clock::now() < until)
            QThread::msleep(10);
        return QFile::exists(mark);
    }

    pid_t xvfb_ = 0;
    pid_t openbox_ = 0;
    bool managed_ = false;
    QTemporaryDir folder_;
    std::string describe_;
    std::string failure_;
};

// What a test run again under a window manager said: the test `filter`
// names run in a process of its own (this test binary) on an Xvfb of its own
// with openbox, of a screen of `screen`, this process staying on its own
// platform.
struct FramedRun {
    std::string skipped; // why it could not run, else empty
    bool finished = false;
    int exitCode = -1;
    std::string said;

    // Whether the one test ran to its end and passed.
    bool passed() const { return finished && exitCode == 0 && said.find("[  PASSED  ] 1 test") != std::string::npos; }
};

inline FramedRun runUnderWindowManager(const QString &filter, const std::string &screen = "1280x1024")
{
    FramedRun result;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM"), display = qgetenv("DISPLAY");
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    QProcess run;
    RealDisplay x(true, screen);
    // The one started takes x's platform and display; this one keeps its own.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    qputenv("QT_QPA_PLATFORM", platform);
    hadDisplay ? qputenv("DISPLAY", display) : qunsetenv("DISPLAY");
    if (!x.failed().empty() || !x.managed()) {
        result.skipped = x.failed().empty() ? std::string("openbox is not installed") : x.failed();
        return result;
    }
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    result.finished = run.waitForFinished(120000) && run.exitStatus() == QProcess::NormalExit;
    result.exitCode = run.exitCode();
    result.said = QString::fromLocal8Bit(run.readAll()).toStdString();
    return result;
}

} // namespace zp
