// The filer's working copy: one row per reference with its file, the longest text of each column
// kept for the sort keys, notes on one line, and the grid never without a row.
#include "filer/FilerCore.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {

FilerRow Row(const char *last, const char *first, const char *affil, const char *notes)
{
    return FilerRow{
        {QString::fromUtf8(last), QString::fromUtf8(first), QString::fromUtf8(affil), QString::fromUtf8(notes)}};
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

#include "FilerScript.h"

namespace {

using oq::test::FilerScript;
using oq::test::StoredRef;

const StoredRef Ann{"Lindqvist", "Ann", "Acme", "met at the fair", "/c/ann.oqc", "Work"};
const StoredRef Bo{"Berg", "Bo", "Wide Widgets", "", "/c/bo.oqc", "Work,Friends"};

// The groups come from the store into the core, not from a list widget: a choice is made by the
// name the user clicked, in the groups as the store holds them now.
TEST(FilerGroupsTest, ChosenByNameInTheStoresGroupsOfNow)
{
    FilerScript s({"Work", "Friends"});
    s.Store({Ann, Bo});
    s.Choose("Friends");
    EXPECT_EQ(s.Changes, (FilerChanges{true, true, -1}));
    EXPECT_EQ(s.Core.Groups.Choice().Name, "Friends");
    EXPECT_EQ(s.Column(0), QList<QByteArray>{"Berg"});

    // Another window puts a group in front; the user clicks "Work" in the list as it was shown.
    ASSERT_TRUE(WriteGroupNames(s.Core.ProgramPath, {"Club", "Work", "Friends"}).ok);
    const int shownWork = s.Core.Groups.Find("Work");
    const FilerChanges changes = s.Core.ChooseGroup(shownWork);
    EXPECT_TRUE(changes.Groups && changes.Rows);
    EXPECT_EQ(s.Core.Groups.Names(), (QList<QByteArray>{"Club", "Work", "Friends"}));
    EXPECT_EQ(s.Core.Groups.Choice().Name, "Work");
    EXPECT_EQ(s.Core.OpenGroupIndex, 2);
    EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Berg", "Lindqvist"}));

    // A group removed elsewhere opens nothing.
    ASSERT_TRUE(WriteGroupNames(s.Core.ProgramPath, {"Work"}).ok);
    (void)s.Core.ChooseGroup(s.Core.Groups.Find("Friends"));
    EXPECT_EQ(s.Core.Groups.Selected(), -1);
    EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Berg", "Lindqvist"})); // the grid stays
}

// A note typed reports its row alone; a sort reports the rows.
TEST(FilerGroupsTest, OperationsReportWhatChanged)
{
    FilerScript s({"Work"});
    s.Store({Ann, Bo});
    s.Choose("Work");
    EXPECT_EQ(s.Core.NotesChange(QStringLiteral("x")), (FilerChanges{false, false, 0}));
    EXPECT_EQ(s.Core.SortFiler(1), (FilerChanges{false, true, -1}));
    EXPECT_EQ(s.Core.SortFiler(-1), FilerChanges{});
}

// Groups > Modify...: the dialog's edit meets the store's groups; the group current in the dialog
// is chosen and opened, "All" when it has gone.
TEST(FilerGroupsTest, TheGroupDialogsEditIsMergedAndChosen)
{
    FilerScript s({"Work", "Friends"});
    s.Store({Ann, Bo});
    s.Choose("Work");
    const QList<QByteArray> shown = s.Core.Groups.Names();
    ASSERT_TRUE(WriteGroupNames(s.Core.ProgramPath, {"Work", "Friends", "Added elsewhere"}).ok);
    FilerChanges changes = s.Core.ApplyGroupEdit(shown, {"Friends", "Work", "Family"}, "Friends");
    EXPECT_TRUE(changes.Groups && changes.Rows);
    EXPECT_EQ(s.Core.Groups.Names(), (QList<QByteArray>{"Friends", "Work", "Family", "Added elsewhere"}));
    EXPECT_EQ(LoadGroupNames(s.Core.ProgramPath), s.Core.Groups.Names());
    EXPECT_EQ(s.Core.Groups.Choice().Name, "Friends");
    EXPECT_EQ(s.Column(0), QList<QByteArray>{"Berg"});
    changes = s.Core.ApplyGroupEdit(s.Core.Groups.Names(), {"Work"}, "Gone");
    EXPECT_EQ(s.Core.Groups.Selected(), 0);
    EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Berg", "Lindqvist"}));
}

} // namespace

namespace {

// Filing names as a card holds them (Windows-1252).
const StoredRef Max{"M\xFCller", "Max", "M\xFChle GmbH", "", "/c/max.oqc", "Work"};

std::vector<int> ShownRows(const FilerCore &core)
{
    std::vector<int> rows;
    for (int r = 0; r < core.GridRowCount(); ++r)
        if (core.RowShown(r))
            rows.push_back(r);
    return rows;
}

// While a search is typed, the card on show is always one the grid shows: the first hit when the
// row shown before is not found, none when nothing is found; and Remove then has nothing to ask.
TEST(FilerSearchTest, TheCardShownIsAlwaysAHit)
{
    FilerScript s({"Work", "Friends"});
    s.Store({Ann, Bo, Max});
    s.Choose("Work"); // Berg, Lindqvist, Müller
    ASSERT_EQ(s.CardFile, QStringLiteral("/c/bo.oqc"));
    const struct {
        const char *query;
        std::vector<int> shown;
        int current;
        const char *card;
        const char *memo;
    } steps[] = {
        {"acme", {1}, 1, "/c/ann.oqc", "met at the fair"},
        {"mueller", {2}, 2, "/c/max.oqc", ""},
        {"a", {1, 2}, 2, "/c/max.oqc", ""},   // still found: it stays
        {"nobody", {}, 2, "", ""},            // no card of the group on show
        {"", {0, 1, 2}, 2, "/c/max.oqc", ""}, // every row again, the card back
        {"wide", {0}, 0, "/c/bo.oqc", ""},
    };
    for (const auto &step : steps) {
        const FilerChanges changes = s.Core.Search(QString::fromUtf8(step.query));
        EXPECT_TRUE(changes.Rows) << step.query;
        EXPECT_EQ(ShownRows(s.Core), step.shown) << step.query;
        EXPECT_EQ(s.Core.ShownCount(), int(step.shown.size())) << step.query;
        EXPECT_EQ(s.Core.CurrentRow(), step.current) << step.query;
        EXPECT_EQ(s.CardFile, QString::fromUtf8(step.card)) << step.query;
        EXPECT_EQ(s.Memo, QString::fromUtf8(step.memo)) << step.query;
    }
    EXPECT_TRUE(s.Messages.empty());

    // Nothing found: Remove and a click act on no hidden row, Add asks for a file.
    (void)s.Core.Search(QStringLiteral("nobody"));
    const size_t loads = s.Loads.size();
    (void)s.Core.RemoveCard();
    s.Core.SetCurrentRow(0);
    (void)s.Core.GridClick();
    EXPECT_TRUE(s.Messages.empty());
    EXPECT_EQ(s.Loads.size(), loads);
    EXPECT_EQ(s.References().size(), size_t(3));
    (void)s.Core.AddCard();
    EXPECT_EQ(s.AddDialogs, 1);
    EXPECT_EQ(s.Core.NotesRow, -1);
}

// The search holds while groups open and rows are sorted: a group's row asked for is taken only
// when found, and a card the search hides is never loaded.
TEST(FilerSearchTest, OpeningAndSortingKeepTheSearch)
{
    FilerScript s({"Work", "Friends"});
    s.Store({Ann, Bo, Max});
    s.Choose("Work");
    (void)s.Core.Search(QStringLiteral("a"));
    ASSERT_EQ(s.CardFile, QStringLiteral("/c/ann.oqc"));
    EXPECT_EQ(s.Core.SortFiler(1), (FilerChanges{false, true, -1})); // Ann, Bo, Max
    EXPECT_EQ(ShownRows(s.Core), (std::vector<int>{0, 2}));
    EXPECT_EQ(s.Core.CurrentRow(), 0);

    const size_t loads = s.Loads.size();
    s.Choose("Friends"); // Bo only: not found
    EXPECT_EQ(ShownRows(s.Core), std::vector<int>{});
    EXPECT_EQ(s.Loads.size(), loads);
    EXPECT_EQ(s.CardFile, QString());
    (void)s.Core.Search(QString());
    EXPECT_EQ(s.CardFile, QStringLiteral("/c/bo.oqc"));

    // Removing the card shown leaves the next hit on show.
    s.Choose("Work");
    (void)s.Core.Search(QStringLiteral("a"));
    ASSERT_EQ(s.CardFile, QStringLiteral("/c/ann.oqc"));
    s.Answers = {mrYes};
    (void)s.Core.RemoveCard();
    EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Berg", "Müller"}));
    EXPECT_EQ(ShownRows(s.Core), std::vector<int>{1});
    EXPECT_EQ(s.CardFile, QStringLiteral("/c/max.oqc"));
}

} // namespace

namespace {

// Another process changed the store while the window shows a group: the groups and the group's
// rows follow it, the current card stays on show by its file, and a change that is the window's
// own (or none) changes nothing.
TEST(FilerStoreChangedTest, TheOpenGroupFollowsOtherWriters)
{
    FilerScript s({"Work", "Friends"});
    s.Store({Ann, Bo});
    s.Choose("Work"); // Berg, Lindqvist
    s.Core.SetCurrentRow(1);
    (void)s.Core.GridClick();
    ASSERT_EQ(s.CardFile, QStringLiteral("/c/ann.oqc"));
    EXPECT_EQ(s.Core.StoreChanged(), FilerChanges{});

    // Notes typed, then a change of someone else's: the notes are written, the memo kept.
    (void)s.Core.NotesChange(QStringLiteral("typed here"));
    ASSERT_TRUE(UseStore(s.Core.ProgramPath, [](FilerStore &store) {
                    store.WriteGroupNames({"Work", "Friends", "Club"});
                    const int k = store.AppendCardReference({"Al", "Aho", "Acme"}, "/c/al.oqc");
                    store.SetGroupList(k, "Work");
                }).ok);
    s.Cards[QStringLiteral("/c/al.oqc")] = CardNames{"Al", "Aho", "Acme"};
    const size_t loads = s.Loads.size();
    const FilerChanges changes = s.Core.StoreChanged();
    EXPECT_TRUE(changes.Groups && changes.Rows);
    EXPECT_EQ(s.Core.Groups.Names(), (QList<QByteArray>{"Work", "Friends", "Club"}));
    EXPECT_EQ(s.Core.Groups.Choice().Name, "Work");
    EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Aho", "Berg", "Lindqvist"}));
    EXPECT_EQ(s.Core.CurrentRow(), 2);
    EXPECT_EQ(s.Core.NotesRow, 2);
    EXPECT_EQ(s.Loads.size(), loads);
    EXPECT_EQ(s.References()[0].Notes, "typed here");
    EXPECT_FALSE(s.Core.FilerChanged);

    // The card shown taken out elsewhere: the row now current shows its card.
    ASSERT_TRUE(UseStore(s.Core.ProgramPath, [](FilerStore &store) {
                    ASSERT_TRUE(store.RemoveCardFromGroup("All", "/c/ann.oqc", {}));
                }).ok);
    (void)s.Core.StoreChanged();
    EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Aho", "Berg"}));
    EXPECT_EQ(s.Core.CurrentRow(), 1);
    EXPECT_EQ(s.CardFile, QStringLiteral("/c/bo.oqc"));
    EXPECT_EQ(s.Core.StoreChanged(), FilerChanges{});
}

} // namespace
