// Sorting the filer grid: the key layout, the heapsort's order of equal keys, the direction per
// column, and what stays put.
#include "FilerScript.h"
#include "platform/ShortString.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace oq;
using namespace oq::test;

namespace {

// A grid filled as opening a group fills it, without the sort that follows.
struct Grid {
    FilerScript S;
    Grid(const std::vector<FilerRow> &rows)
    {
        int i = 0;
        for (const FilerRow &row : rows) {
            const QString file = QStringLiteral("/c/%1.oqc").arg(i++);
            S.Core.AppendRow(row, file);
            // A card's names are Windows-1252 bytes.
            S.Cards[file] = CardNames{FromQString(row.Cells[1]), FromQString(row.Cells[0]), FromQString(row.Cells[2])};
        }
    }
    // The rows by their original numbers.
    std::vector<int> Order() const
    {
        std::vector<int> order;
        for (const QString &file : S.Core.FilerFiles())
            order.push_back(file.mid(3, file.size() - 7).toInt());
        return order;
    }
};

FilerRow Row(const char *last, const char *first, const char *affil, const char *notes)
{
    return FilerRow{
        {QString::fromUtf8(last), QString::fromUtf8(first), QString::fromUtf8(affil), QString::fromUtf8(notes)}};
}

TEST(SortKeyTest, FieldsArePaddedToTheirColumnsAndTheSortColumnComesFirst)
{
    Grid g({Row("Smith", "Ann", "", "x"), Row("Li", "Bo", "ACME", "")});
    // ColumnChars: 5, 3, 4, 1. Empty sort cells become "z" runs; the tie-break fields are padded
    // with blanks; the notes are not padded; only A to Z are lowered.
    EXPECT_EQ(g.S.Core.SortKey(0, 0),
              QByteArray("smith"
                         "smith"
                         "ann"
                         "    "
                         "x"));
    EXPECT_EQ(g.S.Core.SortKey(0, 2),
              QByteArray("zzzz"
                         "smith"
                         "ann"
                         "    "
                         "x"));
    EXPECT_EQ(g.S.Core.SortKey(1, 2),
              QByteArray("acme"
                         "li   "
                         "bo "
                         "acme"
                         ""));
    EXPECT_EQ(g.S.Core.SortKey(1, 3),
              QByteArray("z"
                         "li   "
                         "bo "
                         "acme"));

    // Only A to Z are lowered: Å, Ö and Ä stay as they are, as their UTF-8 bytes.
    Grid u({Row("ÅSTRÖM", "Ärla", "", "")});
    EXPECT_EQ(u.S.Core.SortKey(0, 0), QStringLiteral("ÅstrÖmÅstrÖmÄrla").toUtf8());
}

TEST(SortKeyTest, KeysStopAt255Characters)
{
    const QByteArray longText(300, 'a');
    Grid g({Row(longText.constData(), "Ann", "Acme", "notes"), Row("ü", "", "", "")});
    EXPECT_EQ(g.S.Core.SortKey(0, 0), QByteArray(255, 'a'));
    // Characters, not bytes: 255 two-byte letters make 510 bytes.
    const QString wide(300, QChar(0xFC));
    Grid w({Row(wide.toUtf8().constData(), "", "", "")});
    EXPECT_EQ(w.S.Core.SortKey(0, 0), QString(255, QChar(0xFC)).toUtf8());
    EXPECT_EQ(w.S.Core.SortKey(0, 1).size(), 510);
}

TEST(IndexHeapSortTest, SortsAndOrdersEqualKeysAsItsStepsDo)
{
    const std::vector<int> keys{0, 5, 3, 9, 1, 4};
    int p[6];
    IndexHeapSort(
        5, [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; }, p);
    EXPECT_EQ(std::vector<int>(p + 1, p + 6), (std::vector<int>{4, 2, 5, 1, 3}));

    // Three equal keys come out as 2, 3, 1: the heapsort is not stable.
    int q[4];
    IndexHeapSort(
        3, [](int, int) { return false; }, q);
    EXPECT_EQ(std::vector<int>(q + 1, q + 4), (std::vector<int>{2, 3, 1}));
    int one[2];
    IndexHeapSort(
        1, [](int, int) { return false; }, one);
    EXPECT_EQ(one[1], 1);
}

// Equal keys among unequal ones, each row pinning the order of ties that the heap's steps give:
// which child a sift takes when both are equal, and whether a sifted key stops at an equal one.
struct TieRow {
    const char *Case;
    std::vector<int> Keys;
    std::vector<int> Order; // 1-based, as P[1..n]
};

void PrintTo(const TieRow &row, std::ostream *os)
{
    *os << row.Case;
}

class HeapSortTieTest : public ::testing::TestWithParam<TieRow> {};

TEST_P(HeapSortTieTest, EqualKeysComeOutInTheHeapsOrder)
{
    const TieRow &row = GetParam();
    const int n = int(row.Keys.size());
    std::vector<int> p(size_t(n) + 1);
    IndexHeapSort(
        n, [&](int a, int b) { return row.Keys[size_t(a - 1)] < row.Keys[size_t(b - 1)]; }, p.data());
    EXPECT_EQ(std::vector<int>(p.begin() + 1, p.end()), row.Order);
}

INSTANTIATE_TEST_SUITE_P(Rows, HeapSortTieTest,
                         ::testing::Values(
                             // Equal children: the left one is taken.
                             TieRow{"EqualPairLast", {0, 1, 1}, {1, 3, 2}},
                             TieRow{"TwoEqualPairs", {0, 0, 1, 1}, {1, 2, 3, 4}},
                             TieRow{"EqualPairInside", {2, 1, 1, 0}, {4, 3, 2, 1}},
                             // A sifted key equal to its child stays above it.
                             TieRow{"AllEqual", {1, 1, 1, 1}, {2, 3, 4, 1}}, TieRow{"EqualEnds", {1, 0, 1}, {2, 3, 1}},
                             // Both at once.
                             TieRow{"EqualRunBetweenEqualEnds", {0, 1, 1, 1, 0}, {5, 1, 3, 4, 2}},
                             TieRow{"ThreeRuns", {3, 1, 2, 1, 3, 1, 2}, {6, 2, 4, 3, 7, 5, 1}},
                             TieRow{"PairsOfPairs", {1, 1, 0, 0, 1, 1}, {3, 4, 6, 5, 2, 1}}),
                         [](const ::testing::TestParamInfo<TieRow> &row) { return std::string(row.param.Case); });

TEST(SortFilerTest, EqualRowsAfterASmallerOneKeepTheHeapsOrder)
{
    // Keys (0, 1, 1) through the grid's own keys: the two equal rows come out swapped.
    Grid g({Row("Ash", "Al", "", ""), Row("Lee", "Ann", "Acme", ""), Row("Lee", "Ann", "Acme", "")});
    g.S.Core.SortFiler(0);
    EXPECT_EQ(g.Order(), (std::vector<int>{0, 2, 1}));
    // Sorted again (0, 1, 1) gives 0, 1, 2, and descending is its exact reverse.
    g.S.Core.SortFiler(0);
    EXPECT_EQ(g.Order(), (std::vector<int>{2, 1, 0}));
}

TEST(SortFilerTest, EqualRowsFollowTheHeapsortAndDescendingIsTheExactReverse)
{
    Grid g({Row("Lee", "Ann", "Acme", ""), Row("Lee", "Ann", "Acme", ""), Row("Lee", "Ann", "Acme", "")});
    g.S.Core.SortFiler(0);
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 2, 0}));
    g.S.Core.SortFiler(0);
    // Sorting 1, 2, 0 again gives 2, 0, 1; descending is its exact reverse.
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 0, 2}));
}

