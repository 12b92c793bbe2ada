// The sync rules against an address book in memory and a group of cards in memory: both ways,
// changes, conflicts, deletions, and a sync stopped at every step, then finished by the next.

#include "MemorySides.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {

using namespace oq::test;

class SyncRulesTest : public testing::Test {
protected:
    MemoryBook book;
    MemoryCards cards;
    SyncState state;
    int saves = 0;

    SyncSummary Sync()
    {
        return SyncRules::Sync(book, cards, state, [&](const SyncState &) {
            ++saves;
            return Result::Ok();
        });
    }
    // Changes the card or the contact the state links to the card showing `content`.
    void ChangeCard(const QString &content, const QString &to) { cards.Files[content + ".oqc"] = to; }
    QString HrefOf(const QString &content)
    {
        for (const SyncRecord &record : state.Records)
            if (record.Card == content + ".oqc")
                return record.Href;
        return {};
    }
    void ChangeContact(const QString &content, const QString &to)
    {
        const QString href = HrefOf(content);
        book.Set(href, VCard(FieldOf(book.Items[href].VCard, "UID"), to));
    }
};

TEST_F(SyncRulesTest, FirstSyncCarriesBothWaysAndASecondFindsNothingToDo)
{
    cards.Add("Ada");
    cards.Add("Ben");
    book.Set("/book/c.vcf", VCard("c", "Cy"));
    const SyncSummary first = Sync();
    EXPECT_TRUE(first.Finished) << SyncRules::Summary(first).toStdString();
    EXPECT_EQ(first.Sent, 2);
    EXPECT_EQ(first.Received, 1);
    EXPECT_EQ(book.Names(), QStringList({"Ada", "Ben", "Cy"}));
    EXPECT_EQ(cards.Names(), QStringList({"Ada", "Ben", "Cy"}));
    // A UID of its own per card, and the contact stored under it.
    for (const SyncRecord &record : state.Records)
        EXPECT_EQ(FieldOf(book.Items[record.Href].VCard, "UID"), record.Uid);

    const int tags = book.Tag;
    const SyncSummary second = Sync();
    EXPECT_TRUE(second.Finished);
    EXPECT_EQ(second.Sent + second.Received + second.DeletedRemote + second.DroppedLocal, 0);
    EXPECT_EQ(book.Tag, tags); // nothing written
}

TEST_F(SyncRulesTest, ChangesAndDeletionsOnEitherSide)
{
    for (const char *name : {"Ada", "Ben", "Cy", "Dee"})
        cards.Add(name);
    ASSERT_TRUE(Sync().Finished);
    const QString adaUid = FieldOf(book.Items[HrefOf("Ada")].VCard, "UID");

    ChangeCard("Ada", "Ada Lovelace");    // the card changed
    ChangeContact("Ben", "Ben Franklin"); // the contact changed
    cards.Group.removeAll("Cy.oqc");      // the card left the group
    book.Items.remove(HrefOf("Dee"));     // the contact was deleted
    const SyncSummary summary = Sync();
    EXPECT_TRUE(summary.Finished) << SyncRules::Summary(summary).toStdString();
    EXPECT_EQ(summary.Sent, 1);
    EXPECT_EQ(summary.Received, 1);
    EXPECT_EQ(summary.DeletedRemote, 1);
    EXPECT_EQ(summary.DroppedLocal, 1);
    EXPECT_TRUE(summary.Conflicts.isEmpty());
    EXPECT_EQ(book.Names(), QStringList({"Ada Lovelace", "Ben Franklin"}));
    EXPECT_EQ(cards.Names(), QStringList({"Ada Lovelace", "Ben Franklin"}));
    EXPECT_TRUE(cards.Files.contains("Dee.oqc"));                       // out of the group, the file stays
    EXPECT_EQ(FieldOf(book.Items[HrefOf("Ada")].VCard, "UID"), adaUid); // the UID is the card's
    EXPECT_EQ(state.Records.size(), 2u);
}

TEST_F(SyncRulesTest, ChangedOnBothSidesKeepsBoth)
{
    cards.Add("Ada");
    ASSERT_TRUE(Sync().Finished);
    ChangeCard("Ada", "Ada L");
    ChangeContact("Ada", "Ada K");
    const SyncSummary summary = Sync();
    EXPECT_TRUE(summary.Finished) << SyncRules::Summary(summary).toStdString();
    EXPECT_EQ(summary.Conflicts, QStringList{"Ada.oqc"});
    EXPECT_EQ(cards.Names(), QStringList({"Ada K (address book)", "Ada L"}));
    EXPECT_EQ(book.Names(), QStringList({"Ada K (address book)", "Ada L"}));
    EXPECT_TRUE(SyncRules::Summary(summary).contains("Conflicts: 1"));
    const SyncSummary again = Sync();
    EXPECT_EQ(again.Sent + again.Received, 0);
    EXPECT_TRUE(again.Conflicts.isEmpty());
}

