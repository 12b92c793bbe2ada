// oqctool sheet run as a user would: the PDF rasterised and measured where the stock has its
// cards, the crop marks, the text, the options and the failures.
#include "../support/AddressChecker.h"
#include "../support/PdfPages.h"
#include "../support/RunTool.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "sheet/SheetCatalogue.h"
#include "sheet/SheetPrint.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtMath>

#include <array>

#include <gtest/gtest.h>

using namespace oq;

namespace {

constexpr int Dpi = 300;
constexpr double PxPerPt = Dpi / 72.0;
constexpr double Tolerance = 0.3 / 25.4 * Dpi; // 0.3 mm in pixels

// The cards' surfaces: orange (0x0080FF as BGR), which no mark or text can be, unless a test
// tells cards apart by colour. Their text is white, which blends with none of them into black.
const QColor Surface(255, 128, 0);

// Ten colours far apart from one another, from grey and from black.
QColor SlotColour(int i)
{
    return QColor::fromHsv(i * 36, 255, 230).toRgb();
}

ColorValue AsColorValue(const QColor &c)
{
    return ColorValue(c.red() | c.green() << 8 | c.blue() << 16);
}

class OqcToolSheet : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Path(const QString &name) const { return Dir.filePath(name); }

    QString WriteCardFile(const QString &name, int width, int height, const QByteArray &caption,
                          ColorValue surface = 0x0080FF) const
    {
        CardModel card;
        card.Width = width;
        card.Height = height;
        card.Color = surface;
        FontSpec font;
        font.Name = "Arial";
        font.Height = -20;
        font.Color = 0xFFFFFF;
        const int text = card.CreateLabel(40, 90, PanelId::Card, caption, font);
        card.Object(text).Width = 300;
        card.Object(text).Height = 30;
        EXPECT_TRUE(oq::test::WriteAll(Path(name), WriteCard(card, CardNames{}, 0)));
        return Path(name);
    }
    static bool IsSurface(QRgb p, const QColor &surface = Surface)
    {
        return qAbs(qRed(p) - surface.red()) < 12 && qAbs(qGreen(p) - surface.green()) < 12 &&
            qAbs(qBlue(p) - surface.blue()) < 12;
    }
    // Black as the crop marks are drawn (antialiased to grey at their ends).
    static bool IsMark(QRgb p)
    {
        const int hi = std::max({qRed(p), qGreen(p), qBlue(p)}), lo = std::min({qRed(p), qGreen(p), qBlue(p)});
        return hi < 110 && hi - lo < 20;
    }
};

