#include "pictures/Bitmap.h"
#include "card/CardFile.h"
#include "card/CardModel.h"
#include "../support/TestBytes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace oq;

namespace {

using oq::test::I16;
using oq::test::I32;

// A bitmap file laid out by hand, field by field, so each case can spoil one of them.
struct Bmp {
    QByteArray Magic = "BM";
    int InfoSize = 40;
    std::int32_t Width = 4;
    std::int32_t Height = 2;
    int Planes = 1;
    int Bits = 24;
    std::uint32_t Compression = 0;
    std::uint32_t ColorsUsed = 0;
    QByteArray Masks;   // after the 40 bytes of the header proper; inside the longer headers
    QByteArray Palette; // after the whole header
    QByteArray Pixels;
    std::int64_t Offset = -1; // the pixel offset of the file header; -1: where the pixels are

    // Rows of `Bits` bits per pixel, padded to 4 bytes, each byte the row number plus one.
    Bmp &FullRows()
    {
        const int stride = (Width * Bits + 31) / 32 * 4;
        Pixels.clear();
        for (int y = 0; y < std::abs(Height); ++y)
            Pixels += QByteArray(stride, char(0x11 * (y + 1)));
        return *this;
    }
    Bmp &Grey(int colours)
    {
        Palette.clear();
        for (int i = 0; i < colours; ++i) {
            const int v = colours > 1 ? i * 255 / (colours - 1) : 0;
            Palette += InfoSize == 12 ? QByteArray(3, char(v)) : QByteArray(3, char(v)) + '\0';
        }
        return *this;
    }

