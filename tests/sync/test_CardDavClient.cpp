// The CardDAV client and the sync rules with real servers of this machine (radicale with a
// password file, xandikos), checked on the server with plain WebDAV requests; and with a hostile
// server whose answers must be refused within the client's bounds.

#include "DavServer.h"
#include "MemorySides.h"
#include "sync/CardDavClient.h"
#include "../support/TestFiles.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace oq;
using namespace oq::test;

namespace {

// The book both Radicale test groups work in is made with this body. One extended MKCOL sets both
// resource types at once: without the addressbook type, the result would be a plain collection
// that discovery has no reason to offer. The display name is what
// FindsTheAddressBookFromTheServersAddress expects back as the book's Name.
const QByteArray MakeAddressBook = R"(<?xml version="1.0"?>
<mkcol xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><set><prop>
<resourcetype><collection/><C:addressbook/></resourcetype><displayname>Cards</displayname>
</prop></set></mkcol>)";

// The empty last field means no CA file of its own. The TLS test fills that field with the
// server's certificate and so builds its account by hand.
DavAccount Account(const QString &url)
{
    return {QUrl(url), DavServer::User, DavServer::Password, {}};
}

// Each test gets a fresh server and client, as gtest makes a new fixture object per test. SetUp
// makes the book but does not choose it, so a test can begin at the server's address; those that
// read or write contacts call UseBook first.
class RadicaleTest : public testing::Test {
protected:
    DavServer server{DavServer::Kind::Radicale};
    std::unique_ptr<CardDavClient> client;

    // A skip or a failed ASSERT in here also keeps the test body from running, so the bodies may
    // use client without checking it.
    void SetUp() override
    {
        if (!DavServer::Available(DavServer::Kind::Radicale))
            GTEST_SKIP() << "radicale is not installed (tools/install-deps.sh tests)";
        ASSERT_TRUE(server.Start()) << server.Log().toStdString();
        client = std::make_unique<CardDavClient>(Account(server.Base()));
        const auto made = client->Send("MKCOL", QUrl(server.Base() + "alice/book/"), MakeAddressBook,
                                       {{"Content-Type", "application/xml"}}, 65536);
        ASSERT_EQ(made.Status, 201) << made.Error.toStdString();
    }
    // ASSERT leaves only this helper, not the test that called it. The size check must come before
    // front(), which may not be called on an empty list.
    void UseBook()
    {
        QString error;
        const auto books = client->Discover(&error);
        ASSERT_TRUE(books) << error.toStdString();
        ASSERT_EQ(books->size(), 1u);
        client->UseAddressBook(books->front().Url, books->front().SyncCollection);
    }
    // The contacts as a plain reader sees them: a REPORT of every vCard.
    QStringList NamesOnServer()
    {
        // Reads the book in two steps: a PROPFIND for the hrefs, then a multiget REPORT for their
        // vCards. List and Get are left out of it, so that a fault in them cannot hide itself in
        // the result.
        const auto answer =
            client->Send("PROPFIND", client->AddressBookUrl(), PropfindETagsBody(), {{"Depth", "1"}}, 1 << 26);
        const DavMultiStatus listed = DavXml::ReadMultiStatus(answer.Body);
        // A PROPFIND of depth 1 also answers for the book itself. It is a collection, not a
        // contact, and must not end up in the multiget.
        QStringList hrefs;
        for (const DavEntry &entry : listed.Entries)
            if (!entry.IsCollection)
                hrefs << entry.Href;
        const auto got =
            client->Send("REPORT", client->AddressBookUrl(), MultigetBody(hrefs), {{"Depth", "1"}}, 1 << 26);
        QStringList names;
        for (const DavEntry &entry : DavXml::ReadMultiStatus(got.Body).Entries)
            if (!entry.AddressData.isEmpty())
                names << FieldOf(QByteArray(entry.AddressData).replace("\r\n", "\n"), "FN");
        // Sorted because the server's order is not fixed, and because MemoryCards::Names() sorts
        // too: the tests compare the two lists directly. Duplicates are kept, so a contact sent
        // twice shows.
        names.sort();
        return names;
    }
};

