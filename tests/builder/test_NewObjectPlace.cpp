// Where objects the user did not place go, and how large a picture from outside is made, on the
// program's usual 394 x 225 card.
#include "builder/NewObjectPlace.h"
#include "pictures/DefaultImage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace oq;

namespace {

const QSize Card(394, 225);

struct FitRow {
    const char *Case;
    QSize Natural;
    QPoint Landing;
    QPoint Place;
    QSize Size;
};

void PrintTo(const FitRow &row, std::ostream *os)
{
    *os << row.Case;
}

class FitPictureTest : public ::testing::TestWithParam<FitRow> {};

TEST_P(FitPictureTest, StaysOnTheCard)
{
    const FitRow &row = GetParam();
    const PicturePlacement placed = FitPictureAt(row.Natural, Card, row.Landing);
    EXPECT_EQ(placed.Place, row.Place);
    EXPECT_EQ(placed.Size, row.Size);
    if (!row.Natural.isEmpty()) {
        EXPECT_LE(placed.Place.x() + placed.Size.width(), Card.width());
        EXPECT_LE(placed.Place.y() + placed.Size.height(), Card.height());
        EXPECT_GE(placed.Place.x(), 0);
        EXPECT_GE(placed.Place.y(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FitPictureTest,
                         ::testing::Values(
                             // A photo pasted at 8, 8: the room to the bottom edge decides.
                             FitRow{"PhotoPasted", {640, 480}, {8, 8}, {8, 8}, {289, 217}},
                             FitRow{"WidePicturePasted", {1000, 500}, {8, 8}, {8, 8}, {386, 193}},
                             // Small enough for the room left: as it is.
                             FitRow{"SmallKept", {60, 30}, {50, 60}, {50, 60}, {60, 30}},
                             FitRow{"ExactlyToTheEdges", {94, 25}, {300, 200}, {300, 200}, {94, 25}},
                             // Dropped in the middle: smaller, still at the drop point.
                             FitRow{"PhotoInTheMiddle", {640, 480}, {150, 80}, {150, 80}, {193, 145}},
                             // So near the corner that the room would leave a sliver: half the card's fit, moved in.
                             FitRow{"PhotoInTheCorner", {640, 480}, {390, 220}, {245, 113}, {149, 112}},
                             FitRow{"SmallInTheCorner", {40, 40}, {390, 220}, {374, 205}, {20, 20}},
                             // A place off the card (a hand-made call) is brought onto it.
                             FitRow{"NegativePlace", {60, 30}, {-20, -5}, {0, 0}, {60, 30}},
                             FitRow{"Huge", {30000, 30000}, {8, 8}, {8, 8}, {217, 217}},
                             FitRow{"EmptyPicture", {0, 0}, {8, 8}, {8, 8}, {0, 0}}),
                         [](const ::testing::TestParamInfo<FitRow> &row) { return std::string(row.param.Case); });

CardModel CardWith(const std::vector<QPoint> &objects)
{
    CardModel card;
    for (const QPoint &at : objects)
        card.CreateImage(at.x(), at.y(), PanelId::Card, DefaultImageBitmap());
    return card;
}

TEST(FreePlace, StepsOffObjectsLyingInThePlace)
{
    const QSize qr(99, 99);
    struct Row {
        const char *Case;
        std::vector<QPoint> Objects;
        QPoint Place;
    } rows[] = {
        {"EmptyCard", {}, {8, 8}},
        {"SecondCode", {{8, 8}}, {16, 16}},
        {"ThirdCode", {{8, 8}, {16, 16}}, {24, 24}},
        {"AnObjectElsewhere", {{9, 8}, {100, 100}}, {8, 8}},
        {"OrderDoesNotMatter", {{16, 16}, {8, 8}}, {24, 24}},
        // The steps end where the next one would run off the card.
        {"BottomReached",
         {{8, 8},
          {16, 16},
          {24, 24},
          {32, 32},
          {40, 40},
          {48, 48},
          {56, 56},
          {64, 64},
          {72, 72},
          {80, 80},
          {88, 88},
          {96, 96},
          {104, 104},
          {112, 112},
          {120, 120}},
         {120, 120}},
    };
    for (const Row &row : rows) {
        const CardModel card = CardWith(row.Objects);
        EXPECT_EQ(FreePlace(card, {8, 8}, qr), row.Place) << row.Case;
    }
}

TEST(FreePlace, ALargeCodeStillStepsOff)
{
    // 260 pixels do not fit under 8, 8 on a 225-pixel card: stepping on costs nothing there.
    EXPECT_EQ(FreePlace(CardWith({{8, 8}, {16, 16}}), {8, 8}, QSize(260, 260)), QPoint(24, 24));
    // Until the corner would leave the card.
    EXPECT_EQ(FreePlace(CardWith({{380, 210}}), {380, 210}, QSize(260, 260)), QPoint(388, 218));
    EXPECT_EQ(FreePlace(CardWith({{388, 218}}), {388, 218}, QSize(260, 260)), QPoint(388, 218));
}

TEST(FreePlace, ObjectsInTheTrashDoNotCount)
{
    CardModel card = CardWith({{8, 8}});
    card.Object(card.BaseIndex()).Parent = PanelId::Trash;
    EXPECT_EQ(FreePlace(card, {8, 8}, QSize(20, 20)), QPoint(8, 8));
}

} // namespace
