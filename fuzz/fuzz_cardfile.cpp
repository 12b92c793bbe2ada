// Runs the card reader over any bytes. A card that reads is written, read again and written again:
// both reads must succeed and both writes must give the same bytes, so whatever the reader lets
// into a card is something the writer can keep.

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
