// Build step: puts the password store with the default password into the
// program folder. A store the login can read stays (a changed password
// survives); a damaged one is kept aside and replaced, so that building
// again gets the user back in.
#include "password/passwordstore.h"
#include "platform/programfolder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zp_makestore FOLDER\n");
        return 2;
    }
    zp::ProgramFolder::set(QString::fromLocal8Bit(argv[1]));
    QString keptAs;
    switch (zp::setUpStore(&keptAs)) {
    case zp::StoreSetup::Kept:
    case zp::StoreSetup::Made:
        return 0;
    case zp::StoreSetup::Repaired:
        std::fprintf(stderr,
                     "zp_makestore: the password store could not be read; kept as %s, replaced by one "
                     "with the default password\n",
                     keptAs.toLocal8Bit().constData());
        return 0;
    case zp::StoreSetup::Failed:
        break;
    }
    std::fprintf(stderr, "zp_makestore: cannot write the password store in %s\n", argv[1]);
    return 1;
}
