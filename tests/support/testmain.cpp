// One QApplication for every test binary, headless, in Italian like the program.
#include "platform/italian.h"
#include "platform/widgets/keyrules.h"
#include "platform/widgets/qtservices.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The tests see Qt's texts and numbers as the program shows them.
    zp::useItalian(app);
    // As in the program; each test installs its fake over these.
    zp::installQtServices();
    zp::installKeyRules();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
