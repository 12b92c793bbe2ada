// Pictures of other kinds made into the card's bitmap: the blend, the colour table, the size,
// the bitmap kept as it is, the card file, and the refusals of files that are not what they say
// or that would cost more than a picture may.
#include "pictures/Bitmap.h"
#include "card/CardFile.h"
#include "card/TextMetrics.h"
#include "pictures/DefaultImage.h"
#include "pictures/PictureImport.h"
#include "../support/AddressChecker.h"
#include "../support/ChildProcess.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QImageWriter>
#include <QPainter>

#include <sys/resource.h>

using namespace oq;

namespace {

// EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. A format
// without a writer is reported here, and the caller goes on with whatever bytes there are.
QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

// Brings bitmaps of every depth to one format. QImage compares as unequal when the formats differ,
// so a bitmap with a colour table would never match the RGB32 picture it was made from.
QImage Decoded(const QByteArray &bitmapFile)
{
    return DecodeBitmap(bitmapFile).convertToFormat(QImage::Format_RGB32);
}

// The depth is a 16-bit field, low byte first, 14 bytes into the info header that follows the
// 14-byte file header: offsets 28 and 29. The casts keep a byte above 127 from being
// sign-extended. The file must have at least 30 bytes.
int BitsPerPixel(const QByteArray &bitmapFile)
{
    return std::uint8_t(bitmapFile[28]) | std::uint8_t(bitmapFile[29]) << 8;
}

// A picture with `colours` distinct colours, each in its own column run.
QImage ColourColumns(int colours, QSize size = QSize(600, 8))
{
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x) {
        // Column x gets colour x % colours, so the width must be at least `colours` for each of
        // them to appear; the default of 600 is just enough for the largest row. Red and green
        // repeat after 256 and blue then tells the colours apart: 0 is (0, 0, 0), 256 is (0, 0,
        // 40) and 257 is (1, 7, 40).
        const int c = x % colours;
        const QRgb rgb = qRgb(c % 256, (c * 7) % 256, c / 256 * 40);
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, rgb);
    }
    return image;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit. 0u - (crc & 1u) is all ones when the
// bit shifted out is set and zero otherwise, so the polynomial is applied only then. The cast to
// std::uint8_t stops a negative char from disturbing the upper 24 bits.
std::uint32_t Crc32(const QByteArray &bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (char ch : bytes) {
        crc ^= std::uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A real PNG whose header claims another size (the CRC made to match): what a "bomb" looks like
// to a reader before it decodes.
QByteArray PngClaiming(int width, int height)
{
    QByteArray png = Encoded(QImage(4, 4, QImage::Format_RGB32), "png");
    // PNG numbers have the most significant byte first, hence shifts of 24, 16, 8 and 0 for the
    // four bytes.
    auto put = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(v >> (24 - 8 * i));
    };
    // After the 8-byte signature come the first chunk's length and type, 4 bytes each, so its
    // width is at 16 and its height at 20. The CRC at 29 covers the type and the 13 data bytes, 17
    // bytes from offset 12, and must therefore be written after both sizes.
    put(16, std::uint32_t(width));
    put(20, std::uint32_t(height));
    put(29, Crc32(png.mid(12, 17)));
    return png;
}

// The body and the size attributes are pasted in unescaped, so a test can pass markup that is
// wrong on purpose. Replacing `size` also removes the viewBox unless the caller gives one. Both
// namespaces are declared so that xlink:href is valid XML in the body.
QByteArray Svg(const QByteArray &body, const QByteArray &size = "width=\"100\" height=\"50\" viewBox=\"0 0 100 50\"")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + size + ">" +
        body + "</svg>";
}

// The type is not compared with the bytes. Some refusal rows depend on that, declaring an SVG as
// PNG data.
QByteArray DataUri(const char *type, const QByteArray &bytes)
{
    return "data:" + QByteArray(type) + ";base64," + bytes.toBase64();
}

QByteArray SvgImage(const QByteArray &href, const char *attribute = "xlink:href")
{
    return Svg("<image x=\"0\" y=\"0\" width=\"100\" height=\"50\" " + QByteArray(attribute) + "=\"" + href + "\"/>");
}

QImage Filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(PictureImport, TransparencyIsBlendedOverTheCardColour)
{
    // Red with alpha rising from 0 to 255 across the picture, on a card of blue-green.
    QImage gradient(256, 2, QImage::Format_ARGB32);
    // Alpha equals the column number, so the expected colour of column x is a blend with weight x
    // and needs no table.
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 2; ++y)
            gradient.setPixel(x, y, qRgba(255, 0, 0, x));
    const PictureRead read = ReadPictureBytes(Encoded(gradient, "png"), PictureFormat::Png);
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    EXPECT_TRUE(read.Source.HasTransparency);
    // In a ColorValue the low byte is red and the third byte is blue, the reverse of qRgb, so it
    // must pass through ToQColor.
    const ColorValue card = 0x00C08000; // red 0, green 128, blue 192
    const PictureBitmap made = MakeCardBitmap(read.Source, QSize(256, 2), ToQColor(card));
    ASSERT_TRUE(made.Ok) << made.Reason.toStdString();
    const QImage out = Decoded(made.BitmapFile);
    ASSERT_EQ(out.size(), QSize(256, 2));
    // Steps of 17 reach both ends, since 15 x 17 = 255: the card colour alone at 0 and pure red at
    // 255.
    for (int x = 0; x < 256; x += 17) {
        const QRgb p = out.pixel(x, 1);
        // Adding 127 before dividing by 255 rounds to the nearest value. At x = 51 green is (0 x
        // 51 + 128 x 204 + 127) / 255 = 102. The tolerance of 1 below allows a blend that rounds
        // in another way.
        auto blend = [x](int fg, int bg) { return (fg * x + bg * (255 - x) + 127) / 255; };
        EXPECT_NEAR(qRed(p), blend(255, 0), 1) << "x " << x;
        EXPECT_NEAR(qGreen(p), blend(0, 128), 1) << "x " << x;
        EXPECT_NEAR(qBlue(p), blend(0, 192), 1) << "x " << x;
    }
    // An opaque picture says so: the dialog shows no note for it.
    EXPECT_FALSE(ReadPictureBytes(Encoded(ColourColumns(3), "png"), PictureFormat::Png).Source.HasTransparency);
}

