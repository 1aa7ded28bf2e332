// The second anchor of the start benchmark: a window showing one line of
// text, which pays the font setup that any window with text pays.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel w(QStringLiteral("Immettere la password di accesso:"));
    w.resize(377, 383);
    w.show();
    return QApplication::exec();
}
