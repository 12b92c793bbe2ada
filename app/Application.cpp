#include "app/Application.h"

#include "card/TextMetrics.h"
#include "help/HelpWindow.h"
#include "platform/Platform.h"

#include <QApplication>

namespace oq {
void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("OQCards"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.3"));
    InstallFontSubstitutes();
    SetDefaultHelpViewer(ShowHelpWindow);
}
} // namespace oq
