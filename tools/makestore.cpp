// Build step: puts the password store with the default password into the
// program folder, only where none is there (a changed password survives).
#include "password/passwordstore.h"
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zp_makestore FOLDER\n");
        return 2;
    }
    zp::ProgramFolder::set(QString::fromLocal8Bit(argv[1]));
    if (QFile::exists(zp::passwordStorePath()))
        return 0;
    return zp::writeStoredPassword(zp::storedFormOf(QString::fromLatin1(zp::kDefaultPassword))) ? 0 : 1;
}