TEST_F(RadicaleTest, FindsTheAddressBookFromTheServersAddress)
{
    QString error;
    const auto books = client->Discover(&error);
    ASSERT_TRUE(books) << error.toStdString();
    ASSERT_EQ(books->size(), 1u);
    EXPECT_EQ(books->front().Url.path(), "/alice/book/");
    EXPECT_EQ(books->front().Name, "Cards");
    EXPECT_TRUE(books->front().SyncCollection);
}

TEST_F(RadicaleTest, AWrongPasswordIsSaidSo)
{
    // A second client with the right user name, so that the password alone is at fault.
    CardDavClient wrong({QUrl(server.Base()), DavServer::User, "not-it", {}});
    QString error;
    EXPECT_FALSE(wrong.Discover(&error));
    EXPECT_TRUE(error.contains("user name or password")) << error.toStdString();
}

// Goes through what the ETag argument means. In Put, an empty one asks for a new contact and gives
// Changed if the href is taken; a given one must match what the server holds. In Remove, an empty
// one sets no condition, so the last call gets as far as finding the contact gone.
TEST_F(RadicaleTest, WritesAreConditional)
{
    UseBook();
    const QString href = client->HrefFor("u1");
    const DavOutcome made = client->Put(href, VCard("u1", "Ada"), {});
    ASSERT_TRUE(made.Ok()) << made.Error.toStdString();
    EXPECT_EQ(client->Put(href, VCard("u1", "Ada 2"), {}).What, DavOutcome::Kind::Changed); // exists
    EXPECT_EQ(client->Put(href, VCard("u1", "Ada 2"), "\"stale\"").What, DavOutcome::Kind::Changed);
    QString error;
    const auto listed = client->List(&error);
    ASSERT_TRUE(listed) << error.toStdString();
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front().Href, href);
    const auto got = client->Get(href, &error);
    ASSERT_TRUE(got);
    // List and Get must agree on the tag, since the Remove below uses the one from Get as its
    // condition.
    EXPECT_EQ(got->ETag, listed->front().ETag);
    EXPECT_EQ(client->Remove(href, "\"stale\"").What, DavOutcome::Kind::Changed);
    EXPECT_TRUE(client->Remove(href, got->ETag).Ok());
    EXPECT_EQ(client->Remove(href, {}).What, DavOutcome::Kind::Gone);
}

TEST_F(RadicaleTest, SyncsBothWaysWithChangesConflictsAndDeletions)
{
    UseBook();
    MemoryCards cards;
    SyncState state;
    // The state is captured by reference, so the second sync starts from the records the first one
    // left. The save callback only reports success: nothing is written to disk.
    auto sync = [&] { return SyncRules::Sync(*client, cards, state, [](const SyncState &) { return Result::Ok(); }); };
    for (const char *name : {"Ada", "Ben", "Cy", "Dee"})
        cards.Add(name);
    // Put on the server directly, which gives the first sync work both ways: four cards go up, one
    // contact comes down, and both sides show five names.
    ASSERT_TRUE(client->Put(client->HrefFor("x"), VCard("x", "Xia"), {}).Ok());
    SyncSummary summary = sync();
    ASSERT_TRUE(summary.Finished) << SyncRules::Summary(summary).toStdString();
    EXPECT_EQ(NamesOnServer(), QStringList({"Ada", "Ben", "Cy", "Dee", "Xia"}));
    EXPECT_EQ(cards.Names(), QStringList({"Ada", "Ben", "Cy", "Dee", "Xia"}));

    // The records are the only link from a card to its contact's href. A card without a record
    // gives an empty string.
    auto hrefOf = [&](const QString &card) {
        for (const SyncRecord &record : state.Records)
            if (record.Card == card)
                return record.Href;
        return QString();
    };
    // Plays another client's edit: it reads the contact, keeps its UID so that it stays the same
    // contact, and writes under the tag just read. The ASSERTs leave only the lambda.
    auto replace = [&](const QString &card, const QString &to) {
        QString error;
        const auto got = client->Get(hrefOf(card), &error);
        ASSERT_TRUE(got) << error.toStdString();
        ASSERT_TRUE(client->Put(hrefOf(card), VCard(FieldOf(got->VCard, "UID"), to), got->ETag).Ok());
    };
    // One case for each card before the second sync: Ada is edited here, Ben on the server, Cy on
    // both sides, Dee leaves the group, and Xia is deleted on the server.
    cards.Files["Ada.oqc"] = "Ada L";
    replace("Ben.oqc", "Ben F");
    cards.Files["Cy.oqc"] = "Cy L";
    replace("Cy.oqc", "Cy K");
    cards.Group.removeAll("Dee.oqc");
    ASSERT_TRUE(client->Remove(hrefOf("Xia.oqc"), {}).Ok());
    summary = sync();
    ASSERT_TRUE(summary.Finished) << SyncRules::Summary(summary).toStdString();
    EXPECT_EQ(summary.Conflicts, QStringList{"Cy.oqc"});
    // Five names less Dee and Xia, plus one more for the conflict, make four. Cy's local text
    // keeps its card, and the server's text lives on as a copy marked "(address book)" on both
    // sides.
    const QStringList expected = {"Ada L", "Ben F", "Cy K (address book)", "Cy L"};
    EXPECT_EQ(NamesOnServer(), expected);
    EXPECT_EQ(cards.Names(), expected);
}

