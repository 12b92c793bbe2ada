#include "pictures/Bitmap.h"

#include <QCoreApplication>

#include <QImageReader>

#include <climits>

namespace oq {

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoAt = FileHeaderSize;

enum Compression : std::uint32_t { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3 };

std::uint32_t U32(QByteArrayView b, qsizetype at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
        std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t U16(QByteArrayView b, qsizetype at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// a * b > limit for counts that fit in 34 bits each, whose product may not fit in 64.
bool ProductExceeds(std::int64_t a, std::int64_t b, std::int64_t limit)
{
    return b != 0 && a > limit / b;
}

BitmapCheck Refuse(BitmapCheck check, const char *reason)
{
    check.Problem = BitmapProblem::NotABitmap;
    check.Reason = reason;
    return check;
}

// Walks an RLE8 or RLE4 stream as the image reader decodes it, without writing pixels: true when
// it reaches its end mark or the end of the last row before the bytes run out. The reader keeps
// a run within the room left before the end of the bottom row's memory (it writes the rows from
// the bottom, so every row above has that row's room as well), reads only the pixels of a cut
// run, and keeps a move inside the picture, at its last row or column, and goes on reading:
// the walk does the same, so that where it stands in the bytes is where the reader stands. The
// reader gives up only when the pixels of a run are missing; the walk also when any byte is, so
// what it passes the reader decodes whole. Every step consumes at least two bytes, so the walk is
// bounded by the data, whatever the header claims.
bool RleStreamIsWhole(QByteArrayView data, std::int64_t width, std::int64_t rows, bool fourBits)
{
    const std::int64_t rowBytes = (width + 3) / 4 * 4; // the reader's 8-bit rows
    qsizetype at = 0;
    const qsizetype end = data.size();
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t room = width;
    while (y < rows) {
        if (end - at < 2)
            return false;
        const std::uint8_t count = std::uint8_t(data[at]);
        const std::uint8_t code = std::uint8_t(data[at + 1]);
        at += 2;
        if (count > 0) { // a run of `count` pixels of the value in `code`
            const std::int64_t run = std::min<std::int64_t>(count, room);
            x += run;
            room -= run;
            continue;
        }
        switch (code) {
        case 0: // end of line
            x = 0;
            ++y;
            room = y * rowBytes + width;
            break;
        case 1: // end of bitmap
            return true;
        case 2: // move right and down, kept inside the picture
            if (end - at < 2)
                return false;
            x = std::min<std::int64_t>(x + std::uint8_t(data[at]), width - 1);
            y = std::min<std::int64_t>(y + std::uint8_t(data[at + 1]), rows - 1);
            at += 2;
            room = y * rowBytes + width - x;
            break;
        default: { // `code` pixels given one by one, padded to a 16-bit boundary
            const std::int64_t run = std::min<std::int64_t>(code, room);
            const qsizetype bytes = qsizetype(fourBits ? (run + 1) / 2 : run);
            const bool padded = fourBits ? (((run & 3) + 1) & 2) == 2 : (run & 1) == 1;
            if (end - at < bytes + (padded ? 1 : 0))
                return false;
            at += bytes + (padded ? 1 : 0);
            x += run;
            room -= run;
        }
        }
    }
    return true;
}

} // namespace

BitmapCheck CheckBitmap(QByteArrayView file)
{
    BitmapCheck check;
    const qsizetype size = file.size();
    if (size < FileHeaderSize + 12 || file[0] != 'B' || file[1] != 'M')
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "no bitmap file header"));

