// The filer store: the group-list operations, the store operations on OQCFiler.ini, the Add and
// Remove rules, and what a store that cannot be read or written does.

#include "filer/FilerStore.h"
#include "../support/ChildProcess.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>

using namespace oq;

namespace {

// ---- Group lists ------------------------------------------------------------------------------

struct ListCase {
    const char *name;
    const char *list;
    bool inGroup;
    const char *removed;
};

// Each row: IsInGroup(name, list) and RemoveFromGroupList(name, list).
const ListCase ListCases[] = {
    {"All", "", true, ""},
    {"all", "all", true, ""},
    {"Work", "", false, ""},
    {"all", "", false, ""},
    {"All", "Friends", true, ""},
    {"ALL", "Friends,Work", false, ""},
    {"b", "a,b", true, "a"},
    {"b", "b,a", true, "a"},
    {"b", "b", true, ""},
    {"x", "a,,b", false, "a,,b"},
    {"Friends", "Friends,Work", true, "Work"},
    {"Friends", "Work,Friends", true, "Work"},
    {"friends", "Friends", false, "Friends"},
    {"b", "a,b,c", true, "a,c"},
    {"a", "a,a,b", true, "b"},
    {"b", "a,b,b", true, "a"},
    {"", "a,,b", true, "a,b"},
    {"", "", false, ""},
    {"x", "a,", false, "a"},
    {"b", ",b", true, ""},
    {"a,b", "a,b", false, "a,b"}, // a name with a comma never matches an item
    {"Work ", "Work", false, "Work"},
};

std::ostream &operator<<(std::ostream &out, const ListCase &c)
{
    return out << '"' << c.name << "\" in \"" << c.list << '"';
}

class GroupListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(GroupListTest, IsInGroupAndRemove)
{
    const ListCase &c = GetParam();
    EXPECT_EQ(IsInGroup(c.name, c.list), c.inGroup) << c.name << " in " << c.list;
    EXPECT_EQ(RemoveFromGroupList(c.name, c.list), QByteArray(c.removed)) << c.name << " from " << c.list;
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupListTest, ::testing::ValuesIn(ListCases));

TEST(GroupList, RenameKeepsCommasAndComparesExactly)
{
    const struct {
        const char *oldName, *newName, *list, *renamed;
    } cases[] = {
        {"a", "z", "a,b,a", "z,b,z"},
        {"a", "z", "a,,b", "z,,b"},
        {"a", "z", "A,b", "A,b"},
        {"a", "z", "", ""},
        {"b", "z", "a,b,", "a,z,"},
        {"", "z", "a,,b", "a,z,b"},
        {"Work", "Office", "Workshop,Work", "Workshop,Office"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RenameInGroupList(c.oldName, c.newName, c.list), QByteArray(c.renamed))
            << c.oldName << "->" << c.newName << " in " << c.list;
}

// ---- The store file ---------------------------------------------------------------------------

using oq::test::ReadAll;

class StoreTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString ProgramPath = Dir.path() + QLatin1Char('/');
    QString StoreFile = FilerStore::StorePath(ProgramPath);

    void WriteStore(const QByteArray &bytes)
    {
        QFile f(StoreFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray StoreBytes() const { return ReadAll(StoreFile); }

    // A store with the groups and references given; reference i's keys carry i in their texts.
    static QByteArray Store(const QList<QByteArray> &groups, const QList<QByteArray> &lists)
    {
        QByteArray out = "[Groups]\nTotal=" + QByteArray::number(groups.size()) + "\n";
        for (int i = 0; i < groups.size(); ++i)
            out += "Group" + QByteArray::number(i) + "=" + groups[i] + "\n";
        out += "[Cards]\nTotal=" + QByteArray::number(lists.size()) + "\n";
        for (int i = 0; i < lists.size(); ++i) {
            const QByteArray n = QByteArray::number(i);
            out += "LName" + n + "=Last" + n + "\nFName" + n + "=First" + n + "\nAffil" + n + "=Affil" + n + "\nNotes" +
                n + "=Notes" + n + "\nFiles" + n + "=/cards/c" + n + ".oqc\nGroup" + n + "=" + lists[i] + "\n";
        }
        return out;
    }
    static CardReference Ref(int n, const QByteArray &list)
    {
        const QByteArray s = QByteArray::number(n);
        return {"Last" + s, "First" + s, "Affil" + s, "Notes" + s, "/cards/c" + s + ".oqc", list};
    }

    // A store read without its lock, so that several can be held side by side; Locked() for one
    // that is to be written.
    FilerStore Opened()
    {
        FilerStore store(ProgramPath);
        const Result opened = store.OpenToRead();
        EXPECT_TRUE(opened.ok) << opened.error.toStdString();
        return store;
    }
    FilerStore Locked()
    {
        FilerStore store(ProgramPath);
        const Result opened = store.Open();
        EXPECT_TRUE(opened.ok) << opened.error.toStdString();
        return store;
    }
};

TEST_F(StoreTest, StorePathIsTheProgramFolderAndTheFileName)
{
    EXPECT_EQ(FilerStore::StorePath("/opt/OQCards/"), "/opt/OQCards/OQCFiler.ini");
    EXPECT_EQ(FilerStore::StorePath("/opt/OQCards"), "/opt/OQCards/OQCFiler.ini");
}

// Removing reference 2 of 5 from its only group: 3 and 4 move down, Total is 4, and of index 4
// only Files and Group are emptied while its other keys keep their old texts.
TEST_F(StoreTest, CompactionMovesLaterReferencesAndLeavesStaleKeys)
{
    WriteStore(Store({"Work", "Friends"}, {"Work", "Friends", "Work", "Friends,Work", "Work"}));
    FilerStore store = Locked();
    int messages = 0;
    ASSERT_TRUE(store.RemoveCardReference("Work", 2, [&](const QByteArray &) { ++messages; }));
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(store.CardTotal(), 4);
    EXPECT_EQ(store.Reference(0), Ref(0, "Work"));
    EXPECT_EQ(store.Reference(1), Ref(1, "Friends"));
    EXPECT_EQ(store.Reference(2), Ref(3, "Friends,Work"));
    EXPECT_EQ(store.Reference(3), Ref(4, "Work"));
    EXPECT_EQ(store.Reference(4), (CardReference{"Last4", "First4", "Affil4", "Notes4", "", ""}));
    ASSERT_TRUE(store.Close().ok);

    const QByteArray file = StoreBytes();
    EXPECT_TRUE(file.contains("\nFiles4=\n")) << file.constData();
    EXPECT_TRUE(file.contains("\nGroup4=\n")) << file.constData();
    EXPECT_TRUE(file.contains("\nLName4=Last4\n")) << file.constData();
    EXPECT_TRUE(file.contains("\nNotes4=Notes4\n")) << file.constData();
}

// Keys at or above Total are ignored, and a new reference does not inherit the stale notes.
TEST_F(StoreTest, StaleKeysAreIgnoredAndOverwrittenByTheNextReference)
{
    WriteStore(Store({"Work"}, {"Work", "Work", "Work"}));
    {
        FilerStore store = Locked();
        ASSERT_TRUE(store.RemoveCardReference("Work", 2, {}));
        ASSERT_TRUE(store.Close().ok);
    }
    FilerStore store = Opened();
    EXPECT_EQ(store.CardTotal(), 2);
    EXPECT_EQ(store.FindCardIndex("/cards/c2.oqc"), -1);
    // A hand-made stale path beyond Total is not found either.
    store.SetPath(5, "/cards/stale.oqc");
    EXPECT_EQ(store.FindCardIndex("/cards/stale.oqc"), -1);

    const int k = store.AppendCardReference({"New", "Card", "Co"}, "/cards/new.oqc");
    EXPECT_EQ(k, 2);
    EXPECT_EQ(store.Reference(2), (CardReference{"Card", "New", "Co", "", "/cards/new.oqc", ""}));
    EXPECT_EQ(store.CardTotal(), 3);
}

TEST_F(StoreTest, RemoveCardReferenceRules)
{
    WriteStore(Store({"Work", "Friends"}, {"Friends,Work", "", "Work"}));
    FilerStore store = Opened();
    // An index outside 0 .. Total-1: the plain box, nothing changed.
    QList<QByteArray> shown;
    const FilerMessage message = [&](const QByteArray &text) { shown.append(text); };
    EXPECT_FALSE(store.RemoveCardReference("Work", -1, message));
    EXPECT_FALSE(store.RemoveCardReference("Work", 3, message));
    EXPECT_EQ(shown, (QList<QByteArray>{"Error 10147", "Error 10147"}));
    EXPECT_FALSE(store.IsChanged());

    // Another group is left: only the list changes.
    EXPECT_TRUE(store.RemoveCardReference("Work", 0, message));
    EXPECT_EQ(store.CardTotal(), 3);
    EXPECT_EQ(store.GroupList(0), "Friends");
    // An empty list is deleted by a removal from any group.
    EXPECT_TRUE(store.RemoveCardReference("Friends", 1, message));
    EXPECT_EQ(store.CardTotal(), 2);
    EXPECT_EQ(store.Reference(1).Files, "/cards/c2.oqc");
    // "all" in any letter case deletes whatever the groups.
    EXPECT_TRUE(store.RemoveCardReference("aLL", 0, message));
    EXPECT_EQ(store.CardTotal(), 1);
    EXPECT_EQ(store.Reference(0).Files, "/cards/c2.oqc");
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(StoreTest, FindCardIndexGivesTheHighestExactMatch)
{
    WriteStore(Store({"Work"}, {"Work", "Work", "Work", "Work"}));
    FilerStore store = Opened();
    store.SetPath(2, "/cards/c0.oqc");
    EXPECT_EQ(store.FindCardIndex("/cards/c0.oqc"), 2);
    EXPECT_EQ(store.FindCardIndex("/cards/c1.oqc"), 1);
    EXPECT_EQ(store.FindCardIndex("/cards/C1.oqc"), -1);
    EXPECT_EQ(store.FindCardIndex("/cards/none.oqc"), -1);
    // Stored paths are compared cut to 255.
    const QByteArray longPath = "/" + QByteArray(300, 'p');
    store.SetPath(3, longPath);
    EXPECT_EQ(store.FindCardIndex(longPath.left(255)), 3);
}

// Two consecutive references that belong only to the group are both deleted; the others keep
// their order and lose the group.
TEST_F(StoreTest, RemoveGroupFromCardsRunsDownwards)
{
    WriteStore(Store({"Work", "Friends"}, {"Work", "Friends,Work", "Work", "Work", "Friends"}));
    ASSERT_TRUE(RemoveGroupFromCards(ProgramPath, "Work").ok);
    FilerStore store = Opened();
    EXPECT_EQ(store.CardTotal(), 2);
    EXPECT_EQ(store.Reference(0), Ref(1, "Friends"));
    EXPECT_EQ(store.Reference(1), Ref(4, "Friends"));
}

// Removing a group ends with every key, the stale ones included, as RemoveCardReference for each
// reference from the highest index down leaves it.
TEST_F(StoreTest, RemoveGroupFromCardsEqualsOneRemovalAfterTheOther)
{
    const QList<QList<QByteArray>> stores = {
        {"W", "W", "W"}, {"W", "F", "W", "W", "F,W", "", "W,F", "W"}, {"F", "W,W", "W,", "", "F"},
        {"W"},           {"F", "W", "W", "F,W", "W", "F", "W", "W"},
    };
    for (const QList<QByteArray> &lists : stores) {
        WriteStore(Store({"W", "F"}, lists));
        FilerStore batch = Opened();
        batch.RemoveGroupFromCards("W");
        FilerStore single = Opened();
        for (int k = single.CardTotal() - 1; k >= 0; --k)
            ASSERT_TRUE(single.RemoveCardReference("W", k, {}));
        EXPECT_EQ(batch.CardTotal(), single.CardTotal());
        for (int i = 0; i < lists.size(); ++i)
            EXPECT_EQ(batch.Reference(i), single.Reference(i))
                << "index " << i << " of " << lists.join('|').constData();
        EXPECT_EQ(batch.Ini().Serialize(), single.Ini().Serialize()) << lists.join('|').constData();
    }
}

TEST_F(StoreTest, RenameGroupInCardsRenamesOnlyExactItems)
{
    WriteStore(Store({"Work"}, {"Work", "Friends,Work,Work", "Workshop", ""}));
    ASSERT_TRUE(RenameGroupInCards(ProgramPath, "Work", "Office").ok);
    FilerStore store = Opened();
    EXPECT_EQ(store.GroupList(0), "Office");
    EXPECT_EQ(store.GroupList(1), "Friends,Office,Office");
    EXPECT_EQ(store.GroupList(2), "Workshop");
    EXPECT_EQ(store.GroupList(3), "");
}

TEST_F(StoreTest, LoadGroupNamesDefaultsSkipsAllAndCuts)
{
    const QByteArray longName(300, 'n');
    WriteStore("[Groups]\nTotal=6\nGroup0=Friends\nGroup1=ALL\nGroup2=Work\nGroup4=" + longName +
               "\nGroup5=\n[Cards]\nTotal=0\n");
    EXPECT_EQ(LoadGroupNames(ProgramPath), (QList<QByteArray>{"Friends", "Work", "Group 3", longName.left(255), ""}));
}

// The group dialog's list meets the store's: what another window or the tool did while the
// dialog was open survives, and the dialog's own order and edits win for the names it was shown.
TEST(MergeGroupNamesTest, KeepsWhatOthersDidMeanwhile)
{
    using Names = QList<QByteArray>;
    struct Case {
        const char *what;
        Names before, edited, now, merged;
    };
    const Names twenty = [] {
        Names n;
        for (int i = 0; i < MaxGroups; ++i)
            n.append("G" + QByteArray::number(i));
        return n;
    }();
    for (const Case &c : std::vector<Case>{
             {"nothing happened elsewhere", {"A", "B"}, {"B", "A", "C"}, {"A", "B"}, {"B", "A", "C"}},
             {"a group added elsewhere is kept", {"A", "B"}, {"B", "A"}, {"A", "B", "X"}, {"B", "A", "X"}},
             {"removed elsewhere stays removed", {"A", "B"}, {"A", "B", "C"}, {"A"}, {"A", "C"}},
             {"renamed elsewhere: the new name", {"A", "B"}, {"B", "A"}, {"A", "Y"}, {"A", "Y"}},
             {"removed here is not brought back", {"A", "B"}, {"A"}, {"A", "B"}, {"A"}},
             {"renamed here", {"A", "B"}, {"A", "Z"}, {"A", "B"}, {"A", "Z"}},
             {"added on both sides, once", {"A"}, {"A", "new"}, {"A", "NEW"}, {"A", "new"}},
             {"never more than the limit", twenty.mid(0, 19), twenty.mid(0, 19) + Names{"mine"},
              twenty.mid(0, 19) + Names{"theirs"}, twenty.mid(0, 19) + Names{"mine"}},
         }) {
        EXPECT_EQ(MergeGroupNames(c.before, c.edited, c.now), c.merged) << c.what;
    }
}

// Groups > Modify... > OK while `oqctool filer groups add` ran: the tool's group stays.
TEST_F(StoreTest, TheDialogsWriteKeepsAGroupAddedMeanwhile)
{
    WriteStore(Store({"Work", "Home"}, {"Work"}));
    const QList<QByteArray> shown = LoadGroupNames(ProgramPath);
    // Meanwhile another writer adds a group.
    ASSERT_TRUE(UseStore(ProgramPath, [](FilerStore &store) {
                    QList<QByteArray> names = store.GroupNames();
                    names.append("Club");
                    store.WriteGroupNames(names);
                }).ok);
    QList<QByteArray> written;
    ASSERT_TRUE(WriteEditedGroupNames(ProgramPath, shown, {"Home", "Work", "Family"}, &written).ok);
    EXPECT_EQ(written, (QList<QByteArray>{"Home", "Work", "Family", "Club"}));
    EXPECT_EQ(LoadGroupNames(ProgramPath), written);
    EXPECT_EQ(Opened().GroupList(0), "Work"); // the references are untouched
}

// The reader trims values and takes one pair of quotes off: what the store writes is quoted once
// more where that would change it, so every value reads back as it was given, also once moved
// down by a removal.
TEST_F(StoreTest, ValuesReadBackAsGiven)
{
    const QList<QByteArray> values = {"\"VIP\"", "'a'",   " lead",     "trail ", "\"",
                                      "\"\"",    "plain", "a \"b\" c", "\"open", "  "};
    ASSERT_TRUE(
        UseStore(ProgramPath, [&](FilerStore &store) {
            store.WriteGroupNames({"Work"});
            store.AppendCardReference({"", "first", ""}, "/first.oqc");
            store.SetGroupList(0, "Work");
            for (const QByteArray &v : values) {
                const int k = store.AppendCardReference({"L", "F", "A"}, "/c/" + QByteArray::number(store.CardTotal()));
                store.SetNotes(k, v);
                store.SetGroupList(k, "Work");
            }
        }).ok);
    ASSERT_TRUE(RemoveGroupFromCards(ProgramPath, "Nobody").ok);
    ASSERT_TRUE(UseStore(ProgramPath, [](FilerStore &store) {
                    ASSERT_TRUE(store.RemoveCardFromGroup("All", "/first.oqc", {}));
                }).ok);
    FilerStore store = Opened();
    ASSERT_EQ(store.CardTotal(), values.size());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(store.Reference(i).Notes, values[i]) << values[i].constData();
    EXPECT_TRUE(StoreBytes().contains("Notes0=\"\"VIP\"\"\n")) << StoreBytes().constData();
    EXPECT_TRUE(StoreBytes().contains("Notes6=plain\n"));
}

// The references are read in one pass, not key by key: every value must be what a look-up of
// its key gives, with the look-up's rules (first key of a name wins, names in any case, no
// leading zeros, one pair of quotes off), also after writes and for an index far beyond the rest.
TEST_F(StoreTest, OnePassReadsAsTheLookUps)
{
    WriteStore("[Cards]\nTotal=3\nlname0=first\nLName0=second\nFILES0=\"/q.oqc\"\nNotes01=not index 1\n"
               "Notes1= x \nGroup1='W'\nFiles2=/two.oqc\nFiles900000=/far.oqc\n[Cards]\nLName2=later section\n");
    FilerStore store = Opened();
    for (int i : {0, 1, 2, 3, 900000}) {
        const CardReference ref = store.Reference(i);
        const QByteArray n = QByteArray::number(i);
        EXPECT_EQ(ref.LName, store.Ini().ReadString("Cards", "LName" + n)) << i;
        EXPECT_EQ(ref.Notes, store.Ini().ReadString("Cards", "Notes" + n)) << i;
        EXPECT_EQ(ref.Files, store.Ini().ReadString("Cards", "Files" + n)) << i;
        EXPECT_EQ(ref.Group, store.Ini().ReadString("Cards", "Group" + n)) << i;
    }
    EXPECT_EQ(store.Reference(0).LName, "first");
    EXPECT_EQ(store.Reference(0).Files, "/q.oqc");
    EXPECT_EQ(store.Reference(1).Notes, "x");
    EXPECT_EQ(store.Reference(1).Group, "W");
    EXPECT_EQ(store.Reference(900000).Files, "/far.oqc");
    EXPECT_EQ(store.CardTotal(), 3);
    EXPECT_EQ(store.FindCardIndex("/two.oqc"), 2);

    FilerStore locked = Locked();
    (void)locked.Reference(0); // the pass is made before the writes
    locked.SetNotes(1, " kept ");
    locked.SetPath(2, "/moved.oqc");
    locked.SetGroupList(7, "Far");
    EXPECT_EQ(locked.Reference(1).Notes, " kept ");
    EXPECT_EQ(locked.FindCardIndex("/moved.oqc"), 2);
    EXPECT_EQ(locked.Reference(7).Group, "Far");
    ASSERT_TRUE(locked.Close().ok);
    FilerStore again = Opened();
    EXPECT_EQ(again.Reference(1).Notes, " kept ");
    EXPECT_EQ(again.Reference(7).Group, "Far");
}

// The views a reader of many references takes see what the copies hold, in a Windows-1252 store
// (converted texts) and a UTF-8 one, cut at 255 characters, and after writes.
TEST_F(StoreTest, ViewsSeeWhatTheCopiesHold)
{
    const QByteArray longAscii(300, 'a');
    const QByteArray longHigh = QByteArray(300, '\xE9');
    for (const QByteArray &bytes :
         {QByteArray("[Cards]\r\nTotal=2\r\nLName0=M\xFCller\r\nFName0=" + longHigh + "\r\nNotes0=" + longAscii +
                     "\r\nFiles0=\"/q \x80.oqc\"\r\nGroup1=W\r\n"),
          QByteArray("[Cards]\nTotal=2\nLName0=M\xC3\xBCller\nFName0=" + QByteArray(300, 'b') + "\xC3\xA9" +
                     "\nNotes0=" + longAscii + "\nFiles0=\"/q.oqc\"\nGroup1=W\n")}) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        WriteStore(bytes);
        const auto same = [](const FilerStore &store, int i) {
            const CardReference ref = store.Reference(i);
            const CardReferenceView view = store.ReferenceView(i);
            EXPECT_EQ(view.LName, ref.LName) << i;
            EXPECT_EQ(view.FName, ref.FName) << i;
            EXPECT_EQ(view.Affil, ref.Affil) << i;
            EXPECT_EQ(view.Notes, ref.Notes) << i;
            EXPECT_EQ(view.Files, ref.Files) << i;
            EXPECT_EQ(view.Group, ref.Group) << i;
            EXPECT_EQ(ref.FName, CutText(store.Ini().ReadString("Cards", "FName" + QByteArray::number(i))));
        };
        FilerStore store = Locked();
        for (int i : {0, 1, 2})
            same(store, i);
        EXPECT_EQ(QString::fromUtf8(store.ReferenceView(0).FName).size(), 255);
        EXPECT_EQ(store.ReferenceView(0).Notes.size(), 255);
        store.SetNotes(1, "now \xE2\x82\xAC");
        store.SetPath(0, "/moved.oqc");
        EXPECT_EQ(store.ReferenceView(1).Notes, "now \xE2\x82\xAC");
        EXPECT_EQ(store.ReferenceView(0).Files, "/moved.oqc");
        for (int i : {0, 1, 2})
            same(store, i);
        ASSERT_TRUE(store.Close().ok);
    }
}

TEST_F(StoreTest, WriteGroupNamesKeepsHigherKeys)
{
    WriteStore("[Groups]\nTotal=3\nGroup0=A\nGroup1=B\nGroup2=C\n");
    ASSERT_TRUE(WriteGroupNames(ProgramPath, {"B", "A"}).ok);
    EXPECT_EQ(StoreBytes(), "[Groups]\nTotal=2\nGroup0=B\nGroup1=A\nGroup2=C\n");
    EXPECT_EQ(LoadGroupNames(ProgramPath), (QList<QByteArray>{"B", "A"}));
}

// Notes pasted with line breaks are stored on one line, each break a blank.
TEST_F(StoreTest, NotesWithLineBreaksAreOneLine)
{
    WriteStore(Store({"Work"}, {"Work", "Work"}));
    {
        FilerStore store = Locked();
        store.SetNotes(0, "Met at the fair\r\ncall in May\nabout the order\rsoon");
        ASSERT_TRUE(store.Close().ok);
    }
    const QByteArray file = StoreBytes();
    EXPECT_TRUE(file.contains("\nNotes0=Met at the fair call in May about the order soon\nFiles0="))
        << file.constData();
    FilerStore store = Opened();
    EXPECT_EQ(store.Reference(0).Notes, "Met at the fair call in May about the order soon");
    EXPECT_EQ(store.Reference(1), Ref(1, "Work"));
}

// ---- Counts read from the file -------------------------------------------------------------------

// A Total never drives a loop or an allocation beyond what the file holds or the limits allow:
// these stores once hung start-up or aborted with bad_alloc.
TEST_F(StoreTest, TotalsBeyondTheFileOrNegativeAreBounded)
{
    // 26 bytes: Total named two billion groups.
    WriteStore("[Groups]\nTotal=2147483647\n");
    QList<QByteArray> defaults;
    for (int i = 0; i < MaxGroups; ++i)
        defaults.append("Group " + QByteArray::number(i));
    EXPECT_EQ(LoadGroupNames(ProgramPath), defaults);

    // Two billion references claimed, three held: they are the references.
    QByteArray cards = Store({"Work"}, {"Work", "Work", "Work"});
    cards.replace("[Cards]\nTotal=3\n", "[Cards]\nTotal=2000000000\n");
    WriteStore(cards);
    {
        FilerStore store = Locked();
        EXPECT_EQ(store.CardTotal(), 3);
        EXPECT_FALSE(store.IsFull());
        EXPECT_EQ(store.FindCardIndex("/cards/c1.oqc"), 1);
        EXPECT_TRUE(store.RemoveCardFromGroup("Work", "/cards/c1.oqc", {}));
        EXPECT_EQ(store.CardTotal(), 2);
        EXPECT_EQ(store.Reference(1), Ref(2, "Work"));
        EXPECT_EQ(store.AddCardToGroup("Work", "/cards/new.oqc", {"N", "M", "C"}).Index, 2);
        EXPECT_EQ(store.CardTotal(), 3);
        ASSERT_TRUE(store.Close().ok);
    }
    EXPECT_TRUE(StoreBytes().contains("[Cards]\nTotal=3\n"));
    WriteStore(cards);
    ASSERT_TRUE(RemoveGroupFromCards(ProgramPath, "Work").ok);
    EXPECT_EQ(Opened().CardTotal(), 0);
    WriteStore(cards);
    ASSERT_TRUE(RenameGroupInCards(ProgramPath, "Work", "Office").ok);
    EXPECT_EQ(Opened().GroupList(2), "Office");

    // Stale keys beyond Total do not raise it; keys that are no reference key do not count.
    WriteStore("[Cards]\nTotal=1\nFiles0=/a.oqc\nFiles9=/stale.oqc\n");
    EXPECT_EQ(Opened().CardTotal(), 1);
    WriteStore("[Cards]\nTotal=99\nFILES1=/a.oqc\nFiles07=/b.oqc\nFilesX9=/c.oqc\nOther50=x\n");
    EXPECT_EQ(Opened().CardTotal(), 2);

    // Negative totals read as 0: the groups are seeded, no reference is listed.
    WriteStore("[Groups]\nTotal=-5\nGroup0=Kept\n[Cards]\nTotal=-1\nFiles0=/a.oqc\n");
    {
        FilerStore store = Opened();
        EXPECT_EQ(store.GroupTotal(), 0);
        EXPECT_TRUE(store.GroupNames().isEmpty());
        EXPECT_EQ(store.CardTotal(), 0);
        EXPECT_FALSE(store.RemoveCardReference("All", 0, {}));
        EXPECT_TRUE(store.Seed(Dir.path()));
        EXPECT_EQ(store.GroupNames(), (QList<QByteArray>{"Group 1", "Group 2"}));
    }
}

// ---- Text: UTF-8 in the store, Windows-1252 in card files ------------------------------------------

// Compaction copies values exactly as stored, in any script.
TEST_F(StoreTest, CompactionCopiesTextAsStored)
{
    const QByteArray lodz = "\xC5\x81\xC3\xB3"
                            "d\xC5\xBA";                                               // Łódź
    const QByteArray path = "/home/\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0/\xE5\x90\x8D.oqc"; // анна/名
    QByteArray file = Store({"Work"}, {"Work", "Work"});
    file.replace("Affil1=Affil1", "Affil1=" + lodz);
    file.replace("Files1=/cards/c1.oqc", "Files1=" + path);
    file.replace("Notes1=Notes1", "Notes1=\xE4\xB8\xAD\xE6\x96\x87 " + lodz);
    WriteStore(file);
    ASSERT_TRUE(RemoveCardReference(ProgramPath, "Work", 0, {}).ok);
    FilerStore store = Opened();
    ASSERT_EQ(store.CardTotal(), 1);
    EXPECT_EQ(store.Reference(0),
              (CardReference{"Last1", "First1", lodz, "\xE4\xB8\xAD\xE6\x96\x87 " + lodz, path, "Work"}));
    EXPECT_EQ(store.FindCardIndex(path), 0);
    EXPECT_FALSE(StoreBytes().contains('?')) << StoreBytes().constData();
}

// The filing names of a card are Windows-1252 bytes; the store holds them as UTF-8 text, and
// values are cut at 255 characters, not bytes.
TEST_F(StoreTest, CardNamesBecomeUtf8AndValuesAreCutByCharacters)
{
    WriteStore(Store({"Work"}, {}));
    const CardNames names{"Jos\xE9", "M\xFCller", "\x80uro \x81 Caf\xE9"};
    EXPECT_EQ(StoreTextFromCard(names.Affil), "\xE2\x82\xACuro \xC2\x81 Caf\xC3\xA9");
    {
        FilerStore store = Locked();
        const int k = store.AppendCardReference(names, "/cards/jose.oqc");
        EXPECT_EQ(store.Reference(k),
                  (CardReference{"M\xC3\xBCller", "Jos\xC3\xA9", "\xE2\x82\xACuro \xC2\x81 Caf\xC3\xA9", "",
                                 "/cards/jose.oqc", ""}));
        ASSERT_TRUE(store.Close().ok);
    }
    EXPECT_TRUE(StoreBytes().contains("\nLName0=M\xC3\xBCller\n")) << StoreBytes().constData();

    const QByteArray cyrillic = QByteArray("\xD0\x96").repeated(300);
    FilerStore store = Opened();
    store.SetNotes(0, cyrillic);
    EXPECT_EQ(store.Reference(0).Notes, QByteArray("\xD0\x96").repeated(255));
    const QString longPath = QStringLiteral("/") + QString(300, QChar(0x540D));
    EXPECT_EQ(PathFromStore(PathToStore(longPath)), longPath.left(255));
}

// A store brought over from Windows (Windows-1252) reads as UTF-8 text and stays whole when a
// path it cannot hold is added.
TEST_F(StoreTest, Windows1252StoreReadsAndTakesAnyPath)
{
    WriteStore("[Groups]\r\nTotal=1\r\nGroup0=Gr\xFC\xDF"
               "e\r\n[Cards]\r\nTotal=1\r\nLName0=M\xFCller\r\n"
               "FName0=Ren\xE9\r\nAffil0=\r\nNotes0=\r\nFiles0=C:\\Karten\\m\xFC.oqc\r\nGroup0=Gr\xFC\xDF"
               "e\r\n");
    const QByteArray group = "Gr\xC3\xBC\xC3\x9F"
                             "e";
    const QByteArray path = PathToStore(QString::fromUtf8("/home/\u0430\u043D\u043D\u0430/\u540D.oqc"));
    {
        FilerStore store = Locked();
        EXPECT_EQ(store.GroupNames(), QList<QByteArray>{group});
        EXPECT_EQ(store.Reference(0).LName, "M\xC3\xBCller");
        EXPECT_EQ(store.FindCardIndex("C:\\Karten\\m\xC3\xBC.oqc"), 0);
        EXPECT_EQ(store.AddCardToGroup(group, path, {"Ann", "Lee", ""}).Outcome, AddOutcome::Appended);
        ASSERT_TRUE(store.Close().ok);
    }
    FilerStore store = Opened();
    EXPECT_EQ(store.Reference(0),
              (CardReference{"M\xC3\xBCller", "Ren\xC3\xA9", "", "", "C:\\Karten\\m\xC3\xBC.oqc", group}));
    EXPECT_EQ(store.Reference(1), (CardReference{"Lee", "Ann", "", "", path, group}));
}

// The sample cards are seeded from a card folder named in any script.
TEST_F(StoreTest, SeedsFromACardFolderInAnyScript)
{
    for (const QString &folder :
         {QString::fromUtf8("\u041A\u0430\u0440\u0442\u044B"), QString::fromUtf8("\u540D\u7247")}) {
        const QString cardDir = Dir.path() + QLatin1Char('/') + folder;
        ASSERT_TRUE(QDir().mkpath(cardDir));
        QFile sample(cardDir + QLatin1Char('/') + QLatin1String(FirstSampleCard().FileName));
        ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
        sample.close();
        QFile::remove(StoreFile);
        ASSERT_TRUE(SeedStore(ProgramPath, cardDir).ok);
        FilerStore store = Opened();
        ASSERT_EQ(store.CardTotal(), 1) << folder.toStdString();
        EXPECT_EQ(PathFromStore(store.Reference(0).Files), sample.fileName());
        EXPECT_EQ(store.FindCardIndex(PathToStore(sample.fileName())), 0);
    }
}

// ---- Seeding ----------------------------------------------------------------------------------

struct SeedCase {
    const char *name;
    bool first;
    bool second;
};

std::ostream &operator<<(std::ostream &out, const SeedCase &c)
{
    return out << c.name;
}

class SeedTest : public StoreTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedTest, SeedsTwoGroupsAndTheSamplesPresent)
{
    const QString cardDir = Dir.path() + QStringLiteral("/Cards");
    ASSERT_TRUE(QDir().mkpath(cardDir));
    QList<const SampleCard *> present;
    for (auto [sample, exists] :
         {std::pair{&FirstSampleCard(), GetParam().first}, std::pair{&SecondSampleCard(), GetParam().second}}) {
        if (!exists)
            continue;
        QFile f(cardDir + QLatin1Char('/') + QLatin1String(sample->FileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        present.append(sample);
    }
    ASSERT_TRUE(SeedStore(ProgramPath, cardDir).ok);

    FilerStore store = Opened();
    EXPECT_EQ(store.GroupTotal(), 2);
    EXPECT_EQ(store.GroupNames(), (QList<QByteArray>{"Group 1", "Group 2"}));
    ASSERT_EQ(store.CardTotal(), present.size());
    for (int i = 0; i < present.size(); ++i) {
        const CardNames &names = present[i]->Names;
        const QByteArray path = QFile::encodeName(cardDir + "/" + present[i]->FileName);
        EXPECT_EQ(store.Reference(i), (CardReference{names.LName, names.FName, names.Affil, "", path, "Group 1"}));
    }
    // Numbered from 0 without a gap: nothing beyond Total was written.
    EXPECT_FALSE(StoreBytes().contains("Files" + QByteArray::number(present.size())));
    // Seeding again does nothing: the store has groups now.
    const QByteArray before = StoreBytes();
    ASSERT_TRUE(SeedStore(ProgramPath, cardDir).ok);
    EXPECT_EQ(StoreBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeedTest,
                         ::testing::Values(SeedCase{"None", false, false}, SeedCase{"FirstOnly", true, false},
                                           SeedCase{"SecondOnly", false, true}, SeedCase{"Both", true, true}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(SeedNames, TheProgramsOwnCard)
{
    EXPECT_EQ(QByteArray(FirstSampleCard().FileName), "OQC.oqc");
    EXPECT_EQ(FirstSampleCard().Names, (CardNames{"OQCard", "OQCard", "Oqara"}));
}

// A store that lost its groups but holds references: the groups are seeded, every reference is
// kept as it was, and no sample is added.
TEST_F(StoreTest, SeedingKeepsExistingReferences)
{
    const QString cardDir = Dir.path();
    QFile sample(cardDir + "/OQC.oqc");
    ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
    sample.close();
    const QByteArray cards = Store({}, {"Work", "Friends,Work", ""}).mid(QByteArray("[Groups]\nTotal=0\n").size());
    WriteStore("[Groups]\nTotal=0\n" + cards);
    ASSERT_TRUE(SeedStore(ProgramPath, cardDir).ok);
    const QByteArray file = StoreBytes();
    EXPECT_TRUE(file.endsWith(cards)) << file.constData();
    FilerStore store = Opened();
    EXPECT_EQ(store.GroupNames(), (QList<QByteArray>{"Group 1", "Group 2"}));
    EXPECT_EQ(store.CardTotal(), 3);
    EXPECT_EQ(store.Reference(1), Ref(1, "Friends,Work"));
}

TEST_F(StoreTest, ReadingNeverCreatesTheFile)
{
    EXPECT_TRUE(LoadGroupNames(ProgramPath).isEmpty());
    FilerStore store = Locked();
    EXPECT_EQ(store.FindCardIndex("/x.oqc"), -1);
    EXPECT_TRUE(store.Close().ok);
    EXPECT_FALSE(QFile::exists(StoreFile));
}

// ---- The Add and Remove rules ---------------------------------------------------------------

class AddRemoveTest : public StoreTest {
protected:
    void SetUp() override { WriteStore(Store({"Friends", "Work", "Family"}, {"Friends", "Work", "Friends,Work"})); }
    const CardNames Names{"New", "Card", "Co"};
};

TEST_F(AddRemoveTest, ACardAlreadyReferencedJoinsTheGroup)
{
    FilerStore store = Opened();
    const AddResult r = store.AddCardToGroup("Work", "/cards/c0.oqc", Names);
    EXPECT_EQ(r.Outcome, AddOutcome::Joined);
    EXPECT_EQ(r.Index, 0);
    EXPECT_EQ(store.CardTotal(), 3);
    // The reference keeps the names it has; only its list grows.
    EXPECT_EQ(store.Reference(0), Ref(0, "Friends,Work"));
}

TEST_F(AddRemoveTest, AllMakesTheCardAMemberOfEveryGroup)
{
    FilerStore store = Opened();
    EXPECT_EQ(store.AddCardToGroup("All", "/cards/c0.oqc", Names).Outcome, AddOutcome::Joined);
    EXPECT_EQ(store.GroupList(0), "Friends,Work,Family");
    // The list box's groups, whatever the store says.
    EXPECT_EQ(store.AddCardToGroup("All", "/cards/c1.oqc", Names, {"Family", "Work"}).Outcome, AddOutcome::Joined);
    EXPECT_EQ(store.GroupList(1), "Family,Work");
}

TEST_F(AddRemoveTest, ACardAlreadyInTheGroupChangesNothing)
{
    FilerStore store = Opened();
    const AddResult r = store.AddCardToGroup("Work", "/cards/c2.oqc", Names);
    EXPECT_EQ(r.Outcome, AddOutcome::AlreadyInGroup);
    EXPECT_EQ(r.Index, 2);
    EXPECT_FALSE(store.IsChanged());
}

TEST_F(AddRemoveTest, ANewCardGetsANewReference)
{
    FilerStore store = Opened();
    const AddResult r = store.AddCardToGroup("Family", "/cards/new.oqc", Names);
    EXPECT_EQ(r.Outcome, AddOutcome::Appended);
    EXPECT_EQ(r.Index, 3);
    EXPECT_EQ(store.CardTotal(), 4);
    EXPECT_EQ(store.Reference(3), (CardReference{"Card", "New", "Co", "", "/cards/new.oqc", "Family"}));
    // A long list is cut to 255.
    const QByteArray longGroup(250, 'g');
    store.AddCardToGroup(longGroup, "/cards/new.oqc", Names);
    EXPECT_EQ(store.GroupList(3), ("Family," + longGroup).left(255));
}

// A card's list of groups holds 255 characters: twenty groups of 21 are more than it takes, and
// the groups left out are named, for "All" and for one group.
// A path is stored on one line of at most 255 characters: anything else would come back as
// another path.
TEST(StorePathTest, PathsTheStoreCannotHoldAsTheyAre)
{
    const struct {
        QString path;
        StorePathFault fault;
    } cases[] = {
        {QStringLiteral("/home/ann/Cards/Ann Lee.oqc"), StorePathFault::None},
        {QStringLiteral("/home/ann/Карты/Анна.oqc"), StorePathFault::None},
        {QStringLiteral("/home/ann/two\nlines.oqc"), StorePathFault::ControlCharacter},
        {QStringLiteral("/home/ann/cr\r.oqc"), StorePathFault::ControlCharacter},
        {QStringLiteral("/home/ann/tab\t.oqc"), StorePathFault::ControlCharacter},
        {QStringLiteral("/") + QString(254, QLatin1Char('a')), StorePathFault::None},
        {QStringLiteral("/") + QString(255, QLatin1Char('a')), StorePathFault::TooLong},
        {QStringLiteral("/") + QString(254, QChar(0x0416)), StorePathFault::None}, // characters, not bytes
    };
    for (const auto &c : cases)
        EXPECT_EQ(CheckStorePath(c.path), c.fault) << c.path.toStdString();
}

TEST_F(AddRemoveTest, TheGroupsACardCannotJoinAreNamed)
{
    FilerStore store = Opened();
    QList<QByteArray> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(QByteArray("Regional Office ") + QByteArray::number(1000 + i) + '.');
    ASSERT_EQ(twenty[0].size(), 21);
    const AddResult r = store.AddCardToGroup("All", "/cards/c0.oqc", Names, twenty);
    EXPECT_EQ(r.Outcome, AddOutcome::Joined);
    EXPECT_EQ(r.NotJoined, twenty.mid(11));
    EXPECT_EQ(store.GroupList(0).size(), 255);
    EXPECT_TRUE(IsInGroup(twenty[10], store.GroupList(0)));

    // One more group: its name is not whole in the list.
    const AddResult one = store.AddCardToGroup(twenty[19], "/cards/c0.oqc", Names);
    EXPECT_EQ(one.NotJoined, QList<QByteArray>{twenty[19]});
    // Room enough: nothing named.
    EXPECT_TRUE(store.AddCardToGroup("All", "/cards/c1.oqc", Names, twenty.mid(0, 3)).NotJoined.isEmpty());
    EXPECT_TRUE(store.AddCardToGroup("Family", "/cards/c1.oqc", Names).NotJoined.isEmpty());
}

TEST_F(AddRemoveTest, AtTheLimitNothingIsAddedEvenForAFiledCard)
{
    FilerStore store = Opened();
    for (int i = store.CardTotal(); i < MaxCards; ++i)
        store.AppendCardReference(Names, "/cards/more" + QByteArray::number(i) + ".oqc");
    ASSERT_TRUE(store.IsFull());
    const QByteArray before = store.Ini().Serialize();
    EXPECT_EQ(store.AddCardToGroup("Work", "/cards/c0.oqc", Names).Outcome, AddOutcome::StoreFull);
    EXPECT_EQ(store.AddCardToGroup("Work", "/cards/other.oqc", Names).Outcome, AddOutcome::StoreFull);
    EXPECT_EQ(store.Ini().Serialize(), before);
}

TEST_F(AddRemoveTest, RemoveFromOneGroupOrFromTheFiler)
{
    FilerStore store = Opened();
    QList<QByteArray> shown;
    const FilerMessage message = [&](const QByteArray &text) { shown.append(text); };
    EXPECT_TRUE(store.RemoveCardFromGroup("Work", "/cards/c2.oqc", message));
    EXPECT_EQ(store.GroupList(2), "Friends");
    EXPECT_EQ(store.CardTotal(), 3);
    EXPECT_TRUE(store.RemoveCardFromGroup("All", "/cards/c0.oqc", message));
    EXPECT_EQ(store.CardTotal(), 2);
    EXPECT_EQ(store.Reference(0), Ref(1, "Work"));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(store.RemoveCardFromGroup("Work", "/cards/c0.oqc", message));
    EXPECT_EQ(shown, QList<QByteArray>{"Error 10147"});
}

// ---- A store that cannot be read or written ----------------------------------------------------

// Runs body in a forked child without root's rights and hands back its result.
template<typename Body>
Result RunAsNobody(Body body)
{
    const oq::test::ChildResult child = oq::test::RunInChild([&]() -> Result {
        if (!oq::test::DropRoot())
            return {true, "could not drop root"};
        return body();
    });
    if (!child.exited)
        return {true, "the child did not report"};
    return {child.ok, child.error};
}

struct ReadOnlyCase {
    const char *name;
    int folderMode;
    int fileMode;
};

std::ostream &operator<<(std::ostream &out, const ReadOnlyCase &c)
{
    return out << c.name;
}

class ReadOnlyStoreTest : public StoreTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyStoreTest, WriteFailsNamingTheFileAndLeavesIt)
{
    // Groups/Total 0: seeding wants to write.
    const QByteArray old = "; kept\n[Groups]\nTotal=0\n[Cards]\nTotal=0\n";
    WriteStore(old);
    const QByteArray folder = QFile::encodeName(Dir.path());
    ASSERT_EQ(chmod(QFile::encodeName(StoreFile).constData(), GetParam().fileMode), 0);
    ASSERT_EQ(chmod(folder.constData(), GetParam().folderMode), 0);
    const Result r = RunAsNobody([&] { return SeedStore(ProgramPath, Dir.path()); });
    chmod(folder.constData(), 0700);
    EXPECT_FALSE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(StoreFile)) << r.error.toStdString();
    EXPECT_EQ(StoreBytes(), old);
    // No temporary file left; the lock file stays where a lock could be taken.
    QStringList left = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeOne(QStringLiteral("OQCFiler.ini.lock"));
    EXPECT_EQ(left, QStringList{"OQCFiler.ini"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyStoreTest,
                         ::testing::Values(ReadOnlyCase{"Folder", 0555, 0644}, ReadOnlyCase{"File", 0777, 0444}),
                         [](const auto &row) { return std::string(row.param.name); });

// A store that exists but cannot be read is never written over: nothing runs on it.
TEST_F(StoreTest, UnreadableStoreIsAnErrorAndNeverOverwritten)
{
    const QByteArray old = "[Groups]\nTotal=0\n";
    WriteStore(old);
    // The folder can be searched, the file cannot be read.
    ASSERT_EQ(chmod(QFile::encodeName(Dir.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(StoreFile).constData(), 0200), 0);
    const Result r = RunAsNobody([&] {
        bool ran = false;
        Result result = UseStore(ProgramPath, [&](FilerStore &) { ran = true; });
        if (ran)
            result = {true, "the work ran on an unreadable store"};
        return result;
    });
    chmod(QFile::encodeName(StoreFile).constData(), 0644);
    EXPECT_FALSE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(StoreFile)) << r.error.toStdString();
    EXPECT_EQ(StoreBytes(), old);

    // A folder in the file's place: the same, for root too.
    ASSERT_TRUE(QFile::remove(StoreFile));
    ASSERT_TRUE(QDir().mkdir(StoreFile));
    QString error;
    EXPECT_TRUE(LoadGroupNames(ProgramPath, &error).isEmpty());
    EXPECT_TRUE(error.contains(StoreFile)) << error.toStdString();
    const Result seeded = SeedStore(ProgramPath, Dir.path());
    EXPECT_FALSE(seeded.ok);
    EXPECT_TRUE(QFileInfo(StoreFile).isDir());
}

} // namespace
