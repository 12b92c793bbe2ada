// A print shop's PDF as the shop's software and a reader see it: the page and its boxes, the card's
// colour out to the paper's edge, the crop marks outside the trim, the text as text.
#include "../support/PdfPages.h"
#include "../support/TestFiles.h"
#include "card/CardRenderer.h"
#include "sheet/CardExport.h"
#include "sheet/PrintShop.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace oq;

namespace {

// Checks how trim sizes are read and chosen, then the PDF that PrintShopPdf::Make produces from a
// card. The fixture builds one card, Write turns it into a file, and the tests look at that file
// from outside: its boxes, fonts and images through command-line PDF tools, its colours through a
// page rendered to pixels. Positions on the rendered page are millimetres from the paper's
// top-left corner, so the trim begins one bleed width in.
constexpr double Dpi = 300;
// About 11.81 pixels to a millimetre, so a 3 mm bleed is 35.4 pixels wide and the trim line falls
// inside a pixel.
constexpr double PxPerMm = Dpi / 25.4;

TEST(PrintShopTrim, SizesAsPeopleWriteThem)
{
    // Sizes without a unit are millimetres, and inches are converted: 3.5 x 25.4 = 88.9. Width and
    // height keep the order given. The limits apply after conversion, so 0.1 in, which is 2.54 mm,
    // is refused as too small.
    const struct {
        const char *Text;
        std::optional<QSizeF> Mm;
    } cases[] = {
        {"85x55mm", QSizeF(85, 55)},      {"85x55", QSizeF(85, 55)},
        {" 90 x 50 mm ", QSizeF(90, 50)}, {"3.5x2in", QSizeF(88.9, 50.8)},
        {"2x3.5in", QSizeF(50.8, 88.9)},  {"85X55mm", QSizeF(85, 55)},
        {"85x55cm", std::nullopt},        {"85", std::nullopt},
        {"x55mm", std::nullopt},          {"-85x55mm", std::nullopt},
        {"5x55mm", std::nullopt},   // below 10 mm
        {"85x400mm", std::nullopt}, // beyond 300 mm
        {"0.1x2in", std::nullopt},        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<QSizeF> got = ParseTrimSize(QString::fromUtf8(c.Text));
        // Stops the test on a mismatch, so that below a value in `got` means there is also one in
        // c.Mm to compare with.
        ASSERT_EQ(got.has_value(), c.Mm.has_value()) << c.Text;
        if (got) {
            EXPECT_NEAR(got->width(), c.Mm->width(), 1e-9) << c.Text;
            EXPECT_NEAR(got->height(), c.Mm->height(), 1e-9) << c.Text;
        }
    }
}

TEST(PrintShopTrim, CardSizesFindTheirStock)
{
    // 394 card units stand for 3.5 in, about 0.2256 mm each. 377 x 244 comes to 85.06 x 55.05 mm
    // and is expected as exactly 85 x 55, so near sizes snap to the stock; 300 x 300 is near none
    // and stays 67.69 mm square.
    const struct {
        int Width, Height;
        QSizeF Mm;
    } cases[] = {
        {394, 225, QSizeF(88.9, 50.8)}, // a new card: 3.5 x 2 in
        {377, 244, QSizeF(85, 55)},
        {244, 377, QSizeF(55, 85)}, // upright
        {399, 221, QSizeF(90, 50)},
        {300, 300, QSizeF(300 * 3.5 / 394 * 25.4, 300 * 3.5 / 394 * 25.4)}, // no stock: its own size
    };
    for (const auto &c : cases) {
        CardModel card;
        card.Width = c.Width;
        card.Height = c.Height;
        const QSizeF got = PrintShopTrimMm(card);
        EXPECT_NEAR(got.width(), c.Mm.width(), 1e-6) << c.Width << "x" << c.Height;
        EXPECT_NEAR(got.height(), c.Mm.height(), 1e-6) << c.Width << "x" << c.Height;
    }
}

TEST(PrintShopTrim, OptionsOutsideTheLimitsAreRefused)
{
    CardModel card;
    // A negative bleed, one too large, a trim side below 10 mm, and NaN. Comparisons of NaN with a
    // limit are false, so a check for too small or too large alone would let it through.
    for (const PrintShopOptions &o : {PrintShopOptions{QSizeF(85, 55), -1}, PrintShopOptions{QSizeF(85, 55), 11},
                                      PrintShopOptions{QSizeF(85, 5), 3}, PrintShopOptions{QSizeF(85, 55), qQNaN()}}) {
        QString error;
        EXPECT_TRUE(PrintShopPdf::Make({&card}, o, &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

// Returns a whole BMP file in memory, the form in which the fixture hands a picture to
// CreateImage. The buffer writes straight into `out`.
QByteArray Bitmap(int w, int h, const QColor &colour)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return out;
}

// Gives an empty string when the tool is not installed, runs over 60 seconds or exits with an
// error. The callers then fail on the missing text, so these tests need the PDF tools on the path.
QString ToolOutput(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The box `name` of pdfinfo -box's first page, in millimetres.
QRectF Box(const QString &info, const QString &name)
{
    const QRegularExpression line(name + QStringLiteral(":\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    const QRegularExpressionMatch m = line.match(info);
    if (!m.hasMatch())
        return {};
    // pdfinfo prints points, 72 to the inch: 252 points are 88.9 mm.
    const auto mm = [&](int i) { return m.captured(i).toDouble() * 25.4 / 72; };
    // PDF coordinates run upwards from the bottom, so top() of this rectangle is the box's lower
    // edge.
    return QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4)));
}

// A card of one colour, a green picture across its top-left corner, a red caption in its middle,
// an orange band along its bottom edge.
struct PrintShopCard : ::testing::Test {
    CardModel Card;
    QTemporaryDir Dir;
    QColor Surface = QColor(0, 90, 200);
    QColor Picture = QColor(0, 200, 0);
    QColor Band = QColor(255, 160, 0);

    void SetUp() override
    {
        Card.Width = 394;
        Card.Height = 225;
        // Card colours keep red in the lowest byte, then green, then blue: (0, 90, 200) becomes
        // 0xC85A00.
        Card.Color = ColorValue(Surface.red() | Surface.green() << 8 | Surface.blue() << 16);
        // The picture hangs 10 units over the corner, about 2.3 mm. That is less than a 3 mm
        // bleed, so its colour reaches the paper's edge only if it is carried on beyond the
        // picture.
        Card.CreateImage(-10, -10, PanelId::Card, Bitmap(120, 60, Picture));
        FontSpec font;
        font.Name = "Arial";
        font.Height = -20;
        font.Color = 0x0000FF; // red
        const int text = Card.CreateLabel(120, 100, PanelId::Card, "Printed", font);
        Card.Object(text).Width = 150;
        Card.Object(text).Height = 24;
        Card.Object(text).Transparent = true;
        // A label without text serves as the band. 200 + 25 = 225 and the width is 394, so it
        // touches the left, right and bottom edges of the card.
        const int band = Card.CreateLabel(0, 200, PanelId::Card, "", font);
        Card.Object(band).Width = 394;
        Card.Object(band).Height = 25;
        Card.Object(band).Color = ColorValue(Band.red() | Band.green() << 8 | Band.blue() << 16);
        Card.Object(band).ParentColor = false;
    }

    // Each call overwrites the same shop.pdf, so an earlier path shows the latest PDF. The checks
    // are EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
    QString Write(const PrintShopOptions &options)
    {
        QString error;
        const QByteArray pdf = PrintShopPdf::Make({&Card}, options, &error);
        EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
        const QString path = Dir.filePath(QStringLiteral("shop.pdf"));
        EXPECT_TRUE(oq::test::WriteAll(path, pdf));
        return path;
    }
};

TEST_F(PrintShopCard, PageIsTrimAndBleedWithItsBoxes)
{
    const struct {
        PrintShopOptions Options;
        QSizeF Trim;
    } cases[] = {
        {{}, QSizeF(88.9, 50.8)},
        {{QSizeF(85, 55), 3}, QSizeF(85, 55)},
        {{QSizeF(90, 50), 2}, QSizeF(90, 50)},
        {{QSizeF(85, 55), 0}, QSizeF(85, 55)},
    };
    for (const auto &c : cases) {
        const QString pdf = Write(c.Options);
        // Read from the options themselves, so the first case follows whatever the default bleed
        // is. For 90 x 50 with 2 mm the page is 94 x 54; with no bleed the three boxes coincide.
        const qreal bleed = c.Options.BleedMm;
        const QSizeF page = c.Trim + QSizeF(2 * bleed, 2 * bleed);
        const QString info = ToolOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), pdf});
        ASSERT_FALSE(info.isEmpty());
        const QRectF media = Box(info, QStringLiteral("MediaBox"));
        const QRectF bleedBox = Box(info, QStringLiteral("BleedBox"));
        const QRectF trim = Box(info, QStringLiteral("TrimBox"));
        EXPECT_NEAR(media.width(), page.width(), 0.1) << info.toStdString();
        EXPECT_NEAR(media.height(), page.height(), 0.1);
        EXPECT_NEAR(bleedBox.width(), page.width(), 0.1);
        EXPECT_NEAR(bleedBox.height(), page.height(), 0.1);
        EXPECT_NEAR(trim.width(), c.Trim.width(), 0.1);
        EXPECT_NEAR(trim.height(), c.Trim.height(), 0.1);
        EXPECT_NEAR(trim.left() - media.left(), bleed, 0.1);
        EXPECT_NEAR(trim.top() - media.top(), bleed, 0.1);

        // Measures the page a second time through a renderer, independently of the boxes. The 0.1
        // mm allowed is a little over one pixel, enough for rounding to whole pixels.
        const QImage raster = oq::test::PdfPage(pdf, 1, int(Dpi));
        ASSERT_FALSE(raster.isNull());
        EXPECT_NEAR(raster.width() / PxPerMm, page.width(), 0.1);
        EXPECT_NEAR(raster.height() / PxPerMm, page.height(), 0.1);
    }
}

bool Near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance;
}