// The rows include both neighbours of each limit, 16 with 17 and 256 with 257, so a depth chosen
// one colour too early or too late shows.
struct ColourCase {
    int Colours;
    int Bits; // what the bitmap file holds per pixel
};

class PictureColours : public testing::TestWithParam<ColourCase> {};

TEST_P(PictureColours, KeepEveryColourExactly)
{
    const QImage picture = ColourColumns(GetParam().Colours);
    const PictureRead read = ReadPictureBytes(Encoded(picture, "png"), PictureFormat::Png);
    ASSERT_TRUE(read.Ok);
    // The size asked is the picture's own. Scaling could blend neighbouring columns into new
    // colours, and both the depth and the exact comparison below would then fail.
    const PictureBitmap made = MakeCardBitmap(read.Source, picture.size(), ToQColor(clWhite));
    ASSERT_TRUE(made.Ok);
    EXPECT_TRUE(CheckBitmap(made.BitmapFile).Ok());
    EXPECT_EQ(BitsPerPixel(made.BitmapFile), GetParam().Bits);
    EXPECT_EQ(Decoded(made.BitmapFile), picture);
}

// Up to 16 colours the colour table fits 4 bits a pixel; up to 256 it takes 8; beyond, 24.
INSTANTIATE_TEST_SUITE_P(Counts, PictureColours,
                         testing::Values(ColourCase{3, 4}, ColourCase{16, 4}, ColourCase{17, 8}, ColourCase{200, 8},
                                         ColourCase{256, 8}, ColourCase{257, 24}, ColourCase{600, 24}),
                         [](const testing::TestParamInfo<ColourCase> &row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so two rows may not have the
                             // same colour count.
                             return std::to_string(row.param.Colours) + "_colours";
                         });

