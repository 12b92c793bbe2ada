// What the font dialog's answer becomes in a card: the name a card keeps or stores for the chosen
// family, and the height for the chosen size.
#include "card/TextMetrics.h"
#include "platform/FontChoice.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <ostream>

using namespace oq;

namespace {

struct ChoiceRow {
    const char *Case;
    const char *BaseName;
    std::int32_t BaseHeight;
    const char *Family;  // as the dialog returns it; nullptr: the family the base resolves to
    int Points;          // 0: the size the dialog was shown with
    const char *Name;    // stored
    std::int32_t Height; // stored
};

void PrintTo(const ChoiceRow &row, std::ostream *os)
{
    *os << row.Case;
}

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
    choice.Font.setFamilies({row.Family ? QString::fromLatin1(row.Family) : QFontInfo(choice.Font).family()});
    if (row.Points)
        choice.Font.setPointSize(row.Points);
    const FontSpec stored = SpecFromChoice(choice, base);
    EXPECT_EQ(stored.Name, QByteArray(row.Name));
    EXPECT_EQ(stored.Height, row.Height);
    EXPECT_EQ(stored.Style, fsBold);
    EXPECT_EQ(stored.Color, base.Color);
}

INSTANTIATE_TEST_SUITE_P(Rows, FontChoiceTest,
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
                         [](const ::testing::TestParamInfo<ChoiceRow> &row) { return std::string(row.param.Case); });

} // namespace

namespace {

QFont Face(int weight, bool italic, int stretch = QFont::AnyStretch)
{
    QFont font;
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setStretch(stretch);
    return font;
}

// The style entry the font dialog is preset with, found by what the face is: the families name
// their faces differently ("Book", "Regular", "Oblique") and some list narrow faces beside them.
TEST(ListedStyleFor, FindsTheFaceNotTheName)
{
    const struct {
        const char *Family;
        QFont Font;
        const char *Style;
    } rows[] = {
        {"DejaVu Serif", Face(400, false), "Book"},
        {"DejaVu Serif", Face(700, false), "Bold"},
        {"DejaVu Serif", Face(400, true), "Italic"},
        {"DejaVu Serif", Face(700, true), "Bold Italic"},
        {"DejaVu Serif", Face(400, false, QFont::Condensed), "Condensed"},
        {"DejaVu Serif", Face(700, true, QFont::SemiCondensed), "Condensed Bold Italic"},
        {"DejaVu Sans Mono", Face(400, false), "Book"},
        {"DejaVu Sans Mono", Face(400, true), "Oblique"},
        {"DejaVu Sans Mono", Face(700, true), "Bold Oblique"},
        {"Liberation Sans", Face(400, false), "Regular"},
        {"Liberation Sans", Face(700, false), "Bold"},
        // Weights between the faces a family has: the nearest.
        {"Liberation Sans", Face(600, false), "Bold"},
        {"DejaVu Sans", Face(250, false), "ExtraLight"},
        {"DejaVu Sans", Face(200, false), "ExtraLight"},
        {"No Such Face OQ", Face(400, false), ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ListedStyleFor(QString::fromLatin1(row.Family), row.Font), QString::fromLatin1(row.Style))
            << row.Family << " " << row.Font.weight() << (row.Font.italic() ? " italic" : "");
}

// What comes back from the dialog: a style left as it was preset keeps the font's own weight and
// slant, even where the family had to show a near face; a style changed is the answer's.
TEST(AnsweredFont, KeepsTheStyleLeftAlone)
{
    QFont initial = Face(700, true);
    initial.setFamilies({QStringLiteral("Verdana")});
    initial.setPointSize(10);
    // A family with no bold italic showed its nearest face; OK with it keeps bold italic.
    QFont answer = QFontDatabase::font(QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Bold Oblique"), 10);
    answer.setUnderline(true);
    QFont kept = AnsweredFont(initial, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Bold Oblique"), answer);
    EXPECT_TRUE(kept.bold());
    EXPECT_EQ(kept.style(), QFont::StyleItalic);
    EXPECT_TRUE(kept.underline());
    EXPECT_EQ(kept.families().value(0), QStringLiteral("DejaVu Sans Mono"));

    // Another style picked: the answer's.
    answer = QFontDatabase::font(QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Book"), 12);
    kept = AnsweredFont(initial, QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Bold Oblique"), answer);
    EXPECT_FALSE(kept.bold());
    EXPECT_FALSE(kept.italic());
    EXPECT_EQ(kept.pointSize(), 12);

    // Nothing to compare with (a family without faces): the answer as it is.
    kept = AnsweredFont(initial, QStringLiteral("No Such Face OQ"), QString(), answer);
    EXPECT_EQ(kept, answer);
}

} // namespace
