// The filer's commands with scripted answers: opening a group with missing or broken card files,
// selecting a row, writing the grid back, adding and removing cards.
#include "FilerScript.h"

#include <gtest/gtest.h>

using namespace oq;
using namespace oq::test;

namespace {

const StoredRef Ann{"Lindqvist", "Ann", "Acme", "met at the fair", "/c/ann.oqc", "Work"};
const StoredRef Bo{"Berg", "Bo", "Wide Widgets", "", "/c/bo.oqc", "Work,Friends"};
const StoredRef Cy{"Castro", "Cy", "", "owes us lunch", "/c/cy.oqc", "Friends"};
const StoredRef Di{"Dahl", "Di", "Dahl & Co", "", "/c/di.oqc", "Work"};

TEST(OpenGroupTest, FillsSortedByLastNameAndShowsTheFirstRow)
{
    FilerScript s;
    s.Store({Ann, Bo, Cy, Di});
    s.Choose("Work");
    EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Berg", "Dahl", "Lindqvist"}));
    EXPECT_EQ(s.Core.FilerFiles(), (std::vector<QString>{"/c/bo.oqc", "/c/di.oqc", "/c/ann.oqc"}));
    EXPECT_EQ(s.Core.CurrentRow(), 0);
    EXPECT_EQ(s.CardFile, QStringLiteral("/c/bo.oqc"));
    EXPECT_EQ(s.Core.NotesRow, 0);
    EXPECT_EQ(s.Memo, QString());
    EXPECT_EQ(s.Core.SortColumn, 0);
    EXPECT_EQ(s.Core.OpenGroupIndex, 1);
    EXPECT_FALSE(s.Core.FilerChanged);
    EXPECT_TRUE(s.Messages.empty());
    EXPECT_EQ(s.Core.ColumnChars(), (std::array<int, 4>{9, 3, 12, 15}));

    // The file to select becomes current, compared ignoring case, and its card is shown.
    s.Core.OpenGroup("Work", 1, QStringLiteral("/C/ANN.oqc"));
    EXPECT_EQ(s.Core.CurrentRow(), 2);
    EXPECT_EQ(s.CardFile, QStringLiteral("/c/ann.oqc"));
    EXPECT_EQ(s.Memo, QStringLiteral("met at the fair"));

    // An empty group: one empty row, no card, nothing to open.
    s.Choose("Family");
    EXPECT_TRUE(s.Core.FilerFiles().empty());
    EXPECT_EQ(s.Core.GridRowCount(), 1);
    EXPECT_EQ(s.CardFile, QString());
    const size_t loads = s.Loads.size();
    s.Core.GridClick();
    EXPECT_EQ(s.Loads.size(), loads);
}

// A missing card file while a group fills: every way the questions can go.
struct MissingCase {
    const char *Name;
    std::deque<int> Answers;
    std::deque<QString> Browse;
    std::vector<int> Asked;
    QList<QByteArray> LastNames;   // the grid of Work afterwards
    std::vector<QByteArray> Files; // the store's paths afterwards
};

void PrintTo(const MissingCase &c, std::ostream *os)
{
    *os << c.Name;
}

class MissingCardTest : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingCardTest, AsksUntilResolved)
{
    const MissingCase &c = GetParam();
    FilerScript s;
    s.Store({Ann, Bo, Di});
    s.Missing("/c/bo.oqc");
    s.Cards[QStringLiteral("/new/bo.oqc")] = CardNames{"Bo", "Berg", "Wide Widgets"};
    s.NotCards.insert(QStringLiteral("/new/junk.oqc"));
    s.Answers = c.Answers;
    s.Browse = c.Browse;
    ASSERT_NO_THROW(s.Choose("Work"));
    EXPECT_EQ(s.Numbers(), c.Asked);
    EXPECT_EQ(s.Messages.front().Argument, QStringLiteral("Bo Berg, Wide Widgets"));
    EXPECT_EQ(s.Column(0), c.LastNames);
    std::vector<QByteArray> files;
    for (const CardReference &ref : s.References())
        files.push_back(ref.Files);
    EXPECT_EQ(files, c.Files);
    for (const QString &asked : s.BrowsedFor)
        EXPECT_EQ(asked, QStringLiteral("/c/bo.oqc")); // the dialog starts at the missing path
    EXPECT_TRUE(s.Answers.empty());
    EXPECT_TRUE(s.Browse.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MissingCardTest,
    testing::Values(
        MissingCase{"BrowseFindsIt",
                    {mrYes},
                    {"/new/bo.oqc"},
                    {3},
                    {"Berg", "Dahl", "Lindqvist"},
                    {"/c/ann.oqc", "/new/bo.oqc", "/c/di.oqc"}},
        MissingCase{"CancelThenFind",
                    {mrYes, mrYes},
                    {"", "/new/bo.oqc"},
                    {3, 3},
                    {"Berg", "Dahl", "Lindqvist"},
                    {"/c/ann.oqc", "/new/bo.oqc", "/c/di.oqc"}},
        MissingCase{"NotACardThenRemove",
                    {mrYes, mrNo, mrYes},
                    {"/new/junk.oqc"},
                    {3, 3, 4},
                    {"Dahl", "Lindqvist"},
                    {"/c/ann.oqc", "/c/di.oqc"}},
        MissingCase{"DeclineBothThenRemove",
                    {mrNo, mrNo, mrNo, mrYes},
                    {},
                    {3, 4, 3, 4},
                    {"Dahl", "Lindqvist"},
                    {"/c/ann.oqc", "/c/di.oqc"}},
        // Esc or the close box of message 3: the reference stays as it is, its row is not shown.
        MissingCase{
            "EscapeLeavesIt", {mrCancel}, {}, {3}, {"Dahl", "Lindqvist"}, {"/c/ann.oqc", "/c/bo.oqc", "/c/di.oqc"}},
        MissingCase{"DeclineThenEscape",
                    {mrNo, mrNo, mrCancel},
                    {},
                    {3, 4, 3},
                    {"Dahl", "Lindqvist"},
                    {"/c/ann.oqc", "/c/bo.oqc", "/c/di.oqc"}}),
    [](const testing::TestParamInfo<MissingCase> &row) { return std::string(row.param.Name); });

// Under each question, the file it is about and what Yes will do: message 4 of a missing card
// removes it from every group, message 4 of Remove from the chosen group only.
TEST(MissingCardTest, TheQuestionsNameTheFileAndWhatYesDoes)
{
    FilerScript s;
    s.Store({Ann, Bo, Di});
    s.Missing("/c/bo.oqc");
    s.Answers = {mrNo, mrNo, mrCancel};
    s.Choose("Work");
    ASSERT_EQ(s.Numbers(), (std::vector<int>{3, 4, 3}));
    EXPECT_TRUE(s.Messages[0].Detail.startsWith(QStringLiteral("/c/bo.oqc\nYes: find the card file")))
        << s.Messages[0].Detail.toStdString();
    EXPECT_EQ(s.Messages[1].Detail,
              QStringLiteral(
                  "/c/bo.oqc\nYes removes the card from every group: its reference and its notes leave the filer."));
    s.Answers = {mrNo, mrCancel}; // the refill asks about Bo again
    s.Core.RemoveCard();          // Dahl's row
    ASSERT_EQ(s.Numbers(), (std::vector<int>{3, 4, 3, 4, 3}));
    EXPECT_EQ(s.Messages[3].Detail,
              QStringLiteral("/c/di.oqc\nYes removes the card from the group \"Work\", its only "
                             "group: its reference and its notes leave the filer."));
}

// Remove says what Yes does: a card in other groups too stays in the filer, a card in the chosen
// group only leaves it with its notes, and so does every card removed from "All".
TEST(RemoveCardTest, TheQuestionSaysWhetherTheCardLeavesTheFiler)
{
    const struct {
        const char *group;
        int row;
        const char *detail;
    } cases[] = {
        {"Work", 0, "/c/bo.oqc\nYes removes the card from the group \"Work\" only."},
        {"Work", 2,
         "/c/ann.oqc\nYes removes the card from the group \"Work\", its only group: its reference and "
         "its notes leave the filer."},
        {"Friends", 1,
         "/c/cy.oqc\nYes removes the card from the group \"Friends\", its only group: its reference "
         "and its notes leave the filer."},
        {"All", 0, "/c/bo.oqc\nYes removes the card from every group: its reference and its notes leave the filer."},
    };
    for (const auto &c : cases) {
        FilerScript s;
        s.Store({Ann, Bo, Cy});
        s.Choose(c.group);
        s.Core.SetCurrentRow(c.row);
        s.Answers = {mrNo};
        s.Core.RemoveCard();
        ASSERT_EQ(s.Numbers(), std::vector<int>{4}) << c.group;
        EXPECT_EQ(s.Messages[0].Detail, QString::fromUtf8(c.detail)) << c.group << " " << c.row;
    }
}

// A folder moved: after one card was found elsewhere, the others of the group missing from the
// same folder are looked for there once, and relinked when the user agrees.
TEST(MissingCardTest, OneBrowseOffersToRelinkTheOthersInTheNewFolder)
{
    for (const bool agree : {true, false}) {
        FilerScript s;
        s.Store({Ann, Bo, Cy, Di});
        for (const char *file : {"/c/ann.oqc", "/c/cy.oqc", "/c/di.oqc"}) {
            const CardNames names = s.Cards[QString::fromUtf8(file)];
            s.Missing(file);
            s.Cards[QString::fromUtf8(file).replace("/c/", "/moved/")] = names;
        }
        s.Answers = {mrYes};
        if (!agree)
            s.Answers.insert(s.Answers.end(), {mrCancel, mrCancel}); // then Cy and Di are asked about
        s.Browse = {"/moved/ann.oqc"};
        s.OfferAnswers = {agree};
        ASSERT_NO_THROW(s.Choose("All"));
        ASSERT_EQ(s.Offers.size(), 1u);
        EXPECT_TRUE(s.Offers[0].contains(QStringLiteral("/c → /moved"))) << s.Offers[0].toStdString();
        EXPECT_TRUE(s.Offers[0].contains(QStringLiteral("2 more card(s)")));
        std::vector<QByteArray> files;
        for (const CardReference &ref : s.References())
            files.push_back(ref.Files);
        if (agree) {
            EXPECT_EQ(s.Numbers(), std::vector<int>{3});
            EXPECT_EQ(files,
                      (std::vector<QByteArray>{"/moved/ann.oqc", "/c/bo.oqc", "/moved/cy.oqc", "/moved/di.oqc"}));
            EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Berg", "Castro", "Dahl", "Lindqvist"}));
        } else {
            EXPECT_EQ(s.Numbers(), (std::vector<int>{3, 3, 3}));
            EXPECT_EQ(files, (std::vector<QByteArray>{"/moved/ann.oqc", "/c/bo.oqc", "/c/cy.oqc", "/c/di.oqc"}));
        }
    }
}

TEST(MissingCardTest, BrowsingKeepsTheRowsNamesAndNotesAndTakesTheCardsIntoTheStore)
{
    FilerScript s;
    s.Store({Ann});
    s.Missing("/c/ann.oqc");
    s.Cards[QStringLiteral("/moved/ann.oqc")] = CardNames{"Anna", "Lindqvist", "Acme AB"};
    s.Answers = {mrYes};
    s.Browse = {"/moved/ann.oqc"};
    s.Choose("Work");
    ASSERT_EQ(s.Core.Rows().size(), 1u);
    EXPECT_EQ(s.Core.Rows()[0], (FilerRow{{"Lindqvist", "Ann", "Acme", "met at the fair"}}));
    EXPECT_EQ(s.Core.FilerFiles(), std::vector<QString>{"/moved/ann.oqc"});
    const CardReference ref = s.References().at(0);
    EXPECT_EQ(ref.FName, "Anna");
    EXPECT_EQ(ref.Affil, "Acme AB");
    EXPECT_EQ(ref.Files, "/moved/ann.oqc");
    EXPECT_EQ(ref.Notes, "met at the fair");
    EXPECT_EQ(ref.Group, "Work");
    // The row's names now differ from the card's: message 2 is the next question, not this one.
    EXPECT_EQ(s.Numbers(), (std::vector<int>{3}));
}

TEST(MissingCardTest, DeletingWhileFillingAllNeverAsksBeyondTheNewTotal)
{
    // The first and the last reference are missing; deleting the first moves the others down
    // and leaves stale keys at the old last index, which must not be examined.
    FilerScript s;
    s.Store({Cy, Ann, Bo});
    s.Missing("/c/cy.oqc");
    s.Missing("/c/bo.oqc");
    s.Answers = {mrNo, mrYes, mrNo, mrYes};
    ASSERT_NO_THROW(s.Choose("All"));
    EXPECT_EQ(s.Numbers(), (std::vector<int>{3, 4, 3, 4}));
    EXPECT_EQ(s.Messages[0].Argument, QStringLiteral("Cy Castro, "));
    EXPECT_EQ(s.Messages[2].Argument, QStringLiteral("Bo Berg, Wide Widgets"));
    EXPECT_EQ(s.Column(0), QList<QByteArray>{"Lindqvist"});
    ASSERT_EQ(s.References().size(), 1u);
    EXPECT_EQ(s.References()[0].Files, "/c/ann.oqc");
}

// The store is never held open while the user answers: what another operation writes meanwhile
// (here, while each question and the file dialog wait) is still there afterwards.
TEST(MissingCardTest, WritesMadeWhileTheUserAnswersAreKept)
{
    FilerScript s;
    s.Store({Ann, Bo, Di});
    s.Missing("/c/bo.oqc");
    s.Cards[QStringLiteral("/new/bo.oqc")] = CardNames{"Bo", "Berg", "Wide Widgets"};
    int writes = 0;
    const auto meanwhile = [&] {
        const QByteArray note = "written meanwhile " + QByteArray::number(++writes);
        ASSERT_TRUE(UseStore(s.Core.ProgramPath, [&](FilerStore &store) { store.SetNotes(2, note); }).ok);
    };
    const auto message = s.Core.Ask.Message;
    s.Core.Ask.Message = [&](int number, const QString &argument, const QString &detail) {
        meanwhile();
        return message(number, argument, detail);
    };
    const auto browse = s.Core.Ask.BrowseCard;
    s.Core.Ask.BrowseCard = [&](const QString &missing) {
        meanwhile();
        return browse(missing);
    };
    s.Answers = {mrYes};
    s.Browse = {"/new/bo.oqc"};
    s.Choose("Work");
    EXPECT_EQ(writes, 2);
    const std::vector<CardReference> refs = s.References();
    EXPECT_EQ(refs[2].Notes, "written meanwhile 2");
    EXPECT_EQ(refs[1].Files, "/new/bo.oqc");
}

// A group opened to show a given card (after Add) loads that card only: the row that sorts first
// is never loaded on the way, so its out-of-date names ask nothing.
TEST(GridClickTest, OpeningAGroupLoadsOnlyTheRowThatEndsSelected)
{
    FilerScript s;
    s.Store({Di, Ann});
    s.Cards[QStringLiteral("/c/di.oqc")] = CardNames{"Di", "Dahl-Ek", "Dahl & Co"};
    s.Core.OpenGroup("Work", 1, QStringLiteral("/c/ann.oqc"));
    EXPECT_EQ(s.Loads, std::vector<QString>{"/c/ann.oqc"});
    EXPECT_TRUE(s.Messages.empty());
    EXPECT_EQ(s.Core.CurrentRow(), 1);
    EXPECT_EQ(s.Core.NotesRow, 1);
}

TEST(GridClickTest, OtherFilingNamesAskMessageTwo)
{
    for (const int answer : {mrYes, mrNo}) {
        FilerScript s;
        s.Store({Di, Ann});
        s.Cards[QStringLiteral("/c/ann.oqc")] = CardNames{"Ann", "Lindqvist-Berg", "Acme"};
        s.Choose("Work"); // Dahl's row stays first and current: no question
        EXPECT_TRUE(s.Messages.empty());
        s.Answers = {answer};
        s.Core.SetCurrentRow(1);
        s.Core.GridClick();
        EXPECT_EQ(s.Numbers(), std::vector<int>{2});
        EXPECT_EQ(s.CardFile, QStringLiteral("/c/ann.oqc"));
        EXPECT_EQ(s.Core.Cell(1, 0), answer == mrYes ? QStringLiteral("Lindqvist-Berg") : QStringLiteral("Lindqvist"));
        EXPECT_EQ(s.Core.Cell(1, 3), QStringLiteral("met at the fair"));
        EXPECT_EQ(s.Core.FilerChanged, answer == mrYes);
        EXPECT_EQ(s.Memo, QStringLiteral("met at the fair"));
        // The store hears of it only when the grid is written back.
        EXPECT_EQ(s.References()[1].LName, "Lindqvist");
        s.Core.SaveGroup(s.Core.OpenGroupIndex);
        EXPECT_EQ(s.References()[1].LName, answer == mrYes ? "Lindqvist-Berg" : "Lindqvist");
        EXPECT_FALSE(s.Core.FilerChanged);
        // The card is current now: another click loads nothing and asks nothing.
        const size_t loads = s.Loads.size();
        s.Core.GridClick();
        EXPECT_EQ(s.Loads.size(), loads);
        EXPECT_EQ(s.Messages.size(), 1u);
    }
}

TEST(GridClickTest, AFileThatIsNoCardIsFirstOfferedForRemoval)
{
    {
        FilerScript s;
        s.Store({Ann, Bo, Di});
        s.Broken("/c/bo.oqc");
        s.Answers = {mrYes}; // message 4: remove
        s.Choose("Work");    // Berg is the first row, and cannot be read
        EXPECT_EQ(s.Numbers(), std::vector<int>{4});
        EXPECT_EQ(s.Messages[0].Argument, QStringLiteral("Bo Berg, Wide Widgets"));
        EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Dahl", "Lindqvist"}));
        EXPECT_EQ(s.References().size(), 2u);
        EXPECT_EQ(s.CardFile, QStringLiteral("/c/di.oqc"));
    }
    {
        // Declining leads to the browse question; a card found there takes the row's place.
        FilerScript s;
        s.Store({Ann, Bo, Di});
        s.Broken("/c/bo.oqc");
        s.Cards[QStringLiteral("/new/bo.oqc")] = CardNames{"Bo", "Berg", "Wide Widgets"};
        s.Answers = {mrNo, mrYes};
        s.Browse = {"/new/bo.oqc"};
        s.Choose("Work");
        EXPECT_EQ(s.Numbers(), (std::vector<int>{4, 3}));
        EXPECT_EQ(s.Core.FilerFiles()[0], QStringLiteral("/new/bo.oqc"));
        EXPECT_EQ(s.References()[1].Files, "/new/bo.oqc");
        EXPECT_EQ(s.CardFile, QStringLiteral("/new/bo.oqc"));
    }
}

TEST(GridClickTest, ARowWithoutAReferenceIsError9297)
{
    FilerScript s;
    s.Store({Ann, Di});
    s.Choose("Work");
    // The reference goes behind the grid's back, and so does the card file.
    ASSERT_TRUE(UseStore(s.Core.ProgramPath, [](FilerStore &store) { store.RemoveCardReference("All", 0, {}); }).ok);
    s.Missing("/c/ann.oqc");
    s.Core.SetCurrentRow(1);
    s.Memo = QStringLiteral("unchanged");
    s.Core.GridClick();
    EXPECT_EQ(s.Errors, std::vector<QByteArray>{"Error 9297"});
    EXPECT_TRUE(s.Messages.empty());
    EXPECT_EQ(s.Memo, QStringLiteral("unchanged")); // the memo is not refilled
}

TEST(SaveGroupTest, MatchesRowsByPathAndReportsRowsWithoutAReference)
{
    FilerScript s;
    s.Store({Ann, Bo, Di});
    s.Choose("Work");
    // Notes typed for two rows, in the sorted grid's order (Berg, Dahl, Lindqvist).
    s.Core.SetCurrentRow(2);
    s.Core.GridClick();
    s.Core.NotesChange(QStringLiteral("call in May"));
    s.Core.SetCurrentRow(0);
    s.Core.GridClick();
    s.Core.NotesChange(QStringLiteral("new office"));
    EXPECT_TRUE(s.Core.FilerChanged);
    ASSERT_TRUE(UseStore(s.Core.ProgramPath, [](FilerStore &store) {
                    store.RemoveCardReference("All", 2, {}); // Dahl's reference goes meanwhile
                }).ok);

    // Choosing another group writes the pending edits first.
    s.Choose("Friends");
    EXPECT_EQ(s.Errors, std::vector<QByteArray>{"Error 9277"});
    const std::vector<CardReference> refs = s.References();
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].Notes, "call in May");
    EXPECT_EQ(refs[1].Notes, "new office");
    EXPECT_FALSE(s.Core.FilerChanged);

    // Without a group open nothing is written.
    FilerScript t;
    t.Store({Ann});
    t.Core.SaveGroup(-1);
    EXPECT_TRUE(t.Errors.empty());
}

