// Pictures of other kinds made into the card's bitmap: the blend, the colour table, the size,
// the bitmap kept as it is, the card file, and the refusals of files that are not what they say
// or that would cost more than a picture may.
#include "card/Bitmap.h"
#include "card/CardFile.h"
#include "card/PictureImport.h"
#include "../support/ChildProcess.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <sys/resource.h>

using namespace oq;

namespace {

QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

QImage Decoded(const QByteArray &bitmapFile)
{
    return DecodeBitmap(bitmapFile).convertToFormat(QImage::Format_RGB32);
}

int BitsPerPixel(const QByteArray &bitmapFile)
{
    return std::uint8_t(bitmapFile[28]) | std::uint8_t(bitmapFile[29]) << 8;
}

// A picture with `colours` distinct colours, each in its own column run.
QImage ColourColumns(int colours, QSize size = QSize(600, 8))
{
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x) {
        const int c = x % colours;
        const QRgb rgb = qRgb(c % 256, (c * 7) % 256, c / 256 * 40);
        for (int y = 0; y < size.height(); ++y)
            image.setPixel(x, y, rgb);
    }
    return image;
}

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
    auto put = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char(v >> (24 - 8 * i));
    };
    put(16, std::uint32_t(width));
    put(20, std::uint32_t(height));
    put(29, Crc32(png.mid(12, 17)));
    return png;
}

QByteArray Svg(const QByteArray &body, const QByteArray &size = "width=\"100\" height=\"50\" viewBox=\"0 0 100 50\"")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" " + size + ">"
        + body + "</svg>";
}

} // namespace

TEST(PictureImport, TransparencyIsBlendedOverTheCardColour)
{
    // Red with alpha rising from 0 to 255 across the picture, on a card of blue-green.
    QImage gradient(256, 2, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 2; ++y)
            gradient.setPixel(x, y, qRgba(255, 0, 0, x));
    const PictureRead read = ReadPictureBytes(Encoded(gradient, "png"), PictureFormat::Png);
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    EXPECT_TRUE(read.Source.HasTransparency);
    const ColorValue card = 0x00C08000; // red 0, green 128, blue 192
    const PictureBitmap made = MakeCardBitmap(read.Source, QSize(256, 2), card);
    ASSERT_TRUE(made.Ok) << made.Reason.toStdString();
    const QImage out = Decoded(made.BitmapFile);
    ASSERT_EQ(out.size(), QSize(256, 2));
    for (int x = 0; x < 256; x += 17) {
        const QRgb p = out.pixel(x, 1);
        auto blend = [x](int fg, int bg) { return (fg * x + bg * (255 - x) + 127) / 255; };
        EXPECT_NEAR(qRed(p), blend(255, 0), 1) << "x " << x;
        EXPECT_NEAR(qGreen(p), blend(0, 128), 1) << "x " << x;
        EXPECT_NEAR(qBlue(p), blend(0, 192), 1) << "x " << x;
    }
    // An opaque picture says so: the dialog shows no note for it.
    EXPECT_FALSE(ReadPictureBytes(Encoded(ColourColumns(3), "png"), PictureFormat::Png).Source.HasTransparency);
}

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
    const PictureBitmap made = MakeCardBitmap(read.Source, picture.size(), clWhite);
    ASSERT_TRUE(made.Ok);
    EXPECT_TRUE(CheckBitmap(made.BitmapFile).Ok());
    EXPECT_EQ(BitsPerPixel(made.BitmapFile), GetParam().Bits);
    EXPECT_EQ(Decoded(made.BitmapFile), picture);
}

// Up to 16 colours the colour table fits 4 bits a pixel; up to 256 it takes 8; beyond, 24.
INSTANTIATE_TEST_SUITE_P(Counts, PictureColours,
                         testing::Values(ColourCase{3, 4}, ColourCase{16, 4}, ColourCase{17, 8}, ColourCase{200, 8},
                                         ColourCase{256, 8}, ColourCase{257, 24}, ColourCase{600, 24}),
                         [](const testing::TestParamInfo<ColourCase> &info) {
                             return std::to_string(info.param.Colours) + "_colours";
                         });

TEST(PictureImport, SvgIsDrawnAtTheAskedSizeNotScaledAfterwards)
{
    // A black bar whose edge falls between pixels at the SVG's own size (x = 25.5 of 100) but on
    // a pixel boundary at four times that size: drawn at 400 wide the edge is sharp, scaling a
    // 100-pixel rendering up would smear it over several columns.
    const PictureRead read = ReadPictureBytes(Svg("<rect x=\"0\" y=\"0\" width=\"25.5\" height=\"50\" fill=\"#000\"/>"),
                                              PictureFormat::Svg);
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    EXPECT_EQ(read.Source.NaturalSize, QSize(100, 50));
    const PictureBitmap made = MakeCardBitmap(read.Source, QSize(400, 200), clWhite);
    ASSERT_TRUE(made.Ok) << made.Reason.toStdString();
    const QImage out = Decoded(made.BitmapFile);
    ASSERT_EQ(out.size(), QSize(400, 200));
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
    const PictureBitmap made = MakeCardBitmap(read.Source, QSize(3, 3), clBlack);
    ASSERT_TRUE(made.Ok);
    EXPECT_EQ(made.BitmapFile, bmp);
}