    QByteArray Bytes() const
    {
        QByteArray info;
        if (InfoSize == 12) {
            info = I32(12) + I16(Width) + I16(Height) + I16(Planes) + I16(Bits);
        } else {
            info = I32(InfoSize) + I32(Width) + I32(Height) + I16(Planes) + I16(Bits) + I32(Compression) +
                I32(Pixels.size()) + I32(2835) + I32(2835) + I32(ColorsUsed) + I32(0);
            if (InfoSize > 40)
                info += Masks.left(InfoSize - 40);
            while (info.size() < InfoSize)
                info += '\0';
        }
        QByteArray extra = InfoSize == 40 ? Masks : QByteArray();
        const qsizetype pixelsAt = 14 + info.size() + extra.size() + Palette.size();
        const qsizetype size = pixelsAt + Pixels.size();
        return Magic + I32(size) + I32(0) + I32(Offset >= 0 ? Offset : pixelsAt) + info + extra + Palette + Pixels;
    }
};

QByteArray Masks565()
{
    return I32(0xF800) + I32(0x07E0) + I32(0x001F);
}
QByteArray Masks888()
{
    return I32(0x00FF0000) + I32(0x0000FF00) + I32(0x000000FF);
}

// RLE8 for a 4 x 2 picture: a run of 4, end of line, 3 pixels given one by one (padded to an even
// count of bytes) and a run of 1, end of bitmap.
QByteArray Rle8Stream()
{
    return QByteArray("\x04\x01\x00\x00\x00\x03\x02\x03\x04\x00\x01\x05\x00\x01", 14);
}
// RLE4 for 3 x 2: a run of 3 alternating 1 and 2, end of line, a move right by one, a run of 2.
QByteArray Rle4Stream()
{
    return QByteArray("\x03\x12\x00\x00\x00\x02\x01\x00\x02\x34\x00\x01", 12);
}

QImage Decode(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    return reader.read();
}

QByteArray Saved(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return out;
}

struct BitmapCase {
    std::string Name;
    Bmp Bitmap;
    BitmapProblem Problem;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

void PrintTo(const BitmapCase &c, std::ostream *os)
{
    *os << c.Name;
}

std::vector<BitmapCase> Cases()
{
    std::vector<BitmapCase> cases;
    const auto add = [&](std::string name, Bmp b, BitmapProblem problem) {
        cases.push_back({std::move(name), b, problem, b.Width, std::abs(b.Height)});
    };
    const auto ok = BitmapProblem::None;
    const auto bad = BitmapProblem::NotABitmap;
    const auto large = BitmapProblem::TooLarge;
    Bmp b;

    // The kinds the image reader decodes.
    for (const int bits : {1, 4, 8}) {
        b = {};
        b.Bits = bits;
        b.Grey(1 << bits).FullRows();
        add("Indexed" + std::to_string(bits), b, ok);
    }
    for (const int bits : {16, 24, 32}) {
        b = {};
        b.Bits = bits;
        b.FullRows();
        add("Rgb" + std::to_string(bits), b, ok);
    }
    b = {};
    b.Bits = 16, b.Compression = 3, b.Masks = Masks565();
    b.FullRows();
    add("BitFields16", b, ok);
    b = {};
    b.Bits = 32, b.Compression = 3, b.Masks = Masks888();
    b.FullRows();
    add("BitFields32", b, ok);
    b = {};
    b.Bits = 8, b.ColorsUsed = 3;
    b.Grey(3).FullRows();
    add("ShortColourTable", b, ok);
    b = {};
    b.Height = -2;
    b.FullRows();
    add("TopDownRows", b, ok);
    b = {};
    b.Width = 5, b.Height = 3, b.Bits = 4;
    b.Grey(16).FullRows();
    add("OddWidthPaddedRows", b, ok);
    b = {};
    b.InfoSize = 12;
    b.FullRows();
    add("CoreHeader24", b, ok);
    b = {};
    b.InfoSize = 12, b.Bits = 8;
    b.Grey(256).FullRows();
    add("CoreHeaderThreeByteColours", b, ok);
    for (const int size : {52, 56, 64, 108, 124}) {
        b = {};
        b.InfoSize = size, b.Bits = 32, b.Compression = 3, b.Masks = Masks888() + I32(0);
        b.FullRows();
        // In the later OS/2 header, compression 3 is not bit fields; the image reader reads it as
        // bit fields with masks from the pixels (32 bits) or not at all (16).
        add("Header" + std::to_string(size) + "BitFields", b, size == 64 ? bad : ok);
        b = {};
        b.InfoSize = size, b.Bits = 8;
        b.Grey(256).FullRows();
        add("Header" + std::to_string(size) + "Indexed8", b, ok);
    }
    b = {};
    b.Bits = 8, b.Compression = 1, b.Pixels = Rle8Stream();
    b.Grey(256);
    add("Rle8", b, ok);
    b = {};
    b.Width = 3, b.Bits = 4, b.Compression = 2, b.Pixels = Rle4Stream();
    b.Grey(16);
    add("Rle4", b, ok);
    b = {};
    b.Bits = 8, b.Compression = 1, b.Pixels = Rle8Stream().left(12) + QByteArray(2, '\0');
    b.Grey(256);
    add("Rle8EndingWithTheLastRow", b, ok);
    b = {};
    b.Offset = 0;
    b.FullRows();
    add("OffsetIntoTheHeaders", b, ok);

    // What is not a bitmap the reader decodes whole.
    b = {};
    b.Magic = "BA";
    b.FullRows();
    add("NotBM", b, bad);
    b = {};
    b.InfoSize = 16;
    b.FullRows();
    add("UnknownHeaderSize", b, bad);
    b = {};
    b.Width = 0;
    add("NoColumns", b, bad);
    b = {};
    b.Height = 0;
    add("NoRows", b, bad);
    b = {};
    b.Width = -4;
    b.FullRows();
    add("NegativeWidth", b, bad);
    b = {};
    b.Planes = 2;
    b.FullRows();
    add("TwoPlanes", b, bad);
    b = {};
    b.Bits = 2;
    b.FullRows();
    add("TwoBitsPerPixel", b, bad);
    b = {};
    b.Bits = 4, b.Compression = 1;
    b.Grey(16).FullRows();
    add("Rle8WithFourBits", b, bad);
    b = {};
    b.Compression = 3, b.Masks = Masks888();
    b.FullRows();
    add("BitFieldsWith24Bits", b, bad);
    b = {};
    b.Bits = 32, b.Compression = 3, b.Masks = I32(0xFFFFFFFF) + I32(0) + I32(0);
    b.FullRows();
    add("MaskOfAllBits", b, bad);
    for (const int size : {40, 108}) {
        b = {};
        b.InfoSize = size, b.Bits = 16, b.Compression = 3, b.Masks = QByteArray(size == 40 ? 12 : 16, '\0');
        b.FullRows();
        add("BitFieldsOfNoColourHeader" + std::to_string(size), b, bad);
    }
    b = {};
    b.Bits = 8, b.ColorsUsed = 300;
    b.Grey(256).FullRows();
    add("MoreThan256Colours", b, bad);
    b = {};
    b.Bits = 8;
    b.Grey(16); // the header asks for 256
    add("ColourTableCutShort", b, bad);
    b = {};
    b.FullRows();
    b.Pixels.chop(1);
    add("LastRowShortByOneByte", b, bad);
    b = {};
    b.Width = 6000, b.Height = 5000, b.Pixels = QByteArray(16, 'x'); // 70 bytes in all
    add("HeaderClaimsMorePixelsThanTheBytesHold", b, bad);
    b = {};
    b.Width = INT32_MAX, b.Height = INT32_MAX, b.Bits = 32, b.Pixels = QByteArray(16, 'x');
    add("RowsTimesStrideBeyond64Bits", b, bad);
    b = {};
    b.Width = INT32_MAX, b.Height = INT32_MAX, b.Bits = 32, b.Compression = 3, b.Masks = Masks888();
    b.Pixels = QByteArray(16, 'x');
    add("BitFieldsRowsBeyond64Bits", b, bad);
    b = {};
    b.Bits = 8, b.Compression = 1, b.Pixels = Rle8Stream().left(6);
    b.Grey(256);
    add("Rle8CutShort", b, bad);
    b = {};
    b.Bits = 8, b.Compression = 1, b.Pixels = QByteArray("\x00\x05\x01\x02", 4);
    b.Grey(256);
    add("Rle8RunOfSinglePixelsCutShort", b, bad);
    b = {};
    b.Width = 3, b.Bits = 4, b.Compression = 2, b.Pixels = Rle4Stream().left(5);
    b.Grey(16);
    add("Rle4CutShort", b, bad);
    b = {};
    b.Bits = 8, b.Compression = 1, b.Height = -2, b.Pixels = Rle8Stream();
    b.Grey(256);
    add("Rle8TopDown", b, bad);
    // A move below the last row keeps the reader at the last row, reading on: its run of twelve
    // pixels is cut to the eight bytes left before the end of the bottom row's memory, and those
    // eight must be there.
    b = {};
    b.Bits = 8, b.Compression = 1, b.Pixels = QByteArray("\x00\x00\x00\x02\x00\x01\x00\x0c\x00\x00", 10);
    b.Grey(256);
    add("Rle8MoveBelowTheLastRowThenRunCutShort", b, bad);
    b.Pixels = QByteArray("\x00\x00\x00\x02\x00\x01\x00\x0c\x01\x02\x03\x04\x05\x06\x07\x08\x00\x01", 18);
    add("Rle8MoveBelowTheLastRowThenRunCutToTheRow", b, ok);

    // Bitmaps larger than a card's picture may be.
    b = {};
    b.Width = 30000, b.Height = 30000, b.Bits = 8, b.Compression = 1;
    b.Pixels = QByteArray("\x00\x01", 2);
    b.Grey(256);
    add("Rle8DecodingBeyondTheReadersLimit", b, large);
    b = {};
    b.Width = 8192, b.Height = 8200, b.Bits = 1;
    b.Grey(2).FullRows();
    add("FileLargerThanACardsPicture", b, large);
    // The reader counts every depth at 32 bits against its limit: 36 Mi pixels of one bit each
    // are 4.5 MB of file and 144 MB to it.
    b = {};
    b.Width = 6000, b.Height = 6000, b.Bits = 1;
    b.Grey(2).FullRows();
    add("OneBitPixelsBeyondTheReadersLimitAt32Bits", b, large);
    b = {};
    b.Width = 8000, b.Height = 8000, b.Bits = 8, b.Compression = 1, b.Pixels = QByteArray("\x00\x01", 2);
    b.Grey(256);
    add("Rle8BeyondTheReadersLimitAt32Bits", b, large);
    return cases;
}

class BitmapStructure : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapStructure, IsCheckedAsTheImageReaderDecodesIt)
{
    const BitmapCase &c = GetParam();
    const QByteArray file = c.Bitmap.Bytes();
    const BitmapCheck check = CheckBitmap(file);
    EXPECT_EQ(check.Problem, c.Problem) << check.Reason.constData();
    if (c.Problem != BitmapProblem::NotABitmap) {
        EXPECT_EQ(check.Width, c.Width);
        EXPECT_EQ(check.Height, c.Height);
    } else {
        EXPECT_FALSE(check.Reason.isEmpty());
    }
    // Whatever passes decodes, at the size the check gave; whatever fails never reaches the
    // image reader.
    const QImage image = DecodeBitmap(file);
    if (check.Ok()) {
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.Width, c.Height));
    } else {
        EXPECT_TRUE(image.isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BitmapStructure, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BitmapCase> &row) { return row.param.Name; });

