#pragma once
// A stand-in for the desktop's launcher: an xdg-open of the test's own, the
// only program on PATH while the object lives. It notes each thing it is
// given and answers as the test says: an exit status, or running on as a
// handler in a terminal keeps it running.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace zp {

class StandInLauncher
{
public:
    static constexpr int kKeepsRunning = -1;

    explicit StandInLauncher(int answer = 0, int afterMs = 0)
        : path_(qgetenv("PATH"))
    {
        EXPECT_TRUE(dir_.isValid());
        qputenv("PATH", QFile::encodeName(dir_.path()));
        setAnswer(answer, afterMs);
    }
    ~StandInLauncher() { qputenv("PATH", path_); }
    StandInLauncher(const StandInLauncher &) = delete;
    StandInLauncher &operator=(const StandInLauncher &) = delete;

    // An exit status, or kKeepsRunning (for some seconds); given after
    // `afterMs` where that is not 0, as a launcher that waits for the
    // handler it started.
    void setAnswer(int answer, int afterMs = 0)
    {
        const QByteArray wait =
            afterMs ? "/bin/sleep " + QByteArray::number(afterMs / 1000.0, 'f', 3) + "\n" : QByteArray();
        const QByteArray then = answer == kKeepsRunning ? QByteArray("exec /bin/sleep 5\n")
                                                        : wait + "exit " + QByteArray::number(answer) + "\n";
        QFile script(launcher());
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(dir_.filePath("given")) + "'\n"
                     + then);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // No xdg-open on PATH at all.
    void remove() { QFile::remove(launcher()); }

    // What it was given, one line a launch.
    QStringList given() const
    {
        QFile f(dir_.filePath(QStringLiteral("given")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString launcher() const { return dir_.filePath(QStringLiteral("xdg-open")); }

    QByteArray path_;
    QTemporaryDir dir_;
};

} // namespace zp
