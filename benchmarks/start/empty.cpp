// The anchor of the start benchmark: an empty window, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(377, 383);
    w.show();
    return QApplication::exec();
}