// Every longer header that passes shows the pixels the 40-byte header with the same masks and
// colours shows: a picture the check takes is never blank or of other colours where it is drawn.
TEST(Bitmap, LongerHeadersShowTheSamePixels)
{
    enum Kind { BitFields16, BitFields32, Indexed8 };
    for (const int size : {52, 56, 64, 108, 124}) {
        for (const Kind kind : {BitFields16, BitFields32, Indexed8}) {
            Bmp b;
            b.InfoSize = size;
            if (kind == BitFields16)
                b.Bits = 16, b.Compression = 3, b.Masks = Masks565() + I32(0);
            else if (kind == BitFields32)
                b.Bits = 32, b.Compression = 3, b.Masks = Masks888() + I32(0);
            else
                b.Bits = 8, b.Grey(256);
            b.FullRows();
            Bmp plain = b;
            plain.InfoSize = 40;
            plain.Masks = b.Masks.left(kind == Indexed8 ? 0 : 12);
            const QImage expected = Decode(plain.Bytes());
            ASSERT_FALSE(expected.isNull());
            const QByteArray file = b.Bytes();
            if (!CheckBitmap(file).Ok()) {
                EXPECT_TRUE(size == 64 && kind != Indexed8) << size << " " << kind;
                continue;
            }
            EXPECT_EQ(DecodeBitmap(file).convertToFormat(QImage::Format_RGB32),
                      expected.convertToFormat(QImage::Format_RGB32))
                << size << " " << kind;
        }
    }
}

