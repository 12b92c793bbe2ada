// Sheet layouts without a display: where the products put each card, how a job fills its pages,
// the crop marks, and the choice kept in the preferences file.
#include "platform/IniFile.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetOptions.h"
#include "sheet/SheetPrint.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace oq;

namespace {

// Layouts measure in points from the paper's top left corner, 72 to the inch. Offsets are the
// exception: they are given in millimetres.
constexpr double Inch = 72.0;
// One millimetre is about 2.835 pt, so a card 85 mm wide is 240.94 pt.
constexpr double Mm = 72.0 / 25.4;

// One place on one product. Slots count from 0, row by row and left to right, so in two columns
// slot 5 is row 2, column 1.
struct SlotCase {
    const char *Product;
    int Slot;
    QRectF Expected; // points
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failing case would be reported as raw bytes instead of, say,
// avery-5371_slot9.
void PrintTo(const SlotCase &c, std::ostream *os)
{
    *os << c.Product << "_slot" << c.Slot;
}

class SheetSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SheetSlots, CardLandsWhereTheStockHasIt)
{
    const SlotCase &c = GetParam();
    const std::optional<SheetLayout> layout = FindSheetProduct(QLatin1String(c.Product));
    // ASSERT ends the test here when the id is unknown; the lines below dereference the optional.
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->Problem().isEmpty()) << layout->Problem().toStdString();
    const QRectF r = layout->SlotRect(c.Slot);
    // The tolerance of 0.01 pt (about 0.0035 mm) absorbs expected values written to two decimals,
    // such as 42.51.
    EXPECT_NEAR(r.left(), c.Expected.left(), 0.01);
    EXPECT_NEAR(r.top(), c.Expected.top(), 0.01);
    EXPECT_NEAR(r.width(), c.Expected.width(), 0.01);
    EXPECT_NEAR(r.height(), c.Expected.height(), 0.01);
}

// The last slots prove the pitch as well as the first corner. In avery-5371 slot 9 is row 4,
// column 1: 0.75 + 3.5 = 4.25 in across and 0.5 + 4 x 2 = 8.5 in down. For letter-3.5x2 the pitch
// is wider than the card: slot 7 is row 3, column 1, at 0.625 + 3.75 = 4.375 in and 1.125 + 3 x
// 2.25 = 7.875 in.
INSTANTIATE_TEST_SUITE_P(
    Products, SheetSlots,
    ::testing::Values(SlotCase{"avery-5371", 0, QRectF(0.75 * Inch, 0.5 * Inch, 3.5 * Inch, 2 * Inch)},
                      SlotCase{"avery-5371", 1, QRectF(4.25 * Inch, 0.5 * Inch, 3.5 * Inch, 2 * Inch)},
                      SlotCase{"avery-5371", 9, QRectF(4.25 * Inch, 8.5 * Inch, 3.5 * Inch, 2 * Inch)},
                      SlotCase{"avery-l7414", 0, QRectF(42.51, 52.44, 255.1, 147.4)},
                      SlotCase{"avery-l7414", 5, QRectF(297.61, 52.44 + 2 * 147.4, 255.1, 147.4)},
                      SlotCase{"avery-j8414", 3, QRectF(42 + 264, 57.89 + 144, 246.6, 144)},
                      SlotCase{"avery-j8414", 8, QRectF(42, 57.89 + 4 * 144, 246.6, 144)},
                      // Centred on A4 as Qt measures it (595 x 842 pt), the cards touching: 2 x 85 mm across,
                      // 5 x 55 mm down.
                      SlotCase{"a4-85x55", 0, QRectF((595 - 170 * Mm) / 2, (842 - 275 * Mm) / 2, 85 * Mm, 55 * Mm)},
                      SlotCase{
                          "a4-85x55", 9,
                          QRectF((595 - 170 * Mm) / 2 + 85 * Mm, (842 - 275 * Mm) / 2 + 220 * Mm, 85 * Mm, 55 * Mm)},
                      SlotCase{"letter-3.5x2", 0, QRectF(0.625 * Inch, 1.125 * Inch, 3.5 * Inch, 2 * Inch)},
                      SlotCase{"letter-3.5x2", 7, QRectF(4.375 * Inch, 7.875 * Inch, 3.5 * Inch, 2 * Inch)}));

