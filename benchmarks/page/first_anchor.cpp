// The anchor of the first print: a minimal QPrinter program's first page of
// one line in a fresh process. It links Qt's print support at start, as such
// a program does. Prints the seconds the page took.
#include "common/rounds.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const zp::bench::Clock::time_point start = zp::bench::Clock::now();
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer))
        return 1;
    painter.drawText(200, 200, QStringLiteral("Zelvano Pro"));
    if (!painter.end())
        return 1;
    std::printf("%.9f\n", zp::bench::secondsSince(start));
    return 0;
}
