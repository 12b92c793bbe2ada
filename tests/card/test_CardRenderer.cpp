// The card's picture: frame, surface, objects in layer order, cut to the frame.
#include "card/CardRenderer.h"
#include "card/TextMetrics.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

const CardFrameStyle Style{QColor(200, 200, 200), QColor(255, 255, 255), QColor(100, 100, 100)};

// A small bitmap file with a different colour in each corner.
QByteArray CornerBitmap()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(7, 0, Qt::blue);
    image.setPixelColor(0, 5, Qt::yellow);
    image.setPixelColor(7, 5, Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

CardModel SmallCard()
{
    CardModel card;
    card.Measure = MeasureCaption;
    card.Width = 200;
    card.Height = 100;
    card.Color = 0x00FFCC99; // a light blue surface (the colour value is blue-green-red)
    const int label = card.CreateLabel(10, 10, PanelId::Card, "Ann", FontSpec{});
    CardObject &text = card.Object(label);
    text.ParentColor = false;
    text.Color = 0x000000FF; // red box
    text.AutoSize = false;
    text.Width = 50;
    text.Height = 20;
    card.CreateImage(100, 50, PanelId::Card, CornerBitmap());
    return card;
}

QColor At(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

TEST(CardRenderer, DrawsFrameSurfaceTextAndPictureAtTheirPlaces)
{
    const QImage picture = RenderCardPicture(SmallCard(), Style);
    ASSERT_EQ(picture.size(), QSize(404, 234));
    // The frame: one raised pixel, then two lowered ones, then the face up to the card.
    EXPECT_EQ(At(picture, 0, 0), Style.Light);
    EXPECT_EQ(At(picture, 403, 233), Style.Dark);
    EXPECT_EQ(At(picture, 1, 1), Style.Dark);
    EXPECT_EQ(At(picture, 2, 2), Style.Dark);
    EXPECT_EQ(At(picture, 401, 232), Style.Light);
    EXPECT_EQ(At(picture, 3, 3), Style.Face);
    // The surface at (4, 4), as large as the card; the face around it.
    EXPECT_EQ(At(picture, 4, 4), QColor(0x99, 0xCC, 0xFF));
    EXPECT_EQ(At(picture, 4 + 199, 4 + 99), QColor(0x99, 0xCC, 0xFF));
    EXPECT_EQ(At(picture, 4 + 200, 50), Style.Face);
    EXPECT_EQ(At(picture, 50, 4 + 100), Style.Face);
    // The text object's box, its corners red (the text is drawn inside it).
    EXPECT_EQ(At(picture, 4 + 10, 4 + 10), QColor(Qt::red));
    EXPECT_EQ(At(picture, 4 + 59, 4 + 29), QColor(Qt::red));
    EXPECT_NE(At(picture, 4 + 60, 4 + 30), QColor(Qt::red));
    // Some text pixels are dark.
    int dark = 0;
    for (int y = 14; y < 34; ++y)
        for (int x = 14; x < 64; ++x)
            dark += qGray(picture.pixel(x, y)) < 60;
    EXPECT_GT(dark, 10);
    // The picture's pixels, at its own size from the object's corner.
    EXPECT_EQ(At(picture, 104, 54), QColor(Qt::red));
    EXPECT_EQ(At(picture, 111, 54), QColor(Qt::blue));
    EXPECT_EQ(At(picture, 104, 59), QColor(Qt::yellow));
    EXPECT_EQ(At(picture, 111, 59), QColor(Qt::magenta));
    EXPECT_EQ(At(picture, 108, 57), QColor(0, 128, 0));
}

TEST(CardRenderer, LargerCardIsCutToTheFrameSmallerShowsTheFace)
{
    CardModel big;
    big.Width = 600;
    big.Height = 400;
    big.Color = 0x00000000;
    const QImage large = RenderCardPicture(big, Style);
    EXPECT_EQ(large.size(), QSize(404, 234));
    // It covers the frame's right and bottom edges, as the panel does on screen, not the top left.
    EXPECT_EQ(At(large, 403, 233), QColor(Qt::black));
    EXPECT_EQ(At(large, 403, 100), QColor(Qt::black));
    EXPECT_EQ(At(large, 0, 0), Style.Light);
    EXPECT_EQ(At(large, 3, 100), Style.Face);

    CardModel small;
    small.Width = 20;
    small.Height = 10;
    small.Color = 0x00000000;
    const QImage tiny = RenderCardPicture(small, Style);
    EXPECT_EQ(At(tiny, 23, 13), QColor(Qt::black));
    EXPECT_EQ(At(tiny, 24, 13), Style.Face);
    EXPECT_EQ(At(tiny, 200, 100), Style.Face);
}

TEST(CardRenderer, ObjectsAreDrawnInLayerOrderAndCutToTheirBoxAndTheCard)
{
    CardModel card;
    card.Measure = MeasureCaption;
    card.Width = 100;
    card.Height = 50;
    for (ColorValue colour : {ColorValue(0x000000FF), ColorValue(0x0000FF00)}) {
        const int i = card.CreateLabel(90, 10, PanelId::Card, "", FontSpec{});
        CardObject &o = card.Object(i);
        o.AutoSize = false;
        o.ParentColor = false;
        o.Color = colour;
        o.Width = 40;
        o.Height = 10;
    }
    const QImage picture = RenderCardPicture(card, Style);
    EXPECT_EQ(At(picture, 4 + 95, 15), QColor(0, 255, 0)); // the later one on top
    EXPECT_EQ(At(picture, 4 + 100, 15), Style.Face);       // nothing outside the card
}

TEST(CardRenderer, ScaledAndCardOnlyPictures)
{
    const CardModel card = SmallCard();
    const QImage doubled = RenderCardPicture(card, Style, 2.0);
    EXPECT_EQ(doubled.size(), QSize(808, 468));
    EXPECT_EQ(At(doubled, 2 * 104 + 1, 2 * 54 + 1), QColor(Qt::red));
    EXPECT_EQ(At(doubled, 2 * 111 + 1, 2 * 59 + 1), QColor(Qt::magenta));
    EXPECT_EQ(At(doubled, 5, 5), Style.Dark); // the bevel, two pixels wide now
    EXPECT_EQ(At(doubled, 7, 7), Style.Face);

    const QImage surface = RenderCardPicture(card, Style, 1.0, true);
    EXPECT_EQ(surface.size(), QSize(200, 100));
    EXPECT_EQ(At(surface, 0, 0), QColor(0x99, 0xCC, 0xFF));
    EXPECT_EQ(At(surface, 100, 50), QColor(Qt::red));
}

namespace {

QByteArray BitmapOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

// Red on the left half, blue on the right, `scale` times a picture of 30 x 10.
QImage HalvesPicture(int scale)
{
    QImage image(30 * scale, 10 * scale, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

bool Between(QColor c, QColor a, QColor b)
{
    return c != a && c != b;
}

} // namespace

TEST(CardRenderer, AStretchedPictureFillsItsObjectFromAllItsPixels)
{
    CardModel card;
    card.Width = 60;
    card.Height = 30;
    const int i = card.CreateImage(10, 5, PanelId::Card, BitmapOf(HalvesPicture(3)));
    card.Object(i).ShowPictureAt(30, 10);
    const QImage picture = RenderCardPicture(card, Style, 1.0, true);
    // The whole picture in the 30 x 10 box: red, then blue, and the card around it.
    EXPECT_EQ(At(picture, 10 + 2, 5 + 5), QColor(Qt::red));
    EXPECT_EQ(At(picture, 10 + 27, 5 + 5), QColor(Qt::blue));
    EXPECT_EQ(At(picture, 10 + 31, 5 + 5), QColor(Qt::white));
    EXPECT_EQ(At(picture, 10 + 5, 5 + 11), QColor(Qt::white));

    // A part of the card drawn alone gives the same pixels as the whole.
    QImage part(60, 30, QImage::Format_RGB32);
    part.fill(Qt::black);
    {
        QPainter painter(&part);
        PaintCard(painter, card, QRegion(QRect(25, 0, 35, 30)));
    }
    for (int x = 25; x < 60; ++x)
        ASSERT_EQ(At(part, x, 10), At(picture, x, 10)) << "x " << x;
}

// Fine lines of a picture kept at three times its object stay visible at 1x: each pixel shown is
// the average of the three it stands for, not a sample that may fall between the lines.
TEST(CardRenderer, AReducedPictureAveragesItsPixels)
{
    QImage lines(90, 30, QImage::Format_RGB32);
    lines.fill(Qt::white);
    for (int x = 0; x < 90; x += 3)
        for (int y = 0; y < 30; ++y)
            lines.setPixelColor(x, y, Qt::black);
    CardModel card;
    card.Width = 40;
    card.Height = 20;
    const int i = card.CreateImage(0, 0, PanelId::Card, BitmapOf(lines));
    card.Object(i).ShowPictureAt(30, 10);
    const QImage picture = RenderCardPicture(card, Style, 1.0, true);
    for (int x = 1; x < 29; ++x) {
        const int grey = At(picture, x, 5).red();
        ASSERT_TRUE(grey > 140 && grey < 200) << "x " << x << ": " << grey;
    }
    // A page gets all the pixels: the PDF writer is not a raster device, and nothing is reduced.
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("lines.pdf")));
    EXPECT_TRUE(PaintCardPage(pdf, card, Style, 1.0, true));
}

TEST(CardRenderer, AHighDensityScreenGetsSmoothPictures)
{
    CardModel card;
    card.Width = 40;
    card.Height = 20;
    card.CreateImage(0, 0, PanelId::Card, BitmapOf(HalvesPicture(1)));
    // Two device pixels a pixel, as a HiDPI screen paints: the edge between the halves is blended
    // over the device pixels next to it, not doubled pixel for pixel.
    QImage screen(80, 40, QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        PaintCard(painter, card);
    }
    screen.setDevicePixelRatio(1);
    EXPECT_EQ(At(screen, 2, 10), QColor(Qt::red));
    EXPECT_EQ(At(screen, 57, 10), QColor(Qt::blue));
    EXPECT_TRUE(Between(At(screen, 29, 10), Qt::red, Qt::blue) || Between(At(screen, 30, 10), Qt::red, Qt::blue))
        << qPrintable(At(screen, 29, 10).name()) << " " << qPrintable(At(screen, 30, 10).name());

    // At one device pixel a pixel the picture is copied as it is.
    const QImage plain = RenderCardPicture(card, Style, 1.0, true);
    EXPECT_EQ(plain.copy(0, 0, 30, 10), HalvesPicture(1).convertToFormat(plain.format()));
}

TEST(CardRenderer, BitmapIsTwentyFourBitAndDecodesToThePicture)
{
    const QImage picture = RenderCardPicture(SmallCard(), Style);
    const QByteArray bmp = CardPictureBmp(picture);
    ASSERT_GT(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(bmp[28]) | quint8(bmp[29]) << 8, 24); // bits per pixel
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bmp, "BMP"));
    EXPECT_EQ(decoded.size(), QSize(404, 234));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

TEST(CardRenderer, BitmapFileNameReplacesTheExtension)
{
    const struct {
        QString card, bitmap;
    } cases[] = {
        {QStringLiteral("/home/a/Cards/smith.oqc"), QStringLiteral("/home/a/Cards/smith.bmp")},
        {QStringLiteral("C:\\Cards\\smith.oqc"), QStringLiteral("C:\\Cards\\smith.bmp")},
        {QString(), QStringLiteral(".bmp")},
        {QStringLiteral("/a.dir/card"), QStringLiteral("/a.dir/card.bmp")},
        {QStringLiteral("/x/two.dots.oqc"), QStringLiteral("/x/two.dots.bmp")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BitmapFileName(c.card), c.bitmap) << c.card.toStdString();
}

TEST(CardRenderer, PageOfAPdfWriterTakesTheDeviceResolution)
{
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("card.pdf")));
    pdf.setResolution(300);
    EXPECT_TRUE(PaintCardPage(pdf, SmallCard(), Style));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("card.pdf"))).size(), 500);
}