TEST(SortFilerTest, EqualLastNamesIgnoringCaseAreOrderedByTheOtherColumns)
{
    Grid g({Row("Smithson", "Al", "", ""), Row("smith", "Bea", "", ""), Row("Smith", "Bea", "Acme", ""),
            Row("Smith", "Al", "Zeta", "")});
    g.S.Core.SortFiler(0);
    EXPECT_EQ(g.Order(), (std::vector<int>{3, 1, 2, 0}));
    EXPECT_EQ(g.S.Core.SortColumn, 0);
    EXPECT_FALSE(g.S.Core.FilerChanged);
}

TEST(SortFilerTest, AnEmptyAffiliationGoesLastThenFirstThenStopsTheSort)
{
    Grid g({Row("Ek", "A", "Beta", ""), Row("Fo", "B", "", ""), Row("Gu", "C", "Alpha", "")});
    g.S.Core.SortFiler(2);
    EXPECT_EQ(g.Order(), (std::vector<int>{2, 0, 1}));
    g.S.Core.SortFiler(2);
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(g.S.Core.SortColumn, -1);
    // The top row's affiliation is empty now: nothing is sorted.
    g.S.Core.SortFiler(2);
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(g.S.Core.SortColumn, -1);
    // Nor by notes while the top row has none; nor by a column that is not there.
    g.S.Core.SortFiler(3);
    g.S.Core.SortFiler(4);
    g.S.Core.SortFiler(-1);
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 0, 2}));
}