// For both stocks: each of ten cards (ten colours, so that cards that touch can be told apart)
// found where the product puts it, no more than 0.3 mm off on any edge; the marks outside the
// cards where the core computes them, and never inside a card; the cards' text extractable.
TEST_F(OqcToolSheet, TenCardsLandOnTheStockWithMarksOutsideThem)
{
    const struct {
        const char *product;
        int width, height; // a card of the stock's proportions
    } stocks[] = {{"avery-5371", 394, 225}, {"avery-l7414", 394, 228}};
    for (const auto &stock : stocks) {
        SCOPED_TRACE(stock.product);
        QStringList args{QStringLiteral("sheet"), QStringLiteral("--product"), QLatin1String(stock.product),
                         QStringLiteral("--crop-marks")};
        for (int i = 0; i < 10; ++i)
            args.append(WriteCardFile(QStringLiteral("card%1.oqc").arg(i), stock.width, stock.height, "Sheet Sample",
                                      AsColorValue(SlotColour(i))));
        const QString pdf = Path(QStringLiteral("%1.pdf").arg(QLatin1String(stock.product)));
        args.append(pdf);
        const auto run = oq::test::RunTool(args);
        ASSERT_EQ(run.Exit, 0) << run.Err.constData();
        ASSERT_EQ(oq::test::PdfPageCount(pdf), 1);
        const QImage page = oq::test::PdfPage(pdf, 1, Dpi);
        ASSERT_FALSE(page.isNull());
        const SheetLayout layout = *FindSheetProduct(QLatin1String(stock.product));
        EXPECT_NEAR(page.width(), layout.PaperSize().width() * PxPerPt, 2);

        std::vector<QRect> cards;
        for (int slot = 0; slot < 10; ++slot) {
            const QRectF expected(layout.SlotRect(slot).topLeft() * PxPerPt, layout.SlotRect(slot).size() * PxPerPt);
            // The surface's extent within the place and a little around it.
            const QRect search = expected.toAlignedRect().adjusted(-20, -20, 20, 20).intersected(page.rect());
            int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
            for (int y = search.top(); y <= search.bottom(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
                for (int x = search.left(); x <= search.right(); ++x)
                    if (IsSurface(line[x], SlotColour(slot))) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            }
            ASSERT_NE(left, INT_MAX) << "no card at slot " << slot;
            EXPECT_NEAR(left, expected.left(), Tolerance) << "slot " << slot;
            EXPECT_NEAR(top, expected.top(), Tolerance) << "slot " << slot;
            EXPECT_NEAR(right + 1, expected.right(), Tolerance) << "slot " << slot;
            EXPECT_NEAR(bottom + 1, expected.bottom(), Tolerance) << "slot " << slot;
            cards.push_back(expected.toAlignedRect());
        }
        // No mark's black inside any card.
        for (const QRect &r : cards) {
            const QRect inside = r.adjusted(2, 2, -2, -2);
            int marks = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    marks += IsMark(page.pixel(x, y));
            EXPECT_EQ(marks, 0) << "black inside the card at " << r.x() << "," << r.y();
        }
        // Every mark the layout has is on the paper, black along its length.
        const std::vector<QLineF> expectedMarks = SheetCropMarks(layout);
        ASSERT_GE(expectedMarks.size(), 8u);
        for (const QLineF &m : expectedMarks) {
            for (double t : {0.25, 0.5, 0.75}) {
                const QPoint at = (m.pointAt(t) * PxPerPt).toPoint();
                bool found = false;
                for (int d = -2; d <= 2 && !found; ++d)
                    found = IsMark(page.pixel(m.dx() == 0 ? at + QPoint(d, 0) : at + QPoint(0, d)));
                EXPECT_TRUE(found) << "no mark at " << at.x() << "," << at.y();
            }
        }
        EXPECT_EQ(oq::test::PdfText(pdf).count(QStringLiteral("Sheet Sample")), 10);
    }
}

TEST_F(OqcToolSheet, SeveralCardsCopiesStartAndOffsetMakeThePages)
{
    const QString a = WriteCardFile(QStringLiteral("a.oqc"), 394, 225, "Card Alpha");
    const QString b = WriteCardFile(QStringLiteral("b.oqc"), 394, 225, "Card Beta");
    const QString pdf = Path(QStringLiteral("job.pdf"));
    // 2 cards x 6 copies from place 7 of 8: 2 on the first sheet, 8 on the second, 2 on the third.
    auto run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--product=letter-3.5x2"),
                                  QStringLiteral("--copies"), QStringLiteral("6"), QStringLiteral("--start"),
                                  QStringLiteral("7"), QStringLiteral("--outline"), a, b, pdf});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_EQ(oq::test::PdfPageCount(pdf), 3); // 8 a sheet: 2 + 8 + 2
    const QString text = oq::test::PdfText(pdf);
    EXPECT_EQ(text.count(QStringLiteral("Card Alpha")), 6);
    EXPECT_EQ(text.count(QStringLiteral("Card Beta")), 6);
    // The last page holds the last two Betas at places 1 and 2, nothing at 3.
    const QImage last = oq::test::PdfPage(pdf, 3, 72);
    const SheetLayout layout = *FindSheetProduct(QStringLiteral("letter-3.5x2"));
    EXPECT_TRUE(IsSurface(last.pixel(layout.SlotRect(1).center().toPoint())));
    EXPECT_FALSE(IsSurface(last.pixel(layout.SlotRect(2).center().toPoint())));

    // The offset moves everything by millimetres.
    const QString moved = Path(QStringLiteral("moved.pdf"));
    run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--product"), QStringLiteral("avery-5371"),
                             QStringLiteral("--offset"), QStringLiteral("5,-3"), a, moved});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    const QImage page = oq::test::PdfPage(moved, 1, Dpi);
    const QPointF corner =
        FindSheetProduct(QStringLiteral("avery-5371"))->SlotRect(0).topLeft() * PxPerPt + QPointF(5, -3) / 25.4 * Dpi;
    EXPECT_TRUE(IsSurface(page.pixel((corner + QPointF(3, 3)).toPoint())));
    EXPECT_FALSE(IsSurface(page.pixel((corner - QPointF(3, 3)).toPoint())));
}