TEST_F(RadicaleTest, AServerStoppedMidSyncIsFinishedByTheNextSync)
{
    UseBook();
    MemoryCards cards;
    for (int i = 0; i < 30; ++i)
        cards.Add(QString("Card %1").arg(i, 2, 10, QLatin1Char('0')));
    SyncState state;
    int saves = 0;
    // The callback runs inside the sync, so stopping the server at the 20th save makes the
    // requests after it fail partway through the 30 cards. The state keeps what was recorded until
    // then, and the second sync goes on from it.
    const SyncSummary stopped = SyncRules::Sync(*client, cards, state, [&](const SyncState &) {
        if (++saves == 20)
            server.Stop();
        return Result::Ok();
    });
    EXPECT_FALSE(stopped.Finished);
    EXPECT_FALSE(stopped.Errors.isEmpty());
    // The client is not made anew, so the server has to come back at the same address with its
    // contacts still there.
    ASSERT_TRUE(server.Start()) << server.Log().toStdString();
    const SyncSummary finished = SyncRules::Sync(*client, cards, state, [](const SyncState &) { return Result::Ok(); });
    EXPECT_TRUE(finished.Finished) << SyncRules::Summary(finished).toStdString();
    EXPECT_EQ(NamesOnServer(), cards.Names());
    // Equal names alone would not show a loss on both sides. The count shows that no card was
    // dropped and none sent twice around the stop.
    EXPECT_EQ(NamesOnServer().size(), 30);
}

TEST_F(RadicaleTest, TwoThousandContactsAreListedWithinTheBounds)
{
    UseBook();
    QElapsedTimer clock;
    clock.start();
    // Written into the server's folder: radicale syncs each PUT to the disk (60 ms apiece).
    for (int i = 0; i < 2000; ++i) {
        // Gives c0000 to c1999. The names built from them all differ, which the count of cards
        // below relies on: MemoryCards names a card after its content, so two equal names would
        // share one card.
        const QString uid = QString("c%1").arg(i, 4, 10, QLatin1Char('0'));
        ASSERT_TRUE(WriteAll(server.CollectionPath("alice/book/" + uid + ".vcf"), VCard(uid, "Name " + uid)));
    }
    QString error;
    const auto listed = client->List(&error);
    ASSERT_TRUE(listed) << error.toStdString();
    EXPECT_EQ(listed->size(), 2000u);
    MemoryCards cards;
    SyncState state;
    const SyncSummary summary = SyncRules::Sync(*client, cards, state, [](const SyncState &) { return Result::Ok(); });
    EXPECT_TRUE(summary.Finished) << SyncRules::Summary(summary).toStdString();
    EXPECT_EQ(summary.Received, 2000);
    EXPECT_EQ(cards.Group.size(), 2000);
    // A book beyond what the client takes is refused, not read on.
    DavBounds small;
    // Half of what the book holds, so List must fail as a whole instead of returning the first
    // 1000, and its message must name the limit.
    small.Xml.MaxEntries = 1000;
    CardDavClient bounded(Account(server.Base()), small);
    bounded.UseAddressBook(client->AddressBookUrl(), false);
    EXPECT_FALSE(bounded.List(&error));
    EXPECT_TRUE(error.contains("1000")) << error.toStdString();
    // The time is printed for the reader and not checked.
    std::cout << "2000 contacts listed and received in " << clock.elapsed() << " ms\n";
}