TEST(SortFilerTest, KeysCompareAsUnsignedBytes)
{
    // "ü" is 0xC3 0xBC in the key: after every ASCII letter, in the first eight bytes and after them.
    Grid g({Row("Ünal", "A", "", ""), Row("Zed", "B", "", ""), Row("Yxa", "C", "", "")});
    g.S.Core.SortFiler(0);
    EXPECT_EQ(g.Order(), (std::vector<int>{2, 1, 0}));
    Grid h({Row("Lindqvist-Ünal", "A", "", ""), Row("Lindqvist-Zed", "B", "", ""), Row("Lindqvist-Ab", "C", "", "")});
    h.S.Core.SortFiler(0);
    EXPECT_EQ(h.Order(), (std::vector<int>{2, 1, 0}));
}

TEST(SortFilerTest, ThreeClicksOnOneColumnGoUpDownUp)
{
    Grid g({Row("Ek", "Cid", "", ""), Row("Fo", "Ada", "", ""), Row("Gu", "Bo", "", "")});
    g.S.Core.SortFiler(1);
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 2, 0}));
    g.S.Core.SortFiler(1);
    EXPECT_EQ(g.Order(), (std::vector<int>{0, 2, 1}));
    g.S.Core.SortFiler(1);
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 2, 0}));
    // Another column in between starts ascending again.
    g.S.Core.SortFiler(0);
    g.S.Core.SortFiler(1);
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 2, 0}));
}

TEST(SortFilerTest, TheSelectedCardStaysSelectedWithItsNotes)
{
    Grid g({Row("Ek", "A", "", "first"), Row("Ab", "B", "", "second"), Row("Cu", "C", "", "third")});
    g.S.Core.SetCurrentRow(0);
    g.S.Core.SortFiler(0);
    EXPECT_EQ(g.Order(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(g.S.Core.CurrentRow(), 2);
    EXPECT_EQ(g.S.CardFile, QStringLiteral("/c/0.oqc"));
    EXPECT_EQ(g.S.Memo, QStringLiteral("first"));
    EXPECT_EQ(g.S.Core.NotesRow, 2);
}

TEST(SortFilerTest, OneRowStaysButItsCellsAreCutTo255Characters)
{
    const QString notes(300, QLatin1Char('n'));
    Grid g({Row("Ek", "A", "", "")});
    g.S.Core.SetNotes(0, notes);
    g.S.Core.FilerChanged = false;
    g.S.Core.SortFiler(0);
    EXPECT_EQ(g.S.Core.Cell(0, 3), notes.left(255));
    EXPECT_EQ(g.S.Core.Cell(0, 0), QStringLiteral("Ek"));
}

} // namespace