TEST(PictureImport, SvgIsDrawnAtTheAskedSizeNotScaledAfterwards)
{
    // A black bar whose edge falls between pixels at the SVG's own size (x = 25.5 of 100) but on
    // a pixel boundary at four times that size: drawn at 400 wide the edge is sharp, scaling a
    // 100-pixel rendering up would smear it over several columns.
    const PictureRead read =
        ReadPictureBytes(Svg("<rect x=\"0\" y=\"0\" width=\"25.5\" height=\"50\" fill=\"#000\"/>"), PictureFormat::Svg);
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    EXPECT_EQ(read.Source.NaturalSize, QSize(100, 50));
    const PictureBitmap made = MakeCardBitmap(read.Source, QSize(400, 200), ToQColor(clWhite));
    ASSERT_TRUE(made.Ok) << made.Reason.toStdString();
    const QImage out = Decoded(made.BitmapFile);
    ASSERT_EQ(out.size(), QSize(400, 200));
    // 25.5 of 100 units is column 102 of 400, so 0 to 101 are black and 102 onwards white. The bar
    // has the full height, which makes one row of pixels enough. ASSERT stops at the first wrong
    // column where EXPECT could report hundreds.
    for (int x = 0; x < 400; ++x)
        ASSERT_EQ(out.pixel(x, 100), x < 102 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << "x " << x;
    // Black and white only: a two-colour table.
    EXPECT_EQ(BitsPerPixel(made.BitmapFile), 4);
}

TEST(PictureImport, ABitmapIsKeptByteForByte)
{
    QImage image(13, 7, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const QByteArray bmp = Encoded(image, "bmp");
    const PictureRead read = ReadPictureBytes(bmp, PictureFormat::Bitmap);
    ASSERT_TRUE(read.Ok);
    EXPECT_TRUE(read.Source.KeptAsIs());
    // Neither the size asked nor the card colour touch it.
    const PictureBitmap made = MakeCardBitmap(read.Source, QSize(3, 3), ToQColor(clBlack));
    ASSERT_TRUE(made.Ok);
    // The bytes are compared and not the pixels, because a bitmap decoded and written again could
    // look the same and still be another file.
    EXPECT_EQ(made.BitmapFile, bmp);
}

TEST(PictureImport, TheCardFileHoldsTheConvertedBitmap)
{
    QImage logo(120, 60, QImage::Format_ARGB32);
    // The pixels of a new QImage are undefined until filled, so the transparency has to be put
    // there before the drawing.
    logo.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is encoded; QPainter should be
        // finished with an image before it is used elsewhere.
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(QRect(5, 5, 50, 50));
    }
    const PictureRead read = ReadPictureBytes(Encoded(logo, "png"), PictureFormat::Png);
    ASSERT_TRUE(read.Ok);
    const PictureBitmap made = MakeCardBitmap(read.Source, logo.size(), ToQColor(0x00E0F0FF));
    ASSERT_TRUE(made.Ok);

    CardModel card;
    card.Color = 0x00E0F0FF;
    const int index = card.CreateImage(20, 30, PanelId::Card, made.BitmapFile);
    ASSERT_GE(index, 0);
    const QByteArray file = WriteCard(card, CardNames{}, 0);
    const CardReadResult back = ReadCard(file, CardReadContext{});
    ASSERT_TRUE(back.Ok) << back.ErrorText().toStdString();
    // The object is looked up through the card just read, because the index returned by
    // CreateImage belongs to the card that was written.
    const CardObject &o = back.Card.Object(back.Card.BaseIndex());
    EXPECT_EQ(o.Picture, made.BitmapFile);
    EXPECT_EQ(QSize(o.Width, o.Height), logo.size());
    // The ellipse ends at x = 55, so column 100 was fully transparent and shows the card.
    // 0x00E0F0FF has red FF in its low byte, hence the reversed order in qRgb. The next check
    // takes the ellipse's centre, (30, 30), which smoothing at the edge does not reach.
    EXPECT_EQ(Decoded(o.Picture).pixel(100, 5), qRgb(0xFF, 0xF0, 0xE0)); // the card colour
    EXPECT_EQ(Decoded(o.Picture).pixel(30, 30), qRgb(200, 40, 40));
}

TEST(PictureImport, OfferedSizeFitsTheCardKeepingProportions)
{
    const QSize card(394, 225);
    // A picture that fits is never enlarged; otherwise the side that overshoots more sets the
    // factor for both. 788 x 200 is halved to 394 x 100 because of its width, and 300 x 900 is
    // quartered to 75 x 225 because of its height.
    EXPECT_EQ(OfferedPictureSize(QSize(100, 50), card), QSize(100, 50));
    EXPECT_EQ(OfferedPictureSize(QSize(394, 225), card), QSize(394, 225));
    EXPECT_EQ(OfferedPictureSize(QSize(788, 200), card), QSize(394, 100));
    EXPECT_EQ(OfferedPictureSize(QSize(300, 900), card), QSize(75, 225));
    // An SVG may claim any size; the arithmetic is wide enough for it.
    EXPECT_EQ(OfferedPictureSize(QSize(2'000'000'000, 1'000'000'000), card), QSize(394, 197));
    // The height would come to nearly 0 here and is held at 1, so that the offered size can still
    // be made into a picture.
    EXPECT_EQ(OfferedPictureSize(QSize(2'000'000'000, 1), card), QSize(394, 1));
    // The flag says which side is given: with true 394 is the width and the height follows as 394
    // x 400 / 800 = 197; with false 100 is the height and the width is 200.
    EXPECT_EQ(ProportionalSide(QSize(800, 400), 394, true), 197);
    EXPECT_EQ(ProportionalSide(QSize(800, 400), 100, false), 200);
}

TEST(PictureImport, KeptSizeIsUpToThreeTimesTheShownPixelsTheSourceHas)
{
    // The factor from Shown to Kept is at most 3, at most what the source's pixels allow, and not
    // below 1. 800 x 600 shown at 400 x 300 gives 2; 300 x 200 shown at 200 x 133 gives 1.5 and so
    // the source's own size. The two limits on a picture can lower it further: 20000 x 1000 shown
    // at 3000 x 150 stops at a width of 4000.
    const struct {
        const char *Name;
        QSize Natural, Shown;
        // True for a source that is drawn at the size asked. Natural then sets no limit, so 16 x
        // 16 still gives 300 x 120.
        bool Drawn;
        QSize Kept;
    } cases[] = {
        {"logo with six times the pixels", {1200, 800}, {200, 133}, false, {600, 399}},
        {"photo with twice them", {800, 600}, {400, 300}, false, {800, 600}},
        {"never more than the source", {300, 200}, {200, 133}, false, {300, 200}},
        {"shown at its own size", {200, 133}, {200, 133}, false, {200, 133}},
        {"shown larger than it is", {100, 50}, {200, 100}, false, {200, 100}},
        {"an SVG is drawn at three times", {16, 16}, {100, 40}, true, {300, 120}},
        // 3 x 3000 would pass the longest side a picture may have: as many as fit.
        {"the longest side", {20000, 1000}, {3000, 150}, false, {4000, 200}},
        // 3 x 1600 x 1600 at 24 bits would pass the bytes a card's picture may have.
        {"the bytes of a bitmap", {9000, 9000}, {1600, 1600}, false, {1672, 1672}},
        {"nothing to show", {100, 100}, {0, 0}, false, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QSize kept = KeptPictureSize(c.Natural, c.Shown, c.Drawn);
        EXPECT_EQ(kept, c.Kept);
        // The row with nothing to show keeps 0 x 0 and has no bitmap to measure.
        if (kept.width() > 0) {
            EXPECT_LE(kept.width(), MaxPictureSide);
            // The size of a 24-bit bitmap file: 54 bytes of headers, then rows of 3 bytes a pixel
            // rounded up to a multiple of 4 by adding 3 and clearing the two low bits. For 1672 x
            // 1672 a row is 5016 bytes and the file 8,386,806. The qint64 casts make the whole
            // product 64 bits wide.
            EXPECT_LE(54 + ((qint64(kept.width()) * 3 + 3) & ~qint64(3)) * kept.height(), MaxBitmapFileBytes);
        }
    }
}

TEST(PictureImport, ALogoIsKeptAtThreeTimesItsObjectInTheCardFile)
{
    QImage logo(1200, 800, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.fillRect(QRect(0, 0, 600, 800), QColor(20, 90, 170));
        p.fillRect(QRect(600, 0, 6, 800), QColor(230, 120, 20)); // one kept pixel after scaling
    }
    const PictureRead read = ReadPictureBytes(Encoded(logo, "png"), PictureFormat::Png);
    ASSERT_TRUE(read.Ok);
    // Unlike MakeCardBitmap, which takes the size of the bitmap itself, this takes the size shown
    // and chooses the pixels to keep: 3 x (200, 133) = (600, 399).
    const PictureBitmap made = MakeCardPicture(read.Source, QSize(200, 133), ToQColor(clWhite));
    ASSERT_TRUE(made.Ok) << made.Reason.toStdString();
    EXPECT_EQ(made.Shown, QSize(200, 133));

    CardModel card;
    const int index = card.CreateImage(20, 30, PanelId::Card, made.BitmapFile);
    // The bitmap has more pixels than the object is to cover, so the object must be given the
    // shown size separately. After reading the card back it has to be stretched and 200 x 133
    // still.
    card.Object(index).ShowPictureAt(made.Shown.width(), made.Shown.height());
    const QByteArray file = WriteCard(card, CardNames{}, 0);
    const CardReadResult back = ReadCard(file, CardReadContext{});
    ASSERT_TRUE(back.Ok) << back.ErrorText().toStdString();
    const CardObject &o = back.Card.Object(back.Card.BaseIndex());
    EXPECT_TRUE(o.IsStretched());
    EXPECT_EQ(QSize(o.Width, o.Height), QSize(200, 133));
    EXPECT_EQ(o.Image().size(), QSize(600, 399));
    EXPECT_EQ(o.Picture, made.BitmapFile);
    // The kept bitmap is half as wide as the logo, so the painted part ends by column 303: column
    // 100 lies in the large fill and column 450 in the transparent part.
    EXPECT_EQ(Decoded(o.Picture).pixel(100, 200), qRgb(20, 90, 170));
    EXPECT_EQ(Decoded(o.Picture).pixel(450, 200), qRgb(255, 255, 255)); // the card under the transparency
}

TEST(PictureImport, AKeptBitmapIsShownAtItsOwnSize)
{
    QImage image(13, 7, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const QByteArray bmp = Encoded(image, "bmp");
    const PictureRead read = ReadPictureBytes(bmp, PictureFormat::Bitmap);
    ASSERT_TRUE(read.Ok);
    const PictureBitmap made = MakeCardPicture(read.Source, QSize(4, 2), ToQColor(clBlack));
    ASSERT_TRUE(made.Ok);
    EXPECT_EQ(made.BitmapFile, bmp);
    // Shown comes from the bitmap and not from the 4 x 2 asked for, so a caller has to size the
    // object by made.Shown and not by its own request.
    EXPECT_EQ(made.Shown, QSize(13, 7));
}

// Claimed is the kind a file's name would promise, and Bytes may hold something else. Name also
// becomes the test's name, so it may contain only letters, digits and underscores.
struct Refusal {
    const char *Name;
    PictureFormat Claimed;
    QByteArray Bytes;
    const char *Reason; // a part of the reason given
};

void PrintTo(const Refusal &r, std::ostream *os)
{
    *os << r.Name;
}

class PictureRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(PictureRefusals, AreRefusedWithTheReason)
{
    const PictureRead read = ReadPictureBytes(GetParam().Bytes, GetParam().Claimed);
    EXPECT_FALSE(read.Ok);
    EXPECT_TRUE(read.Reason.contains(QString::fromUtf8(GetParam().Reason))) << read.Reason.toStdString();
}

// Called once to register the rows and again in the memory-limited child further down. Both uses
// expect each row to be refused, so a picture that can be read must not be added here.
std::vector<Refusal> Refusals()
{
    const QByteArray png = Encoded(ColourColumns(5, QSize(20, 10)), "png");
    QByteArray deep = "<g>";
    // The innermost <g> is still open after the loop, and the svg_deep row adds the missing </g>.
    // The result is 101 nested groups in well-formed XML; without that last tag the refusal would
    // be about the XML and not the depth.
    for (int i = 0; i < 100; ++i)
        deep = "<g>" + deep + "</g>";
    // Ten <use> of the one before, ten levels down: 10^10 elements drawn from a small file.
    QByteArray laughs = "<defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
    for (int level = 1; level <= 10; ++level) {
        laughs += "<g id=\"l" + QByteArray::number(level) + "\">";
        for (int i = 0; i < 10; ++i)
            laughs += "<use xlink:href=\"#l" + QByteArray::number(level - 1) + "\"/>";
        laughs += "</g>";
    }
    // Definitions are not drawn by themselves. This one use outside <defs> is what sets off the
    // whole multiplication.
    laughs += "</defs><use xlink:href=\"#l10\"/>";
    const QByteArray namesAFile = SvgImage("/etc/hostname");
    QByteArray twentyLarge;
    // Each picture claims 5000 x 5000 = 25 million pixels, which is not more than the limit named
    // in the expected reason. Only the sum of all twenty is, so the count has to run across the
    // embedded pictures.
    for (int i = 0; i < 20; ++i)
        twentyLarge +=
            "<image width=\"5\" height=\"5\" xlink:href=\"" + DataUri("image/png", PngClaiming(5000, 5000)) + "\"/>";
    QByteArray nestedDeep = Svg("<rect width=\"9\" height=\"9\"/>");
    // One wrapping more than the nesting limit. Each turn encodes the previous SVG in base64,
    // which makes the text a third longer.
    for (int i = 0; i < MaxSvgNesting + 1; ++i)
        nestedDeep = SvgImage(DataUri("image/svg+xml", nestedDeep));
    // Order matters in the cut PNGs: the height ends at byte 24, so the first 20 bytes are
    // recognised as PNG but give no size. Cutting 20 bytes from the end removes the 12-byte end
    // chunk and reaches into the pixel chunk, while the header stays readable.
    return {
        {"png_named_jpeg", PictureFormat::Jpeg, png, "holds a PNG picture, not the JPEG its name says"},
        {"words_named_png", PictureFormat::Png, "just some words", "it is not a PNG picture"},
        {"empty_webp", PictureFormat::WebP, QByteArray(), "it is not a WebP picture"},
        {"png_cut_in_its_header", PictureFormat::Png, png.left(20), "its size cannot be read"},
        {"png_cut_in_its_pixels", PictureFormat::Png, png.left(png.size() - 20), "cannot be decoded"},
        {"png_bomb", PictureFormat::Png, PngClaiming(30000, 30000), "claims 30000 × 30000 pixels"},
        {"bitmap_of_words", PictureFormat::Bitmap, "BM and then nothing", "not a valid bitmap"},
        {"svg_not_xml", PictureFormat::Svg, "<svg><rect></svg>", "not a well-formed SVG"},
        {"svg_other_root", PictureFormat::Svg, "<html><body/></html>", "not an SVG picture"},
        {"svg_outside_image", PictureFormat::Svg, Svg("<image xlink:href=\"/etc/hostname\" width=\"9\" height=\"9\"/>"),
         "refers to an outside file (/etc/hostname)"},
        {"svg_outside_use", PictureFormat::Svg, Svg("<use href=\"other.svg#a\"/>"), "refers to an outside file"},
        {"svg_outside_fill", PictureFormat::Svg,
         Svg("<rect width=\"9\" height=\"9\" style=\"fill: url( 'x.svg#p')\"/>"), "refers to an outside file"},
        {"svg_style_import", PictureFormat::Svg, Svg("<style>@import url(#x);</style>"), "style sheet"},
        {"svg_outside_entity", PictureFormat::Svg,
         "<!DOCTYPE svg [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + Svg("<text>&e;</text>"), "outside file"},
        {"svg_use_loop", PictureFormat::Svg,
         Svg("<g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><use xlink:href=\"#a\"/></g>"), "without end"},
        {"svg_use_itself", PictureFormat::Svg, Svg("<use id=\"u\" xlink:href=\"#u\"/>"), "without end"},
        {"svg_gradient_loop", PictureFormat::Svg,
         Svg("<linearGradient id=\"p\" xlink:href=\"#q\"/><linearGradient id=\"q\" xlink:href=\"#p\"/>"),
         "without end"},
        {"svg_deep", PictureFormat::Svg, Svg(deep + QByteArray("</g>")), "nest more than"},
        {"svg_laughs", PictureFormat::Svg, Svg(laughs), "would draw more than"},
        {"unknown_kind", PictureFormat::None, png, "none of the kinds"},
        // What an <image> may hold: a picture as data of a kind a card takes, nothing it names.
        {"svg_image_hash_path", PictureFormat::Svg, SvgImage("#/../../secret/private.png"),
         "outside file (#/../../secret"},
        {"svg_image_file_url", PictureFormat::Svg, SvgImage("file:///etc/hostname"), "outside file"},
        {"svg_image_plain_href", PictureFormat::Svg, SvgImage("/etc/hostname", "href"), "outside file (/etc/hostname)"},
        {"svg_image_space_before_data", PictureFormat::Svg, SvgImage(" " + DataUri("image/png", png)), "outside file"},
        {"svg_nested_svg_names_a_file", PictureFormat::Svg, SvgImage(DataUri("image/svg+xml", namesAFile)),
         "embedded SVG picture: it refers to an outside file (/etc/hostname)"},
        {"svg_png_data_holding_svg", PictureFormat::Svg, SvgImage(DataUri("image/png", namesAFile)),
         "not the PNG it says"},
        {"svg_data_with_a_second_base64", PictureFormat::Svg,
         SvgImage("data:image/png;base64," + png.toBase64() + "base64," + namesAFile.toBase64()),
         "not given in base64"},
        {"svg_data_not_base64", PictureFormat::Svg, SvgImage("data:image/png,abc"), "not given in base64"},
        {"svg_data_of_a_bitmap", PictureFormat::Svg, SvgImage(DataUri("image/bmp", DefaultImageBitmap())),
         "of a kind a card does not take (image/bmp)"},
        {"svg_data_bomb", PictureFormat::Svg, SvgImage(DataUri("image/png", PngClaiming(30000, 30000))),
         "more than the 25 million"},
        {"svg_twenty_large_rasters", PictureFormat::Svg, Svg(twentyLarge),
         "embedded pictures have more than the 25 million"},
        {"svg_nested_too_deep", PictureFormat::Svg, nestedDeep, "nest more than"},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, PictureRefusals, testing::ValuesIn(Refusals()),
                         [](const testing::TestParamInfo<Refusal> &row) { return std::string(row.param.Name); });

TEST(PictureImport, TheKindsTakenAndTheirNames)
{
    // Only the last extension counts, in any letter case: "a.bmp.txt" is of no known kind, and
    // "bmp" without a dot has no extension at all.
    const struct {
        const char *Name;
        PictureFormat Format;
    } cases[] = {{"a.bmp", PictureFormat::Bitmap}, {"A.BMP", PictureFormat::Bitmap},  {"logo.png", PictureFormat::Png},
                 {"x.JPG", PictureFormat::Jpeg},   {"x.jpeg", PictureFormat::Jpeg},   {"y.gif", PictureFormat::Gif},
                 {"z.webp", PictureFormat::WebP},  {"s.SVG", PictureFormat::Svg},     {"t.txt", PictureFormat::None},
                 {"bmp", PictureFormat::None},     {"a.bmp.txt", PictureFormat::None}};
    for (const auto &c : cases)
        EXPECT_EQ(PictureFormatForName(QString::fromLatin1(c.Name)), c.Format) << c.Name;
}

TEST(PictureImport, WebpAndJpegAreRead)
{
    // JPEG does not keep exact colours, so this test compares sizes only and leaves the pixels
    // alone.
    const QImage picture = ColourColumns(4, QSize(30, 20));
    for (const auto &[format, name] :
         {std::pair{PictureFormat::WebP, "webp"}, std::pair{PictureFormat::Jpeg, "jpeg"}}) {
        const PictureRead read = ReadPictureBytes(Encoded(picture, name), format);
        ASSERT_TRUE(read.Ok) << name << ": " << read.Reason.toStdString();
        EXPECT_EQ(read.Source.NaturalSize, QSize(30, 20)) << name;
        const PictureBitmap made = MakeCardBitmap(read.Source, QSize(15, 10), ToQColor(clWhite));
        ASSERT_TRUE(made.Ok) << name;
        EXPECT_EQ(DecodeBitmap(made.BitmapFile).size(), QSize(15, 10)) << name;
    }
}

TEST(PictureImport, AGifGivesItsFirstFrame)
{
    // Qt writes no GIF: two frames of one pixel by hand, red from the global colour table, then
    // blue from the second frame's own table.
    const QByteArray frame = QByteArray(",\0\0\0\0\x01\0\x01\0", 9);
    // Both frames share these bytes, so they differ only in the colour table they use: a red
    // result can come only from the first frame. The explicit lengths are needed because the data
    // contains zero bytes, which would end a C string.
    const QByteArray pixels = QByteArray("\x02\x02\x44\x01\0", 5);
    const QByteArray gif = QByteArray("GIF89a\x01\0\x01\0\x80\0\0\xff\0\0\0\0\0", 19) + frame + QByteArray(1, '\0') +
        pixels + frame.left(9) + QByteArray("\x80\0\0\xff\0\0\0", 7) + pixels + ";";
    const PictureRead read = ReadPictureBytes(gif, PictureFormat::Gif);
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    EXPECT_EQ(read.Source.NaturalSize, QSize(1, 1));
    const PictureBitmap made = MakeCardBitmap(read.Source, QSize(1, 1), ToQColor(clWhite));
    ASSERT_TRUE(made.Ok);
    EXPECT_EQ(Decoded(made.BitmapFile).pixel(0, 0), qRgb(255, 0, 0));
}

TEST(PictureImport, SizesThatCannotBeMadeAreRefused)
{
    const PictureRead read = ReadPictureBytes(Svg("<rect width=\"10\" height=\"10\"/>"), PictureFormat::Svg);
    ASSERT_TRUE(read.Ok);
    // An empty side, a negative one, a side one past the limit, and a size whose sides are allowed
    // singly but have too many pixels together: a width of 4000 is accepted in an earlier row,
    // while 4000 x 4000 must fail.
    for (QSize size : {QSize(0, 10), QSize(10, -1), QSize(MaxPictureSide + 1, 10), QSize(4000, 4000)}) {
        const PictureBitmap made = MakeCardBitmap(read.Source, size, ToQColor(clWhite));
        EXPECT_FALSE(made.Ok) << size.width() << "x" << size.height();
        EXPECT_FALSE(made.Reason.isEmpty());
    }
}

// The hostile pictures once more, in a child whose address space is capped: a refusal that
// first allocated what the file claims would fail there instead of passing.
TEST(PictureImport, HostilePicturesStayWithinAMemoryLimit)
{
    if (oq::test::UnderAddressChecker)
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    // The child reports through a Result, since a failed EXPECT inside it would be noted only in
    // the child's own copy of the test program.
    const test::ChildResult child = test::RunInChild([&]() -> Result {
        // 768 MiB for the soft and the hard limit alike, set in the child so that the test program
        // itself stays unlimited. At 4 bytes a pixel a picture of 30000 x 30000 would need 3.6
        // billion bytes, several times as much.
        const rlimit limit{rlim_t(768) << 20, rlim_t(768) << 20};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return Result::Failed(QStringLiteral("no memory limit"));
        // The rows are built under the limit too, so new ones must be small enough to be made
        // within it.
        for (const Refusal &r : Refusals())
            if (ReadPictureBytes(r.Bytes, r.Claimed).Ok)
                return Result::Failed(QStringLiteral("taken: %1").arg(QLatin1String(r.Name)));
        return Result::Ok();
    });
    EXPECT_TRUE(child.exited) << "the child did not run to its end";
    EXPECT_TRUE(child.ok) << child.error.toStdString();
}

namespace {

// Finished is false when the probe ran out of time or could not be started, and the other two
// members then keep their defaults.
struct ProbeRun {
    bool Finished = false;
    int Exit = -1;
    QByteArray Err;
};

// The import in a process of its own under an address-space limit (a fork of the test would
// inherit the threads Qt's pool believes it has, but not the threads themselves).
ProbeRun ImportUnderLimit(const QString &file, rlim_t limitMiB)
{
    QProcess run;
    // Qt runs this in the new process after the fork and before the probe's program is loaded. The
    // limit survives that loading and leaves the test program untouched. It has to be set before
    // start().
    run.setChildProcessModifier([limitMiB] {
        const rlimit limit{limitMiB << 20, limitMiB << 20};
        setrlimit(RLIMIT_AS, &limit);
    });
    run.start(QStringLiteral(OQ_PICTURE_IMPORT_PROBE), {file});
    ProbeRun result;
    result.Finished = run.waitForFinished(60000);
    if (!result.Finished) {
        run.kill();
        // Waiting once more after the kill lets the process be collected before the QProcess is
        // destroyed.
        run.waitForFinished();
        return result;
    }
    // A probe ended by a signal gives -1, so a crash cannot be taken for the exit code 1 of a
    // refusal.
    result.Exit = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    result.Err = run.readAllStandardError();
    return result;
}

// The local QFile is closed, and so flushed, on return, before the caller can pass the path to
// another process. The folder is removed together with `dir`, which must therefore outlive each
// use of the path.
QString WrittenTo(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    file.write(bytes);
    return path;
}

} // namespace

// Pictures within the budgets that still need much memory, under limits that leave too little
// or just enough: each import ends with a picture or a refusal, never by a signal or a wait
// without end.
TEST(PictureImport, ImportsUnderMemoryLimitsEndWithAnAnswer)
{
    if (oq::test::UnderAddressChecker)
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray paths;
    // Ten elements short of the limit, so the element count does not refuse the SVG and memory is
    // what runs out. The starting points fill a grid of 400 x 200: path 401 starts at (1, 1).
    for (int i = 0; i < MaxSvgElements - 10; ++i)
        paths += "<path d=\"M" + QByteArray::number(i % 400) + " " + QByteArray::number(i / 400 % 200) +
            " l10 0 l0 10 z\"/>";
    // A GIF's frames are read one at a time: many small frames on a large screen.
    QByteArray gif = QByteArray("GIF89a\xa0\x0f\xa0\x0f\x80\0\0\xff\0\0\0\0\xff", 19);
    // 4000 frames of 15 bytes make a file of only about 60 KB. It is expected to succeed within
    // 512 MiB, so the frames must not all be held at screen size together.
    for (int i = 0; i < 4000; ++i)
        gif += QByteArray(",\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0", 15);
    gif += ';';
    QByteArray several;
    // Four pictures of 2400 x 2400 have 23.04 million pixels in total, just under the 25 million
    // embedded pictures may have, so this SVG must be drawn and not refused.
    for (int i = 0; i < 4; ++i)
        several += "<image width=\"50\" height=\"50\" xlink:href=\"" +
            DataUri("image/png", Encoded(Filled(QSize(2400, 2400), qRgb(9, 9, 9)), "png")) + "\"/>";
    const struct {
        const char *Name;
        QByteArray Bytes;
        rlim_t LimitMiB;
        bool Made; // else refused for want of memory
    } cases[] = {
        {"paths.svg", Svg(paths, "width=\"400\" height=\"200\""), 256, false},
        {"frames.gif", gif, 512, true},
        {"embedded.svg", Svg(several), 768, true},
    };
    for (const auto &c : cases) {
        const ProbeRun run = ImportUnderLimit(WrittenTo(dir, c.Name, c.Bytes), c.LimitMiB);
        ASSERT_TRUE(run.Finished) << c.Name << ": the import did not end";
        // The probe ends with 0 for a picture made and with 1 for a refusal. The -1 from
        // ImportUnderLimit matches neither, so a crash fails in both kinds of row.
        EXPECT_EQ(run.Exit, c.Made ? 0 : 1) << c.Name << ": " << run.Err.toStdString();
        if (!c.Made) {
            // The reason has to name memory; a refusal by one of the budgets would mean that the
            // shortage was never reached.
            EXPECT_TRUE(run.Err.contains("not enough memory")) << c.Name << ": " << run.Err.toStdString();
        }
    }
}

TEST(PictureImport, PicturesEmbeddedAsDataAreDrawn)
{
    const QByteArray red = Encoded(Filled(QSize(10, 10), qRgb(220, 0, 0)), "png");
    const QByteArray blue = Svg("<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#0000dc\"/>");
    const struct {
        const char *Name;
        QByteArray Svg;
        QRgb Colour;
    } cases[] = {
        {"png", SvgImage(DataUri("image/png", red)), qRgb(220, 0, 0)},
        {"nested_svg", SvgImage(DataUri("image/svg+xml", blue)), qRgb(0, 0, 220)},
    };
    for (const auto &c : cases) {
        const PictureRead read = ReadPictureBytes(c.Svg, PictureFormat::Svg);
        ASSERT_TRUE(read.Ok) << c.Name << ": " << read.Reason.toStdString();
        const PictureBitmap made = MakeCardBitmap(read.Source, QSize(100, 50), ToQColor(clWhite));
        ASSERT_TRUE(made.Ok) << c.Name;
        // The pixel is the centre of the embedded image. An image left out would show the white
        // card there, which neither row expects.
        EXPECT_EQ(Decoded(made.BitmapFile).pixel(50, 25), c.Colour) << c.Name;
    }
}

// Each SVG that names a file is imported in another process whose opens are traced: the file it
// names is never opened, whether the check refuses the SVG or not. The SVG itself being in the
// trace shows that the trace sees the import's opens at all.
TEST(PictureImport, AnImportedSvgNeverOpensAFileItNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess probe;
    // A trial trace of `true` finds out whether strace is installed and permitted here, as some
    // containers forbid tracing. Either lack skips the test instead of failing it.
    probe.start(QStringLiteral("strace"),
                {QStringLiteral("-o"), dir.filePath(QStringLiteral("probe.trace")), QStringLiteral("true")});
    if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        GTEST_SKIP() << "strace cannot trace here: " << probe.errorString().toStdString();

    // The private picture, where an absolute name and a "#/../../" name starting from the working
    // folder (which has a folder "#") both find it.
    const QString secret = dir.filePath(QStringLiteral("work/secret/oq-private-picture.png"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("work/secret")));
    // The folder "#" must exist for the relative name to resolve: from work/in it goes into "#",
    // back to work/in, up to work and then down into secret.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("work/in/#")));
    {
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A picture that can be decoded, so that the name in each SVG leads to something an import
        // could really use.
        file.write(Encoded(Filled(QSize(10, 10), qRgb(1, 2, 3)), "png"));
    }
    const QByteArray absolute = secret.toUtf8();
    const QByteArray namesIt = SvgImage(absolute);
    // Only the opens are judged, so no row says whether its SVG is refused. In the nested and
    // base64 rows the name is not readable in the SVG's text and appears only once the data is
    // decoded.
    const struct {
        const char *Name;
        QByteArray Svg;
    } cases[] = {
        {"absolute", namesIt},
        {"plain_href", SvgImage(absolute, "href")},
        {"file_url", SvgImage("file://" + absolute)},
        {"hash_path", SvgImage("#/../../secret/oq-private-picture.png")},
        {"nested_svg", SvgImage(DataUri("image/svg+xml", namesIt))},
        {"nested_twice", SvgImage(DataUri("image/svg+xml", SvgImage(DataUri("image/svg+xml", namesIt))))},
        {"svg_as_png_data", SvgImage(DataUri("image/png", namesIt))},
        {"second_base64",
         SvgImage("data:image/png;base64,AAAA"
                  "base64," +
                  namesIt.toBase64())},
        {"use_of_the_file", Svg("<use xlink:href=\"" + absolute + "#a\"/>")},
        {"style_url", Svg("<rect width=\"9\" height=\"9\" style=\"fill:url(" + absolute + "#p)\"/>")},
    };
    for (const auto &c : cases) {
        const QString svg = dir.filePath(QStringLiteral("work/in/%1.svg").arg(QLatin1String(c.Name)));
        {
            QFile file(svg);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.Svg);
        }
        const QString trace = dir.filePath(QStringLiteral("%1.trace").arg(QLatin1String(c.Name)));
        QProcess run;
        // The hash_path row is relative, so it finds the picture only from this folder.
        run.setWorkingDirectory(dir.filePath(QStringLiteral("work/in")));
        // The leak checker of a sanitized build refuses to run under a tracer and ends the probe.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Appended to the variable and not put in its place, so sanitizer options already set for
        // the test run stay in force.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        run.setProcessEnvironment(env);
        // -f follows threads and child processes as well, so an open made by a worker thread is
        // not missed. The trace goes to a file of its own, apart from anything the probe prints.
        run.start(QStringLiteral("strace"),
                  {QStringLiteral("-f"), QStringLiteral("-s"), QStringLiteral("4096"), QStringLiteral("-e"),
                   QStringLiteral("trace=open,openat,openat2"), QStringLiteral("-o"), trace,
                   QStringLiteral(OQ_PICTURE_IMPORT_PROBE), svg});
        ASSERT_TRUE(run.waitForFinished(60000)) << c.Name;
        // The exit code is left unchecked because a refusal is as good as a picture here. strace
        // ends by the same signal as the program it traces, so a crash of the probe still shows.
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << c.Name;
        QFile file(trace);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.Name;
        const QByteArray opens = file.readAll();
        EXPECT_TRUE(opens.contains(svg.toUtf8())) << c.Name << ": the trace does not show the import";
        // Searching for the bare file name also finds an open through a relative path or one with
        // "..". The SVG files must not have this text in their own paths, or their opens would
        // match too.
        EXPECT_FALSE(opens.contains("oq-private-picture")) << c.Name << ": the named file was opened\n"
                                                           << opens.toStdString();
    }
}