// How far the ink keeps from each edge of a page (left, top, right, bottom) in millimetres:
// anything darker than the paper counts, antialiased ends too.
std::array<double, 4> InkMarginsMm(const QImage &page)
{
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) < 250) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    const double mmPerPx = 25.4 / Dpi;
    return {left * mmPerPx, top * mmPerPx, (page.width() - 1 - right) * mmPerPx,
            (page.height() - 1 - bottom) * mmPerPx};
}

// Office printers lose what lies within 4-5 mm of the paper's edge: on every product, with crop
// marks and outlines, nothing is drawn there.
TEST_F(OqcToolSheet, NothingIsDrawnWhereAPrinterCannotPrint)
{
    const QString card = WriteCardFile(QStringLiteral("card.oqc"), 394, 225, "Margins");
    for (const SheetLayout &product : SheetProducts()) {
        SCOPED_TRACE(product.Id.toStdString());
        const QString pdf = Path(product.Id + QStringLiteral(".pdf"));
        const auto run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--product"), product.Id,
                                            QStringLiteral("--crop-marks"), QStringLiteral("--outline"), card, pdf});
        ASSERT_EQ(run.Exit, 0) << run.Err.constData();
        const QImage page = oq::test::PdfPage(pdf, 1, Dpi);
        ASSERT_FALSE(page.isNull());
        const std::array<double, 4> margins = InkMarginsMm(page);
        const char *edges[] = {"left", "top", "right", "bottom"};
        for (int i = 0; i < 4; ++i)
            EXPECT_GE(margins[i], 5.0 - 25.4 / Dpi) << edges[i] << " edge: ink " << margins[i] << " mm from it";
    }
}

// A card whose proportions are not its place's (394 x 225 in 85 x 55 mm) fills the place with its
// surface; --fit keeps the card's own proportions and leaves the paper white above and below it.
TEST_F(OqcToolSheet, ACardFillsItsPlaceUnlessItIsFitted)
{
    const QString card = WriteCardFile(QStringLiteral("card.oqc"), 394, 225, "Fill");
    const SheetLayout layout = *FindSheetProduct(QStringLiteral("a4-85x55"));
    const QRectF place(layout.SlotRect(0).topLeft() * PxPerPt, layout.SlotRect(0).size() * PxPerPt);
    // Down the middle of the first place, two pixels in from its edges: the longest run of paper.
    auto whiteBandMm = [&](const QString &pdf) {
        const QImage page = oq::test::PdfPage(pdf, 1, Dpi);
        EXPECT_FALSE(page.isNull());
        const int x = qRound(place.center().x());
        int run = 0, longest = 0, surface = 0;
        for (int y = qCeil(place.top()) + 2; y < qFloor(place.bottom()) - 2; ++y) {
            const QRgb p = page.pixel(x, y);
            surface += IsSurface(p);
            run = qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_GT(surface, 0);
        return longest * 25.4 / Dpi;
    };
    const QString filled = Path(QStringLiteral("filled.pdf")), fitted = Path(QStringLiteral("fitted.pdf"));
    auto run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--product=a4-85x55"), card, filled});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    run = oq::test::RunTool(
        {QStringLiteral("sheet"), QStringLiteral("--product=a4-85x55"), QStringLiteral("--fit"), card, fitted});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_EQ(whiteBandMm(filled), 0.0);
    // (55 - 85 * 225 / 394) / 2 = 3.23 mm above and below the fitted face, less the two pixels.
    EXPECT_NEAR(whiteBandMm(fitted), 3.23 - 2 * 25.4 / Dpi, 0.2);
    // Both print the card's text once a place.
    EXPECT_EQ(oq::test::PdfText(filled).count(QStringLiteral("Fill")), 10);
    EXPECT_EQ(oq::test::PdfText(fitted).count(QStringLiteral("Fill")), 10);
}