TEST(PictureImport, TheCardFileHoldsTheConvertedBitmap)
{
    QImage logo(120, 60, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(QRect(5, 5, 50, 50));
    }
    const PictureRead read = ReadPictureBytes(Encoded(logo, "png"), PictureFormat::Png);
    ASSERT_TRUE(read.Ok);
    const PictureBitmap made = MakeCardBitmap(read.Source, logo.size(), 0x00E0F0FF);
    ASSERT_TRUE(made.Ok);

    CardModel card;
    card.Color = 0x00E0F0FF;
    const int index = card.CreateImage(20, 30, PanelId::Card, made.BitmapFile);
    ASSERT_GE(index, 0);
    const QByteArray file = WriteCard(card, CardNames{}, 0);
    const CardReadResult back = ReadCard(file, CardReadContext{});
    ASSERT_TRUE(back.Ok) << back.ErrorText().toStdString();
    const CardObject &o = back.Card.Object(back.Card.BaseIndex());
    EXPECT_EQ(o.Picture, made.BitmapFile);
    EXPECT_EQ(QSize(o.Width, o.Height), logo.size());
    EXPECT_EQ(Decoded(o.Picture).pixel(100, 5), qRgb(0xFF, 0xF0, 0xE0)); // the card colour
    EXPECT_EQ(Decoded(o.Picture).pixel(30, 30), qRgb(200, 40, 40));
}

