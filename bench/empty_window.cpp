// The yardstick of the start-up benchmark: a Qt program that shows an empty main window and
// quits as soon as it is shown, as oqcards does with --startup-probe.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    window.show();
    QTimer::singleShot(0, &app, [] {
        std::puts("shown");
        QCoreApplication::exit(0);
    });
    return app.exec();
}