namespace {

// What a caption measured before captions were cut to what can show: the whole text.
QSize WholeMeasure(const QByteArray &caption, const FontSpec &font)
{
    QString text = CaptionText(caption);
    if (text.isEmpty() || text == QLatin1String("&"))
        text += QLatin1Char(' ');
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return QFontMetrics(FontFromSpec(font)).size(CaptionDrawFlags(), text);
}

QSize Measured(const QByteArray &caption, const FontSpec &font)
{
    std::int32_t w = 0;
    std::int32_t h = 0;
    MeasureCaption(caption, font, w, h);
    return {w, h};
}

} // namespace

// Every caption a card can show whole keeps the size it always had, to the pixel.
TEST(CardRenderer, CaptionsThatCanShowWholeKeepTheirSize)
{
    FontSpec small;
    FontSpec large;
    large.Height = -LargestFontHeight;
    FontSpec tiny;
    tiny.Height = -1;
    const QByteArray lines = QByteArray("line of a card\r\n").repeated(300);
    const QByteArray wide = QByteArray("abcdefghij").repeated(1000);
    const QByteArray captions[] = {"",
                                   "&",
                                   "Label1",
                                   "Stra\xDF"
                                   "e && Co",
                                   "a\r\nb",
                                   "a\rb\nc",
                                   "tab\there",
                                   "&Access key",
                                   lines,
                                   wide,
                                   QByteArray("x\n").repeated(14)};
    int compared = 0;
    for (const FontSpec &font : {small, large, tiny}) {
        for (const QByteArray &caption : captions) {
            const QSize whole = WholeMeasure(caption, font);
            if (whole.height() > CaptionVisibleExtent)
                continue; // three hundred lines of 2048 pixels do not show whole
            EXPECT_EQ(Measured(caption, font), whole) << caption.left(20).constData() << " at " << font.Height;
            ++compared;
        }
    }
    EXPECT_GE(compared, 30);
}

