// Writes the application icon in the hicolor theme's sizes, rendered from the SVG file the window
// icon is drawn from, so the installed icons are the window's icon: make_icons OUTDIR writes
// OUTDIR/NxN/apps/oqcards.png.
#include "app/Glyphs.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTDIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = out + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder) || !oq::WindowIconImage(size).save(folder + QStringLiteral("/oqcards.png"))) {
            std::fprintf(stderr, "make_icons: cannot write the %d-pixel icon\n", size);
            return 1;
        }
    }
    return 0;
}
