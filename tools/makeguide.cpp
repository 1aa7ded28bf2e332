// Writes the user guide, Guida.pdf, from the help topics the program
// registers: each topic printed as the help window prints it, through the
// same printer device, into a PDF file.
#include "help/guidetopics.h"
#include "platform/printer.h"
#include "platform/widgets/qtplugins.h"
#include "platform/widgets/qtprintsink.h"
#include "platform/widgets/qtservices.h"
#include "toolkit/helpprint.h"
#include "toolkit/helptopics.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    zp::useQtsOwnPluginsOnly();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zp_makeguide <Guida.pdf>\n");
        return 2;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    zp::installQtServices();
    zp::registerGuideTopics();
    const QList<zp::HelpTopic> topics = zp::registeredHelpTopics();
    if (topics.isEmpty()) {
        std::fprintf(stderr, "zp_makeguide: no help topics\n");
        return 1;
    }
    try {
        zp::Printer printer(zp::openPdfPrinter(path));
        zp::composeHelpGuide(printer, topics);
    } catch (const zp::PrintError &e) {
        std::fprintf(stderr, "zp_makeguide: %s\n", e.what());
        return 1;
    }
    return 0;
}
