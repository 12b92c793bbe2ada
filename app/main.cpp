#include "app/Application.h"
#include "app/FirstPaintProbe.h"
#include "app/TOQCForm.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    oq::SetUpApplication();

    // For the start-up benchmark, without the splash: "--startup-probe" ends the program as soon
    // as the main window has been painted; "--startup-probe-card" once the start-up is over (the
    // card named on the command line is on it). Options are taken off before the first argument
    // is looked at.
    QStringList arguments = app.arguments().mid(1);
    const bool probeWindow = arguments.removeAll(QStringLiteral("--startup-probe")) > 0;
    const bool probeCard = arguments.removeAll(QStringLiteral("--startup-probe-card")) > 0;
    if (probeWindow || probeCard)
        oq::ThePlatform().ShowSplash = [](QDialog &) {};

    oq::TOQCForm window(QCoreApplication::applicationFilePath(), arguments);
    oq::FirstPaintProbe probe;
    if (probeWindow)
        window.installEventFilter(&probe);
    if (probeCard)
        QObject::connect(&window, &oq::TOQCForm::StartUpFinished, &app,
                         [] { QTimer::singleShot(0, qApp, [] { oq::FirstPaintProbe::Report(); }); });
    window.show();
    return app.exec();
}