TEST(NotesTest, OnlyTheRowWhoseNotesAreShownTakesTheMemo)
{
    FilerScript s;
    s.Store({Ann, Di});
    s.Choose("Work");
    s.Core.NotesRow = -1; // the memo is being filled
    s.Core.NotesChange(QStringLiteral("ignored"));
    EXPECT_FALSE(s.Core.FilerChanged);
    s.Core.NotesRow = 1;
    s.Core.NotesChange(QStringLiteral("two\nlines"));
    EXPECT_EQ(s.Core.Cell(1, 3), QStringLiteral("two lines"));
    EXPECT_EQ(s.Core.Cell(0, 3), QString());
    EXPECT_TRUE(s.Core.FilerChanged);
}

// ---- Add and Remove ---------------------------------------------------------------------------

// Added to "All" with more groups than its list holds: the user is told which groups the card is
// not in, the card named; a card that joins every group brings no notice.
TEST(AddCardTest, GroupsTheCardCouldNotJoinAreSaid)
{
    QList<QByteArray> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(QByteArray("Regional Office ") + QByteArray::number(1000 + i) + '.');
    FilerScript s(twenty);
    s.Store({});
    s.Choose("All");
    s.Cards[QStringLiteral("/c/new.oqc")] = CardNames{"New", "Card", ""};
    s.AddChoice = {QStringLiteral("/c/new.oqc")};
    s.Core.AddCard();
    ASSERT_EQ(s.Notices.size(), 1u);
    EXPECT_TRUE(s.Notices[0].startsWith(QStringLiteral("The card could not join every group")));
    EXPECT_TRUE(
        s.Notices[0].contains(QStringLiteral("|/c/new.oqc: not in Regional Office 1012., Regional Office 1013.")))
        << s.Notices[0].toStdString();
    EXPECT_TRUE(s.Notices[0].endsWith(QStringLiteral("Regional Office 1020."))) << s.Notices[0].toStdString();

    FilerScript few({"Work", "Friends"});
    few.Store({});
    few.Choose("All");
    few.Cards[QStringLiteral("/c/new.oqc")] = CardNames{"New", "Card", ""};
    few.AddChoice = {QStringLiteral("/c/new.oqc")};
    few.Core.AddCard();
    EXPECT_TRUE(few.Notices.empty());
    EXPECT_EQ(few.References().at(0).Group, "Work,Friends");
}

