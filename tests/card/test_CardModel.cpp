// The object factory and panel clearing: counts, indices, layers and the selection stay consistent.
#include "card/CardModel.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace oq;

namespace {

// Checks how a card model creates, numbers, stacks, clears and finds its objects. Each test builds
// its own card through one helper, so no state passes from test to test. Object indices run from
// Base upwards without gaps, while layers are counted from 1 at the back to the object count at
// the front. Base is not zero, so code that mixes up an index with a creation number or a layer
// fails here.
constexpr int Base = 40;

CardModel NewModel()
{
    CardModel card(Base);
    // Set before any label is created, because CreateLabel sizes the label from its text and the
    // size checks below depend on real measurements.
    card.Measure = MeasureCaption;
    return card;
}

TEST(CardModelTest, FactoryRefusesBeyondTheLimitAndBadIndicesThrow)
{
    CardModel card = NewModel();
    // Even steps go to the trash and odd ones to the card, so clearing the trash later removes
    // every second object and leaves gaps that the model has to close.
    for (int i = 0; i < CardModel::MaxObjects; ++i)
        ASSERT_EQ(card.CreateImage(0, 0, i % 2 ? PanelId::Card : PanelId::Trash, DefaultImageBitmap()), Base + i);
    EXPECT_TRUE(card.IsFull());
    EXPECT_EQ(card.CreateLabel(0, 0, PanelId::Card, "one too many", FontSpec{}), -1);
    EXPECT_EQ(card.CreateImage(0, 0, PanelId::Card, DefaultImageBitmap()), -1);
    EXPECT_EQ(card.ObjectCount(), CardModel::MaxObjects);
    // Slots start at 1, so the last object created sits in slot MaxObjects, at the front.
    EXPECT_EQ(card.Layers()[CardModel::MaxObjects], Base + CardModel::MaxObjects - 1);
    EXPECT_THROW(card.Object(Base + CardModel::MaxObjects), std::out_of_range);
    EXPECT_THROW(card.Object(Base - 1), std::out_of_range);

    // Emptying the trash makes room again.
    card.ClearPanel(PanelId::Trash);
    EXPECT_EQ(card.ObjectCount(), CardModel::MaxObjects / 2);
    // The survivors have been renumbered from Base, so the next free index is Base plus the
    // remaining count, not one after the highest index used before.
    EXPECT_EQ(card.CreateLabel(0, 0, PanelId::Card, "room", FontSpec{}), Base + CardModel::MaxObjects / 2);
}

// An empty order means that the move must be refused or change nothing; the test then expects the
// creation order 0, 1, 2, 3.
struct LayerCase {
    const char *name;
    int object;             // moved object, by creation number
    int layer;              // target layer
    int returned;           // the layer it had
    std::vector<int> order; // creation numbers back to front afterwards
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const LayerCase &c, std::ostream *os)
{
    *os << c.name;
}
class MoveToLayerTest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(MoveToLayerTest, ShiftsTheObjectsBetween)
{
    const LayerCase &c = GetParam();
    CardModel card = NewModel();
    for (int i = 0; i < 4; ++i)
        card.CreateLabel(i, 0, PanelId::Card, "L", FontSpec{});
    EXPECT_EQ(card.MoveToLayer(Base + c.object, c.layer), c.returned);
    // An index that is no object has layer 0, so the case with object 7 expects 0 both from the
    // move and from this lookup.
    EXPECT_EQ(card.FindLayer(Base + c.object), c.order.empty() ? c.returned : c.layer);
    std::vector<int> order;
    for (int slot = 1; slot <= card.ObjectCount(); ++slot)
        order.push_back(card.Layers()[size_t(slot)] - Base);
    EXPECT_EQ(order, (c.order.empty() ? std::vector<int>{0, 1, 2, 3} : c.order));
}

// Example: in Middle, object 1 goes from layer 2 to 3, object 2 drops to layer 2, and the order
// becomes 0, 2, 1, 3.
INSTANTIATE_TEST_SUITE_P(Moves, MoveToLayerTest,
                         ::testing::Values(LayerCase{"ToFront", 0, 4, 1, {1, 2, 3, 0}},
                                           LayerCase{"ToBack", 3, 1, 4, {3, 0, 1, 2}},
                                           LayerCase{"Middle", 1, 3, 2, {0, 2, 1, 3}},
                                           LayerCase{"SamePlace", 2, 3, 3, {}}, LayerCase{"OutOfRange", 2, 9, 3, {}},
                                           LayerCase{"NotAnObject", 7, 1, 0, {}}));

TEST(CardModelTest, ClearingTheSurfaceForgetsFileAndPasswordButNotSize)
{
    CardModel card = NewModel();
    card.Width = 500;
    card.Height = 300;
    card.Color = 0x00FFFF;
    card.CardFileName = QStringLiteral("/tmp/a.oqc");
    card.CardPassword = "secret";
    card.CreateLabel(0, 0, PanelId::Card, "Label", FontSpec{});

    // Clearing the trash must leave the card's file name, password and colour alone; only clearing
    // the card itself resets them.
    card.ClearPanel(PanelId::Trash);
    EXPECT_EQ(card.CardFileName, QStringLiteral("/tmp/a.oqc"));
    EXPECT_EQ(card.CardPassword, "secret");
    EXPECT_EQ(card.Color, 0x00FFFFu);

    card.ClearPanel(PanelId::Card);
    EXPECT_TRUE(card.CardFileName.isEmpty());
    EXPECT_TRUE(card.CardPassword.isEmpty());
    EXPECT_EQ(card.Color, clWhite);
    EXPECT_EQ(card.Width, 500);
    EXPECT_EQ(card.Height, 300);
    EXPECT_EQ(card.ObjectCount(), 0);
}

TEST(CardModelTest, NewObjectsTakeTheirSize)
{
    CardModel card = NewModel();
    const int image = card.CreateImage(5, 6, PanelId::Card, DefaultImageBitmap());
    EXPECT_EQ(card.Object(image).Width, 65);
    EXPECT_EQ(card.Object(image).Height, 65);
    EXPECT_EQ(card.Object(image).Tag, LinkNone);
    EXPECT_TRUE(card.Object(image).Hint.isEmpty());

    FontSpec font;
    const int shortLabel = card.CreateLabel(1, 2, PanelId::Card, "Label1", font);
    const int longLabel = card.CreateLabel(1, 2, PanelId::Card, "Label1 with more words", font);
    const int empty = card.CreateLabel(1, 2, PanelId::Card, "", font);
    font.Height = -26;
    const int big = card.CreateLabel(1, 2, PanelId::Card, "Label1", font);
    EXPECT_GT(card.Object(shortLabel).Width, 20);
    EXPECT_GE(card.Object(shortLabel).Height, 13);
    EXPECT_GT(card.Object(longLabel).Width, card.Object(shortLabel).Width);
    EXPECT_GT(card.Object(empty).Width, 0); // measured as one blank, never collapsed
    // Integer arithmetic: for a short label 13 high the bound is 13 * 3 / 2 = 19, so the big one
    // needs at least 20.
    EXPECT_GT(card.Object(big).Height, card.Object(shortLabel).Height * 3 / 2);
    EXPECT_TRUE(card.Object(shortLabel).ParentColor);
    EXPECT_FALSE(card.Object(shortLabel).Transparent);
    EXPECT_EQ(card.Object(shortLabel).Left, 1);
    EXPECT_EQ(card.Object(shortLabel).Top, 2);
}

TEST(CardModelTest, ObjectAtFindsTheFrontMostOnTheSurface)
{
    CardModel card = NewModel();
    const int back = card.CreateImage(0, 0, PanelId::Card, DefaultImageBitmap());
    // Images are 65 square, so the two overlap from 30 to 64 on both axes: (40, 40) hits both,
    // (10, 10) only the back one.
    const int front = card.CreateImage(30, 30, PanelId::Card, DefaultImageBitmap());
    EXPECT_EQ(card.ObjectAt(10, 10), back);
    EXPECT_EQ(card.ObjectAt(40, 40), front);
    card.MoveToLayer(front, 1);
    EXPECT_EQ(card.ObjectAt(40, 40), back);
    // An object in the trash is skipped even when it lies in front, so the hit falls through to
    // the one behind.
    card.Object(back).Parent = PanelId::Trash;
    EXPECT_EQ(card.ObjectAt(40, 40), front);
    EXPECT_EQ(card.ObjectAt(200, 200), -1);
}

TEST(CardModelTest, SetPictureRefusesBytesThatAreNoBitmap)
{
    CardModel card = NewModel();
    const int image = card.CreateImage(0, 0, PanelId::Card, DefaultImageBitmap());
    const QByteArray before = card.Object(image).Picture;
    // The bytes begin with the bitmap signature, so checking only the first two would accept them.
    // A refusal must keep both the old picture and the size.
    EXPECT_FALSE(card.SetPicture(image, "BMnot a bitmap"));
    EXPECT_EQ(card.Object(image).Picture, before);
    EXPECT_EQ(card.Object(image).Width, 65);
}

} // namespace

namespace {
TEST(CardModelTest, ExtremeFontHeightsStillMeasure)
{
    // Card files may carry any 32-bit height; the label must still get a sane size.
    CardModel card = NewModel();
    // The minimum has no positive counterpart in 32 bits, so negating it as an int32 would
    // overflow.
    for (std::int32_t height :
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0}) {
        FontSpec font;
        font.Height = height;
        const int label = card.CreateLabel(0, 0, PanelId::Card, "Label1", font);
        EXPECT_GT(card.Object(label).Height, 0) << height;
        EXPECT_LT(card.Object(label).Height, 4096) << height;
    }
}
} // namespace
