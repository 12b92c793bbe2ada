// oqctool carddav link and sync with radicale, as a user runs them: the group's cards on the
// server as contacts a plain vCard reader takes (FN, ORG, EMAIL, TEL, a PNG PHOTO, the card file
// in X-OQCARD byte for byte), and contacts of the server made into cards of the group.

#include "../support/RunTool.h"
#include "../support/TestFiles.h"
#include "DavServer.h"
#include "card/CardFile.h"
#include "sync/CardDavClient.h"
#include "sync/SecretStore.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;
using namespace oq::test;

namespace {

// The addressbook type matters here: the link command is given only the server's address and has
// to find this book by itself.
const QByteArray MakeAddressBook = R"(<?xml version="1.0"?>
<mkcol xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><set><prop>
<resourcetype><collection/><C:addressbook/></resourcetype></prop></set></mkcol>)";

// The value of each property of a vCard, folds undone.
QMultiMap<QByteArray, QByteArray> Properties(const QByteArray &vcard)
{
    // Line ends are made plain first, as a fold is then always a newline and a space:
    // "PHOTO:ab\r\n cd" becomes "PHOTO:abcd". Without this, the long base64 values would end at
    // their first line.
    QByteArray text = vcard;
    text.replace("\r\n", "\n").replace("\n ", "");
    QMultiMap<QByteArray, QByteArray> out;
    for (const QByteArray &line : text.split('\n')) {
        // "TEL;TYPE=cell:0701" is filed under TEL with the value 0701: parameters are dropped and
        // the name is put in capitals. Lines without a colon, or beginning with one, are left out.
        // Where a property comes more than once, value() gives the one inserted last.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            out.insert(line.left(colon).split(';').first().toUpper(), line.mid(colon + 1));
    }
    return out;
}

class CardDavTool : public testing::Test {
protected:
    QTemporaryDir dir;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // uses dir.
    QString program = dir.filePath("program");
    DavServer server{DavServer::Kind::Radicale};
    std::unique_ptr<CardDavClient> client;
    QStringList tool;

    void SetUp() override
    {
        if (!DavServer::Available(DavServer::Kind::Radicale))
            GTEST_SKIP() << "radicale is not installed (tools/install-deps.sh tests)";
        ASSERT_TRUE(QDir().mkpath(program + "/Cards"));
        ASSERT_TRUE(server.Start());
        // This client plays the other side: it reaches the book without the tool, to see what the
        // tool sent and to change contacts behind its back.
        client =
            std::make_unique<CardDavClient>(DavAccount{QUrl(server.Base()), DavServer::User, DavServer::Password, {}});
        ASSERT_EQ(client->Send("MKCOL", QUrl(server.Base() + "alice/book/"), MakeAddressBook, {}, 65536).Status, 201);
        client->UseAddressBook(QUrl(server.Base() + "alice/book/"), false);
        // The test's own password, in a file of its temporary folder only.
        ASSERT_TRUE(WriteAll(dir.filePath("password"), DavServer::Password));
        // The words each carddav run begins with; the tests add the command and its arguments.
        tool = QStringList{"carddav", "--program-dir", program};
    }

    // Writes a card with one label per caption, 20 units apart from y = 10 down. A caption with an
    // '@' also becomes a mail link. If the write fails, the test is marked as failed but the path
    // is still returned.
    QString WriteCardFile(const QString &name, const QList<QByteArray> &captions, const CardNames &names)
    {
        CardModel card;
        // Stands in for real text measuring: each label counts as 80 by 16 whatever its text and
        // font, so the card does not depend on the fonts of the machine.
        card.Measure = [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
            w = 80;
            h = 16;
        };
        int y = 10;
        for (const QByteArray &caption : captions) {
            const int i = card.CreateLabel(10, y, PanelId::Card, caption, FontSpec{});
            if (caption.contains('@')) {
                card.Object(i).Tag = LinkEmail;
                card.Object(i).Hint = "mailto:" + caption;
            }
            y += 20;
        }
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteAll(path, WriteCard(card, names, 0)));
        return path;
    }

    // Maps each contact's href to its vCard, read from the server anew at each call. A failed List
    // fails the test and gives an empty map.
    std::map<QString, QByteArray> Contacts()
    {
        std::map<QString, QByteArray> out;
        QString error;
        const auto listed = client->List(&error);
        EXPECT_TRUE(listed) << error.toStdString();
        for (const RemoteEntry &entry : listed.value_or(std::vector<RemoteEntry>{}))
            out[entry.Href] = client->Get(entry.Href, &error)->VCard;
        return out;
    }
};

