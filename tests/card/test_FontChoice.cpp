// What the font dialog's answer becomes in a card: the name a card keeps or stores for the chosen
// family, and the height for the chosen size.
#include "card/TextMetrics.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <ostream>

using namespace oq;

namespace {

struct ChoiceRow {
    const char *Case;
    const char *BaseName;
    std::int32_t BaseHeight;
    const char *Family;   // as the dialog returns it; nullptr: the family the base resolves to
    int Points;           // 0: the size the dialog was shown with
    const char *Name;     // stored
    std::int32_t Height;  // stored
};

void PrintTo(const ChoiceRow &row, std::ostream *os) { *os << row.Case; }

class FontChoiceTest : public ::testing::TestWithParam<ChoiceRow> {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutes(); }
};

TEST_P(FontChoiceTest, StoredAsTheCardNamesIt)
{
    const ChoiceRow &row = GetParam();
    FontSpec base;
    base.Name = row.BaseName;
    base.Height = row.BaseHeight;
    base.Style = fsBold;
    FontChoice choice = ChoiceFromSpec(base);
    EXPECT_EQ(choice.Font.pointSize(), PointsFromHeight(base.Height));
    // The dialog is preset with the family the face resolves to, as it lists only installed ones.
    choice.Font.setFamilies({row.Family ? QString::fromLatin1(row.Family)
                                        : QFontInfo(choice.Font).family()});
    if (row.Points)
        choice.Font.setPointSize(row.Points);
    const FontSpec stored = SpecFromChoice(choice, base);
    EXPECT_EQ(stored.Name, QByteArray(row.Name));
    EXPECT_EQ(stored.Height, row.Height);
    EXPECT_EQ(stored.Style, fsBold);
    EXPECT_EQ(stored.Color, base.Color);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FontChoiceTest,
    ::testing::Values(
        // Left as shown: the name and the height the card had, even where points would round.
        ChoiceRow{"ArialUnchanged", "Arial", -13, nullptr, 0, "Arial", -13},
        ChoiceRow{"ArialAsTwin", "Arial", -13, "Liberation Sans", 0, "Arial", -13},
        ChoiceRow{"OddHeightKept", "Arial", -14, nullptr, 0, "Arial", -14},
        ChoiceRow{"CellHeightKept", "Times New Roman", 17, nullptr, 0, "Times New Roman", 17},
        ChoiceRow{"MissingFaceKept", "No Such Face OQ", -13, nullptr, 0, "No Such Face OQ", -13},
        ChoiceRow{"CaseOfNameIgnored", "Arial", -13, "arial", 0, "Arial", -13},
        // Another family: the twins under the names card files use, others as listed.
        ChoiceRow{"SerifTwin", "Arial", -13, "Liberation Serif", 0, "Times New Roman", -13},
        ChoiceRow{"MonoTwin", "Arial", -13, "Liberation Mono", 0, "Courier New", -13},
        ChoiceRow{"SansTwin", "Times New Roman", -13, "Liberation Sans", 0, "Arial", -13},
        ChoiceRow{"TwinWithFoundry", "Courier New", -13, "Liberation Serif [1ASC]", 0,
                  "Times New Roman", -13},
        ChoiceRow{"OtherFamily", "Arial", -13, "DejaVu Serif", 0, "DejaVu Serif", -13},
        // Another size: the character height of that many points.
        ChoiceRow{"Bigger", "Arial", -13, nullptr, 14, "Arial", -19},
        ChoiceRow{"CellHeightResized", "Arial", 17, nullptr, 20, "Arial", -27}),
    [](const ::testing::TestParamInfo<ChoiceRow> &info) { return std::string(info.param.Case); });

} // namespace