TEST(SheetProducts, EveryProductFitsItsPaperAndListsOnOneLine)
{
    // The count is fixed on purpose of the comparison: adding or removing a product fails here
    // until the number is changed with it.
    ASSERT_EQ(SheetProducts().size(), 5u);
    for (const SheetLayout &p : SheetProducts()) {
        EXPECT_TRUE(p.Problem().isEmpty()) << p.Id.toStdString() << ": " << p.Problem().toStdString();
        // A summary has to stay on one line and start with the id and two spaces, so the id can be
        // read off the front of the line.
        const QString line = ProductSummary(p);
        EXPECT_TRUE(line.startsWith(p.Id + QLatin1String("  "))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('\n')));
    }
    EXPECT_EQ(FindSheetProduct(QStringLiteral("avery-5371"))->Paper.id(), QPageSize::Letter);
    EXPECT_EQ(FindSheetProduct(QStringLiteral("avery-l7414"))->Paper.id(), QPageSize::A4);
    // "custom" is the id of the user's own layout and must not be found among the products.
    EXPECT_FALSE(FindSheetProduct(QStringLiteral("custom")));
    // Ids match exactly, case included.
    EXPECT_FALSE(FindSheetProduct(QStringLiteral("AVERY-5371")));
}

// Start counts places from 1, while n, page, slot and card count from 0. Copies 0 means no number
// was given: a single card then fills the first sheet from Start on, and several cards are printed
// once each.
struct PlanCase {
    const char *Name;
    int Cards, Copies, Start;
    int Total, Pages;
    std::vector<std::tuple<int, int, int, int>> Places; // n -> page, slot, card
};

