// A second (third...) instance of the program for the tests, doing what the
// archive window and the settings do, many times over, on one program
// folder. It starts once the file "go" appears there, so that every instance
// really runs at the same time. The exit code is the number of operations
// that reported failure.
//
//   zp_fileworker <folder> append <prefix> <count>     saves new records <prefix>0000...
//   zp_fileworker <folder> delete-first <count>        deletes record 1
//   zp_fileworker <folder> setting <prefix> <count>    writes keys <prefix>0000... of [Prove]
#include "archive/model/archivefile.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/people.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

using namespace zp;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 100;
    ProgramFolder::set(args[1]);
    const QString command = args[2];
    const QString prefix = args.size() > 4 ? args[3] : QString();
    const int count = args.last().toInt();

    while (!QFile::exists(ProgramFolder::file(QStringLiteral("go"))))
        QThread::msleep(1);

    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = prefix + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        bool ok = false;
        if (command == QLatin1String("append")) {
            // As the archive window saves a new person.
            ArchiveFile archive;
            ok = archive.openForChange() && archive.append(person(name)) > 0;
        } else if (command == QLatin1String("delete-first")) {
            ok = ArchiveFile::removeRecord(1);
        } else if (command == QLatin1String("setting")) {
            ok = writeSetting(QStringLiteral("Prove"), name, name);
        } else {
            return 100;
        }
        failures += ok ? 0 : 1;
    }
    std::printf("%d\n", failures);
    return failures;
}