TEST(AddCardTest, TheCurrentCardJoinsTheGroup)
{
    FilerScript s;
    s.Store({Ann, Cy});
    s.Choose("Work");
    // A card opened after the group was shown: it is taken without a dialog.
    s.Core.Ask.LoadCard(QStringLiteral("/c/cy.oqc"));
    s.Core.AddCard();
    EXPECT_EQ(s.AddDialogs, 0);
    EXPECT_EQ(s.References().size(), 2u);
    EXPECT_EQ(s.References()[1].Group, "Friends,Work");
    EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Castro", "Lindqvist"}));
    EXPECT_EQ(s.Core.FilerFiles()[size_t(s.Core.CurrentRow())], QStringLiteral("/c/cy.oqc"));

    // Again in the same group: nothing changes, its row is selected again.
    const QByteArray before = QByteArray::fromStdString(std::to_string(s.References().size()));
    s.Core.SetCurrentRow(1);
    s.Core.GridClick(); // Ann's card now current
    s.Core.Ask.LoadCard(QStringLiteral("/c/cy.oqc"));
    s.Core.AddCard();
    EXPECT_EQ(s.References()[1].Group, "Friends,Work");
    EXPECT_EQ(s.References().size(), 2u);
    EXPECT_EQ(s.Core.CurrentRow(), 0);
}

