#include "pictures/DefaultImage.h"

#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

using namespace oq;

namespace {

constexpr int Side = 65;

std::uint32_t LE32(const QByteArray &b, int at)
{
    return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}

std::uint16_t LE16(const QByteArray &b, int at)
{
    return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

QImage Decoded()
{
    return QImage::fromData(DefaultImageBitmap(), "BMP").convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(const QImage &img, int x, int y)
{
    return (img.pixel(x, y) & 0xFFFFFF) == 0x000000;
}

// Runs of inner rows (inside the frame) that hold at least one black pixel.
struct Band {
    int top, bottom, left, right;
};

std::vector<Band> InkBands(const QImage &img)
{
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 1; y < Side - 1; ++y) {
        int left = Side, right = -1;
        for (int x = 1; x < Side - 1; ++x)
            if (IsBlack(img, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (right < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back({y, y, left, right});
        Band &b = bands.back();
        b.bottom = y;
        b.left = std::min(b.left, left);
        b.right = std::max(b.right, right);
        inBand = true;
    }
    return bands;
}

} // namespace

TEST(DefaultImage, HeaderIsA4BitBitmapOfTheRightSize)
{
    const QByteArray bmp = DefaultImageBitmap();
    ASSERT_GE(bmp.size(), 54 + 16 * 4);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(LE32(bmp, 2), std::uint32_t(bmp.size()));
    EXPECT_EQ(LE32(bmp, 14), 40u); // information header size
    EXPECT_EQ(std::int32_t(LE32(bmp, 18)), Side);
    EXPECT_EQ(std::int32_t(LE32(bmp, 22)), Side);
    EXPECT_EQ(LE16(bmp, 28), 4);  // bits per pixel
    EXPECT_EQ(LE32(bmp, 30), 0u); // uncompressed
    // Pixel data starts after the 16-colour table and fills the rest: 65 rows of 36 bytes.
    EXPECT_EQ(LE32(bmp, 10), 14u + 40u + 16u * 4u);
    EXPECT_EQ(std::uint32_t(bmp.size()) - LE32(bmp, 10), 36u * Side);
}

TEST(DefaultImage, SameBytesEveryTime)
{
    EXPECT_EQ(DefaultImageBitmap(), DefaultImageBitmap());
}

TEST(DefaultImage, WhiteWithABlackFrameAndOnlyBlackOrWhitePixels)
{
    const QImage img = Decoded();
    ASSERT_EQ(img.size(), QSize(Side, Side));
    for (int i = 0; i < Side; ++i) {
        EXPECT_TRUE(IsBlack(img, i, 0)) << "top " << i;
        EXPECT_TRUE(IsBlack(img, i, Side - 1)) << "bottom " << i;
        EXPECT_TRUE(IsBlack(img, 0, i)) << "left " << i;
        EXPECT_TRUE(IsBlack(img, Side - 1, i)) << "right " << i;
    }
    for (QPoint inner : {QPoint(1, 1), QPoint(Side - 2, 1), QPoint(1, Side - 2), QPoint(Side - 2, Side - 2)})
        EXPECT_EQ(img.pixel(inner) & 0xFFFFFF, 0xFFFFFFu) << inner.x() << "," << inner.y();
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
        }
}

// The four lines "Double", "Click", "To Add", "An Image": four separate bands of ink inside the
// frame, each centred across the picture, stacked with the same spacing and kept clear of the
// frame; the last and longest line is the widest.
TEST(DefaultImage, FourCentredLinesOfLettering)
{
    const QImage img = Decoded();
    ASSERT_EQ(img.size(), QSize(Side, Side));
    const std::vector<Band> bands = InkBands(img);
    ASSERT_EQ(bands.size(), 4u);
    for (const Band &b : bands) {
        EXPECT_GE(b.top, 3);
        EXPECT_LE(b.bottom, Side - 4);
        EXPECT_GE(b.left, 3);
        EXPECT_LE(b.right, Side - 4);
        EXPECT_GE(b.bottom - b.top + 1, 5) << "line at " << b.top << " too short to read";
        const int leftMargin = b.left, rightMargin = Side - 1 - b.right;
        EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << "line at " << b.top;
    }
    EXPECT_EQ(bands[1].top - bands[0].top, bands[2].top - bands[1].top);
    EXPECT_EQ(bands[2].top - bands[1].top, bands[3].top - bands[2].top);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(bands[i].right - bands[i].left, bands[3].right - bands[3].left);
    // The block of lines sits in the middle: the margins above and below differ by little.
    EXPECT_LE(std::abs(bands.front().top - (Side - 1 - bands.back().bottom)), 3);
}

// The placeholder in other words: the four English lines give the very same bytes; other lines
// that the pixel font can draw inside the frame give another picture of the same kind; lines it
// cannot draw, too wide or too many give the English one rather than a cut or wrong picture.
TEST(DefaultImage, OtherWordsOrTheEnglishPicture)
{
    const QByteArray english = DefaultImageBitmap();
    EXPECT_EQ(DefaultImageBitmap({"Double", "Click", "To Add", "An Image"}), english);
    for (const QStringList &lines :
         {QStringList{"Doppel-", "klick:", QString::fromUtf8("Bild"), QString::fromUtf8("einfügen")},
          QStringList{"Double-", "clic :", "ajouter", "une image"}}) {
        const QByteArray other = DefaultImageBitmap(lines);
        EXPECT_NE(other, english) << lines.join(' ').toStdString();
        EXPECT_EQ(other.size(), english.size());
        EXPECT_EQ(other.left(118), english.left(118)); // the same headers and palette
        const QImage image = QImage::fromData(other, "BMP");
        ASSERT_EQ(image.size(), QSize(65, 65));
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    }
    const QStringList refused[] = {
        {},
        {"Double", "Click", "To Add", "An", "Image"},
        {"Double-Double"},             // wider than the frame
        {QString::fromUtf8("Дважды")}, // letters the font lacks
        {"Double?"},
    };
    for (const QStringList &lines : refused)
        EXPECT_EQ(DefaultImageBitmap(lines), english) << lines.join('|').toStdString();
}
