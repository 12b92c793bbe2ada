#include "app/Application.h"
#include "app/Globals.h"
#include "app/TOQCForm.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    oq::SetUpApplication();

    // "--startup-probe" (for the start-up benchmark): no splash, and quit as soon as the main
    // window has been shown. Options are taken off before the first argument is looked at.
    QStringList arguments = app.arguments().mid(1);
    const bool probe = arguments.removeAll(QStringLiteral("--startup-probe")) > 0;
    if (probe)
        oq::ThePlatform().ShowSplash = [](QDialog &) {};

    oq::CreateWindows(QCoreApplication::applicationFilePath(), arguments);
    oq::OQCForm->show();
    if (probe)
        QTimer::singleShot(0, &app, [] { std::puts("shown"); QCoreApplication::exit(0); });
    const int result = app.exec();
    oq::DestroyWindows();
    return result;
}
