// The object factory and panel clearing: counts, indices, layers and the selection stay consistent.
#include "card/CardModel.h"
#include "card/DefaultImage.h"
#include "card/TextMetrics.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace oq;

namespace {

constexpr int Base = 40;

CardModel NewModel()
{
    CardModel card;
    card.BaseIndex = Base;
    card.Measure = MeasureCaption;
    return card;
}

// A script of operations on a model: "T" creates a text object, "I" an image object, "t<n>" moves
// the object with index Base+n to the trash, "s<n>" selects it, "X" clears the trash, "C" clears
// the surface.
void RunScript(CardModel &card, const std::vector<std::string> &script)
{
    for (const std::string &step : script) {
        switch (step[0]) {
        case 'T': card.CreateLabel(0, 0, PanelId::Card, "Label", FontSpec{}); break;
        case 'I': card.CreateImage(0, 0, PanelId::Card, DefaultImageBitmap()); break;
        case 't': card.Object(Base + std::stoi(step.substr(1))).Parent = PanelId::Trash; break;
        case 's':
            card.ShapesVisible = true;
            card.ShapeTag = Base + std::stoi(step.substr(1));
            break;
        case 'X': card.ClearPanel(PanelId::Trash); break;
        case 'C': card.ClearPanel(PanelId::Card); break;
        case 'L': { // "L<a>,<b>": swap layer slots a and b
            const auto comma = step.find(',');
            std::swap(card.Layers[size_t(std::stoi(step.substr(1, comma - 1)))],
                      card.Layers[size_t(std::stoi(step.substr(comma + 1)))]);
            break;
        }
        }
    }
}

// Each object gets a distinct caption or position so layer order can be followed by identity.
std::vector<int> LayerIdentity(const CardModel &card)
{
    std::vector<int> ids;
    for (int slot = 1; slot <= card.ObjectCount(); ++slot)
        ids.push_back(card.Object(card.Layers[size_t(slot)]).Left);
    return ids;
}

void CheckInvariant(const CardModel &card)
{
    const int n = card.ObjectCount();
    std::vector<int> seen(size_t(n), 0);
    for (int slot = 1; slot <= n; ++slot) {
        const int index = card.Layers[size_t(slot)];
        ASSERT_TRUE(card.IsObjectIndex(index)) << "slot " << slot << " holds " << index;
        ++seen[size_t(index - Base)];
    }
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(seen[size_t(i)], 1) << "object " << Base + i;
}

struct FactoryCase {
    const char *name;
    std::vector<std::string> script;
    int texts;
    int images;
    std::vector<int> layerIds; // the Left of each object in layer order after the script
    int selected;              // expected ShapeTag, or -2 when not checked
};

void PrintTo(const FactoryCase &c, std::ostream *os) { *os << c.name; }

class FactoryTest : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(FactoryTest, KeepsCountsLayersAndSelection)
{
    const FactoryCase &c = GetParam();
    CardModel card = NewModel();
    // Give every created object its creation number as Left, so identity survives renumbering.
    int created = 0;
    for (const std::string &step : c.script) {
        RunScript(card, {step});
        if (step == "T" || step == "I")
            card.Object(Base + card.ObjectCount() - 1).Left = created++;
    }
    EXPECT_EQ(card.TextCount, c.texts);
    EXPECT_EQ(card.ImageCount, c.images);
    CheckInvariant(card);
    EXPECT_EQ(LayerIdentity(card), c.layerIds);
    if (c.selected != -2)
        EXPECT_EQ(card.ShapeTag, c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FactoryTest,
    ::testing::Values(
        FactoryCase{"Empty", {}, 0, 0, {}, -2},
        FactoryCase{"CreatesOnTop", {"T", "I", "T"}, 2, 1, {0, 1, 2}, -2},
        FactoryCase{"TrashKeepsIndexAndSlot", {"T", "I", "T", "t1"}, 2, 1, {0, 1, 2}, -2},
        FactoryCase{"ClearTrashRenumbers", {"T", "I", "T", "t1", "s2", "X"}, 2, 0, {0, 2}, Base + 1},
        FactoryCase{"ClearTrashKeepsLayerOrder", {"T", "T", "T", "T", "L1,4", "t1", "s3", "X"}, 3, 0,
                    {3, 2, 0}, Base + 2},
        FactoryCase{"ClearTrashSeveral", {"T", "I", "T", "I", "T", "t0", "t3", "s4", "X"}, 2, 1, {1, 2, 4},
                    Base + 2},
        FactoryCase{"SelectionBelowDestroyedStays", {"T", "T", "T", "t2", "s0", "X"}, 2, 0, {0, 1}, Base},
        FactoryCase{"ClearSurfaceKeepsTrash", {"T", "I", "T", "t1", "C"}, 0, 1, {1}, -2},
        FactoryCase{"ClearBoth", {"T", "I", "t0", "C", "X"}, 0, 0, {}, -2},
        FactoryCase{"CreateAfterClearContinues", {"T", "T", "t0", "X", "I"}, 1, 1, {1, 2}, -2}));

TEST(CardModelTest, ClearingTheSurfaceForgetsFileAndPasswordButNotSize)
{
    CardModel card = NewModel();
    card.Width = 500;
    card.Height = 300;
    card.Color = 0x00FFFF;
    card.CardFileName = QStringLiteral("/tmp/a.oqc");
    card.CardPassword = "secret";
    card.IsModified = true;
    card.UndoKind = 3;
    RunScript(card, {"T", "s0"});

    card.ClearPanel(PanelId::Trash);
    EXPECT_EQ(card.CardFileName, QStringLiteral("/tmp/a.oqc"));
    EXPECT_EQ(card.CardPassword, "secret");
    EXPECT_TRUE(card.ShapesVisible);

    card.ClearPanel(PanelId::Card);
    EXPECT_TRUE(card.CardFileName.isEmpty());
    EXPECT_TRUE(card.CardPassword.isEmpty());
    EXPECT_EQ(card.Color, clWhite);
    EXPECT_EQ(card.Width, 500);
    EXPECT_EQ(card.Height, 300);
    EXPECT_FALSE(card.ShapesVisible);
    EXPECT_FALSE(card.IsModified);
    EXPECT_EQ(card.UndoKind, 0);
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
    const int front = card.CreateImage(30, 30, PanelId::Card, DefaultImageBitmap());
    EXPECT_EQ(card.ObjectAt(10, 10), back);
    EXPECT_EQ(card.ObjectAt(40, 40), front);
    std::swap(card.Layers[1], card.Layers[2]);
    EXPECT_EQ(card.ObjectAt(40, 40), back);
    card.Object(back).Parent = PanelId::Trash;
    EXPECT_EQ(card.ObjectAt(40, 40), front);
    EXPECT_EQ(card.ObjectAt(200, 200), -1);
}

TEST(CardModelTest, SetPictureRefusesBytesThatAreNoBitmap)
{
    CardModel card = NewModel();
    const int image = card.CreateImage(0, 0, PanelId::Card, DefaultImageBitmap());
    const QByteArray before = card.Object(image).Picture;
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
    for (std::int32_t height : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 0}) {
        FontSpec font;
        font.Height = height;
        const int label = card.CreateLabel(0, 0, PanelId::Card, "Label1", font);
        EXPECT_GT(card.Object(label).Height, 0) << height;
        EXPECT_LT(card.Object(label).Height, 4096) << height;
    }
}
} // namespace
