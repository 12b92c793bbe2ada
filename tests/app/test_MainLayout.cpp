// The main window's arithmetic: the resize rule and the caption.
#include "app/MainLayout.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {

// The rows fill this by position, so the order of the members must match theirs: the inputs first,
// then the expected places and widths.
struct ResizeCase {
    const char *name;
    bool builder;
    int width, height;
    int cardLeft, objectLeft, groupLeft;
    int toolbar1, help1, toolbar2, help2;
};
// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const ResizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeTest, PlacesPanelsAndToolbars)
{
    const ResizeCase &c = GetParam();
    ResizeInput in;
    in.Builder = c.builder;
    in.ClientWidth = c.width;
    in.ClientHeight = c.height;
    const ResizeResult r = ComputeResize(in);
    // The block moves right by half the spare width, rounded down. Builder at 484 has 3 pixels
    // beyond 481, so the card border goes from 73 to 74.
    EXPECT_EQ(r.CardBorderLeft, c.cardLeft);
    // Both side panels are placed from the card border, 69 pixels left of it for this one and 221
    // for the group panel, in either mode. That is why the panel of the other mode can get a
    // negative place.
    EXPECT_EQ(r.ObjectPanelLeft, c.objectLeft);
    EXPECT_EQ(r.GroupPanelLeft, c.groupLeft);
    // The toolbars follow the window down to a least width, 368 for the first and 168 for the
    // second. Each help button sits 27 pixels before its toolbar's end: 368 - 27 = 341.
    EXPECT_EQ(r.Toolbar1Width, c.toolbar1);
    EXPECT_EQ(r.HelpCursorBtn1Left, c.help1);
    EXPECT_EQ(r.ToolBar2Width, c.toolbar2);
    EXPECT_EQ(r.HelpCursorBtn2Left, c.help2);
    // For the usual height of 434 this gives 137, and the grid inside it 114.
    EXPECT_EQ(r.FilerPanelHeight, c.height - 275 - 21 - 1);
    EXPECT_EQ(r.FilerPanelWidth, c.width - 8);
    EXPECT_EQ(r.FilerGridHeight, r.FilerPanelHeight - 17 - 6);
    EXPECT_EQ(r.FilerGridWidth, r.FilerPanelWidth - 8);
}

// Builder: S = 65, so the block is centred from a client width of 65 + 404 + 12 + 1 = 482 on.
// Filer: S = 217, centred from 634 on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResizeTest,
    ::testing::Values(ResizeCase{"BuilderDefault", true, 632, 434, 148, 79, -73, 632, 605, 632, 605},
                      ResizeCase{"BuilderExactlyTheBlock", true, 481, 434, 73, 4, -148, 481, 454, 481, 454},
                      ResizeCase{"BuilderOnePixelMore", true, 482, 434, 73, 4, -148, 482, 455, 482, 455},
                      ResizeCase{"BuilderThreePixelsMore", true, 484, 434, 74, 5, -147, 484, 457, 484, 457},
                      ResizeCase{"BuilderNarrow", true, 300, 434, 73, 4, -148, 368, 341, 300, 273},
                      ResizeCase{"FilerDefault", false, 632, 434, 225, 156, 4, 632, 605, 632, 605},
                      ResizeCase{"FilerExactlyTheBlock", false, 633, 434, 225, 156, 4, 633, 606, 633, 606},
                      ResizeCase{"FilerCentred", false, 700, 434, 258, 189, 37, 700, 673, 700, 673},
                      ResizeCase{"FilerVeryNarrow", false, 100, 434, 225, 156, 4, 368, 341, 168, 141}));

struct CaptionCase {
    const char *name;
    bool builder;
    const char *file;
    const char *fname, *lname, *affil;
    const char *expected;
};
void PrintTo(const CaptionCase &c, std::ostream *os)
{
    *os << c.name;
}

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// The rows show that the folder is dropped from the file name, and that the names part depends on
// the first name alone. Once shown, it keeps its space and comma even when the other fields are
// empty.
TEST_P(CaptionTest, Builds)
{
    const CaptionCase &c = GetParam();
    EXPECT_EQ(BuildCaption(c.builder, QString::fromUtf8(c.file), c.fname, c.lname, c.affil), QByteArray(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptionTest,
                         ::testing::Values(CaptionCase{"NewCard", true, "/home/ann/Work/NewCard1.oqc", "", "", "",
                                                       "OQCard Builder --> [NewCard1.oqc]"},
                                           CaptionCase{"NoFile", false, "", "", "", "", "OQCard Filer --> []"},
                                           CaptionCase{"Names", true, "/x/smith.oqc", "Ann", "Smith", "Acme",
                                                       "OQCard Builder --> [smith.oqc] \"Ann Smith, Acme\""},
                                           CaptionCase{"LastNameOnlyShowsNoNames", false, "/x/smith.oqc", "", "Smith",
                                                       "Acme", "OQCard Filer --> [smith.oqc]"},
                                           CaptionCase{"FirstNameOnly", true, "/x/a.oqc", "Ann", "", "",
                                                       "OQCard Builder --> [a.oqc] \"Ann , \""}));

// The parametrised tests run as Cases/CaptionTest, so this plain TEST can share the name without
// sharing their fixture class.
TEST(CaptionTest, IsCutAt255)
{
    // The text before the names takes 31 characters, so 224 of the 250 letters fit and the closing
    // quote is lost.
    const QByteArray longName(250, 'n');
    const QByteArray caption = BuildCaption(true, QStringLiteral("/x/card.oqc"), longName, "Smith", "Acme");
    ASSERT_EQ(caption.size(), 255);
    EXPECT_TRUE(caption.startsWith("OQCard Builder --> [card.oqc] \"nnnn"));
}

TEST(CaptionTest, FileNamesAreWindows1252)
{
    const QByteArray caption = BuildCaption(true, QString::fromUtf8("/x/caf\u00E9.oqc"), {}, {}, {});
    // The accented letter must be the single byte E9, not the two bytes it has in UTF-8.
    EXPECT_EQ(caption, QByteArray("OQCard Builder --> [caf\xE9.oqc]"));
}

} // namespace
