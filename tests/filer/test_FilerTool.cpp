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

    ToolRun Run(const QStringList &args, const QString &workingDirectory = {}) const
    {
        return oq::test::RunTool(QStringList{QStringLiteral("filer"), QStringLiteral("--program-dir"), Program} + args,
                                 workingDirectory);
    }

    // A card file with the filing names given, written by the card writer.
    QString Card(const QString &name, const CardNames &names) const
    {
        CardModel card;
        card.Measure = [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
            w = 40;
            h = 16;
        };
        card.CreateLabel(10, 10, PanelId::Card, names.FName + " " + names.LName, FontSpec{});
        const QString path = Cards + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WriteCard(card, names, 0));
        return path;
    }

    static QByteArray Line(const CardNames &n, const QString &path, const QByteArray &notes = {})
    {
        return n.LName + '\t' + n.FName + '\t' + n.Affil + '\t' + notes + '\t'
               + FromQString(path) + '\n';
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
    r = Run({"list", "Group 2"});
    EXPECT_EQ(r.Out, Line(ada, adaPath) + Line(bo, boPath));
    r = Run({"list", "Group 1"});
    EXPECT_EQ(r.Out, Line(FirstSampleCard().Names, oqc));

    // Already filed: joins the group, no second reference.
    r = Run({"add", "Group 1", adaPath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"list", "Group 1"});
    EXPECT_EQ(r.Out, Line(FirstSampleCard().Names, oqc) + Line(ada, adaPath));
    r = Run({"list"});
    EXPECT_EQ(r.Out.count('\n'), 3);

    // "All" puts the card into every group.
    r = Run({"add", "all", boPath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    {
        FilerStore store(Program);
        ASSERT_TRUE(store.Open());
        EXPECT_EQ(store.GroupList(store.FindCardIndex(FromQString(boPath))), "Group 1,Group 2");
    }

    // Removing from one group keeps the card in the other; from "All" deletes the reference.
    r = Run({"remove", "Group 2", adaPath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"list", "Group 2"});
    EXPECT_EQ(r.Out, Line(bo, boPath));
    r = Run({"remove", "All", boPath});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"list"});
    EXPECT_EQ(r.Out, Line(FirstSampleCard().Names, oqc) + Line(ada, adaPath));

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
    ASSERT_TRUE(store.Open());
    store.WriteGroupNames({"Work", "Home"});
    for (int i = 0; i < MaxCards - 1; ++i)
        store.AppendCardReference({"F", "L", "A"}, "/cards/c" + QByteArray::number(i) + ".oqc");
    ASSERT_TRUE(store.Close().ok);

    ToolRun r = Run({"add", "Work", card});
    ASSERT_EQ(r.Exit, 0) << r.Err.constData();
    r = Run({"add", "Home", card});
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err, "Maximum number of OQCards reached.\n");
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(store.CardTotal(), MaxCards);
    EXPECT_EQ(store.GroupList(MaxCards - 1), "Work");
}

} // namespace
