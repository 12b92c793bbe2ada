// The filer's working copy: one row per reference with its file, the longest text of each column
// kept for the sort keys, notes on one line, and the grid never without a row.
#include "filer/FilerCore.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {

FilerRow Row(const char *last, const char *first, const char *affil, const char *notes)
{
    return FilerRow{{QString::fromUtf8(last), QString::fromUtf8(first), QString::fromUtf8(affil),
                     QString::fromUtf8(notes)}};
}

TEST(FilerCoreTest, RowsFilesAndColumnLengthsGrowTogether)
{
    FilerCore core;
    EXPECT_EQ(core.GridRowCount(), 1); // an empty group shows one empty row
    EXPECT_EQ(core.Cell(0, 0), QString());

    core.AppendRow(Row("Lindqvist", "Ann", "Acme", ""), QStringLiteral("/c/ann.oqc"));
    core.AppendRow(Row("Łódź", "Bo", "Wide Widgets Ltd", "call back"), QStringLiteral("/c/bo.oqc"));
    EXPECT_EQ(core.GridRowCount(), 2);
    EXPECT_EQ(core.FilerFiles(), (std::vector<QString>{QStringLiteral("/c/ann.oqc"), QStringLiteral("/c/bo.oqc")}));
    EXPECT_EQ(core.Cell(1, 0), QStringLiteral("Łódź"));
    EXPECT_EQ(core.Cell(5, 0), QString());
    EXPECT_EQ(core.ColumnChars(), (std::array<int, 4>{9, 3, 16, 9})); // characters, not bytes

    // The lengths never shrink, not even when the rows go.
    core.ClearRows();
    EXPECT_TRUE(core.FilerFiles().empty());
    EXPECT_EQ(core.GridRowCount(), 1);
    core.AppendRow(Row("Li", "A", "B", ""), QStringLiteral("/c/li.oqc"));
    EXPECT_EQ(core.ColumnChars(), (std::array<int, 4>{9, 3, 16, 9}));
}

TEST(FilerCoreTest, NotesAndRefreshedNamesMarkTheGridChanged)
{
    FilerCore core;
    core.AppendRow(Row("Lee", "Ann", "Acme", ""), QStringLiteral("/c/ann.oqc"));
    EXPECT_FALSE(core.FilerChanged);

    core.SetNotes(0, QStringLiteral("first line\r\nsecond\nthird\rend"));
    EXPECT_EQ(core.Cell(0, 3), QStringLiteral("first line second third end"));
    EXPECT_TRUE(core.FilerChanged);

    core.FilerChanged = false;
    core.SetRow(0, Row("Lee", "Ann", "Acme Ltd", "x"), false); // a sort moves rows: not a change
    EXPECT_FALSE(core.FilerChanged);
    core.SetRow(0, Row("Lee", "Ann", "Acme Group", "x"), true);
    EXPECT_TRUE(core.FilerChanged);
    EXPECT_EQ(core.Cell(0, 2), QStringLiteral("Acme Group"));

    // Rows that do not exist are left alone.
    core.FilerChanged = false;
    core.SetNotes(3, QStringLiteral("nowhere"));
    core.SetRow(-1, Row("", "", "", ""), true);
    EXPECT_FALSE(core.FilerChanged);
}

} // namespace