    const std::uint32_t infoSize = U32(file, InfoAt);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t planes = 0;
    std::uint32_t compression = BiRgb;
    std::uint32_t colorsUsed = 0;
    if (infoSize == 12) {
        width = std::int16_t(U16(file, InfoAt + 4));
        height = std::int16_t(U16(file, InfoAt + 6));
        planes = U16(file, InfoAt + 8);
        check.BitCount = U16(file, InfoAt + 10);
    } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 || infoSize == 108 ||
               infoSize == 124) {
        if (size < InfoAt + qsizetype(infoSize))
            return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "the information header is cut short"));
        width = std::int32_t(U32(file, InfoAt + 4));
        height = std::int32_t(U32(file, InfoAt + 8));
        planes = U16(file, InfoAt + 12);
        check.BitCount = U16(file, InfoAt + 14);
        compression = U32(file, InfoAt + 16);
        colorsUsed = U32(file, InfoAt + 32);
    } else {
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "an unknown information header"));
    }

    const int bits = check.BitCount;
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "no pixels"));
    check.Width = std::int32_t(width);
    check.Height = std::int32_t(height < 0 ? -height : height);
    if (planes != 1)
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "more than one plane"));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "an unknown number of bits per pixel"));
    // In the later OS/2 header compression 3 is Huffman coding, not bit fields; the image reader
    // takes it for bit fields all the same, with masks it does not find, and draws nothing or
    // colours of its own.
    const bool compressionFits = compression == BiRgb || (compression == BiRle4 && bits == 4) ||
        (compression == BiRle8 && bits == 8) ||
        (compression == BiBitfields && (bits == 16 || bits == 32) && infoSize != 64);
    if (!compressionFits)
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "an unknown compression"));
    const bool rle = compression == BiRle4 || compression == BiRle8;
    if (rle && height < 0)
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "compressed rows from the top down"));

    // The colour masks follow the 40 bytes of the header proper (they are inside the longer
    // headers); with bit fields a mask of all ones has no shift the image reader can use.
    qsizetype tableAt = InfoAt + infoSize;
    if (infoSize >= 108 || compression == BiBitfields) {
        const qsizetype masksAt = InfoAt + 40;
        const int masks = infoSize >= 108 ? 4 : 3;
        if (size < masksAt + 4 * masks)
            return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "the colour masks are cut short"));
        for (int m = 0; m < masks && compression == BiBitfields; ++m)
            if (U32(file, masksAt + 4 * m) == 0xFFFFFFFFu)
                return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "a colour mask of all bits"));
        // Masks that take no bit of red, green or blue leave a picture of black.
        if (compression == BiBitfields && (U32(file, masksAt) | U32(file, masksAt + 4) | U32(file, masksAt + 8)) == 0)
            return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "colour masks without any colour"));
        tableAt = std::max(tableAt, masksAt + 4 * 3);
    }

    // Up to 256 colours for 1, 4 and 8 bits; more bits per pixel use no colour table.
    if (bits <= 8) {
        const std::uint32_t colors = colorsUsed ? colorsUsed : 1u << bits;
        if (colors > 256)
            return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "more than 256 colours"));
        const qsizetype entry = infoSize == 12 ? 3 : 4;
        tableAt += qsizetype(colors) * entry;
        if (tableAt >= size)
            return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "the colour table is cut short"));
    }

    // The pixel rows start at the offset the file header gives, or right after the colour table
    // when the offset points into the headers (as the image reader takes it).
    const std::int32_t offset = std::int32_t(U32(file, 10));
    const qsizetype pixelsAt = offset > tableAt ? qsizetype(offset) : tableAt;
    const QByteArrayView pixels = pixelsAt < size ? file.sliced(pixelsAt) : QByteArrayView();

    // The image reader refuses a picture whose size at 32 bits per pixel is beyond its allocation
    // limit, whatever depth it would decode to (a picture is drawn at 32 bits in the end); and no
    // QImage holds more than 2 GiB.
    const std::int64_t decodedRow = width * 4;
    const std::int64_t limit = std::int64_t(QImageReader::allocationLimit()) << 20;
    const std::int64_t decodedLimit = limit > 0 ? std::min<std::int64_t>(limit, INT_MAX) : INT_MAX;

    // All rows of an uncompressed bitmap, each padded to 4 bytes.
    const std::int64_t stride = (width * bits + 31) / 32 * 4;
    if (!rle && ProductExceeds(stride, check.Height, pixels.size()))
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "the pixel rows are cut short"));
    if (size > MaxBitmapFileBytes || ProductExceeds(decodedRow, check.Height, decodedLimit)) {
        check.Problem = BitmapProblem::TooLarge;
        check.Reason = size > MaxBitmapFileBytes
            ? QT_TRANSLATE_NOOP("Bitmap", "larger than a card's picture may be (8 MiB)")
            : QT_TRANSLATE_NOOP("Bitmap", "too large for the image reader");
        return check;
    }
    if (rle && !RleStreamIsWhole(pixels, width, check.Height, compression == BiRle4))
        return Refuse(check, QT_TRANSLATE_NOOP("Bitmap", "the compressed pixels are cut short"));

    check.Problem = BitmapProblem::None;
    return check;
}

QByteArray BitmapForImageReader(const QByteArray &file)
{
    if (file.size() < InfoAt + 56)
        return file;
    const std::uint32_t infoSize = U32(file, InfoAt);
    if (infoSize != 52 && infoSize != 56)
        return file;
    // Keep the header proper and, for bit fields, the three masks the reader reads after it.
    const bool bitfields = U32(file, InfoAt + 16) == BiBitfields;
    const qsizetype kept = bitfields ? 52 : 40;
    const qsizetype removed = qsizetype(infoSize) - kept;
    QByteArray out = file.first(InfoAt + kept) + file.sliced(InfoAt + infoSize);
    const auto setU32 = [&out](qsizetype at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    setU32(InfoAt, 40);
    setU32(2, std::uint32_t(out.size()));
    const std::uint32_t offset = U32(file, 10);
    if (offset >= InfoAt + infoSize)
        setU32(10, offset - std::uint32_t(removed));
    return out;
}

QString BitmapReasonText(const QByteArray &reason)
{
    return QCoreApplication::translate("Bitmap", reason.constData());
}

} // namespace oq
