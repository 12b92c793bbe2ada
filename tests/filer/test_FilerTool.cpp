// oqctool filer on a temporary program folder, as a user runs it: the first-run seeding, groups,
// list, add and remove with the filer's rules, and its exit codes.

#include "card/CardFile.h"
#include "../support/RunTool.h"
#include "filer/FilerStore.h"
#include "platform/ShortString.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

using oq::test::ToolRun;

class FilerTool : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Program = Dir.path();
    QString Cards = Dir.path() + QStringLiteral("/Cards");

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(Cards)); }

    ToolRun Run(const QStringList &args, const QString &workingDirectory = {}, rlim_t fileSizeLimit = 0) const
    {
        return oq::test::RunTool(QStringList{QStringLiteral("filer"), QStringLiteral("--program-dir"), Program} + args,
                                 workingDirectory, fileSizeLimit);
    }

    QByteArray StoreBytes() const
    {
        QFile f(FilerStore::StorePath(Program));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteStore(const QByteArray &bytes) const
    {
        QFile f(FilerStore::StorePath(Program));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // A card file with the filing names given, written by the card writer.
    QString Card(const QString &name, const CardNames &names) const { return CardIn(Cards, name, names); }
    QString CardIn(const QString &folder, const QString &name, const CardNames &names) const
    {
        CardModel card;
        card.Measure = [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
            w = 40;
            h = 16;
        };
        card.CreateLabel(10, 10, PanelId::Card, names.FName + " " + names.LName, FontSpec{});
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WriteCard(card, names, 0));
        return path;
    }

    // A line of list: the card's names (Windows-1252) and the path, as UTF-8 text.
    static QByteArray Line(const CardNames &n, const QString &path, const QByteArray &notes = {})
    {
        return StoreTextFromCard(n.LName) + '\t' + StoreTextFromCard(n.FName) + '\t' + StoreTextFromCard(n.Affil) +
            '\t' + notes + '\t' + path.toUtf8() + '\n';
    }
};