// An offset that would move a card off the paper is refused before anything is written; the
// message says how far this sheet can be moved.
TEST_F(OqcToolSheet, AnOffsetThatMovesACardOffThePaperIsRefused)
{
    const QString card = WriteCardFile(QStringLiteral("card.oqc"), 394, 225, "x");
    const QString out = Path(QStringLiteral("out.pdf"));
    // avery-l7414 has 15 mm of paper left and 14.9 mm right of its cards (A4 being 595 pt wide),
    // 18.5 mm above and below.
    const struct {
        const char *offset;
        int exit;
    } cases[] = {{"30,0", 2},  {"-15.1,0", 2},    {"15,0", 2},    {"0,18.7", 2},
                 {"0,-19", 2}, {"14.9,-18.5", 0}, {"-15,18.5", 0}};
    for (const auto &c : cases) {
        QFile::remove(out);
        const auto run =
            oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--product"), QStringLiteral("avery-l7414"),
                               QStringLiteral("--offset"), QLatin1String(c.offset), card, out});
        EXPECT_EQ(run.Exit, c.exit) << c.offset << ": " << run.Err.constData();
        EXPECT_EQ(QFileInfo::exists(out), c.exit == 0) << c.offset;
        if (c.exit != 0) {
            EXPECT_TRUE(run.Err.contains("off the paper") && run.Err.contains("from -15.0 to 14.9 mm across") &&
                        run.Err.contains("from -18.5 to 18.5 mm down"))
                << c.offset << ": " << run.Err.constData();
        }
    }
}

TEST_F(OqcToolSheet, ListsTheProductsOneALine)
{
    const auto run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--list-products")});
    ASSERT_EQ(run.Exit, 0);
    const QList<QByteArray> lines = run.Out.trimmed().split('\n');
    // The program's own five first, then the known stock (and the databases the machine has).
    ASSERT_GE(lines.size(), 5 + int(StockSheetProducts().size()));
    const char *ids[] = {"avery-5371", "avery-l7414", "avery-j8414", "a4-85x55", "letter-3.5x2"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i].startsWith(QByteArray(ids[i]) + "  ")) << lines[i].constData();
    EXPECT_TRUE(lines[0].contains("Letter") && lines[1].contains("A4"));
}

