// Runs the card reader over any bytes. A card that reads is written, read again and written again:
// both reads must succeed and both writes must give the same bytes, so whatever the reader lets
// into a card is something the writer can keep. Every picture the reader let in passed the bitmap
// check; the small ones are decoded too, and must decode at the size the check gave.

#include "card/CardFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Sizes from caption and font alone, so the driver needs no fonts and stays deterministic.
void Measure(const QByteArray &caption, const oq::FontSpec &font, std::int32_t &w, std::int32_t &h)
{
    // In 64 bits: a stored height may be any int32, including the one without a negation.
    const std::int64_t width = std::int64_t(caption.size()) * 7 + ((font.Style & oq::fsBold) ? 1 : 0);
    const std::int64_t height = font.Height < 0 ? -std::int64_t(font.Height) + 3 : font.Height;
    w = std::int32_t(std::min<std::int64_t>(width, INT32_MAX));
    h = std::int32_t(std::min<std::int64_t>(height, INT32_MAX));
}

// A bitmap with an information header of 40 bytes or more and RLE8 or RLE4 compression.
bool IsRunLengthEncoded(const QByteArray &bitmap)
{
    return bitmap.size() > 34 && std::uint8_t(bitmap[14]) >= 40 && bitmap[15] == 0
        && (bitmap[30] == 1 || bitmap[30] == 2);
}

const oq::CardReadContext &Context()
{
    static const oq::CardReadContext context = [] {
        oq::CardReadContext c;
        c.BaseIndex = 40;
        c.Measure = Measure;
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const oq::CardReadResult first = oq::ReadCard(input, Context());
    if (!first.Ok) {
        Check(first.Offset >= 0 && first.Offset <= qsizetype(size));
        Check(first.Card.ObjectCount() == 0);
        return 0;
    }
    Check(first.Card.ObjectCount() <= first.Card.MaxObjects);
    for (const int index : first.Card.LayerOrder(oq::PanelId::Card)) {
        const oq::CardObject &o = first.Card.Object(index);
        if (!o.IsImage())
            continue;
        const oq::BitmapCheck check = oq::CheckBitmap(o.Picture);
        Check(check.Ok() && o.Width == check.Width && o.Height == check.Height);
        // Every picture the check let in must decode, at the size the check gave.
        const QImage &image = o.Image();
        Check(!image.isNull() && image.width() == check.Width && image.height() == check.Height);
    }
    Check(first.Names.FName.size() <= 255 && first.Names.LName.size() <= 255
          && first.Names.Affil.size() <= 255 && first.Password.size() <= 255);

    const QByteArray written = oq::WriteCard(first.Card, first.Names, 7);
    const oq::CardReadResult second = oq::ReadCard(written, Context());
    Check(second.Ok);
    Check(second.Version == oq::CardVersion::Current);
    Check(second.Names == first.Names && second.Password == first.Password);
    Check(second.Card.ObjectCount() == first.Card.ObjectCount());
    Check(oq::WriteCard(second.Card, second.Names, 7) == written);
    return 0;
}
