// Resizing by the handles, snapping to the card and the other objects, lining boxes up.
#include "builder/Geometry.h"
#include "card/TextMetrics.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace oq;

QT_BEGIN_NAMESPACE
void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
QT_END_NAMESPACE

namespace oq {
void PrintTo(const SnapGuide &g, std::ostream *os)
{
    *os << (g.Orientation == Qt::Vertical ? "x=" : "y=") << g.Position << " [" << g.Start << ',' << g.End << ']';
}
} // namespace oq

namespace {

// ---- Resizing ----

struct ResizeCase {
    std::string Name;
    int Handle;
    QPoint Delta;
    bool Shift;
    QRect Expected;
};

void PrintTo(const ResizeCase &c, std::ostream *os)
{
    *os << c.Name;
}

class ResizeByHandles : public testing::TestWithParam<ResizeCase> {};

// A 60 x 30 box at (100, 50); with Shift it stays twice as wide as high.
TEST_P(ResizeByHandles, MovesTheHandlesSides)
{
    const ResizeCase &c = GetParam();
    EXPECT_EQ(ResizeByHandle(QRect(100, 50, 60, 30), c.Handle, c.Delta, c.Shift), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, ResizeByHandles,
    testing::Values(ResizeCase{"TopLeft", HandleTopLeft, {10, 5}, false, {110, 55, 50, 25}},
                    ResizeCase{"Top", HandleTop, {10, 5}, false, {100, 55, 60, 25}},
                    ResizeCase{"TopRight", HandleTopRight, {10, 5}, false, {100, 55, 70, 25}},
                    ResizeCase{"Left", HandleLeft, {10, 5}, false, {110, 50, 50, 30}},
                    ResizeCase{"Right", HandleRight, {10, 5}, false, {100, 50, 70, 30}},
                    ResizeCase{"BottomLeft", HandleBottomLeft, {10, 5}, false, {110, 50, 50, 35}},
                    ResizeCase{"Bottom", HandleBottom, {10, 5}, false, {100, 50, 60, 35}},
                    ResizeCase{"BottomRight", HandleBottomRight, {10, 5}, false, {100, 50, 70, 35}},
                    // With Shift a corner takes the scale of the dimension the pointer changed more
                    // and keeps the opposite corner; a side's middle scales about the centre line.
                    ResizeCase{"ShiftTopLeft", HandleTopLeft, {12, 2}, true, {112, 56, 48, 24}},
                    ResizeCase{"ShiftTopRight", HandleTopRight, {12, 2}, true, {100, 44, 72, 36}},
                    ResizeCase{"ShiftBottomLeft", HandleBottomLeft, {12, 2}, true, {112, 50, 48, 24}},
                    ResizeCase{"ShiftBottomRight", HandleBottomRight, {12, 2}, true, {100, 50, 72, 36}},
                    ResizeCase{"ShiftBottomRightByHeight", HandleBottomRight, {1, 15}, true, {100, 50, 90, 45}},
                    ResizeCase{"ShiftLeft", HandleLeft, {12, 2}, true, {112, 53, 48, 24}},
                    ResizeCase{"ShiftRight", HandleRight, {12, 2}, true, {100, 47, 72, 36}},
                    ResizeCase{"ShiftTop", HandleTop, {12, -6}, true, {94, 44, 72, 36}},
                    ResizeCase{"ShiftBottom", HandleBottom, {0, 6}, true, {94, 50, 72, 36}},
                    // A side dragged past the opposite one stops a pixel from it.
                    ResizeCase{"RightPastLeft", HandleRight, {-100, 0}, false, {100, 50, 1, 30}},
                    ResizeCase{"TopLeftPastBottomRight", HandleTopLeft, {100, 100}, false, {159, 79, 1, 1}},
                    ResizeCase{"ShiftCornerToAPixel", HandleBottomRight, {-100, -100}, true, {100, 50, 1, 1}},
                    ResizeCase{"NoHandle", 8, {10, 10}, false, {100, 50, 60, 30}}),
    [](const testing::TestParamInfo<ResizeCase> &row) { return row.param.Name; });

// A text object resized takes the largest font whose text fits the new height.
TEST(Geometry, FontHeightFillsTheHeight)
{
    // 1.15 times the font's height a line, rounded up.
    const TextMeasure fake = [](const QByteArray &caption, const FontSpec &font, std::int32_t &w, std::int32_t &h) {
        const int lines = int(caption.count('\n')) + 1;
        h = std::int32_t(std::ceil(std::abs(font.Height) * 1.15 - 1e-9)) * lines;
        w = std::int32_t(caption.size()) * std::abs(font.Height) / 2;
    };
    EXPECT_EQ(FontHeightFilling("A\nB", FontSpec{}, 46, fake), -20); // two lines of 23
    EXPECT_EQ(FontHeightFilling("A\nB", FontSpec{}, 47, fake), -20);
    EXPECT_EQ(FontHeightFilling("A", FontSpec{}, 24, fake), -20);
    EXPECT_EQ(FontHeightFilling("A", FontSpec{}, 25, fake), -21);
    EXPECT_EQ(FontHeightFilling("A", FontSpec{}, 1, fake), -1);                          // never below a pixel
    EXPECT_EQ(FontHeightFilling("A", FontSpec{}, 1000000, fake), -2048);                 // nor beyond a font's largest
    EXPECT_EQ(FontHeightFilling("A", FontSpec{}, 10, TextMeasure{}), FontSpec{}.Height); // nothing to measure with

    // With the real fonts: the text fits, one pixel more would not.
    for (const std::int32_t target : {16, 40, 77}) {
        const std::int32_t height = FontHeightFilling("Ann\r\nSmith", FontSpec{}, target, MeasureCaption);
        FontSpec font;
        std::int32_t w = 0, h = 0;
        font.Height = height;
        MeasureCaption("Ann\r\nSmith", font, w, h);
        EXPECT_LE(h, target);
        font.Height = height - 1;
        MeasureCaption("Ann\r\nSmith", font, w, h);
        EXPECT_GT(h, target);
    }
}

// ---- Snapping ----

struct SnapCase {
    std::string Name;
    QRect Box;
    double Tolerance;
    int Handle; // -1: a move
    QRect Expected;
    std::vector<SnapGuide> Guides;
};

void PrintTo(const SnapCase &c, std::ostream *os)
{
    *os << c.Name;
}

class Snapping : public testing::TestWithParam<SnapCase> {};

// A 394 x 225 card with one other object at (200, 100), 50 x 20.
TEST_P(Snapping, MovesTheNearestLineOntoItsTarget)
{
    const SnapCase &c = GetParam();
    const SnapResult r = SnapBox(c.Box, {QRect(200, 100, 50, 20)}, QSize(394, 225), c.Tolerance,
                                 c.Handle < 0 ? SnapLines{} : SnapForHandle(c.Handle));
    EXPECT_EQ(r.Box, c.Expected);
    EXPECT_EQ(r.Guides, c.Guides);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, Snapping,
    testing::Values(
        SnapCase{"CardTopEdge", {10, 3, 40, 20}, 4, -1, {10, 0, 40, 20}, {{Qt::Horizontal, 0, 0, 394}}},
        SnapCase{"CardRightEdge", {350, 60, 40, 20}, 4, -1, {354, 60, 40, 20}, {{Qt::Vertical, 394, 0, 225}}},
        SnapCase{"CardCentreLine", {178, 50, 40, 20}, 4, -1, {177, 50, 40, 20}, {{Qt::Vertical, 197, 0, 225}}},
        SnapCase{"CardMiddleLine", {20, 94, 10, 40}, 4, -1, {20, 92, 10, 40}, {{Qt::Horizontal, 112, 0, 394}}},
        // Its top and its bottom are each a pixel from the other's top and bottom: the top wins.
        SnapCase{"OtherObjectsEdges",
                 {252, 101, 30, 10},
                 4,
                 -1,
                 {250, 100, 30, 10},
                 {{Qt::Vertical, 250, 100, 120}, {Qt::Horizontal, 100, 200, 280}}},
        SnapCase{"OtherObjectsCentre", {214, 40, 24, 10}, 4, -1, {213, 40, 24, 10}, {{Qt::Vertical, 225, 40, 120}}},
        SnapCase{"BeyondTheTolerance", {60, 60, 20, 20}, 4, -1, {60, 60, 20, 20}, {}},
        // The window passes 4 screen pixels: at 200 % that is 2 card pixels.
        SnapCase{"ZoomedTolerance", {10, 3, 40, 20}, 2, -1, {10, 3, 40, 20}, {}},
        SnapCase{"ZoomedOutTolerance", {10, 7, 40, 20}, 8, -1, {10, 0, 40, 20}, {{Qt::Horizontal, 0, 0, 394}}},
        // A resized box snaps only the side its handle moves, and keeps the other.
        SnapCase{"ResizeRightSide", {2, 60, 196, 20}, 4, HandleRight, {2, 60, 195, 20}, {{Qt::Vertical, 197, 0, 225}}},
        SnapCase{"ResizeTopSide", {50, 98, 20, 30}, 4, HandleTop, {50, 100, 20, 28}, {{Qt::Horizontal, 100, 50, 250}}},
        SnapCase{"ResizeCorner",
                 {1, 2, 197, 96},
                 4,
                 HandleBottomRight,
                 {1, 2, 196, 98},
                 {{Qt::Vertical, 197, 0, 225}, {Qt::Horizontal, 100, 1, 250}}}),
    [](const testing::TestParamInfo<SnapCase> &row) { return row.param.Name; });

// ---- Lining up ----

const std::vector<QRect> Three = {QRect(10, 10, 20, 10), QRect(50, 30, 40, 20), QRect(30, 70, 10, 10)};

struct AlignCase {
    std::string Name;
    AlignTo To;
    bool ToCard;
    std::vector<QPoint> Places;
};

void PrintTo(const AlignCase &c, std::ostream *os)
{
    *os << c.Name;
}

class Aligning : public testing::TestWithParam<AlignCase> {};

// Three boxes, together within (10, 10) - (90, 80), on a 394 x 225 card; sizes never change.
TEST_P(Aligning, PlacesEachBox)
{
    const AlignCase &c = GetParam();
    const std::vector<QRect> out = AlignBoxes(Three, c.To, c.ToCard, QSize(394, 225));
    ASSERT_EQ(out.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i].topLeft(), c.Places[i]) << i;
        EXPECT_EQ(out[i].size(), Three[i].size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Aligning,
    testing::Values(AlignCase{"Left", AlignTo::Left, false, {{10, 10}, {10, 30}, {10, 70}}},
                    AlignCase{"Centre", AlignTo::Center, false, {{40, 10}, {30, 30}, {45, 70}}},
                    AlignCase{"Right", AlignTo::Right, false, {{70, 10}, {50, 30}, {80, 70}}},
                    AlignCase{"Top", AlignTo::Top, false, {{10, 10}, {50, 10}, {30, 10}}},
                    AlignCase{"Middle", AlignTo::Middle, false, {{10, 40}, {50, 35}, {30, 40}}},
                    AlignCase{"Bottom", AlignTo::Bottom, false, {{10, 70}, {50, 60}, {30, 70}}},
                    AlignCase{"CardLeft", AlignTo::Left, true, {{0, 10}, {0, 30}, {0, 70}}},
                    AlignCase{"CardCentre", AlignTo::Center, true, {{187, 10}, {177, 30}, {192, 70}}},
                    AlignCase{"CardRight", AlignTo::Right, true, {{374, 10}, {354, 30}, {384, 70}}},
                    AlignCase{"CardTop", AlignTo::Top, true, {{10, 0}, {50, 0}, {30, 0}}},
                    AlignCase{"CardMiddle", AlignTo::Middle, true, {{10, 107}, {50, 102}, {30, 107}}},
                    AlignCase{"CardBottom", AlignTo::Bottom, true, {{10, 215}, {50, 205}, {30, 215}}}),
    [](const testing::TestParamInfo<AlignCase> &row) { return row.param.Name; });

// Equal gaps between the boxes, in the order they lie; the outermost stay.
TEST(Geometry, DistributeGivesEqualGaps)
{
    const std::vector<QRect> across = DistributeBoxes(Three, Qt::Horizontal);
    EXPECT_EQ(across[0].x(), 10); // the left-most, first
    EXPECT_EQ(across[2].x(), 35); // between, 5 pixels from each
    EXPECT_EQ(across[1].x(), 50); // the right-most
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(across[i].y(), Three[i].y());

    const std::vector<QRect> down = DistributeBoxes(Three, Qt::Vertical);
    EXPECT_EQ(down[0].y(), 10);
    EXPECT_EQ(down[1].y(), 35);
    EXPECT_EQ(down[2].y(), 70);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(down[i].x(), Three[i].x());

    // 61 pixels of gaps among four boxes: the rounding never adds up, the last stays.
    const std::vector<QRect> four = DistributeBoxes(
        {QRect(91, 0, 10, 5), QRect(0, 0, 10, 5), QRect(5, 0, 10, 5), QRect(50, 0, 10, 5)}, Qt::Horizontal);
    EXPECT_EQ(four[1].x(), 0);
    EXPECT_EQ(four[2].x(), 30);
    EXPECT_EQ(four[3].x(), 60);
    EXPECT_EQ(four[0].x(), 91);

    // Two boxes have no gap between to share.
    const std::vector<QRect> two = {QRect(0, 0, 5, 5), QRect(40, 0, 5, 5)};
    EXPECT_EQ(DistributeBoxes(two, Qt::Horizontal), two);
}

} // namespace