TEST_F(FilerTool, FirstRunAddListRemove)
{
    const QString oqc = Card(QLatin1String(FirstSampleCard().FileName), FirstSampleCard().Names);
    const CardNames ada{"Ada", "Lovelace", "Engines Ltd"};
    const CardNames bo{"Bo", "Berg", "Berg & Co"};
    const QString adaPath = Card("ada.oqc", ada);
    const QString boPath = Card("bo.oqc", bo);

    // The store does not exist yet: the tool seeds it as the program's first start would.
    ToolRun r = Run({"groups"});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_EQ(r.Out, "Group 1\nGroup 2\n");
    r = Run({"list"});
    EXPECT_EQ(r.Out, Line(FirstSampleCard().Names, oqc));

    // A relative path is filed as the full one.
    r = Run({"add", "Group 2", adaPath, "./bo.oqc"}, Cards);
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    // Listed as the grid shows them: by last name.
    r = Run({"list", "Group 2"});
    EXPECT_EQ(r.Out, Line(bo, boPath) + Line(ada, adaPath));
    r = Run({"list", "Group 1"});
    EXPECT_EQ(r.Out, Line(FirstSampleCard().Names, oqc));

    // Already filed: joins the group, no second reference.
    r = Run({"add", "Group 1", adaPath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"list", "Group 1"});
    EXPECT_EQ(r.Out, Line(ada, adaPath) + Line(FirstSampleCard().Names, oqc));
    r = Run({"list"});
    EXPECT_EQ(r.Out.count('\n'), 3);

    // "All" puts the card into every group.
    r = Run({"add", "all", boPath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    {
        FilerStore store(Program);
        ASSERT_TRUE(store.Open().ok);
        EXPECT_EQ(store.GroupList(store.FindCardIndex(PathToStore(boPath))), "Group 1,Group 2");
    }

    // Removing from one group keeps the card in the other; from "All" deletes the reference.
    r = Run({"remove", "Group 2", adaPath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"list", "Group 2"});
    EXPECT_EQ(r.Out, Line(bo, boPath));
    r = Run({"remove", "All", boPath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"list"});
    EXPECT_EQ(r.Out, Line(ada, adaPath) + Line(FirstSampleCard().Names, oqc));

    // A file with no reference: the filer's error, exit 1, the store unchanged.
    const QByteArray before = [&] {
        QFile f(FilerStore::StorePath(Program));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    r = Run({"remove", "Group 1", boPath});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Err.contains("Error 10147")) << r.Err.constData();
    QFile f(FilerStore::StorePath(Program));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(FilerTool, WrongGroupsAndBadCards)
{
    const QString card = Card("a.oqc", {"A", "B", "C"});
    ToolRun r = Run({"add", "No Such Group", card});
    EXPECT_EQ(r.Exit, 2);
    EXPECT_TRUE(r.Err.contains("No Such Group")) << r.Err.constData();
    // Group names are exact.
    r = Run({"list", "group 1"});
    EXPECT_EQ(r.Exit, 2);

    const QString notACard = Cards + "/text.oqc";
    QFile f(notACard);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("just text");
    f.close();
    r = Run({"add", "Group 1", notACard, card, Cards + "/missing.oqc"});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Err.contains(notACard.toUtf8())) << r.Err.constData();
    EXPECT_TRUE(r.Err.contains("missing.oqc")) << r.Err.constData();
    // The good card between them was filed.
    r = Run({"list", "Group 1"});
    EXPECT_EQ(r.Out, Line({"A", "B", "C"}, card));

    r = Run({"frobnicate"});
    EXPECT_EQ(r.Exit, 2);
    r = Run({"add", "Group 1"});
    EXPECT_EQ(r.Exit, 2);
}

// At MaxCards references message 14 ends the command, even for a card already filed.
TEST_F(FilerTool, FullStoreRefusesWithMessage14)
{
    const QString card = Card("a.oqc", {"A", "B", "C"});
    FilerStore store(Program);
    ASSERT_TRUE(store.Open().ok);
    store.WriteGroupNames({"Work", "Home"});
    for (int i = 0; i < MaxCards - 1; ++i)
        store.AppendCardReference({"F", "L", "A"}, "/cards/c" + QByteArray::number(i) + ".oqc");
    ASSERT_TRUE(store.Close().ok);

    ToolRun r = Run({"add", "Work", card});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"add", "Home", card});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(QString::fromUtf8(r.Err), card + ": not added (Maximum number of OQCards reached.)\n");
    ASSERT_TRUE(store.Open().ok);
    EXPECT_EQ(store.CardTotal(), MaxCards);
    EXPECT_EQ(store.GroupList(MaxCards - 1), "Work");
}

// "All" with more groups than a card's list of groups can hold: the tool says which groups the
// card is not in, and does not claim every group.
TEST_F(FilerTool, AddToAllNamesTheGroupsLeftOut)
{
    const QString card = Card("a.oqc", {"A", "B", "C"});
    QList<QByteArray> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(QByteArray("Regional Office ") + QByteArray::number(1000 + i) + '.');
    FilerStore store(Program);
    ASSERT_TRUE(store.Open().ok);
    store.WriteGroupNames(twenty);
    ASSERT_TRUE(store.Close().ok);

    ToolRun r = Run({"add", "All", card});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(QString::fromUtf8(r.Out), card + ": added to 11 groups\n");
    EXPECT_TRUE(r.Err.startsWith(card.toUtf8() + ": not in Regional Office 1012., Regional Office 1013.,"))
        << r.Err.constData();
    EXPECT_TRUE(r.Err.contains("Regional Office 1020.: a card's list of groups holds at most 255 characters"))
        << r.Err.constData();
    EXPECT_FALSE(r.Err.contains("1011.")) << r.Err.constData();

    // One group more for a card whose list is full: refused, not "already in".
    r = Run({"add", twenty[19], card});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Out.isEmpty()) << r.Out.constData();
    EXPECT_TRUE(r.Err.contains(": not in Regional Office 1020.:")) << r.Err.constData();
}