TEST(AddCardTest, InAllTheCardJoinsEveryGroupInListOrder)
{
    FilerScript s;
    s.Store({Ann, Cy});
    s.Choose("All");
    s.Core.Ask.LoadCard(QStringLiteral("/c/cy.oqc"));
    s.Core.SetCurrentRow(1); // Lindqvist's row; Castro's card is current
    s.Core.AddCard();
    EXPECT_EQ(s.References()[1].Group, "Work,Friends,Family");
}

TEST(AddCardTest, ADialogChoosesWhenTheCurrentCardIsTheRows)
{
    FilerScript s;
    s.Store({Ann});
    s.Cards[QStringLiteral("/c/new.oqc")] = CardNames{"Eva", "Ek", "Eks"};
    s.NotCards.insert(QStringLiteral("/c/junk.oqc"));
    s.Choose("Family"); // empty group: the dialog
    s.AddChoice = {QString()};
    s.Core.AddCard(); // cancelled
    s.AddChoice = {QStringLiteral("/c/junk.oqc")};
    s.Core.AddCard(); // not a card
    EXPECT_EQ(s.AddDialogs, 2);
    EXPECT_EQ(s.References().size(), 1u);

    s.AddChoice = {QStringLiteral("/c/new.oqc")};
    s.Core.AddCard();
    ASSERT_EQ(s.References().size(), 2u);
    EXPECT_EQ(s.References()[1], (CardReference{"Ek", "Eva", "Eks", "", "/c/new.oqc", "Family"}));
    EXPECT_EQ(s.Column(0), QList<QByteArray>{"Ek"});
    EXPECT_EQ(s.CardFile, QStringLiteral("/c/new.oqc"));

    // The row's own card is current: Add asks for another.
    s.Core.AddCard();
    EXPECT_EQ(s.AddDialogs, 4);
}

