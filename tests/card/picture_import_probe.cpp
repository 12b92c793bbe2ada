// Imports one picture as the image dialog does (read, check, make the card's bitmap at the size
// offered on a card of the first size) and says how it went: the process the tests watch while
// it opens files, and measure under memory limits.
//
//   picture_import_probe FILE
//
// Exit status 0 made, 1 refused (the reason on standard error).
#include "pictures/PictureImport.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: picture_import_probe FILE\n", stderr);
        return 2;
    }
    const oq::PictureRead read = oq::ReadPictureFile(QFile::decodeName(argv[1]));
    if (!read.Ok) {
        std::fprintf(stderr, "refused: %s\n", qPrintable(read.Reason));
        return 1;
    }
    const QSize size = oq::OfferedPictureSize(read.Source.NaturalSize, QSize(394, 225));
    const oq::PictureBitmap made = oq::MakeCardBitmap(read.Source, size, Qt::white);
    if (!made.Ok) {
        std::fprintf(stderr, "not made: %s\n", qPrintable(made.Reason));
        return 1;
    }
    std::printf("made %d x %d, %lld bytes\n", size.width(), size.height(),
                static_cast<long long>(made.BitmapFile.size()));
    return 0;
}