void PrintTo(const PlanCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SheetPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(SheetPlans, CardsFollowRowByRowFromTheStart)
{
    const PlanCase &c = GetParam();
    // This product holds 10 cards a sheet, which the totals and pages in the cases rely on.
    const SheetPlan plan(*FindSheetProduct(QStringLiteral("avery-5371")), c.Cards, c.Copies, c.Start);
    ASSERT_TRUE(plan.Problem().isEmpty()) << plan.Problem().toStdString();
    EXPECT_EQ(plan.Total(), c.Total);
    EXPECT_EQ(plan.Pages(), c.Pages);
    // The expected places follow from position = Start - 1 + n: the page is position / 10 and the
    // slot is position % 10. With Start 9, n = 2 has position 10 and lands on page 1, slot 0. The
    // card is n / Copies where copies are given, so with 4 copies n = 9 is card 2.
    for (const auto &[n, page, slot, card] : c.Places) {
        EXPECT_EQ(plan.Place(n), (SheetPlace{page, slot})) << "card " << n;
        EXPECT_EQ(plan.CardOf(n), card) << "card " << n;
    }
    // The pages' ranges cover the job once, in order.
    int next = 0;
    for (int page = 0; page < plan.Pages(); ++page) {
        // The range is half open: end is the first card of the next page. For 13 copies from place
        // 9 the ranges are [0, 2), [2, 12) and [12, 13).
        const auto [first, end] = plan.RangeOnPage(page);
        EXPECT_EQ(first, next);
        // A page without a card would come out of the printer blank, so each range must hold at
        // least one.
        EXPECT_GT(end, first);
        for (int n = first; n < end; ++n)
            EXPECT_EQ(plan.Place(n).Page, page);
        next = end;
    }
    EXPECT_EQ(next, c.Total);
}

// Totals by hand: one card from place 4 without a number of copies gives 10 - 3 = 7. Twenty cards
// from place 1 end exactly at the foot of page 1, where a careless rounding up would add a third
// page.
INSTANTIATE_TEST_SUITE_P(
    Jobs, SheetPlans,
    ::testing::Values(PlanCase{"OneCardFillsTheSheet", 1, 0, 1, 10, 1, {{0, 0, 0, 0}, {9, 0, 9, 0}}},
                      PlanCase{"OneCardFillsWhatIsLeftAfterTheStart", 1, 0, 4, 7, 1, {{0, 0, 3, 0}, {6, 0, 9, 0}}},
                      PlanCase{"SeveralCardsOnceEach", 3, 0, 1, 3, 1, {{0, 0, 0, 0}, {1, 0, 1, 1}, {2, 0, 2, 2}}},
                      PlanCase{"CopiesOfEachInOrderOverPages",
                               3,
                               4,
                               1,
                               12,
                               2,
                               {{3, 0, 3, 0}, {4, 0, 4, 1}, {9, 0, 9, 2}, {10, 1, 0, 2}, {11, 1, 1, 2}}},
                      PlanCase{"StartAppliesToTheFirstSheetOnly",
                               1,
                               13,
                               9,
                               13,
                               3,
                               {{0, 0, 8, 0}, {1, 0, 9, 0}, {2, 1, 0, 0}, {11, 1, 9, 0}, {12, 2, 0, 0}}},
                      PlanCase{"ExactlyFullPagesLeaveNoEmptyOne", 2, 10, 1, 20, 2, {{19, 1, 9, 1}}},
                      // The last place of the sheet is a start like any other.
                      PlanCase{"TheLastPlaceIsAStart", 1, 0, 10, 1, 1, {{0, 0, 9, 0}}},
                      PlanCase{"FromTheLastPlaceOntoTheNextSheet", 2, 1, 10, 2, 2, {{0, 0, 9, 0}, {1, 1, 0, 1}}}));

// The parameterised cases run as Jobs/SheetPlans, so this plain test forms a suite of its own
// under the shorter name.
TEST(SheetPlans, RefusesWhatCannotBePrinted)
{
    const SheetLayout letter = *FindSheetProduct(QStringLiteral("letter-3.5x2")); // 8 a sheet
    // In turn: a start below 1, a start past the 8 places, negative copies, no cards, then too
    // many pages. 80001 cards need 10001 pages, and so do 8 x 10001 = 80008. The last product,
    // 10,000,000,000, does not fit a 32-bit int, so the limit has to hold without relying on an
    // int multiplication.
    const struct {
        int cards, copies, start;
    } bad[] = {{1, 0, 0}, {1, 0, 9}, {1, -1, 1}, {0, 1, 1}, {1, 80001, 1}, {8, 10001, 1}, {100000, 100000, 1}};
    for (const auto &b : bad)
        EXPECT_FALSE(SheetPlan(letter, b.cards, b.copies, b.start).Problem().isEmpty())
            << b.cards << " x " << b.copies << " from " << b.start;
    // The limit itself is allowed: 10,000 full pages.
    EXPECT_TRUE(SheetPlan(letter, 1, 80000, 1).Problem().isEmpty());
    // 80000 / 8 = 10000 pages, which ties MaxSheetPages to the figures above.
    EXPECT_EQ(SheetPlan(letter, 1, 80000, 1).Pages(), MaxSheetPages);
}

TEST(SheetLayouts, CustomLayoutsThatCannotBePrintedAreRefused)
{
    SheetLayout ok = SheetOptions::DefaultCustomLayout();
    // The refusals below mean something only if the layout they start from is accepted; otherwise
    // each would pass for the wrong reason.
    ASSERT_TRUE(ok.Problem().isEmpty()) << ok.Problem().toStdString();
    // Each change is made to a fresh copy of the accepted layout, so changes do not add up and a
    // refusal is due to that one change.
    auto broken = [&](auto change) {
        SheetLayout l = ok;
        change(l);
        return !l.Problem().isEmpty();
    };
    EXPECT_TRUE(broken([](SheetLayout &l) { l.Columns = 0; }));
    EXPECT_TRUE(broken([](SheetLayout &l) { l.Rows = 1000; }));
    EXPECT_TRUE(broken([](SheetLayout &l) { l.Card = QSizeF(0, 50); }));
    // A pitch smaller than the card would make neighbouring columns overlap by 1 pt.
    EXPECT_TRUE(broken([](SheetLayout &l) { l.Pitch.setWidth(l.Card.width() - 1); }));
    EXPECT_TRUE(broken([](SheetLayout &l) { l.First.setX(400); }));
    // On the paper, but where printers cannot print.
    EXPECT_TRUE(broken([](SheetLayout &l) { l.First.setY(4.9 * Mm); }));
    // 595 pt is the width of A4. From this start, two pitches across end 4.9 mm before the right
    // edge, just inside the 5 mm margin that must stay free.
    EXPECT_TRUE(broken([](SheetLayout &l) { l.First.setX(595 - 2 * l.Pitch.width() - 4.9 * Mm); }));
    // Exactly 5 mm is still accepted, so the comparison with the margin must not refuse equality.
    EXPECT_FALSE(broken([](SheetLayout &l) { l.First = QPointF(5 * Mm, 5 * Mm); }));
    // Comparisons such as < and > are false for NaN, so a plain range check could let it through;
    // it must be refused all the same.
    EXPECT_TRUE(broken([](SheetLayout &l) { l.Card.setWidth(qQNaN()); }));
    // With one column there is no next card to keep clear of, so a pitch of 0 across is valid.
    EXPECT_FALSE(broken([](SheetLayout &l) {
        l.Columns = 1;
        l.Pitch.setWidth(0);
    }));
}

// Crop marks continue the cards' edges but never come near any place of the sheet, on stock
// where the cards touch one another as on paper with gaps between them.
TEST(SheetCropMarks, OutsideEveryCardAndAtEveryOuterEdge)
{
    for (const SheetLayout &layout : SheetProducts()) {
        SCOPED_TRACE(layout.Id.toStdString());
        const std::vector<QLineF> marks = SheetCropMarks(layout);
        ASSERT_FALSE(marks.empty());
        // Inside the margin printers can print, with rounding's room.
        const QRectF printable =
            QRectF(QPointF(0, 0), layout.PaperSize()).adjusted(4.99 * Mm, 4.99 * Mm, -4.99 * Mm, -4.99 * Mm);
        for (const QLineF &m : marks) {
            EXPECT_TRUE(printable.contains(m.p1()) && printable.contains(m.p2()))
                << m.x1() << "," << m.y1() << " - " << m.x2() << "," << m.y2();
            // Exact zero is required here: the searches below tell vertical marks from horizontal
            // ones by dx() == 0 and dy() == 0.
            EXPECT_TRUE(m.dx() == 0 || m.dy() == 0);
            for (int slot = 0; slot < layout.CardsPerSheet(); ++slot) {
                // The place is grown by half a millimetre on each side, so a mark that merely
                // touches a card's edge fails too.
                const QRectF near = layout.SlotRect(slot).adjusted(-0.5 * Mm, -0.5 * Mm, 0.5 * Mm, 0.5 * Mm);
                // The mark is sampled in steps of a twentieth of its length, which catches one
                // that crosses a card with both ends outside it.
                for (double t = 0; t <= 1.0; t += 0.05)
                    ASSERT_FALSE(near.contains(m.pointAt(t))) << "slot " << slot;
            }
        }
        // Each card's left and right edge is marked beside the first row where there is room.
        const QRectF first = layout.SlotRect(0);
        // Too narrow a top margin leaves no room for a mark. The smallest one among the products
        // in the slot cases is that of a4-85x55, (842 - 275 mm) / 2 = 31.2 pt or about 11 mm, so
        // they all take this branch.
        if (first.top() > 3 * Mm) {
            for (qreal x : {first.left(), first.right()})
                EXPECT_TRUE(std::any_of(
                    marks.begin(), marks.end(),
                    [&](const QLineF &m) { return m.dx() == 0 && qAbs(m.x1() - x) < 0.01 && m.y2() < first.top(); }))
                    << "x " << x;
        }
        // The same for the top and bottom edges of the first card, with the marks lying to its
        // left.
        for (qreal y : {first.top(), first.bottom()})
            EXPECT_TRUE(std::any_of(
                marks.begin(), marks.end(),
                [&](const QLineF &m) { return m.dy() == 0 && qAbs(m.y1() - y) < 0.01 && m.x2() < first.left(); }))
                << "y " << y;
    }
}

// Cards touching one another are cut apart along one line: the marks for it lie in the margins
// only, beside the outer cards, and there is one for each line a cut follows.
TEST(SheetCropMarks, CardsThatTouchAreMarkedInTheMarginsOnly)
{
    const SheetLayout layout = *FindSheetProduct(QStringLiteral("a4-85x55"));
    // The first and last slots are opposite corners of the grid, so their union covers all the
    // cards.
    const QRectF grid = layout.SlotRect(0).united(layout.SlotRect(layout.CardsPerSheet() - 1));
    const std::vector<QLineF> marks = SheetCropMarks(layout);
    for (const QLineF &m : marks)
        for (double t = 0; t <= 1.0; t += 0.1)
            EXPECT_FALSE(grid.adjusted(-0.5 * Mm, -0.5 * Mm, 0.5 * Mm, 0.5 * Mm).contains(m.pointAt(t)));
    // Three cuts down (left edge, between the columns, right edge), six across; each marked
    // above and below or left and right of the grid.
    for (int column = 0; column <= layout.Columns; ++column) {
        // Stepping by the pitch reaches the right edge only because the cards touch and the pitch
        // equals the card's width: 56.6, 297.5 and 538.4 pt. With gaps between the cards, the last
        // step would overshoot by one gap.
        const qreal x = grid.left() + column * layout.Pitch.width();
        for (const bool above : {true, false})
            EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                                    [&](const QLineF &m) {
                                        // Comparing y1 alone is enough to tell the side, since the
                                        // check above keeps sampled points of the marks out of the
                                        // grid.
                                        return m.dx() == 0 && qAbs(m.x1() - x) < 0.01 &&
                                            (above ? m.y1() < grid.top() : m.y1() > grid.bottom());
                                    }))
                << "x " << x << (above ? " above" : " below");
    }
    // The loop includes Rows itself: 5 rows have 6 cutting lines, from 31.2 pt down to 810.8 pt in
    // steps of 155.9 pt.
    for (int row = 0; row <= layout.Rows; ++row) {
        const qreal y = grid.top() + row * layout.Pitch.height();
        for (const bool before : {true, false})
            EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                                    [&](const QLineF &m) {
                                        return m.dy() == 0 && qAbs(m.y1() - y) < 0.01 &&
                                            (before ? m.x1() < grid.left() : m.x1() > grid.right());
                                    }))
                << "y " << y << (before ? " left" : " right");
    }
}