// A caption of millions of lines is measured and drawn as far as it can show: the box reaches
// past the largest picture, the picture of the card is the one its first lines give, and the
// caption itself is not touched.
TEST(CardRenderer, CaptionsBeyondWhatCanShowAreCutToIt)
{
    const QByteArray huge = QByteArray("ab\r\n").repeated(5000000);
    const QByteArray kept =
        VisibleCaption(huge, FontFromSpec(FontSpec{}), QSize(CaptionVisibleExtent, CaptionVisibleExtent), true);
    EXPECT_LT(kept.size(), 100000);
    EXPECT_TRUE(huge.startsWith(kept));
    const QSize size = Measured(huge, FontSpec{});
    EXPECT_GE(size.height(), CaptionVisibleExtent);
    EXPECT_LT(size.height(), 3 * CaptionVisibleExtent);
    EXPECT_EQ(size.width(), Measured("ab", FontSpec{}).width());

    // One line of ten million characters: as wide as its visible part, far beyond the picture.
    const QByteArray line(10000000, 'm');
    EXPECT_GT(Measured(line, FontSpec{}).width(), CaptionVisibleExtent);

    CardModel card;
    card.Width = 300;
    card.Height = 200;
    const int index = card.CreateLabel(3, 4, PanelId::Card, huge, FontSpec{});
    card.Object(index).Width = 200;
    card.Object(index).Height = 150;
    CardModel shortCard = card;
    shortCard.Object(index).Caption = huge.left(4000);
    EXPECT_EQ(RenderCardPicture(card, Style, 1.0, true), RenderCardPicture(shortCard, Style, 1.0, true));
    EXPECT_EQ(card.Object(index).Caption.size(), huge.size());
}