TEST_F(CardDavTool, LinksAndSyncsAGroupBothWays)
{
    const QString ann =
        WriteCardFile("ann.oqc", {"Ann Ek", "ann@ek.example", "Tel. 040 123 456"}, {"Ann", "Ek", "Ek AB"});
    const QString bo = WriteCardFile("bo.oqc", {"Bo Ny", "Mobile 0701 22 33"}, {"Bo", "Ny", "Ny HB"});
    const QStringList filer{"filer", "--program-dir", program};
    ASSERT_EQ(RunTool(filer + QStringList{"add", "Group 2", ann, bo}).Exit, 0);

    // The address given is the server's, not the book's, so the book's path in the output shows
    // that the tool discovered it.
    ToolRun run = RunTool(tool +
                          QStringList{"link", "Group 2", server.Base(), "--user", DavServer::User, "--password-file",
                                      dir.filePath("password"), "--template", ann});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("/alice/book/")) << run.Out.toStdString();
    const QStringList sync = tool + QStringList{"sync", "Group 2", "--password-file", dir.filePath("password")};
    run = RunTool(sync);
    ASSERT_EQ(run.Exit, 0) << run.Out.toStdString() << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("Sent: 2")) << run.Out.toStdString();

    const auto contacts = Contacts();
    ASSERT_EQ(contacts.size(), 2u);
    QStringList names;
    for (const auto &[href, vcard] : contacts) {
        const auto p = Properties(vcard);
        names << QString::fromUtf8(p.value("FN"));
        EXPECT_FALSE(p.value("UID").isEmpty());
        // The contact's file name on the server is its UID, so the two must agree.
        EXPECT_TRUE(href.endsWith(QString::fromUtf8(p.value("UID")) + ".vcf"));
        const QByteArray photo = p.value("PHOTO");
        // The value has to be bare base64: decoded, it must begin with the eight bytes of the PNG
        // signature.
        EXPECT_TRUE(QByteArray::fromBase64(photo).startsWith("\x89PNG\r\n\x1a\n")) << vcard.left(600).toStdString();
        const QByteArray card = QByteArray::fromBase64(p.value("X-OQCARD"));
        EXPECT_EQ(card, ReadAll(p.value("FN") == "Ann Ek" ? ann : bo));
        EXPECT_FALSE(p.value("TEL").isEmpty());
        // Only Ann's card has a mail address; her ORG comes from the names stored with the card,
        // as no caption shows it.
        if (p.value("FN") == "Ann Ek") {
            EXPECT_EQ(p.value("ORG"), "Ek AB");
            EXPECT_EQ(p.value("EMAIL"), "ann@ek.example");
        }
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"Ann Ek", "Bo Ny"}));

    // A contact from another client (no card in it) becomes a card of the group's template; one
    // deleted there takes its card out of the group.
    ASSERT_TRUE(client
                    ->Put(client->HrefFor("phone-1"),
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-1\r\nFN:Cy Lund\r\nN:Lund;Cy;;;\r\n"
                          "TEL:+46 8 555 0100\r\nEND:VCARD\r\n",
                          {})
                    .Ok());
    // Uses the contacts read before Cy was put there, which still give Bo's href. The empty tag
    // deletes whatever version the server holds.
    for (const auto &[href, vcard] : contacts) {
        if (Properties(vcard).value("FN") == "Bo Ny") {
            ASSERT_TRUE(client->Remove(href, {}).Ok());
        }
    }
    run = RunTool(sync);
    ASSERT_EQ(run.Exit, 0) << run.Out.toStdString() << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("Received: 1")) << run.Out.toStdString();
    const ToolRun listed = RunTool(filer + QStringList{"list", "Group 2"});
    EXPECT_TRUE(listed.Out.contains("Lund")) << listed.Out.toStdString();
    // Works as a check because neither "Ann Ek" nor "Cy Lund" contains "Ny".
    EXPECT_FALSE(listed.Out.contains("Ny")) << listed.Out.toStdString();
    EXPECT_TRUE(QFile::exists(bo)); // the card file stays

    // Nothing left to do, and no password in any file of the program.
    run = RunTool(sync);
    // Also shows that the card just made from Cy's contact is not taken for a local change and
    // sent back.
    EXPECT_TRUE(run.Out.contains("Sent: 0") && run.Out.contains("Received: 0")) << run.Out.toStdString();
    // Hidden files and subfolders are searched too. The password file itself lies beside the
    // program folder, not in it, so it does not count.
    QDirIterator files(program, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_FALSE(ReadAll(file).contains(DavServer::Password)) << file.toStdString();
    }
}