TEST_F(OqcToolSheet, BadOptionsAndBadFilesFailWithTheirCodes)
{
    const QString card = WriteCardFile(QStringLiteral("card.oqc"), 394, 225, "x");
    const QString out = Path(QStringLiteral("out.pdf"));
    const QString junk = Path(QStringLiteral("junk.oqc"));
    ASSERT_TRUE(oq::test::WriteAll(junk, "not a card at all"));
    const QStringList usage[] = {
        {QStringLiteral("--product"), QStringLiteral("avery-0000"), card, out},
        {QStringLiteral("--start"), QStringLiteral("11"), card, out},
        {QStringLiteral("--start"), QStringLiteral("0"), card, out},
        {QStringLiteral("--copies"), QStringLiteral("-3"), card, out},
        {QStringLiteral("--copies"), QStringLiteral("lots"), card, out},
        {QStringLiteral("--copies"), QStringLiteral("99999999999"), card, out},
        {QStringLiteral("--copies"), QStringLiteral("50001"), card, card, out}, // 100,002 cards > 10,000 pages
        {QStringLiteral("--offset"), QStringLiteral("3"), card, out},
        {QStringLiteral("--offset"), QStringLiteral("1,900"), card, out},
        {QStringLiteral("--bogus"), card, out},
        {card},
        {card, Path(QStringLiteral("out.png"))},
        {QStringLiteral("--list-products"), card, out},
        {QStringLiteral("--copies")},
    };
    for (const QStringList &args : usage) {
        const auto run = oq::test::RunTool(QStringList{QStringLiteral("sheet")} + args);
        EXPECT_EQ(run.Exit, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(run.Err.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(out));
    // The line's own faults say which argument did it, as it was given.
    const struct {
        QStringList Args;
        const char *Says;
    } faults[] = {
        {{QStringLiteral("--fit=yes"), card, out}, "unknown option --fit=yes"},
        {{card, out, QStringLiteral("--start")}, "--start needs a value"},
        {{QStringLiteral("--start=2"), QStringLiteral("--list-products")}, "--list-products takes no other arguments"},
    };
    for (const auto &fault : faults) {
        const auto run = oq::test::RunTool(QStringList{QStringLiteral("sheet")} + fault.Args);
        EXPECT_EQ(run.Exit, 2) << fault.Says;
        EXPECT_TRUE(run.Err.contains(fault.Says)) << run.Err.constData();
    }
    EXPECT_FALSE(QFileInfo::exists(out));
    // The last place of the default ten-card sheet is a start that is taken.
    const auto last =
        oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--start"), QStringLiteral("10"), card, out});
    EXPECT_EQ(last.Exit, 0) << last.Err.constData();
    EXPECT_EQ(oq::test::PdfPageCount(out), 1);
    ASSERT_TRUE(QFile::remove(out));

    // A file that is no card is named, and nothing is written.
    auto run = oq::test::RunTool({QStringLiteral("sheet"), card, junk, out});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains(junk.toUtf8())) << run.Err.constData();
    EXPECT_FALSE(QFileInfo::exists(out));
    // An output that cannot be written is named; an old file there stays whole.
    run = oq::test::RunTool({QStringLiteral("sheet"), card, Path(QStringLiteral("missing/out.pdf"))});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("missing/out.pdf")) << run.Err.constData();
    ASSERT_TRUE(oq::test::WriteAll(out, "old"));
    run = oq::test::RunTool({QStringLiteral("sheet"), card, out}, {}, 4096);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains(out.toUtf8())) << run.Err.constData();
    EXPECT_EQ(oq::test::ReadAll(out), QByteArray("old"));
}

// A card of eight large pictures, a hundred copies, under address-space limits too small for
// the pages and large enough: the tool ends with the sheet or with a message naming the output,
// never by a signal, and a refused sheet leaves no file.
TEST_F(OqcToolSheet, LargePicturesUnderAMemoryLimitEndWithAMessage)
{
    if (oq::test::UnderAddressChecker)
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
    CardModel model;
    model.Width = 394;
    model.Height = 225;
    QImage picture(1400, 1400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 3 % 256, (x ^ y) % 256));
    for (int i = 0; i < 8; ++i) {
        picture.setPixel(0, 0, qRgb(i, i, i)); // eight different pictures
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "BMP"));
        model.CreateImage(10 * i, 5 * i, PanelId::Card, bmp);
    }
    const QString card = Path(QStringLiteral("pictures.oqc"));
    ASSERT_TRUE(oq::test::WriteAll(card, WriteCard(model, CardNames{}, 0)));
    const QString out = Path(QStringLiteral("sheet.pdf"));
    for (const rlim_t limitMiB : {256, 320, 384}) {
        QFile::remove(out);
        const auto run =
            oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--copies"), QStringLiteral("100"), card, out},
                              {}, 0, limitMiB << 20);
        ASSERT_TRUE(run.Exit == 0 || run.Exit == 1) << limitMiB << " MiB: " << run.Exit << " " << run.Err.constData();
        if (run.Exit == 1) {
            EXPECT_TRUE(run.Err.contains(out.toUtf8())) << run.Err.constData();
            EXPECT_FALSE(QFileInfo::exists(out)) << limitMiB;
        } else {
            EXPECT_TRUE(oq::test::ReadAll(out).startsWith("%PDF")) << limitMiB;
        }
    }
}

} // namespace
