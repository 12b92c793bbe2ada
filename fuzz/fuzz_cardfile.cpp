// Runs the card reader over any bytes as the thumbnailer reads a card nobody chose: within its
// budget, with the real text sizing, and the card painted at a thumbnail's scale. A card that
// reads is written, read again and written again: both reads must succeed and both writes must
// give the same bytes, so whatever the reader lets into a card is something the writer can keep.
// Every picture the reader let in passed the bitmap check and must decode, at the size the check
// gave: the check and the image reader agree.

#include "card/CardFile.h"
#include "card/CardRenderer.h"
#include "card/TextMetrics.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

const oq::CardReadContext &Context()
{
    static const oq::CardReadContext context = [] {
        oq::CardReadContext c;
        c.BaseIndex = 40;
        c.Measure = oq::MeasureCaption;
        c.PicturePixels = oq::ThumbnailPicturePixels;
        QImage image(9, 9, QImage::Format_RGB888);
        image.fill(Qt::darkCyan);
        QBuffer buffer(&c.DefaultPicture);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return c;
    }();
    return context;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts and painting need the application object; no display is needed or wanted.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
    oq::InstallFontSubstitutes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The thumbnailer refuses a larger file before it reads a byte of it.
    if (qint64(size) > oq::ThumbnailFileBytes)
        return 0;
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const oq::CardReadResult first = oq::ReadCard(input, Context());
    if (!first.Ok) {
        Check(first.Offset >= 0 && first.Offset <= qsizetype(size));
        Check(first.Card.ObjectCount() == 0);
        return 0;
    }
    Check(first.Card.ObjectCount() <= first.Card.MaxObjects);
    std::int64_t pixels = 0;
    for (const int index : first.Card.LayerOrder(oq::PanelId::Card)) {
        const oq::CardObject &o = first.Card.Object(index);
        if (!o.IsImage())
            continue;
        const oq::BitmapCheck check = oq::CheckBitmap(o.Picture);
        Check(check.Ok() && o.Width == check.Width && o.Height == check.Height);
        const QImage &image = o.Image();
        Check(!image.isNull() && image.width() == check.Width && image.height() == check.Height);
        pixels += std::int64_t(check.Width) * check.Height;
    }
    // Objects without a picture of their own show the 9 x 9 placeholder, which is not counted.
    Check(pixels <= oq::ThumbnailPicturePixels + oq::CardModel::MaxObjects * 81);
    Check(first.Names.FName.size() <= 255 && first.Names.LName.size() <= 255 && first.Names.Affil.size() <= 255 &&
          first.Password.size() <= 255);

    // The thumbnail: the card alone, 128 pixels on its longer side at most; the picture has the
    // size it was asked for, or none is made.
    const int longer = std::max({first.Card.Width, first.Card.Height, 1});
    const qreal scale = std::min<qreal>(1.0, 128.0 / longer);
    const oq::PictureSize expected = oq::CardPictureSize(first.Card, scale, true);
    const QImage face = oq::RenderCardPicture(first.Card, oq::CardFrameStyle{}, scale, true);
    Check(expected.Drawable() ? face.width() == expected.Width && face.height() == expected.Height : face.isNull());

    const QByteArray written = oq::WriteCard(first.Card, first.Names, 7);
    const oq::CardReadResult second = oq::ReadCard(written, Context());
    Check(second.Ok);
    Check(second.Version == oq::CardVersion::Current);
    Check(second.Names == first.Names && second.Password == first.Password);
    Check(second.Card.ObjectCount() == first.Card.ObjectCount());
    Check(oq::WriteCard(second.Card, second.Names, 7) == written);
    return 0;
}