TEST(AddCardTest, AFullStoreRefusesEvenACardAlreadyFiled)
{
    FilerScript s;
    std::vector<std::string> files;
    for (int i = 0; i < MaxCards; ++i)
        files.push_back("/c/card" + std::to_string(i) + ".oqc");
    std::vector<StoredRef> refs;
    for (const std::string &f : files)
        refs.push_back({"Name", "First", "", "", f.c_str(), "Friends"});
    s.Store(refs);
    s.Choose("Work"); // empty
    s.Core.Ask.LoadCard(QStringLiteral("/c/card7.oqc"));
    s.Choose("Friends");
    s.Core.Ask.LoadCard(QStringLiteral("/c/card7.oqc"));
    s.Core.Groups.Select(1); // Work chosen, not yet opened
    s.Core.AddCard();
    EXPECT_EQ(s.Numbers(), std::vector<int>{14});
    EXPECT_EQ(s.AddDialogs, 0);
    EXPECT_EQ(s.References()[7].Group, "Friends");
}

TEST(RemoveCardTest, LeavesTheGroupOrTheFiler)
{
    {
        // In Work a card of Friends and Work stays in Friends; row 0 becomes current.
        FilerScript s;
        s.Store({Ann, Bo, Di});
        s.Choose("Work");
        s.Core.SetCurrentRow(0); // Berg
        s.Answers = {mrYes};
        s.Core.RemoveCard();
        EXPECT_EQ(s.Messages.at(0), (Asked{4, QStringLiteral("Bo Berg, Wide Widgets")}));
        EXPECT_EQ(s.References()[1].Group, "Friends");
        EXPECT_EQ(s.Column(0), (QList<QByteArray>{"Dahl", "Lindqvist"}));
        EXPECT_EQ(s.Core.CurrentRow(), 0);
        EXPECT_EQ(s.CardFile, QStringLiteral("/c/di.oqc"));
    }
    {
        // In "All" the reference goes whatever its groups; the later ones move down.
        FilerScript s;
        s.Store({Ann, Bo, Di});
        s.Choose("All");
        s.Core.SetCurrentRow(0); // Berg, reference 1
        s.Answers = {mrYes};
        s.Core.RemoveCard();
        const std::vector<CardReference> refs = s.References();
        ASSERT_EQ(refs.size(), 2u);
        EXPECT_EQ(refs[1].Files, "/c/di.oqc");
    }
    {
        // No: nothing removed, but the grid is refilled with row 0 current.
        FilerScript s;
        s.Store({Ann, Bo, Di});
        s.Choose("Work");
        s.Core.SetCurrentRow(2);
        s.Core.GridClick();
        s.Answers = {mrNo};
        s.Core.RemoveCard();
        EXPECT_EQ(s.References().size(), 3u);
        EXPECT_EQ(s.Core.CurrentRow(), 0);
        EXPECT_EQ(s.CardFile, QStringLiteral("/c/bo.oqc"));
    }
    {
        // An empty group: nothing asked, nothing done.
        FilerScript s;
        s.Store({Ann});
        s.Choose("Family");
        s.Core.RemoveCard();
        EXPECT_TRUE(s.Messages.empty());
        EXPECT_EQ(s.References().size(), 1u);
    }
}

