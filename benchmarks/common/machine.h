#pragma once
// What a benchmark prints beside its figures: the machine's load, and the X
// display its windows ran on. Windows are timed on a real X server, never
// on the offscreen platform, which paints nothing a user would see: the one
// DISPLAY names, or else an Xvfb started for the run, with openbox managing
// its windows when openbox is installed (as a desktop's window manager does).
#include "common/rounds.h"

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zp::bench {

// "load average 1.02 0.87 0.55 (1, 5, 15 min) on 8 cores", as /proc/loadavg
// and the online processors give it now.
inline std::string machineLoad()
{
    const std::array<double, 3> avg = loadAverages();
    char three[64];
    std::snprintf(three, sizeof three, "%.2f %.2f %.2f", avg[0], avg[1], avg[2]);
    return "load average " + std::string(avg[0] < 0 ? "?" : three) + " (1, 5, 15 min) on "
        + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " cores";
}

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
// X server, or failed() says why not.
class RealDisplay
{
public:
    RealDisplay()
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        const QByteArray given = qgetenv("DISPLAY");
        if (!given.isEmpty()) {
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
        xvfb_ = startChild({xvfb.toStdString(), "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x1024x24",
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
        describe_ = "X display " + display + " (Xvfb 1280x1024x24 started for this run, ";
        describe_ += startWindowManager() ? "openbox managing the windows)" : "no window manager: openbox is missing)";
    }

    ~RealDisplay()
    {
        for (pid_t pid : {openbox_, xvfb_})
            if (pid > 0) {
                ::kill(pid, SIGTERM);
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
    QTemporaryDir folder_;
    std::string describe_;
    std::string failure_;
};

} // namespace zp::bench