// No book is made here, unlike with radicale: discovery must find exactly one on the freshly
// started server. The second sync then carries a local edit, a card taken out and a contact new on
// the server.
TEST(Xandikos, FindsTheAddressBookAndSyncs)
{
    if (!DavServer::Available(DavServer::Kind::Xandikos))
        GTEST_SKIP() << "xandikos is not installed (tools/install-deps.sh tests)";
    DavServer server(DavServer::Kind::Xandikos);
    ASSERT_TRUE(server.Start()) << server.Log().toStdString();
    CardDavClient client(Account(server.Base()));
    QString error;
    const auto books = client.Discover(&error);
    ASSERT_TRUE(books) << error.toStdString();
    ASSERT_EQ(books->size(), 1u) << server.Log().toStdString();
    client.UseAddressBook(books->front().Url, books->front().SyncCollection);
    MemoryCards cards;
    cards.Add("Ada");
    cards.Add("Ben");
    SyncState state;
    auto sync = [&] { return SyncRules::Sync(client, cards, state, [](const SyncState &) { return Result::Ok(); }); };
    ASSERT_TRUE(sync().Finished);
    cards.Files["Ada.oqc"] = "Ada L";
    cards.Group.removeAll("Ben.oqc");
    ASSERT_TRUE(client.Put(client.HrefFor("c"), VCard("c", "Cy"), {}).Ok());
    const SyncSummary summary = sync();
    EXPECT_TRUE(summary.Finished) << SyncRules::Summary(summary).toStdString();
    EXPECT_EQ(cards.Names(), QStringList({"Ada L", "Cy"}));
    const auto listed = client.List(&error);
    ASSERT_TRUE(listed);
    // Ada and Cy: the contact of Ben, whose card left the group, must be gone from the server too.
    EXPECT_EQ(listed->size(), 2u);
}

TEST(RadicaleTls, TrustsTheCertificateOfTheCaFileAndNoOther)
{
    if (!DavServer::Available(DavServer::Kind::Radicale) || QStandardPaths::findExecutable("openssl").isEmpty())
        GTEST_SKIP() << "radicale or openssl is not installed (tools/install-deps.sh tests)";
    DavServer server(DavServer::Kind::Radicale);
    ASSERT_TRUE(server.UseTls());
    ASSERT_TRUE(server.Start()) << server.Log().toStdString();
    const QUrl base(server.Base());
    QString error;
    // Without a CA file the server's certificate is unknown, so the very first request must fail,
    // with the address and the SSL cause in the message.
    CardDavClient untrusting(Account(server.Base()));
    EXPECT_FALSE(untrusting.Discover(&error));
    EXPECT_TRUE(error.contains(base.toDisplayString()) && error.contains("SSL")) << error.toStdString();

    CardDavClient client({base, DavServer::User, DavServer::Password, server.CertificatePath()});
    ASSERT_TRUE(client.Check().isEmpty()) << client.Check().toStdString();
    const auto made = client.Send("MKCOL", base.resolved(QUrl("alice/book/")), MakeAddressBook, {}, 65536);
    ASSERT_EQ(made.Status, 201) << made.Error.toStdString();
    const auto books = client.Discover(&error);
    ASSERT_TRUE(books) << error.toStdString();
    ASSERT_EQ(books->size(), 1u);
    client.UseAddressBook(books->front().Url, books->front().SyncCollection);
    EXPECT_TRUE(client.Put(client.HrefFor("t"), VCard("t", "Tess"), {}).Ok());
    // A failed List counts as no entries here, so it fails the comparison and prints its error
    // instead of reading an empty optional.
    EXPECT_EQ(client.List(&error).value_or(std::vector<RemoteEntry>{}).size(), 1u) << error.toStdString();
}