// Sizes and places near 2^31 are computed in 64 bits: a picture beyond the limits is not made
// (rather than made at a wrapped size), and objects far out draw as far as they lie on the card.
TEST(CardRenderer, GeometryNearTwoToTheThirtyFirst)
{
    struct Case {
        std::int32_t Width, Height;
        qreal Scale;
        bool CardOnly;
        std::int64_t ExpectWidth, ExpectHeight;
        bool Drawable;
    };
    const Case cases[] = {
        {394, 225, 1.0, false, 404, 234, true},
        {394, 225, 2.5, true, 985, 563, true},
        {0, -5, 1.0, true, 1, 1, true},
        {INT32_MAX, 1, 16.0, true, std::int64_t(INT32_MAX) * 16, 16, false},
        {40000, 40000, 1.0, true, 40000, 40000, false},
        {8192, 8192, 1.0, true, 8192, 8192, true},
        {8193, 8192, 1.0, true, 8193, 8192, false}, // one column beyond 64 Mi pixels
        {INT32_MAX, INT32_MAX, 0.1, false, 40, 23, true},
    };
    for (const Case &c : cases) {
        CardModel card;
        card.Width = c.Width;
        card.Height = c.Height;
        const PictureSize size = CardPictureSize(card, c.Scale, c.CardOnly);
        EXPECT_EQ(size.Width, c.ExpectWidth) << c.Width << " x " << c.Height;
        EXPECT_EQ(size.Height, c.ExpectHeight) << c.Width << " x " << c.Height;
        EXPECT_EQ(size.Drawable(), c.Drawable) << c.Width << " x " << c.Height;
        if (!c.Drawable) {
            EXPECT_TRUE(RenderCardPicture(card, Style, c.Scale, c.CardOnly).isNull());
        }
    }

    CardModel far;
    far.Width = 60;
    far.Height = 40;
    far.Color = 0x00FFFFFF;
    int i = far.CreateLabel(0, 0, PanelId::Card, "far", FontSpec{});
    far.Object(i).AutoSize = false;
    far.Object(i).Left = far.Object(i).Top = INT32_MAX - 2;
    far.Object(i).Width = far.Object(i).Height = INT32_MAX;
    i = far.CreateLabel(0, 0, PanelId::Card, "", FontSpec{});
    CardObject &band = far.Object(i);
    band.AutoSize = false;
    band.Left = INT32_MIN + 1;
    band.Top = 10;
    band.Width = INT32_MAX;
    band.Height = 5;
    band.ParentColor = false;
    band.Color = 0x000000FF;
    i = far.CreateImage(0, 0, PanelId::Card, CornerBitmap());
    far.Object(i).Left = INT32_MIN;
    far.Object(i).Top = INT32_MIN;
    const QImage picture = RenderCardPicture(far, Style, 1.0, true);
    ASSERT_EQ(picture.size(), QSize(60, 40));
    // The band ends one pixel before the card's left edge (INT32_MIN + 1 + INT32_MAX = 0).
    EXPECT_EQ(At(picture, 0, 12), QColor(Qt::white));
    EXPECT_EQ(At(picture, 59, 39), QColor(Qt::white));
    EXPECT_EQ(far.ObjectAt(INT32_MAX - 1, INT32_MAX - 1), far.BaseIndex());
    EXPECT_EQ(far.ObjectAt(-1, 12), far.BaseIndex() + 1);
}