// One shift of the print. Positive x moves the cards right and positive y moves them down. The
// limit is the paper's edge itself, not the 5 mm margin that layouts keep: 19.05 mm is allowed
// where exactly that much lies beside the cards.
struct OffsetCase {
    const char *Name;
    const char *Product;
    QPointF OffsetMm;
    bool Allowed;
};

void PrintTo(const OffsetCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SheetOffsets : public ::testing::TestWithParam<OffsetCase> {};

// The offset moves every card; none may leave the paper (the places a job leaves empty neither:
// the offset belongs to the printer, not to one job).
TEST_P(SheetOffsets, NoCardLeavesThePaper)
{
    const OffsetCase &c = GetParam();
    const SheetLayout layout = *FindSheetProduct(QLatin1String(c.Product));
    const QString problem = layout.OffsetProblem(c.OffsetMm);
    EXPECT_EQ(problem.isEmpty(), c.Allowed) << problem.toStdString();
    SheetJob job;
    job.Layout = layout;
    // One entry makes the job non-empty. A null card will do because only Problem() is asked and
    // nothing is drawn.
    job.Cards = {nullptr};
    job.OffsetMm = c.OffsetMm;
    // The job must pass on the layout's own message unchanged, and must find nothing else wrong
    // when the offset is allowed.
    EXPECT_EQ(job.Problem(), problem);
}

// avery-5371: 0.75 in (19.05 mm) beside the cards, 0.5 in (12.7 mm) above and below.
INSTANTIATE_TEST_SUITE_P(Offsets, SheetOffsets,
                         ::testing::Values(OffsetCase{"None", "avery-5371", {0, 0}, true},
                                           OffsetCase{"SmallCorrection", "avery-5371", {-1.5, 0.75}, true},
                                           OffsetCase{"UpToTheRightEdge", "avery-5371", {19.05, 0}, true},
                                           OffsetCase{"UpToTheTopEdge", "avery-5371", {0, -12.7}, true},
                                           OffsetCase{"RightColumnOffThePaper", "avery-5371", {30, 0}, false},
                                           OffsetCase{"LeftColumnOffThePaper", "avery-5371", {-19.2, 0}, false},
                                           OffsetCase{"LastRowOffThePaper", "avery-5371", {0, 12.8}, false},
                                           OffsetCase{"TouchingCardsToCut", "a4-85x55", {19.9, -11}, true},
                                           OffsetCase{"TouchingCardsOffThePaper", "a4-85x55", {0, 11.1}, false},
                                           OffsetCase{"NotANumber", "a4-85x55", {qQNaN(), 0}, false}));

// Printable says whether a layout for the chosen paper is expected at all.
struct PaperCase {
    const char *Name;
    const char *Product;
    QPageSize::PageSizeId Chosen;
    bool Printable;
};

void PrintTo(const PaperCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SheetPapers : public ::testing::TestWithParam<PaperCase> {};

// Another paper than the product's, chosen in the print dialog: a sheet to cut is centred on it
// when its cards fit inside that paper's margins; stock and a grid too large for it need their own.
TEST_P(SheetPapers, OtherPaperWhenTheLayoutAllowsIt)
{
    const PaperCase &c = GetParam();
    const SheetLayout layout = *FindSheetProduct(QLatin1String(c.Product));
    const QPageSize chosen(c.Chosen);
    const std::optional<SheetLayout> onPaper = LayoutOnPaper(layout, chosen);
    // This must be an ASSERT: the rest of the test goes by whether a layout came back.
    ASSERT_EQ(onPaper.has_value(), c.Printable);
    if (!onPaper) {
        // The message has to name the product, the paper it needs and the paper chosen, so the
        // user can see which one to change.
        const QString text = PaperMismatchText(layout, chosen);
        EXPECT_TRUE(text.contains(layout.Id) && text.contains(layout.Paper.name()) && text.contains(chosen.name()))
            << text.toStdString();
        return;
    }
    // isEquivalentTo compares sizes and ignores names, so papers that differ only in name count as
    // the same.
    EXPECT_TRUE(onPaper->Paper.isEquivalentTo(chosen));
    EXPECT_TRUE(onPaper->Problem().isEmpty()) << onPaper->Problem().toStdString();
    // Moving to another paper may shift the grid, but must neither scale the cards nor change how
    // many fit.
    EXPECT_EQ(onPaper->Card, layout.Card);
    EXPECT_EQ(onPaper->CardsPerSheet(), layout.CardsPerSheet());
    if (!layout.Centred) {
        EXPECT_EQ(*onPaper, layout); // stock on its own paper, as it is
        return;
    }
    // Centred on the paper chosen.
    const QRectF grid = onPaper->SlotRect(0).united(onPaper->SlotRect(onPaper->CardsPerSheet() - 1));
    // For example, the letter-3.5x2 grid is 522 x 630 pt. Centred on A4 it starts at (595 - 522) /
    // 2 = 36.5 pt across and (842 - 630) / 2 = 106 pt down.
    EXPECT_NEAR(grid.center().x(), onPaper->PaperSize().width() / 2, 0.01);
    EXPECT_NEAR(grid.center().y(), onPaper->PaperSize().height() / 2, 0.01);
}

// The cards of a4-85x55 cover 170 x 275 mm. Letter leaves 279.4 - 10 = 269.4 mm of height, too
// little, and A5 is only 148 mm wide. The letter-3.5x2 grid, about 184 x 222 mm, fits the 200 x
// 287 mm that A4 leaves.
INSTANTIATE_TEST_SUITE_P(Papers, SheetPapers,
                         ::testing::Values(PaperCase{"StockOnItsOwnPaper", "avery-l7414", QPageSize::A4, true},
                                           PaperCase{"A4StockOnLetter", "avery-l7414", QPageSize::Letter, false},
                                           PaperCase{"LetterStockOnA4", "avery-5371", QPageSize::A4, false},
                                           PaperCase{"LetterCutOnA4", "letter-3.5x2", QPageSize::A4, true},
                                           // 5 x 55 mm is more than Letter's 279.4 mm less its margins.
                                           PaperCase{"A4CutOnLetter", "a4-85x55", QPageSize::Letter, false},
                                           PaperCase{"A4CutOnA3", "a4-85x55", QPageSize::A3, true},
                                           PaperCase{"A4CutOnA5", "a4-85x55", QPageSize::A5, false}));

TEST(SheetPapers, ALayoutOfOnesOwnKeepsItsPaper)
{
    const SheetLayout custom = SheetOptions::DefaultCustomLayout();
    EXPECT_TRUE(LayoutOnPaper(custom, QPageSize(QPageSize::A4)));
    // A3 is refused although it is larger: an own layout is tied to its paper and is not moved to
    // the centre of another.
    EXPECT_FALSE(LayoutOnPaper(custom, QPageSize(QPageSize::A3)));
    EXPECT_TRUE(PaperMismatchText(custom, QPageSize(QPageSize::A3)).startsWith(QStringLiteral("Your own layout")));
    // A paper of the same size under another name is the same paper.
    EXPECT_TRUE(LayoutOnPaper(custom,
                              QPageSize(QPageSize(QPageSize::A4).size(QPageSize::Millimeter), QPageSize::Millimeter,
                                        QStringLiteral("Printer's A4"))));
}

// The dialog shows 90.0 mm for a card of 255.1 pt (89.994 mm) and keeps the 255.1 pt while the
// field shows 90.0; what the user types is taken as typed.
TEST(SheetLengths, ShownRoundedAndKeptExact)
{
    // Each row is a length in points, the unit shown and the rounded number expected. 255.1 pt is
    // 3.54306 in, shown as 3.543, or 89.994 mm, shown as 90.0.
    const struct {
        double points;
        bool inches;
        double shown;
    } shown[] = {{255.1, false, 90.0},      {147.4, false, 52.0}, {246.6, false, 87.0},
                 {144, false, 50.8},        {42.51, false, 15.0}, {85 * Mm, false, 85.0},
                 {0.25 * Inch, true, 0.25}, {255.1, true, 3.543}, {-1.5 * Mm, false, -1.5}};
    for (const auto &c : shown) {
        EXPECT_DOUBLE_EQ(ShownLength(c.points, c.inches), c.shown) << c.points;
        // The comparison is exact on purpose. Converting the shown 90.0 mm back would give 255.118
        // pt, so merely confirming the dialog would alter the layout.
        EXPECT_EQ(KeptLength(c.shown, c.points, c.inches), c.points) << c.points;
    }
    EXPECT_EQ(ShownDecimals(false), 1);
    EXPECT_EQ(ShownDecimals(true), 3);
    // 89.9 differs from the 90.0 shown for 255.1 pt, so it counts as typed and is converted, to
    // about 254.83 pt.
    EXPECT_NEAR(KeptLength(89.9, 255.1, false), 89.9 * Mm, 1e-9);
    EXPECT_NEAR(KeptLength(3.5, 255.1, true), 3.5 * Inch, 1e-9);
}

TEST(SheetOptionsFile, TheLastChoiceReadsBackAndBadValuesGiveDefaults)
{
    // Copies, Start, Fit and the offset are set to other values than the defaults checked at the
    // end, so a setting lost on the way cannot pass unnoticed.
    SheetOptions o;
    o.ProductId = QStringLiteral("custom");
    o.Custom.Paper = QPageSize(QPageSize::A5);
    o.Custom.Card = QSizeF(80 * Mm, 50 * Mm);
    o.Custom.Columns = 1;
    o.Custom.Rows = 3;
    o.Custom.First = QPointF(10 * Mm, 12.5 * Mm);
    o.Custom.Pitch = QSizeF(80 * Mm, 55 * Mm);
    o.CustomInches = true;
    o.Copies = 7;
    o.Start = 3;
    o.CropMarks = true;
    o.Outline = true;
    o.Fit = true;
    o.OffsetMm = QPointF(-1.5, 0.75);
    o.WholeGroup = true;
    // The braces matter: with QString() in their place the line would declare a function, not an
    // object.
    IniFile ini(QString{});
    // A section that belongs to another part of the program stands in the file first, to show that
    // writing the sheet options leaves it alone.
    ini.Parse("[Appear]\nStartView=1\n");
    WriteSheetOptions(ini, o);
    // Reading goes through a second object fed with the serialized text, so the values are proved
    // to survive as text and not just in memory.
    IniFile again(QString{});
    again.Parse(ini.Serialize());
    EXPECT_TRUE(again.Serialize().startsWith("[Appear]\nStartView=1\n[Sheet]\n"));
    const SheetOptions read = ReadSheetOptions(again);
    EXPECT_EQ(read.ProductId, o.ProductId);
    EXPECT_EQ(read.Custom.Paper.id(), QPageSize::A5);
    // Lengths are compared with a tolerance because a number written as text may come back
    // slightly rounded.
    EXPECT_NEAR(read.Custom.Card.width(), o.Custom.Card.width(), 0.01);
    EXPECT_NEAR(read.Custom.First.y(), o.Custom.First.y(), 0.01);
    EXPECT_NEAR(read.Custom.Pitch.height(), o.Custom.Pitch.height(), 0.01);
    EXPECT_EQ(read.Custom.Rows, 3);
    EXPECT_TRUE(read.CustomInches && read.CropMarks && read.Outline && read.Fit && read.WholeGroup);
    EXPECT_EQ(read.Copies, 7);
    EXPECT_EQ(read.Start, 3);
    EXPECT_NEAR(read.OffsetMm.x(), -1.5, 1e-6);
    EXPECT_NEAR(read.OffsetMm.y(), 0.75, 1e-6);
    // Layout() resolves the stored id, and for "custom" it returns the user's own layout and not a
    // product.
    EXPECT_EQ(read.Layout().Id, QStringLiteral("custom"));

    // Each bad value falls back by itself: Copies=-4 to 0, Start=x to 1, the card size and paper
    // to those of the default layout. "nan" and 1e300 are well-formed numbers to a parser, so
    // successful parsing is not enough and the value must be checked too.
    IniFile junk(QString{});
    junk.Parse(
        "[Sheet]\nProduct=nonsense\nCopies=-4\nStart=x\nOffsetX=nan\nCustomCardWidth=1e300\nCustomPaper=Bogus\n");
    const SheetOptions d = ReadSheetOptions(junk);
    EXPECT_EQ(d.Copies, 0);
    EXPECT_EQ(d.Start, 1);
    EXPECT_FALSE(d.Fit);
    EXPECT_EQ(d.OffsetMm, QPointF());
    EXPECT_EQ(d.Custom.Card, SheetOptions::DefaultCustomLayout().Card);
    EXPECT_EQ(d.Custom.Paper.id(), QPageSize::A4);
    // An unknown product falls back to this machine's default.
    EXPECT_EQ(d.Layout().Id, DefaultSheetProductId());
}

} // namespace