TEST_F(CardDavTool, RefusesPlainHttpToAnotherMachineAndAnUnlinkedGroup)
{
    ToolRun run = RunTool(tool +
                          QStringList{"link", "Group 2", "http://dav.example.org/", "--password-file",
                                      dir.filePath("password"), "--user", "u"});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("https")) << run.Err.toStdString();
    // The refused link above must leave nothing behind, so the group still counts as not linked.
    run = RunTool(tool + QStringList{"sync", "Group 2", "--password-file", dir.filePath("password")});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("not linked")) << run.Err.toStdString();
    // A command that is neither link nor sync exits with 2, which keeps a wrong call apart from a
    // run that failed with 1.
    EXPECT_EQ(RunTool(tool + QStringList{"pull", "Group 2"}).Exit, 2);
}

} // namespace

namespace {

// No session bus for this process and its children, as on a machine without a desktop.
class WithoutSessionBus {
public:
    // Both variables have to go: without an address, D-Bus clients look for a socket named bus in
    // the runtime folder. That folder is therefore pointed at an empty one.
    WithoutSessionBus() : m_address(qgetenv("DBUS_SESSION_BUS_ADDRESS")), m_runtime(qgetenv("XDG_RUNTIME_DIR"))
    {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", m_empty.path().toLocal8Bit());
    }
    // The body runs before the members are destroyed, so the old runtime folder is back in place
    // before the empty one is deleted.
    ~WithoutSessionBus()
    {
        Restore("DBUS_SESSION_BUS_ADDRESS", m_address);
        Restore("XDG_RUNTIME_DIR", m_runtime);
    }

private:
    static void Restore(const char *name, const QByteArray &value)
    {
        // A null value means the variable was not set at all. It is then removed again, not set to
        // an empty text, which would be a different environment for later tests.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray m_address, m_runtime;
    QTemporaryDir m_empty;
};

} // namespace

TEST_F(CardDavTool, WithoutASecretServiceThePasswordIsAskedForWithAMessage)
{
    const QString ann = WriteCardFile("ann.oqc", {"Ann Ek"}, {"Ann", "Ek", ""});
    ASSERT_EQ(RunTool({"filer", "--program-dir", program, "add", "Group 2", ann}).Exit, 0);
    ASSERT_EQ(RunTool(tool +
                      QStringList{"link", "Group 2", server.Base(), "--user", DavServer::User, "--password-file",
                                  dir.filePath("password")})
                  .Exit,
              0);
    // Has to be a named object: a temporary would put the variables back at the end of this line.
    // The runs above it still see the real environment.
    const WithoutSessionBus noBus;
    QElapsedTimer clock;
    clock.start();
    QString why;
    // Lookup and Store must both fail and give the reason, so that a caller can pass it on.
    EXPECT_FALSE(SecretStore::Lookup(server.Base(), DavServer::User, &why));
    EXPECT_TRUE(why.contains("D-Bus")) << why.toStdString();
    EXPECT_FALSE(SecretStore::Store(server.Base(), DavServer::User, "x", &why));
    EXPECT_TRUE(why.contains("D-Bus")) << why.toStdString();
    // The tool, with neither a password file nor a terminal, says so and stops.
    const ToolRun run = RunTool(tool + QStringList{"sync", "Group 2"});
    EXPECT_EQ(run.Exit, 1);
    // The message has to give both the way out and the cause.
    EXPECT_TRUE(run.Err.contains("--password-file") && run.Err.contains("D-Bus")) << run.Err.toStdString();
    // Covers both store calls and the tool's run: waiting on a bus that is not there, or for a
    // password nobody types, would fail here.
    EXPECT_LT(clock.elapsed(), 5000);
}