TEST_F(SyncRulesTest, AContactChangedOnTheServerIsNotDeletedWithItsCard)
{
    cards.Add("Ada");
    ASSERT_TRUE(Sync().Finished);
    ChangeContact("Ada", "Ada K");
    cards.Group.removeAll("Ada.oqc");
    const SyncSummary summary = Sync();
    EXPECT_EQ(summary.DeletedRemote, 0);
    EXPECT_EQ(book.Names(), QStringList{"Ada K"});
    EXPECT_EQ(cards.Names(), QStringList{"Ada K"});
}

TEST_F(SyncRulesTest, ASavedStateFailureStopsTheSync)
{
    cards.Add("Ada");
    cards.Add("Ben");
    const SyncSummary summary =
        SyncRules::Sync(book, cards, state, [](const SyncState &) { return Result::Failed("cannot write state.txt"); });
    EXPECT_FALSE(summary.Finished);
    EXPECT_EQ(summary.Errors, QStringList{"cannot write state.txt"});
    EXPECT_TRUE(book.Items.isEmpty()); // announced first: nothing was sent unrecorded
}

// The server goes away after n requests of a sync that has every kind of work to do; a second
// sync must end where one uninterrupted sync would have, with nothing made twice.
class SyncInterrupted : public SyncRulesTest, public testing::WithParamInterface<int> {};

TEST_P(SyncInterrupted, TheNextSyncFinishesTheWork)
{
    for (const char *name : {"Ada", "Ben", "Cy", "Dee", "Eve"})
        cards.Add(name);
    book.Set("/book/x.vcf", VCard("x", "Xia"));
    ASSERT_TRUE(Sync().Finished);
    ChangeCard("Ada", "Ada L");
    ChangeContact("Ben", "Ben F");
    ChangeCard("Cy", "Cy L");
    ChangeContact("Cy", "Cy K");
    cards.Group.removeAll("Dee.oqc");
    book.Items.remove(HrefOf("Eve"));
    cards.Add("Fay");
    book.Set("/book/g.vcf", VCard("g", "Gus"));

    const QStringList expected = {"Ada L", "Ben F", "Cy K (address book)", "Cy L", "Fay", "Gus", "Xia"};
    book.FailFrom = GetParam();
    book.Requests = 0;
    const SyncSummary stopped = Sync();
    book.FailFrom = -1;
    const SyncSummary finished = Sync();
    EXPECT_TRUE(finished.Finished) << SyncRules::Summary(finished).toStdString();
    EXPECT_EQ(book.Names(), expected) << "stopped after " << GetParam() << ": "
                                      << SyncRules::Summary(stopped).toStdString();
    EXPECT_EQ(cards.Names(), expected);
    const SyncSummary idle = Sync();
    EXPECT_EQ(idle.Sent + idle.Received + idle.DeletedRemote + idle.DroppedLocal, 0);
}

INSTANTIATE_TEST_SUITE_P(AfterRequests, SyncInterrupted, testing::Range(0, 16));

// The program killed after its n-th saved state: what it did after that save is on the server or
// in the cards, but the next run knows only the state on disk.
class SyncKilled : public SyncRulesTest, public testing::WithParamInterface<int> {};

TEST_P(SyncKilled, TheNextRunFromTheSavedStateFinishesTheWork)
{
    for (const char *name : {"Ada", "Ben", "Cy", "Dee"})
        cards.Add(name);
    ASSERT_TRUE(Sync().Finished);
    ChangeCard("Ada", "Ada L");
    ChangeContact("Ben", "Ben F");
    ChangeCard("Cy", "Cy L");
    ChangeContact("Cy", "Cy K");
    cards.Group.removeAll("Dee.oqc");
    cards.Add("Fay");
    book.Set("/book/g.vcf", VCard("g", "Gus"));

    SyncState disk = state;
    int left = GetParam();
    (void)SyncRules::Sync(book, cards, state, [&](const SyncState &now) {
        if (left-- <= 0)
            return Result::Failed("killed");
        disk = now;
        return Result::Ok();
    });
    state = disk;
    const SyncSummary finished = Sync();
    EXPECT_TRUE(finished.Finished) << SyncRules::Summary(finished).toStdString();
    const QStringList expected = {"Ada L", "Ben F", "Cy K (address book)", "Cy L", "Fay", "Gus"};
    EXPECT_EQ(book.Names(), expected) << "killed after save " << GetParam();
    EXPECT_EQ(cards.Names(), expected);
}

INSTANTIATE_TEST_SUITE_P(AfterSaves, SyncKilled, testing::Range(0, 12));

} // namespace