TEST(RemoveCardTest, ARowWhoseReferenceWentIsError10147)
{
    FilerScript s;
    s.Store({Ann, Di});
    s.Choose("Work");
    ASSERT_TRUE(UseStore(s.Core.ProgramPath, [](FilerStore &store) {
                    store.RemoveCardReference("All", 1, {}); // Dahl
                }).ok);
    s.Answers = {mrYes};
    s.Core.RemoveCard(); // Dahl's row is current
    EXPECT_EQ(s.Errors, std::vector<QByteArray>{"Error 10147"});
    EXPECT_EQ(s.Column(0), QList<QByteArray>{"Lindqvist"});
}

} // namespace

namespace {

// Another window or the tool changes the store while a group is open here: writing the grid back
// writes only the cells changed here, and a reference removed elsewhere is not brought back by a
// relink.
TEST(SharedStoreTest, WritingTheGridBackKeepsWhatOthersWrote)
{
    FilerScript s;
    s.Store({Ann, Bo, Di});
    s.Choose("Work"); // Berg, Dahl, Lindqvist
    // Elsewhere: Bo's notes change and a new reference takes the first index.
    ASSERT_TRUE(UseStore(s.Core.ProgramPath, [](FilerStore &store) {
                    store.SetNotes(store.FindCardIndex("/c/bo.oqc"), "written elsewhere");
                    ASSERT_TRUE(store.RemoveCardFromGroup("All", "/c/ann.oqc", {}));
                    const int k = store.AppendCardReference({"Eve", "Ek", ""}, "/c/eve.oqc");
                    store.SetGroupList(k, "Work");
                }).ok);
    // Here: Di's notes.
    s.Core.SetCurrentRow(1);
    s.Core.GridClick();
    s.Core.NotesChange(QStringLiteral("typed here"));
    s.Core.SaveGroup(s.Core.OpenGroupIndex);
    const std::vector<CardReference> refs = s.References();
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(refs[0].Files, "/c/bo.oqc");
    EXPECT_EQ(refs[0].Notes, "written elsewhere");
    EXPECT_EQ(refs[1].Files, "/c/di.oqc");
    EXPECT_EQ(refs[1].Notes, "typed here");
    EXPECT_EQ(refs[2].Files, "/c/eve.oqc");
    // Ann's row was removed elsewhere: writing it back found no reference.
    EXPECT_EQ(s.Errors, (std::vector<QByteArray>{"Error 9277"}));
}

} // namespace
