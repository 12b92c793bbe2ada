// The yardstick of the start-up benchmark: a Qt program that shows an empty main window and
// quits as soon as it has been painted, as oqcards does with --startup-probe.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// Quits once the window has been painted for the first time, as oqcards --startup-probe does.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            QTimer::singleShot(0, qApp, [] {
                std::puts("shown");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool Seen = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