TEST(PictureImport, OfferedSizeFitsTheCardKeepingProportions)
{
    const QSize card(394, 225);
    EXPECT_EQ(OfferedPictureSize(QSize(100, 50), card), QSize(100, 50));
    EXPECT_EQ(OfferedPictureSize(QSize(394, 225), card), QSize(394, 225));
    EXPECT_EQ(OfferedPictureSize(QSize(788, 200), card), QSize(394, 100));
    EXPECT_EQ(OfferedPictureSize(QSize(300, 900), card), QSize(75, 225));
    // An SVG may claim any size; the arithmetic is wide enough for it.
    EXPECT_EQ(OfferedPictureSize(QSize(2'000'000'000, 1'000'000'000), card), QSize(394, 197));
    EXPECT_EQ(OfferedPictureSize(QSize(2'000'000'000, 1), card), QSize(394, 1));
    EXPECT_EQ(ProportionalSide(QSize(800, 400), 394, true), 197);
    EXPECT_EQ(ProportionalSide(QSize(800, 400), 100, false), 200);
}

struct Refusal {
    const char *Name;
    PictureFormat Claimed;
    QByteArray Bytes;
    const char *Reason; // a part of the reason given
};

void PrintTo(const Refusal &r, std::ostream *os) { *os << r.Name; }

class PictureRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(PictureRefusals, AreRefusedWithTheReason)
{
    const PictureRead read = ReadPictureBytes(GetParam().Bytes, GetParam().Claimed);
    EXPECT_FALSE(read.Ok);
    EXPECT_TRUE(read.Reason.contains(QString::fromUtf8(GetParam().Reason))) << read.Reason.toStdString();
}

std::vector<Refusal> Refusals()
{
    const QByteArray png = Encoded(ColourColumns(5, QSize(20, 10)), "png");
    QByteArray deep = "<g>";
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
    laughs += "</defs><use xlink:href=\"#l10\"/>";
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
        {"svg_outside_fill", PictureFormat::Svg, Svg("<rect width=\"9\" height=\"9\" style=\"fill: url( 'x.svg#p')\"/>"),
         "refers to an outside file"},
        {"svg_style_import", PictureFormat::Svg, Svg("<style>@import url(#x);</style>"), "style sheet"},
        {"svg_outside_entity", PictureFormat::Svg,
         "<!DOCTYPE svg [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + Svg("<text>&e;</text>"), "outside file"},
        {"svg_use_loop", PictureFormat::Svg,
         Svg("<g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><use xlink:href=\"#a\"/></g>"), "without end"},
        {"svg_use_itself", PictureFormat::Svg, Svg("<use id=\"u\" xlink:href=\"#u\"/>"), "without end"},
        {"svg_gradient_loop", PictureFormat::Svg,
         Svg("<linearGradient id=\"p\" xlink:href=\"#q\"/><linearGradient id=\"q\" xlink:href=\"#p\"/>"), "without end"},
        {"svg_deep", PictureFormat::Svg, Svg(deep + QByteArray("</g>")), "nest more than"},
        {"svg_laughs", PictureFormat::Svg, Svg(laughs), "would draw more than"},
        {"unknown_kind", PictureFormat::None, png, "none of the kinds"},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, PictureRefusals, testing::ValuesIn(Refusals()),
                         [](const testing::TestParamInfo<Refusal> &info) { return std::string(info.param.Name); });

TEST(PictureImport, TheKindsTakenAndTheirNames)
{
    const struct {
        const char *Name;
        PictureFormat Format;
    } cases[] = {{"a.bmp", PictureFormat::Bitmap}, {"A.BMP", PictureFormat::Bitmap}, {"logo.png", PictureFormat::Png},
                 {"x.JPG", PictureFormat::Jpeg},   {"x.jpeg", PictureFormat::Jpeg},  {"y.gif", PictureFormat::Gif},
                 {"z.webp", PictureFormat::WebP},  {"s.SVG", PictureFormat::Svg},    {"t.txt", PictureFormat::None},
                 {"bmp", PictureFormat::None},     {"a.bmp.txt", PictureFormat::None}};
    for (const auto &c : cases)
        EXPECT_EQ(PictureFormatForName(QString::fromLatin1(c.Name)), c.Format) << c.Name;
}

TEST(PictureImport, WebpAndJpegAreRead)
{
    const QImage picture = ColourColumns(4, QSize(30, 20));
    for (const auto &[format, name] : {std::pair{PictureFormat::WebP, "webp"}, std::pair{PictureFormat::Jpeg, "jpeg"}}) {
        const PictureRead read = ReadPictureBytes(Encoded(picture, name), format);
        ASSERT_TRUE(read.Ok) << name << ": " << read.Reason.toStdString();
        EXPECT_EQ(read.Source.NaturalSize, QSize(30, 20)) << name;
        const PictureBitmap made = MakeCardBitmap(read.Source, QSize(15, 10), clWhite);
        ASSERT_TRUE(made.Ok) << name;
        EXPECT_EQ(DecodeBitmap(made.BitmapFile).size(), QSize(15, 10)) << name;
    }
}

TEST(PictureImport, AGifGivesItsFirstFrame)
{
    // Qt writes no GIF: two frames of one pixel by hand, red from the global colour table, then
    // blue from the second frame's own table.
    const QByteArray frame = QByteArray(",\0\0\0\0\x01\0\x01\0", 9);
    const QByteArray pixels = QByteArray("\x02\x02\x44\x01\0", 5);
    const QByteArray gif = QByteArray("GIF89a\x01\0\x01\0\x80\0\0\xff\0\0\0\0\0", 19) + frame + QByteArray(1, '\0')
        + pixels + frame.left(9) + QByteArray("\x80\0\0\xff\0\0\0", 7) + pixels + ";";
    const PictureRead read = ReadPictureBytes(gif, PictureFormat::Gif);
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    EXPECT_EQ(read.Source.NaturalSize, QSize(1, 1));
    const PictureBitmap made = MakeCardBitmap(read.Source, QSize(1, 1), clWhite);
    ASSERT_TRUE(made.Ok);
    EXPECT_EQ(Decoded(made.BitmapFile).pixel(0, 0), qRgb(255, 0, 0));
}

TEST(PictureImport, SizesThatCannotBeMadeAreRefused)
{
    const PictureRead read = ReadPictureBytes(Svg("<rect width=\"10\" height=\"10\"/>"), PictureFormat::Svg);
    ASSERT_TRUE(read.Ok);
    for (QSize size : {QSize(0, 10), QSize(10, -1), QSize(MaxPictureSide + 1, 10), QSize(4000, 4000)}) {
        const PictureBitmap made = MakeCardBitmap(read.Source, size, clWhite);
        EXPECT_FALSE(made.Ok) << size.width() << "x" << size.height();
        EXPECT_FALSE(made.Reason.isEmpty());
    }
}

// The hostile pictures once more, in a child whose address space is capped: a refusal that
// first allocated what the file claims would fail there instead of passing.
TEST(PictureImport, HostilePicturesStayWithinAMemoryLimit)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#endif
#endif
    const QByteArray bomb = PngClaiming(30000, 30000);
    // The bomb inside an SVG as data: Qt SVG decodes it through the image reader's allocation
    // limit, so the SVG draws without it.
    const QByteArray embedded =
        Svg("<image width=\"50\" height=\"50\" xlink:href=\"data:image/png;base64," + bomb.toBase64() + "\"/>");
    const test::ChildResult child = test::RunInChild([&]() -> Result {
        const rlimit limit{rlim_t(768) << 20, rlim_t(768) << 20};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return Result::Failed(QStringLiteral("no memory limit"));
        for (const Refusal &r : Refusals())
            if (ReadPictureBytes(r.Bytes, r.Claimed).Ok)
                return Result::Failed(QStringLiteral("taken: %1").arg(QLatin1String(r.Name)));
        const PictureRead read = ReadPictureBytes(embedded, PictureFormat::Svg);
        if (!read.Ok)
            return Result::Failed(read.Reason);
        const PictureBitmap made = MakeCardBitmap(read.Source, QSize(300, 150), clWhite);
        if (!made.Ok)
            return Result::Failed(made.Reason);
        return Result::Ok();
    });
    EXPECT_TRUE(child.exited) << "the child did not run to its end";
    EXPECT_TRUE(child.ok) << child.error.toStdString();
}
