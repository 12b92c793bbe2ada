#include "app/Application.h"

#include "card/TextMetrics.h"
#include "help/HelpWindow.h"
#include "platform/Platform.h"
#include "translations/Language.h"

#include <QApplication>

namespace oq {
void SetUpApplicationNames()
{
    QApplication::setApplicationName(QStringLiteral("OQCards"));
    QApplication::setApplicationVersion(QStringLiteral(OQ_VERSION));
    // The desktop entry's name: the window's class (StartupWMClass) and the Wayland app id
    // match it, so the desktop shows the window under the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vorn.OQCards"));
}

void SetUpApplication()
{
    SetUpApplicationNames();
    // The desktop's language, when the program has a catalogue for it.
    InstallTranslations(QCoreApplication::applicationFilePath());
    InstallFontSubstitutes();
    SetDefaultHelpViewer(ShowHelpWindow);
}
} // namespace oq
