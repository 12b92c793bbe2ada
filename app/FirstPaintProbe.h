#pragma once
// For the start-up benchmark: ends the process once the watched window has been painted for the
// first time, before anything else already due in the event loop runs. Shared by the program's
// --startup-probe and the empty window the benchmark measures it against.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace oq {

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] { Report(); });
        }
        return QObject::eventFilter(watched, event);
    }

    // Says "shown" and ends the process at once.
    static void Report()
    {
        std::puts("shown");
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    bool Seen = false;
};

} // namespace oq
