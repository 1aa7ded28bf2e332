// Linked into a program to time its start: when the first top-level window
// is exposed and painted, prints the resident memory in kB (and copies the
// memory map to the file named by ZP_BENCH_SMAPS, if set) and ends the
// process at once.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

class ExposeProbe : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && o->isWindowType() && static_cast<QWindow *>(o)->isExposed() && !seen_) {
            // Ends once the expose is handled, the first frame painted: a
            // window's text costs its fonts only when it is painted.
            seen_ = true;
            QTimer::singleShot(0, this, &ExposeProbe::report);
        }
        return false;
    }

private:
    bool seen_ = false;

    // Where the memory goes, mapping by mapping (/proc/self/smaps).
    static void copyMemoryMap(const QString &path)
    {
        QFile from(QStringLiteral("/proc/self/smaps")), to(path);
        if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly))
            to.write(from.readAll());
    }

    static void report()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        long rss = 0;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    rss = line.mid(6).trimmed().split(' ').first().toLong();
        if (qEnvironmentVariableIsSet("ZP_BENCH_SMAPS"))
            copyMemoryMap(qEnvironmentVariable("ZP_BENCH_SMAPS"));
        std::printf("%ld\n", rss);
        std::fflush(stdout);
        ::_exit(0);
    }
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new ExposeProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
