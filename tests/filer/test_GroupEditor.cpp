// The group dialog's rules: names as typed, the limit, the reserved "All", duplicates ignoring
// case, removing several, sorting and moving; and what reaches the card references at once.
#include "filer/FilerStore.h"
#include "filer/GroupEditor.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

using namespace oq;

namespace {

// Stands in for the person at the dialog: it hands out queued replies in order and records each
// call the editor makes. The callbacks in Ask capture this, so a Script has to stay where it was
// constructed; a copy's callbacks would still write into the first object.
struct Script {
    // One entry per input box, taken from the front; std::nullopt is a box that was cancelled,
    // which differs from an empty queue.
    std::deque<std::optional<QString>> Typed;
    // Used up by message 5 alone, so a test that reaches that question has to queue an answer for
    // it first.
    std::deque<int> Answers;
    std::vector<std::pair<int, QString>> Messages;
    std::vector<QString> Prompts;
    std::vector<std::pair<QByteArray, QByteArray>> Renamed;
    std::vector<QByteArray> Removed;
    GroupAsk Ask;

    Script()
    {
        Ask.Input = [this](const QString &caption, const QString &prompt, const QString &text) {
            Prompts.push_back(caption + QLatin1Char('|') + prompt + QLatin1Char('|') + text);
            // front() on an empty deque is undefined behaviour; the throw makes an unexpected
            // input box fail the test instead.
            if (Typed.empty())
                throw std::runtime_error("input box without an answer");
            // Copied out before pop_front(), which destroys the element.
            auto typed = Typed.front();
            Typed.pop_front();
            return typed;
        };
        Ask.Message = [this](int number, const QString &text) {
            Messages.push_back({number, text});
            // Only message 5 asks something. The others are answered with mrOk and leave the
            // Answers queue alone.
            if (number != 5)
                return mrOk;
            const int a = Answers.front();
            Answers.pop_front();
            return a;
        };
        // A refusal in plain words counts as message 0.
        Ask.Refuse = [this](const QString &text) { Messages.push_back({0, text}); };
        // This and the next callback only record what would reach the card references. Tests that
        // work on a real store bind their own after construction. InStore is left unset here, and
        // renames in the tests that leave it so still go through.
        Ask.RenameInCards = [this](const QByteArray &o, const QByteArray &n) { Renamed.push_back({o, n}); };
        Ask.RemoveFromCards = [this](const QByteArray &name) { Removed.push_back(name); };
    }
    // Drops the texts, so a test can compare the order and count of messages in one go; plain
    // refusals show up as 0.
    std::vector<int> Numbers() const
    {
        std::vector<int> n;
        for (const auto &m : Messages)
            n.push_back(m.first);
        return n;
    }
};

struct AddCase {
    const char *Name;
    std::optional<QString> Typed;
    QList<QByteArray> Entries; // afterwards, from Work, Home
    std::vector<int> Messages;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure,
// where it would otherwise dump the struct's bytes.
void PrintTo(const AddCase &c, std::ostream *os)
{
    *os << c.Name;
}

class GroupAddTest : public testing::TestWithParam<AddCase> {};

TEST_P(GroupAddTest, TakesTheTypedName)
{
    const AddCase &c = GetParam();
    Script s;
    // The braces make a queue of one element even when Typed is std::nullopt, so the cancelled
    // case hands out a cancel and does not run into the throw for an empty queue.
    s.Typed = {c.Typed};
    GroupEditor e;
    e.Entries = {"Work", "Home"};
    e.Add(s.Ask);
    EXPECT_EQ(e.Entries, c.Entries);
    EXPECT_EQ(s.Numbers(), c.Messages);
    // Exactly one box with no preset text, in the refused cases too: a bad name ends the command
    // and the user is not asked again.
    EXPECT_EQ(s.Prompts, std::vector<QString>{"Add Group|Enter the Group title:|"});
}

// 19 is the reserved name, 18 a duplicate and 0 the comma, which separates the groups in a card's
// list. Trimming comes before the cut: 3 blanks and 300 letters give 255 letters, where cutting
// first would leave 252. The cut is followed by another trim: 254 letters and " xyz" are 258
// characters, the first 255 end in a blank, and 254 remain. Blanks alone count as no name and
// bring no message. The last argument names each test, so the names must be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Names, GroupAddTest,
    testing::Values(AddCase{"Plain", QStringLiteral("Office"), {"Work", "Home", "Office"}, {}},
                    AddCase{"BlanksAtBothEndsGo", QStringLiteral("  Club\t "), {"Work", "Home", "Club"}, {}},
                    AddCase{"AllWithALeadingBlank", QStringLiteral(" all"), {"Work", "Home"}, {19}},
                    AddCase{"DuplicateOnceTrimmed", QStringLiteral(" work "), {"Work", "Home"}, {18}},
                    AddCase{"Comma", QStringLiteral("Work, Home"), {"Work", "Home"}, {0}},
                    AddCase{"CommaAtTheEnd", QStringLiteral("Club,"), {"Work", "Home"}, {0}},
                    AddCase{"CutTo255OnceTrimmed",
                            QStringLiteral("   ") + QString(300, QLatin1Char('g')),
                            {"Work", "Home", QByteArray(255, 'g')},
                            {}},
                    AddCase{"NoBlankLeftByTheCut",
                            QString(254, QLatin1Char('g')) + QStringLiteral(" xyz"),
                            {"Work", "Home", QByteArray(254, 'g')},
                            {}},
                    AddCase{"AllUpper", QStringLiteral("ALL"), {"Work", "Home"}, {19}},
                    AddCase{"AllLower", QStringLiteral("all"), {"Work", "Home"}, {19}},
                    AddCase{"AllWithATrailingBlank", QStringLiteral("All "), {"Work", "Home"}, {19}},
                    AddCase{"DuplicateIgnoringCase", QStringLiteral("work"), {"Work", "Home"}, {18}},
                    AddCase{"Blanks", QStringLiteral("   "), {"Work", "Home"}, {}},
                    AddCase{"Cancelled", std::nullopt, {"Work", "Home"}, {}},
                    AddCase{"CutTo255", QString(300, QLatin1Char('g')), {"Work", "Home", QByteArray(255, 'g')}, {}}),
    [](const testing::TestParamInfo<AddCase> &row) { return std::string(row.param.Name); });

TEST(GroupEditorTest, TwentyGroupsAtMostAndAtLeastOne)
{
    Script s;
    GroupEditor e;
    for (int i = 0; i < MaxGroups; ++i)
        e.Entries.append("G" + QByteArray::number(i));
    EXPECT_FALSE(e.CanAdd());
    // Typed is empty, so a box opened before the limit check would throw.
    e.Add(s.Ask); // no input box
    EXPECT_EQ(s.Numbers(), std::vector<int>{16});
    EXPECT_TRUE(s.Prompts.empty());
    e.Entries = {"Only"};
    EXPECT_TRUE(e.CanAdd());
    EXPECT_TRUE(e.CanModify());
    EXPECT_FALSE(e.CanRemove());
}

TEST(GroupEditorTest, RenameReachesTheCardsAndRefusesACaseOnlyChange)
{
    Script s;
    GroupEditor e;
    e.Entries = {"Work", "Home"};
    // One reply for each of the next four renames that open a box, in this order.
    s.Typed = {QStringLiteral("WORK"), QStringLiteral("home"), QStringLiteral("Office  "), std::nullopt};
    e.Rename(0, true, s.Ask); // a change of case alone
    e.Rename(0, true, s.Ask); // another entry's name
    // A change of case alone is refused like any duplicate, because the comparison takes in the
    // entry being renamed.
    EXPECT_EQ(s.Numbers(), (std::vector<int>{18, 18}));
    // The message carries the name as typed, not the "Home" it collided with.
    EXPECT_EQ(s.Messages[1].second, QStringLiteral("home"));
    EXPECT_TRUE(s.Renamed.empty());
    e.Rename(0, true, s.Ask);
    EXPECT_EQ(e.Entries, (QList<QByteArray>{"Office", "Home"}));
    EXPECT_EQ(s.Renamed, (std::vector<std::pair<QByteArray, QByteArray>>{{"Work", "Office"}}));
    e.Rename(1, true, s.Ask); // cancelled: the old name, nothing to do
    EXPECT_EQ(s.Renamed.size(), 1u);
    EXPECT_EQ(s.Prompts.back(), QStringLiteral("Rename Group|Rename the Group title:|Home"));
    // The false says that no entry is selected, whatever the index. Message 20 has to come before
    // the box, as the queue is empty by now.
    e.Rename(1, false, s.Ask); // nothing selected
    EXPECT_EQ(s.Numbers().back(), 20);
    s.Typed = {QStringLiteral("Home, Away")};
    e.Rename(1, true, s.Ask);
    EXPECT_EQ(s.Messages.back(), (std::pair<int, QString>{0, GroupEditor::CommaRefusal()}));
    EXPECT_EQ(e.Entries, (QList<QByteArray>{"Office", "Home"}));
}

// Another process renamed or removed a group while the dialog was open: renaming it here is
// refused (it would leave an empty group beside the renamed one). The check follows an entry
// by the name the store knew it by, through renames made here; a group added here has none.
TEST(GroupEditorTest, AGroupGoneFromTheStoreIsNotRenamed)
{
    // typed holds the names for successive renames of the same entry, and renames counts the calls
    // that reach the cards. Entries has "Club" at index 2 in every row because the loop adds it
    // before renaming.
    const struct {
        const char *what;
        QList<QByteArray> store; // the store's groups when the rename is made
        int entry;
        QList<QByteArray> typed;
        QList<QByteArray> entries;
        int renames;
    } cases[] = {
        {"still there", {"Group 1", "Group 2"}, 1, {"Win2"}, {"Group 1", "Win2", "Club"}, 1},
        {"renamed elsewhere", {"Group 1", "Tool2"}, 1, {"Win2"}, {"Group 1", "Group 2", "Club"}, 0},
        {"removed elsewhere", {"Group 1"}, 1, {"Win2"}, {"Group 1", "Group 2", "Club"}, 0},
        {"added here", {"Group 1"}, 2, {"Team"}, {"Group 1", "Group 2", "Team"}, 1},
        {"renamed twice here", {"Group 1", "Group 2"}, 1, {"Win2", "Win3"}, {"Group 1", "Win3", "Club"}, 2},
    };
    for (const auto &c : cases) {
        Script s;
        GroupEditor e;
        // Start hands over the groups as the store knows them, which the later check needs; "Club"
        // is added afterwards and so has no store name to look up.
        e.Start({"Group 1", "Group 2"});
        s.Typed = {QStringLiteral("Club")};
        e.Add(s.Ask);
        const QList<QByteArray> store = c.store;
        // This list stays fixed while the entry is renamed. In "renamed twice here" it holds
        // "Group 2" but never "Win2", so the second rename passes only if the check still asks for
        // "Group 2".
        s.Ask.InStore = [store](const QByteArray &name) { return store.contains(name); };
        for (const QByteArray &name : c.typed) {
            s.Typed = {QString::fromUtf8(name)};
            e.Rename(c.entry, true, s.Ask);
        }
        EXPECT_EQ(e.Entries, c.entries) << c.what;
        EXPECT_EQ(int(s.Renamed.size()), c.renames) << c.what;
        if (c.renames == 0) {
            // Has to stop the test on a mismatch, since Messages[0] is read next.
            ASSERT_EQ(s.Numbers(), std::vector<int>{0}) << c.what;
            EXPECT_TRUE(
                s.Messages[0].second.startsWith(QStringLiteral("The group \"Group 2\" is no longer in the filer")))
                << c.what;
        } else {
            EXPECT_TRUE(s.Messages.empty()) << c.what;
        }
    }
}

TEST(GroupEditorTest, RemovingEverySelectedKeepsTheFirst)
{
    Script s;
    GroupEditor e;
    e.Entries = {"Work", "Home", "Club"};
    // The first Remove is declined and must leave all three entries; the second is confirmed. Each
    // call asks once, however many entries are selected.
    s.Answers = {mrNo, mrYes};
    e.Remove({0, 1, 2}, s.Ask);
    EXPECT_EQ(e.Entries.size(), 3);
    e.Remove({0, 1, 2}, s.Ask);
    EXPECT_EQ(e.Entries, QList<QByteArray>{"Work"});
    // Going from the last index down keeps the remaining indexes valid while entries disappear.
    EXPECT_EQ(s.Removed, (std::vector<QByteArray>{"Club", "Home"})); // from the last up
    e.Remove({}, s.Ask);
    EXPECT_EQ(s.Numbers(), (std::vector<int>{5, 5, 20}));
}

TEST(GroupEditorTest, SortIgnoresCaseAndMovesSwapNeighbours)
{
    GroupEditor e;
    e.Entries = {"work", "Club", "home", "Art"};
    e.Sort();
    EXPECT_EQ(e.Entries, (QList<QByteArray>{"Art", "Club", "home", "work"}));
    // The result is the entry's new index, so a caller can keep it selected. At either end the
    // index comes back unchanged and the order stays.
    EXPECT_EQ(e.MoveUp(2), 1);
    EXPECT_EQ(e.Entries, (QList<QByteArray>{"Art", "home", "Club", "work"}));
    EXPECT_EQ(e.MoveUp(0), 0);
    EXPECT_EQ(e.MoveDown(3), 3);
    EXPECT_EQ(e.MoveDown(0), 1);
    EXPECT_EQ(e.Entries, (QList<QByteArray>{"home", "Art", "Club", "work"}));
}

TEST(GroupEditorTest, RenameAndRemoveChangeTheStoreAtOnce)
{
    // The store functions the dialog is given: Work renamed to Office in every list, Club
    // removed with the references that had no other group.
    QTemporaryDir dir;
    const QString program = dir.path() + QLatin1Char('/');
    ASSERT_TRUE(UseStore(program, [](FilerStore &store) {
                    store.WriteGroupNames({"Work", "Club"});
                    // AppendCardReference returns the new reference's index, which SetGroupList
                    // takes.
                    store.SetGroupList(store.AppendCardReference({"A", "Ann", ""}, "/a.oqc"), "Club,Work");
                    store.SetGroupList(store.AppendCardReference({"B", "Bo", ""}, "/b.oqc"), "Club");
                    store.SetGroupList(store.AppendCardReference({"C", "Cy", ""}, "/c.oqc"), "Club");
                }).ok);
    Script s;
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this lambda, not
    // the test.
    s.Ask.RenameInCards = [&](const QByteArray &o, const QByteArray &n) {
        ASSERT_TRUE(RenameGroupInCards(program, o, n).ok);
    };
    s.Ask.RemoveFromCards = [&](const QByteArray &name) { ASSERT_TRUE(RemoveGroupFromCards(program, name).ok); };
    GroupEditor e;
    e.Entries = {"Work", "Club"};
    s.Typed = {QStringLiteral("Office")};
    e.Rename(0, true, s.Ask);
    s.Answers = {mrYes};
    e.Remove({1}, s.Ask);
    // Ann's list went from "Club,Work" to "Club,Office" to "Office". The other two had only Club,
    // so their references are gone and one is left.
    ASSERT_TRUE(UseStore(program, [](FilerStore &store) {
                    ASSERT_EQ(store.CardTotal(), 1);
                    EXPECT_EQ(store.GroupList(0), "Office");
                    EXPECT_EQ(store.Reference(0).Files, "/a.oqc");
                    EXPECT_EQ(store.GroupNames(), (QList<QByteArray>{"Work", "Club"})); // names: on closing
                }).ok);
}

TEST(GroupEditorTest, TheFilerStoreTakesRenamesAndRemovalsAtOnce)
{
    // The dialog on the store as the filer core binds it. "Work" renamed elsewhere: the store no
    // longer holds it when the rename is asked. A store that cannot be read or written is told,
    // naming the file, and the references stay.
    enum class Step { Rename, Remove };
    struct Case {
        const char *What;
        Step Do;
        QList<QByteArray> StoreGroups; // as the store holds them when the step comes
        bool Unreadable;
        // For the rename, "Work" turns into "Office" in the first and third lists. For the removal
        // of Club, the second reference had no other group and goes, which leaves two lists.
        std::vector<QByteArray> Lists; // each reference's groups afterwards (unreadable: none read)
        std::vector<int> Messages;
        int StoreErrors;
    };
    const std::vector<Case> cases = {
        {"rename", Step::Rename, {"Work", "Club"}, false, {"Club,Office", "Club", "Office"}, {}, 0},
        {"remove", Step::Remove, {"Work", "Club"}, false, {"Work", "Work"}, {5}, 0},
        {"renamed elsewhere", Step::Rename, {"Job", "Club"}, false, {"Club,Work", "Club", "Work"}, {0}, 0},
        {"rename, store unreadable", Step::Rename, {}, true, {}, {0}, 1},
        {"remove, store unreadable", Step::Remove, {}, true, {}, {5}, 1},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        // The slash is needed because the store file's path is built below by plain concatenation.
        const QString program = dir.path() + QLatin1Char('/');
        ASSERT_TRUE(UseStore(program,
                             [](FilerStore &store) {
                                 store.WriteGroupNames({"Work", "Club"});
                                 store.SetGroupList(store.AppendCardReference({"A", "Ann", ""}, "/a.oqc"), "Club,Work");
                                 store.SetGroupList(store.AppendCardReference({"B", "Bo", ""}, "/b.oqc"), "Club");
                                 store.SetGroupList(store.AppendCardReference({"C", "Cy", ""}, "/c.oqc"), "Work");
                             })
                        .ok)
            << c.What;
        Script s;
        std::vector<QString> errors;
        // Binds the store callbacks over the recording ones; Input and Message stay scripted.
        // Store failures arrive through the error callback, apart from the dialog's messages.
        UseFilerStore(s.Ask, program, [&](const QString &error) { errors.push_back(error); });
        GroupEditor e;
        e.Start({"Work", "Club"});
        const QString storeFile = program + QLatin1String(FilerStoreFileName);
        if (c.Unreadable) {
            ASSERT_TRUE(QFile::remove(storeFile)) << c.What;
            // A folder under the store's name cannot be opened as a file, even by a user whom file
            // permissions would not stop.
            ASSERT_TRUE(QDir().mkdir(storeFile)) << c.What;
        } else {
            const QList<QByteArray> groups = c.StoreGroups;
            // Plays the other process, between Start and the step. Only the group names change;
            // the references keep "Work" even where the store now says "Job".
            ASSERT_TRUE(UseStore(program, [&](FilerStore &store) { store.WriteGroupNames(groups); }).ok) << c.What;
        }
        if (c.Do == Step::Rename) {
            s.Typed = {QStringLiteral("Office")};
            e.Rename(0, true, s.Ask);
        } else {
            s.Answers = {mrYes};
            e.Remove({1}, s.Ask);
        }
        EXPECT_EQ(s.Numbers(), c.Messages) << c.What;
        ASSERT_EQ(int(errors.size()), c.StoreErrors) << c.What;
        for (const QString &error : errors)
            EXPECT_TRUE(error.contains(QLatin1String(FilerStoreFileName))) << c.What << error.toStdString();
        // The store's path is a folder in these rows, so there are no lists to read back.
        if (c.Unreadable)
            continue;
        std::vector<QByteArray> lists;
        ASSERT_TRUE(UseStore(program,
                             [&](FilerStore &store) {
                                 for (int i = 0; i < store.CardTotal(); ++i)
                                     lists.push_back(store.GroupList(i));
                             })
                        .ok)
            << c.What;
        EXPECT_EQ(lists, c.Lists) << c.What;
    }
}

} // namespace
