// The yardstick of the start-up benchmark: a Qt program that shows an empty main window and
// ends as soon as it has been painted, as oqcards does with --startup-probe.
#include "app/FirstPaintProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    oq::FirstPaintProbe probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
