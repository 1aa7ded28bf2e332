#pragma once
// A print server of the test's own: cupsd on a private configuration with a
// socket in a temporary folder, its queues made with lpadmin and writing to
// /dev/null. While it lives, CUPS_SERVER and PRINTER of this process point
// at it, so the program's default printer is its default queue.
#include "platform/widgets/qtprintsink.h"
#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>

namespace zp {

class CupsServer
{
public:
    // Starts the server; failure() says why when it could not.
    CupsServer()
    {
        const QStringList system = {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")};
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), system);
        if (cupsd.isEmpty()) {
            failure_ = QStringLiteral("cupsd is not installed");
            return;
        }
        for (const char *tool : {"lpadmin", "cupsreject", "lpstat"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool), system).isEmpty()
                && QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                failure_ = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
                return;
            }
        }
        if (!dir_.isValid()) {
            failure_ = QStringLiteral("no temporary folder");
            return;
        }
        const QString root = dir_.path();
        socket_ = dir_.filePath(QStringLiteral("cups.sock"));
        for (const char *sub : {"spool", "cache", "state", "tmp", "log"})
            QDir(root).mkpath(QLatin1String(sub));
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("Listen %1\n"
                             "Browsing Off\n"
                             "WebInterface No\n"
                             "LogLevel warn\n"
                             "PreserveJobFiles Yes\n"
                             "DefaultAuthType None\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Location /admin>\nOrder allow,deny\nAllow all\n</Location>\n"
                             // Any local user may manage the queues.
                             "<Policy default>\n<Limit All>\nOrder deny,allow\n"
                             "</Limit>\n</Policy>\n")
                  .arg(socket_));
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\n"
                             "RequestRoot %1/spool\n"
                             "CacheDir %1/cache\n"
                             "StateDir %1/state\n"
                             "TempDir %1/tmp\n"
                             "AccessLog %1/log/access_log\n"
                             "ErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\n"
                             "FileDevice Yes\n")
                  .arg(root));
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // The server goes with the test, however the test ends.
        cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        cupsd_.start(cupsd,
                     {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath(QStringLiteral("cupsd.conf")),
                      QStringLiteral("-s"), dir_.filePath(QStringLiteral("cups-files.conf"))});
        if (!cupsd_.waitForStarted(5000)) {
            failure_ = QStringLiteral("cupsd did not start: %1").arg(cupsd_.errorString());
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")})) {
            if (cupsd_.state() != QProcess::Running || waited.elapsed() > 10000) {
                failure_ = QStringLiteral("cupsd did not come up: %1 %2")
                               .arg(QString::fromLocal8Bit(cupsd_.readAll()).trimmed(), log());
                stop();
                return;
            }
            QThread::msleep(50);
        }
        savedServer_ = qgetenv("CUPS_SERVER");
        savedPrinter_ = qgetenv("PRINTER");
        hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
        hadPrinter_ = qEnvironmentVariableIsSet("PRINTER");
        qputenv("CUPS_SERVER", QFile::encodeName(socket_));
        // libcups keeps the server it first read: make it read the variable again.
        cupsSetServer(nullptr);
    }

    ~CupsServer()
    {
        stop();
        if (socket_.isEmpty() || !failure_.isEmpty())
            return;
        if (hadServer_)
            qputenv("CUPS_SERVER", savedServer_);
        else
            qunsetenv("CUPS_SERVER");
        if (hadPrinter_)
            qputenv("PRINTER", savedPrinter_);
        else
            qunsetenv("PRINTER");
        cupsSetServer(nullptr);
    }

    CupsServer(const CupsServer &) = delete;
    CupsServer &operator=(const CupsServer &) = delete;

    // Why the server is not running; "" when it runs.
    QString failure() const { return failure_; }

    // A queue to /dev/null that accepts jobs.
    bool addQueue(const QString &name)
    {
        return run(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("file:/dev/null"), QStringLiteral("-E")});
    }
    // The process's default printer, and the server's default (false when
    // the server has no such queue).
    bool makeDefault(const QString &name)
    {
        qputenv("PRINTER", name.toLocal8Bit());
        return run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
    }
    bool reject(const QString &name) { return run(QStringLiteral("cupsreject"), {name}); }
    bool removeQueue(const QString &name) { return run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}); }

    // The ids of every job the queue was given ("queue-1", ...).
    QStringList jobs(const QString &queue)
    {
        QString out;
        run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue}, &out);
        QStringList ids;
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            ids.append(line.section(QLatin1Char(' '), 0, 0));
        return ids;
    }
    // The names of every job the queue was given, as the server keeps them
    // (the job's title), oldest first.
    QStringList jobTitles(const QString &queue)
    {
        const QByteArray name = queue.toUtf8();
        for (int attempt = 0;; ++attempt) {
            cups_job_t *list = nullptr;
            const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, name.constData(), 0, CUPS_WHICHJOBS_ALL);
            QMap<int, QString> byId;
            for (int i = 0; i < count; ++i)
                byId.insert(list[i].id, QString::fromUtf8(list[i].title));
            cupsFreeJobs(count, list);
            const QStringList titles = byId.values();
            if (count >= 0 || attempt == 20)
                return titles;
            QThread::msleep(100); // a dropped connection, as for the tools
        }
    }
    // The document of job `id` of the server as it was kept in the spool.
    QString jobFile(int id) const
    {
        return dir_.filePath(QStringLiteral("spool/d%1-001").arg(id, 5, 10, QLatin1Char('0')));
    }

    void stop()
    {
        if (cupsd_.state() == QProcess::NotRunning)
            return;
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }

private:
    void write(const QString &name, const QString &text)
    {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }

    QString log() const
    {
        QFile f(dir_.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).trimmed() : QString();
    }

    bool run(const QString &tool, const QStringList &arguments, QString *out = nullptr)
    {
        QString path = QStandardPaths::findExecutable(
            tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")});
        if (path.isEmpty())
            path = QStandardPaths::findExecutable(tool);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket_);
        // A busy machine now and then drops a connection to the socket: the
        // tools then say so and are tried again; any other answer is final.
        for (int attempt = 0;; ++attempt) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(path, arguments);
            if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit)
                return false;
            if (out)
                *out = QString::fromLocal8Bit(p.readAllStandardOutput());
            if (p.exitCode() == 0)
                return true;
            if (attempt == 20 || !p.readAllStandardError().contains("Unable to connect"))
                return false;
            QThread::msleep(100);
        }
    }

    QTemporaryDir dir_;
    QString socket_;
    QString failure_;
    QProcess cupsd_;
    QByteArray savedServer_;
    QByteArray savedPrinter_;
    bool hadServer_ = false;
    bool hadPrinter_ = false;
};

// A test whose prints go the program's own way to a server of its own;
// skipped, saying why, where no such server can run.
class CupsServerTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        if (!server.failure().isEmpty())
            GTEST_SKIP() << "no print server of the test's own: " << server.failure().toStdString();
        fake.printerFactory = [] { return openSystemPrinter(); };
    }

    CupsServer server;
};

} // namespace zp
