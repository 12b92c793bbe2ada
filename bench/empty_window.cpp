// The yardstick of the start-up benchmark: a Qt program that shows an empty main window and
// ends as soon as it has been painted, as oqcards does with --startup-probe. With --menus the
// window has what the program's window has before any card: a menu bar of eight menus and a
// toolbar of buttons with icons.
#include "app/FirstPaintProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    if (app.arguments().contains(QStringLiteral("--menus"))) {
        for (int m = 0; m < 8; ++m) {
            QMenu *menu = window.menuBar()->addMenu(QStringLiteral("Menu &%1").arg(m + 1));
            for (int i = 0; i < 10; ++i)
                menu->addAction(QStringLiteral("Item &%1").arg(i + 1), QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + i)));
        }
        QToolBar *bar = window.addToolBar(QStringLiteral("Tools"));
        for (int i = 0; i < 16; ++i)
            bar->addAction(window.style()->standardIcon(QStyle::StandardPixmap(QStyle::SP_TitleBarMenuButton + i)),
                           QStringLiteral("Button %1").arg(i + 1));
    }
    oq::FirstPaintProbe probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