// A path with a line break would be kept as another path: it is refused, named on one line, and
// the store is left as it was.
TEST_F(FilerTool, APathWithALineBreakIsRefused)
{
    const QString card = Card("two\nlines.oqc", {"A", "B", "C"});
    ASSERT_TRUE(QFileInfo::exists(card));
    ToolRun r = Run({"groups"}); // the first run makes the store
    const QByteArray before = StoreBytes();
    r = Run({"add", "Group 1", card});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Out.isEmpty()) << r.Out.constData();
    EXPECT_EQ(QString::fromUtf8(r.Err),
              Cards +
                  "/two\\nlines.oqc: the filer cannot hold a path with a line break or "
                  "another control character\n");
    EXPECT_EQ(StoreBytes(), before);
}

// Card folders named in Cyrillic or Chinese: the samples are seeded from there, cards are added
// and listed with their names and paths as they are, never as "?".
TEST_F(FilerTool, CardFoldersInAnyScript)
{
    const QString cyrillic = Program + QString::fromUtf8("/\u041A\u0430\u0440\u0442\u044B");
    const QString chinese = Program + QString::fromUtf8("/\u540D\u7247");
    QFile prefs(Program + QStringLiteral("/oqcards.INI"));
    ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
    prefs.write("[Directories]\nCardDir=" + cyrillic.toUtf8() + "\n");
    prefs.close();
    const QString oqc = CardIn(cyrillic, QLatin1String(FirstSampleCard().FileName), FirstSampleCard().Names);
    const CardNames jose{"Jos\xE9", "M\xFCller", "\x80uro Caf\xE9"};
    const QString josePath = CardIn(chinese, QString::fromUtf8("\u540D.oqc"), jose);

    ToolRun r = Run({"list"});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_EQ(r.Out, Line(FirstSampleCard().Names, oqc));
    r = Run({"add", "Group 2", josePath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"list", "Group 2"});
    EXPECT_EQ(r.Out, "M\xC3\xBCller\tJos\xC3\xA9\t\xE2\x82\xACuro Caf\xC3\xA9\t\t" + josePath.toUtf8() + "\n");
    r = Run({"remove", "All", josePath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_EQ(Run({"list"}).Out, Line(FirstSampleCard().Names, oqc));
    EXPECT_FALSE(StoreBytes().contains('?')) << StoreBytes().constData();
}

// A store that cannot be written (here a full disk): add says so naming the store file, exits 1
// and reports nothing as added; the store stays as it was.
TEST_F(FilerTool, AddReportsSuccessOnlyOnceTheStoreIsWritten)
{
    const QString card = Card("a.oqc", {"A", "B", "C"});
    ASSERT_EQ(Run({"groups"}).Exit, 0);
    const QByteArray before = StoreBytes();
    ASSERT_FALSE(before.isEmpty());
    const ToolRun r = Run({"add", "Group 1", card}, {}, rlim_t(before.size()));
    EXPECT_EQ(r.Exit, 1) << r.Err.constData();
    EXPECT_TRUE(QString::fromUtf8(r.Err).contains(FilerStore::StorePath(Program))) << r.Err.constData();
    EXPECT_FALSE(r.Out.contains("added")) << r.Out.constData();
    EXPECT_EQ(StoreBytes(), before);
    EXPECT_EQ(QDir(Program).entryList(QDir::Files), (QStringList{"OQCFiler.ini", "OQCFiler.ini.lock"}));
    // With room on the disk the same command files the card.
    EXPECT_EQ(Run({"add", "Group 1", card}).Exit, 0);
}

// Totals that name more than the file holds neither hang the tool nor end it with bad_alloc.
TEST_F(FilerTool, HugeTotalsAreBoundedByWhatTheStoreHolds)
{
    WriteStore("[Groups]\nTotal=2147483647\n");
    ToolRun r = Run({"groups"});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_EQ(r.Out.count('\n'), MaxGroups);
    EXPECT_TRUE(r.Out.startsWith("Group 0\nGroup 1\n")) << r.Out.constData();

    const QString card = Card("a.oqc", {"A", "B", "C"});
    WriteStore("[Groups]\nTotal=1\nGroup0=Work\n[Cards]\nTotal=2000000000\nLName0=B\nFName0=A\n"
               "Affil0=C\nNotes0=\nFiles0=" +
               card.toUtf8() + "\nGroup0=Work\n");
    r = Run({"remove", "Work", card});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_TRUE(r.Out.contains("removed from the filer")) << r.Out.constData();
    EXPECT_TRUE(StoreBytes().contains("[Cards]\nTotal=0\n")) << StoreBytes().constData();
}

// list sorts as the grid does: by last name when the group is chosen, then each --sort column as
// a header click (the same column twice reverses). A missing card file is reported and kept.
TEST_F(FilerTool, ListSortsAsTheGridAndKeepsMissingCards)
{
    const CardNames ann{"Ann", "Smith", "Acme"};
    const CardNames bea{"Bea", "smith", ""};
    const CardNames cy{"Cy", "Smithson", "Beta"};
    const QString annPath = Card("ann.oqc", ann);
    const QString beaPath = Card("bea.oqc", bea);
    const QString cyPath = Card("cy.oqc", cy);
    const QString gone = Card("gone.oqc", {"Di", "Dahl", "Dahl & Co"});
    ASSERT_EQ(Run({"add", "Group 2", cyPath, beaPath, annPath, gone}).Exit, 0);
    ASSERT_TRUE(QFile::remove(gone));
    const QByteArray store = StoreBytes();

    ToolRun r = Run({"list", "Group 2"});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_EQ(r.Out, Line(ann, annPath) + Line(bea, beaPath) + Line(cy, cyPath));
    EXPECT_EQ(QString::fromUtf8(r.Err), gone + QStringLiteral(": not found (Di Dahl, Dahl & Co), left in the filer\n"));
    // Sorted by last name already: a click on Last Name reverses.
    r = Run({"list", "--sort", "0", "Group 2"});
    EXPECT_EQ(r.Out, Line(cy, cyPath) + Line(bea, beaPath) + Line(ann, annPath));
    // Affiliation: the empty one last, then first; then the top cell is empty and nothing moves.
    EXPECT_EQ(Run({"list", "Group 2", "--sort=2"}).Out, Line(ann, annPath) + Line(cy, cyPath) + Line(bea, beaPath));
    EXPECT_EQ(Run({"list", "Group 2", "--sort=2,2"}).Out, Line(bea, beaPath) + Line(cy, cyPath) + Line(ann, annPath));
    EXPECT_EQ(Run({"list", "Group 2", "--sort=2,2,2"}).Out, Line(bea, beaPath) + Line(cy, cyPath) + Line(ann, annPath));
    EXPECT_EQ(StoreBytes(), store);

    EXPECT_EQ(Run({"list", "--sort", "4"}).Exit, 2);
    EXPECT_EQ(Run({"list", "--sort"}).Exit, 2);
}

// groups add, rename, remove, move and sort follow the group dialog, with its messages as errors.
TEST_F(FilerTool, GroupsCommandsFollowTheDialog)
{
    const QString card = Card("a.oqc", {"A", "B", "C"});
    ASSERT_EQ(Run({"add", "Group 1", card}).Exit, 0);
    ToolRun r = Run({"groups", "add", "  Work   "});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    EXPECT_EQ(r.Out, "added Work\n"); // as it will read back
    EXPECT_EQ(Run({"groups"}).Out, "Group 1\nGroup 2\nWork\n");

    const QByteArray before = StoreBytes();
    struct Refusal {
        QStringList Args;
        const char *Text;
    };
    for (const Refusal &c : std::vector<Refusal>{
             {{"add", "ALL"}, "The group name \"All\" is reserved."},
             {{"add", "all "}, "The group name \"All\" is reserved."},
             {{"add", "work"}, "The group, \"work\", already exists!"},
             {{"rename", "Work", "WORK"}, "The group, \"WORK\", already exists!"},
             {{"rename", "Work", "group 2"}, "The group, \"group 2\", already exists!"},
             {{"remove", "Group 1", "Group 2", "Work"}, "the filer keeps at least one group"},
             {{"add", "Work, Home"}, "cannot contain a comma"},
             {{"add", " all"}, "The group name \"All\" is reserved."},
             {{"add", " work "}, "The group, \"work\", already exists!"},
             {{"rename", "Work", "Home,Away"}, "cannot contain a comma"},
         }) {
        r = Run(QStringList{"groups"} + c.Args);
        EXPECT_EQ(r.Exit, 1) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains(c.Text)) << r.Err.constData();
        EXPECT_EQ(StoreBytes(), before);
    }
    EXPECT_EQ(Run({"groups", "rename", "Nowhere", "X"}).Exit, 1);
    EXPECT_EQ(Run({"groups", "move", "Work"}).Exit, 2);

    // Rename reaches the card's group list; move and sort reorder; remove deletes the cards
    // left without a group.
    ASSERT_EQ(Run({"groups", "rename", "Group 1", "Office"}).Exit, 0);
    EXPECT_EQ(Run({"list", "Office"}).Out, Line({"A", "B", "C"}, card));
    ASSERT_EQ(Run({"groups", "move", "Work", "up"}).Exit, 0);
    EXPECT_EQ(Run({"groups"}).Out, "Office\nWork\nGroup 2\n");
    ASSERT_EQ(Run({"groups", "sort"}).Exit, 0);
    EXPECT_EQ(Run({"groups"}).Out, "Group 2\nOffice\nWork\n");
    ASSERT_EQ(Run({"groups", "remove", "Office"}).Exit, 0);
    EXPECT_EQ(Run({"groups"}).Out, "Group 2\nWork\n");
    EXPECT_EQ(Run({"list"}).Out, "");

    // Twenty groups at most.
    for (int i = 3; i <= MaxGroups; ++i)
        ASSERT_EQ(Run({"groups", "add", QStringLiteral("G%1").arg(i)}).Exit, 0);
    r = Run({"groups", "add", "One more"});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_TRUE(r.Err.contains("Maximum number of Groups reached.")) << r.Err.constData();
}

// Two writers at once, each filing its own hundred cards one command at a time: every one of the
// two hundred ends in the store (without a lock each add rewrote the store from what it had read
// before the other's write, and a quarter of the references was lost).
TEST_F(FilerTool, TwoWritersAtOnceLoseNothing)
{
    ASSERT_EQ(Run({"groups"}).Exit, 0); // seeded before the race
    constexpr int PerWriter = 100;
    QStringList files[2];
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < PerWriter; ++i)
            files[w].append(Card(QStringLiteral("w%1-%2.oqc").arg(w).arg(i),
                                 {QByteArray::number(i), QByteArray("W") + char('A' + w), "Race"}));
    const QString loop = QStringLiteral("for f in \"$@\"; do \"$TOOL\" filer --program-dir \"$HOME_DIR\" add \"Group "
                                        "1\" \"$f\" >/dev/null || exit 1; done");
    QProcess writers[2];
    for (int w = 0; w < 2; ++w) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOOL"), QStringLiteral(OQCTOOL));
        env.insert(QStringLiteral("HOME_DIR"), Program);
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        writers[w].setProcessEnvironment(env);
        writers[w].start(QStringLiteral("bash"), QStringList{"-c", loop, "writer"} + files[w]);
    }
    for (QProcess &writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(300000));
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().constData();
    }
    FilerStore store(Program);
    ASSERT_TRUE(store.OpenToRead().ok);
    EXPECT_EQ(store.CardTotal(), 2 * PerWriter);
    for (const QStringList &list : files)
        for (const QString &file : list)
            EXPECT_GE(store.FindCardIndex(PathToStore(file)), 0) << file.toStdString();
}

} // namespace
