// Runs the picture import over any bytes: the first byte says which kind the file's name claims,
// the rest is the file. A picture that is taken must make a bitmap a card holds, at a small size
// so that a run tries many inputs rather than a few large drawings.

#include "pictures/Bitmap.h"
#include "card/TextMetrics.h"
#include "pictures/PictureImport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // SVG text needs fonts, which need a GUI application; the offscreen platform serves.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Fontconfig keeps caches it builds on the first text drawn; drawn here once, they are not
    // taken for a leak of the first input that holds SVG text.
    QImage warm(32, 16, QImage::Format_RGB32);
    QPainter painter(&warm);
    painter.drawText(2, 12, QStringLiteral("Ab"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    using oq::PictureFormat;
    constexpr PictureFormat kinds[] = {PictureFormat::Png,  PictureFormat::Jpeg, PictureFormat::Gif,
                                       PictureFormat::WebP, PictureFormat::Svg,  PictureFormat::Bitmap};
    const PictureFormat claimed = kinds[data[0] % std::size(kinds)];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const oq::PictureRead read = oq::ReadPictureBytes(bytes, claimed);
    if (!read.Ok)
        return 0;
    const QSize size64 = read.Source.NaturalSize.boundedTo(QSize(64, 64)).expandedTo(QSize(1, 1));
    const oq::PictureBitmap made = oq::MakeCardBitmap(read.Source, size64, oq::ToQColor(0x00336699));
    if (made.Ok && !oq::CheckBitmap(made.BitmapFile).Ok())
        std::abort();
    return 0;
}