// The program's own kinds of bitmap, as Qt writes them, pass.
TEST(Bitmap, BitmapsQtWritesPass)
{
    for (const QImage::Format format : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB32,
                                        QImage::Format_ARGB32, QImage::Format_RGB888}) {
        QImage image(7, 3, format);
        if (format == QImage::Format_Mono || format == QImage::Format_Indexed8) {
            image.setColorCount(2);
            image.setColor(0, qRgb(0, 0, 0));
            image.setColor(1, qRgb(255, 255, 255));
        }
        image.fill(1);
        const BitmapCheck check = CheckBitmap(Saved(image));
        EXPECT_TRUE(check.Ok()) << format << " " << check.Reason.constData();
        EXPECT_EQ(check.Width, 7);
        EXPECT_EQ(check.Height, 3);
    }
}

} // namespace

// A bitmap may name fewer colours than its pixels' values reach; drawing it must not read beyond
// the colour table, and the colours not given show as black.
TEST(Bitmap, PixelsBeyondTheColourTableShowBlack)
{
    Bmp b;
    b.Bits = 8, b.ColorsUsed = 2;
    b.Grey(2).FullRows(); // every byte 0x11 or 0x22, far beyond two colours
    const QByteArray file = b.Bytes();
    ASSERT_TRUE(CheckBitmap(file).Ok());
    const QImage image = DecodeBitmap(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.colorCount(), 256);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    QImage drawn(4, 2, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter(&drawn).drawImage(0, 0, image);
    EXPECT_EQ(drawn.pixel(3, 1), qRgb(0, 0, 0));
}

// The fuzzer's findings of pictures the check passed and the image reader refused (counted at
// the wrong depth against the reader's limit, or with compressed rows the reader walks
// otherwise): each card is refused, or every picture in it decodes at the size the check gave.
TEST(Bitmap, FuzzerFindingsAgreeWithTheImageReader)
{
    const QDir seeds(QStringLiteral(OQ_FUZZ_SEEDS));
    const QStringList files = seeds.entryList({QStringLiteral("*.oqc")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << seeds.path().toStdString();
    CardReadContext context;
    for (const QString &name : files) {
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const CardReadResult read = ReadCard(file.readAll(), context);
        if (!read.Ok)
            continue;
        for (const int index : read.Card.LayerOrder(PanelId::Card)) {
            const CardObject &o = read.Card.Object(index);
            if (!o.IsImage())
                continue;
            const BitmapCheck check = CheckBitmap(o.Picture);
            ASSERT_TRUE(check.Ok()) << name.toStdString();
            const QImage image = DecodeBitmap(o.Picture);
            EXPECT_EQ(image.size(), QSize(check.Width, check.Height)) << name.toStdString();
        }
    }
}