// All three channels must be low. The surface has blue 200, the picture green 200, the band and
// the caption red 255, so none of the card's own colours counts as a mark.
bool Dark(QRgb c)
{
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
}

TEST_F(PrintShopCard, ColourReachesThePaperEdgeAndMarksStayOutsideTheTrim)
{
    const qreal bleed = 3;
    // The page is 91 x 61 mm, with the trim from 3 to 88 mm across and from 3 to 58 mm down.
    const QString pdf = Write({QSizeF(85, 55), bleed});
    const QImage page = oq::test::PdfPage(pdf, 1, int(Dpi));
    ASSERT_FALSE(page.isNull());
    const int w = page.width(), h = page.height();
    const auto at = [&](qreal xMm, qreal yMm) {
        return page.pixelColor(std::clamp(int(xMm * PxPerMm), 0, w - 1), std::clamp(int(yMm * PxPerMm), 0, h - 1));
    };
    // The surface at the paper's edge on every side, and the picture's and the band's colours
    // beyond the edges they touch, corners too. (The last row and column of the raster are partly
    // beyond the page, so the far edges are sampled a little inside.)
    for (const QColor &c : {at(0, 45), at(90.8, 45), at(50, 0)})
        EXPECT_TRUE(Near(c, Surface)) << c.name().toStdString();
    for (const QPointF &p :
         {QPointF(50, 60.8), QPointF(0, 60.8), QPointF(90.8, 60.8), QPointF(0, 57), QPointF(90.8, 59)})
        EXPECT_TRUE(Near(at(p.x(), p.y()), Band))
            << at(p.x(), p.y()).name().toStdString() << " at " << p.x() << "," << p.y();
    for (const QColor &c : {at(0, 4), at(4, 0), at(0, 0)})
        EXPECT_TRUE(Near(c, Picture)) << c.name().toStdString();
    // The caption is drawn where the card has it: red within the trim.
    bool red = false;
    // Stops at the first red pixel. The wider tolerance of 60 allows for thin strokes blended with
    // the surface, and still keeps out the band's orange, whose green is 160.
    for (int y = int(23 * PxPerMm); y < int(30 * PxPerMm) && !red; ++y)
        for (int x = int(28 * PxPerMm); x < int(50 * PxPerMm) && !red; ++x)
            red = Near(page.pixelColor(x, y), QColor(255, 0, 0), 60);
    EXPECT_TRUE(red);

    // Marks: dark pixels in the bleed on the trim's lines, none within the trim.
    const QRect trim(QPoint(int(std::ceil(bleed * PxPerMm)), int(std::ceil(bleed * PxPerMm))),
                     QPoint(int((bleed + 85) * PxPerMm) - 1, int((bleed + 55) * PxPerMm) - 1));
    // `trim` is rounded inwards, from pixel 36 to 1038 across, so a pixel that the trim line cuts
    // through does not count as inside.
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!Dark(page.pixel(x, y)))
                continue;
            EXPECT_FALSE(trim.contains(x, y)) << x << "," << y;
            ++outside;
            // Ends at the first dark pixel inside the trim; otherwise a misplaced mark would
            // report a failure for each of its pixels.
            if (HasFailure())
                return;
        }
    EXPECT_GT(outside, 8 * 10); // eight marks, each some pixels long
    // One mark above the trim on the line of its right edge, and below it one left of the trim on
    // the line of its bottom edge.
    EXPECT_TRUE(Dark(at(bleed + 85, 1).rgb()));
    EXPECT_TRUE(Dark(at(1, bleed + 55).rgb()));
}

TEST_F(PrintShopCard, TextIsTextAndPicturesKeepTheirPixels)
{
    const QString pdf = Write({});
    EXPECT_TRUE(oq::test::PdfText(pdf).contains(QStringLiteral("Printed")));
    const QString fonts = ToolOutput(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral(" yes "))) << fonts.toStdString(); // embedded
    // The picture as the card holds it, every pixel: 120 x 60 (beside the edge strips).
    const QString images = ToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    // The columns matched are page, number, type, width and height. 120 x 60 is the size given to
    // Bitmap, so the picture is neither resampled nor cropped, although part of it lies outside
    // the card.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\n\\s*1\\s+\\d+\\s+image\\s+120\\s+60\\s")).match(images).hasMatch())
        << images.toStdString();
}

} // namespace