// Each row is a path on the hostile server and the texts of which one must be in the error, parted
// by '|'. The server is one Python process shared by all rows, hence the static members.
class Hostile : public testing::TestWithParam<std::pair<const char *, const char *>> {
protected:
    static void SetUpTestSuite()
    {
        process = new QProcess;
        process->start("python3", {OQ_TEST_DATA "/hostile_server.py"});
        ASSERT_TRUE(process->waitForStarted(5000));
        // The script prints its port as its first line. Waiting for that output gives the port
        // number and keeps the rows from starting before there is one.
        ASSERT_TRUE(process->waitForReadyRead(10000));
        port = process->readLine().trimmed().toUShort();
    }
    static void TearDownTestSuite()
    {
        process->kill();
        // Waits for the killed process to end, as a QProcess should not be deleted while its
        // process still runs.
        process->waitForFinished(5000);
        delete process;
    }
    static QProcess *process;
    static quint16 port;
};
QProcess *Hostile::process = nullptr;
quint16 Hostile::port = 0;

TEST_P(Hostile, AnswersAreRefusedWithinTheBounds)
{
    DavBounds bounds;
    bounds.MaxAnswerBytes = 1024 * 1024;
    // Only the silent server is meant to run into the idle bound: the others get room for a
    // machine under load, so that each is refused for its own fault.
    const bool silent = QByteArray(GetParam().first) == "/silent";
    bounds.IdleMs = silent ? 2000 : 8000;
    bounds.RequestMs = 20000;
    CardDavClient client(Account(QString("http://127.0.0.1:%1/").arg(port)), bounds);
    client.UseAddressBook(QUrl(QString("http://127.0.0.1:%1%2").arg(port).arg(GetParam().first)), false);
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_FALSE(client.List(&error));
    // An endless answer is refused by size or, on a machine too loaded to send it fast enough,
    // by time: either way within the bounds.
    bool said = false;
    // One match is enough: for "/endless" either "larger than" or "in time" will do.
    for (const QString &expected : QString::fromUtf8(GetParam().second).split(u'|'))
        said = said || error.contains(expected);
    EXPECT_TRUE(said) << error.toStdString();
    // The 20 s allowed for a whole request, and 2 s on top for the rest.
    EXPECT_LT(clock.elapsed(), 22000);
}

INSTANTIATE_TEST_SUITE_P(Rows, Hostile,
                         testing::Values(std::pair{"/huge", "larger than"},
                                         std::pair{"/endless", "larger than|in time"}, std::pair{"/silent", "in time"},
                                         std::pair{"/entities", "entities"}, std::pair{"/redirect", "another server"},
                                         std::pair{"/local", "entities"}),
                         [](const auto &row) { return std::string(row.param.first + 1); });

// An empty answer from Check means the address is accepted. Plain http passes for the loopback
// names only, and the whole host has to match: 127.0.0.1.example.org merely begins like one.
// Another scheme is refused even for this machine, and so is an https address without a host.
TEST(CardDavClientChecks, PlainHttpOnlyWithThisMachine)
{
    EXPECT_TRUE(CardDavClient(Account("http://127.0.0.1:5232/")).Check().isEmpty());
    EXPECT_TRUE(CardDavClient(Account("http://localhost/")).Check().isEmpty());
    EXPECT_TRUE(CardDavClient(Account("http://[::1]:80/")).Check().isEmpty());
    EXPECT_TRUE(CardDavClient(Account("https://dav.example.org/")).Check().isEmpty());
    EXPECT_TRUE(CardDavClient(Account("http://dav.example.org/")).Check().contains("https"));
    EXPECT_TRUE(CardDavClient(Account("http://127.0.0.1.example.org/")).Check().contains("https"));
    EXPECT_TRUE(CardDavClient(Account("ftp://127.0.0.1/")).Check().contains("https"));
    EXPECT_FALSE(CardDavClient(Account("https:///book")).Check().isEmpty());
}

} // namespace
