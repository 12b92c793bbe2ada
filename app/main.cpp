#include "app/Application.h"
#include "app/Globals.h"
#include "app/TOQCForm.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
// Quits once the watched widget has been painted for the first time.
class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            // At once, before anything else already due in the event loop runs.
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
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    oq::SetUpApplication();

    // For the start-up benchmark, without the splash: "--startup-probe" quits as soon as the main
    // window has been painted; "--startup-probe-card" once the start-up is over (the card named on
    // the command line is on it). Options are taken off before the first argument is looked at.
    QStringList arguments = app.arguments().mid(1);
    const bool probeWindow = arguments.removeAll(QStringLiteral("--startup-probe")) > 0;
    const bool probeCard = arguments.removeAll(QStringLiteral("--startup-probe-card")) > 0;
    if (probeWindow || probeCard)
        oq::ThePlatform().ShowSplash = [](QDialog &) {};

    oq::CreateWindows(QCoreApplication::applicationFilePath(), arguments);
    FirstPaintProbe probe;
    if (probeWindow)
        oq::OQCForm->installEventFilter(&probe);
    if (probeCard)
        QObject::connect(oq::OQCForm, &oq::TOQCForm::StartUpFinished, &app, [] {
            QTimer::singleShot(0, qApp, [] {
                std::puts("shown");
                QCoreApplication::exit(0);
            });
        });
    oq::OQCForm->show();
    const int result = app.exec();
    oq::DestroyWindows();
    return result;
}
