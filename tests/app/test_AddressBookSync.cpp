// Filer > Groups > Link to Address Book and Sync with Address Book in the real window, against
// radicale on this machine: the account asked in the link dialog, a choice between two address
// books, the password asked again when no secret service keeps it, the cards on the server and
// a contact of the server made into a card of the group, the summary.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardFile.h"
#include "card/TextMetrics.h"
#include "filer/FilerStore.h"
#include "platform/Platform.h"
#include "sync/CardDavClient.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"
#include "../sync/DavServer.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QTest>

using namespace oq;
using oq::test::DavServer;
using oq::test::FormFixture;
using oq::test::WriteAll;

namespace {

const QByteArray MakeAddressBook = R"(<?xml version="1.0"?>
<mkcol xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><set><prop>
<resourcetype><collection/><C:addressbook/></resourcetype></prop></set></mkcol>)";

// A dialog answer: the fields named filled in, then OK.
std::function<int(QDialog &)> Fill(std::map<const char *, QString> fields)
{
    return [fields](QDialog &dialog) {
        for (const auto &[name, text] : fields) {
            auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
            if (!edit)
                qFatal("no field %s", name);
            edit->setText(text);
        }
        return int(mrOk);
    };
}

QStringList FormattedNames(CardDavClient &client)
{
    QStringList names;
    QString error;
    for (const RemoteEntry &entry : client.List(&error).value_or(std::vector<RemoteEntry>{})) {
        QByteArray vcard = client.Get(entry.Href, &error)->VCard;
        vcard.replace("\r\n ", "");
        for (const QByteArray &line : vcard.split('\n'))
            if (line.startsWith("FN:"))
                names << QString::fromUtf8(line.mid(3)).trimmed();
        if (!vcard.contains("X-OQCARD"))
            names << QStringLiteral("(no card)");
    }
    names.sort();
    return names;
}

} // namespace

class AddressBookSyncTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void linkAndSyncFromTheWindow();
};

void AddressBookSyncTest::linkAndSyncFromTheWindow()
{
    if (!DavServer::Available(DavServer::Kind::Radicale))
        QSKIP("radicale is not installed (tools/install-deps.sh tests)");
    DavServer server(DavServer::Kind::Radicale);
    QVERIFY(server.Start());
    CardDavClient client({QUrl(server.Base()), DavServer::User, DavServer::Password, {}});
    for (const char *book : {"alice/book/", "alice/other/"})
        QCOMPARE(client.Send("MKCOL", QUrl(server.Base() + book), MakeAddressBook, {}, 65536).Status, 201);
    client.UseAddressBook(QUrl(server.Base() + "alice/book/"), false);

    // No desktop session: the secret service cannot keep the password, and says why.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS"), runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir emptyRuntime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", emptyRuntime.path().toLocal8Bit());

    FormFixture f;
    int i = 0;
    std::vector<QString> paths;
    for (const CardNames &names : {CardNames{"Ann", "Ek", "Ek AB"}, CardNames{"Bo", "Ny", "Ny HB"}}) {
        CardModel card;
        card.Measure = MeasureCaption;
        card.CreateLabel(10, 10, PanelId::Card, names.FName + ' ' + names.LName, FontSpec{});
        paths.push_back(f.Path(QStringLiteral("Cards/card%1.oqc").arg(i++)));
        QVERIFY(WriteAll(paths.back(), WriteCard(card, names, 0)));
    }
    QVERIFY(UseStore(f.Path(QString()), [&](FilerStore &store) {
                store.WriteGroupNames({"Work"});
                for (std::size_t k = 0; k < paths.size(); ++k) {
                    const CardNames names = k == 0 ? CardNames{"Ann", "Ek", "Ek AB"} : CardNames{"Bo", "Ny", "Ny HB"};
                    store.SetGroupList(store.AppendCardReference(names, PathToStore(paths[k])), "Work");
                }
            }).ok);
    f.StoreOptions([](Options &o) { o.StartView = 1; });
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *list = Find<QListView>(w, "FilerGroup");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());

    // Two address books: the program asks which; the script takes the one named book.
    ThePlatform().Ask = [&f](QWidget *, const QString &title, const QString &text, const QString &detail,
                             const QStringList &buttons) {
        f.Asked.push_back({title, text, detail, buttons});
        for (int b = 0; b < int(buttons.size()); ++b)
            if (buttons[b].contains(QLatin1String("/alice/book/")))
                return b;
        return 0;
    };
    f.DialogScript.push_back(Fill({{"ServerEdit", server.Base()},
                                   {"UserEdit", QString::fromLatin1(DavServer::User)},
                                   {"PasswordEdit", QString::fromLatin1(DavServer::Password)},
                                   {"TemplateEdit", paths[0]}}));
    Find<QAction>(w, "LinkAddressBook1")->trigger();
    QCOMPARE(f.Dialogs, (std::vector<QString>{"AddressBookLinkForm"}));
    QVERIFY(f.Asked.size() >= 2);
    QVERIFY2(f.Asked[f.Asked.size() - 2].Buttons.size() == 2, qPrintable(f.Asked[f.Asked.size() - 2].Text));
    QVERIFY2(f.Asked.back().Text.contains(QLatin1String("/alice/book/")), qPrintable(f.Asked.back().Text));
    QVERIFY2(f.Asked.back().Text.contains(QLatin1String("D-Bus")), qPrintable(f.Asked.back().Text));

    // The sync asks for the password the secret service could not keep, and sends both cards.
    const auto password = Fill({{"PasswordEdit", QString::fromLatin1(DavServer::Password)}});
    f.DialogScript.push_back(password);
    Find<QAction>(w, "SyncAddressBook1")->trigger();
    QCOMPARE(f.Dialogs.back(), QStringLiteral("AddressBookPasswordForm"));
    QVERIFY2(f.Asked.back().Text.contains(QLatin1String("Sent: 2")), qPrintable(f.Asked.back().Text));
    QVERIFY2(f.Asked.back().Text.contains(QLatin1String("Errors: 0")), qPrintable(f.Asked.back().Text));
    QCOMPARE(FormattedNames(client), (QStringList{"Ann Ek", "Bo Ny"}));

    // A contact made on a phone comes back as a card of the group, shown in the grid.
    QVERIFY(client
                .Put(client.HrefFor("phone-1"),
                     "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-1\r\nFN:Cy Lund\r\nN:Lund;Cy;;;\r\nEND:VCARD\r\n", {})
                .Ok());
    f.DialogScript.push_back(password);
    Find<QAction>(w, "SyncAddressBook1")->trigger();
    QVERIFY2(f.Asked.back().Text.contains(QLatin1String("Received: 1")), qPrintable(f.Asked.back().Text));
    QTRY_COMPARE(Parts(w).Filer().ShownCount(), 3);

    // A wrong password is an error of the summary, not a crash or a hang.
    f.DialogScript.push_back(Fill({{"PasswordEdit", QStringLiteral("wrong")}}));
    Find<QAction>(w, "SyncAddressBook1")->trigger();
    QVERIFY2(!f.Asked.back().Text.contains(QLatin1String("Errors: 0")), qPrintable(f.Asked.back().Text));

    f.Window.reset();
    if (bus.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    qputenv("XDG_RUNTIME_DIR", runtime);
}

QTEST_MAIN(AddressBookSyncTest)
#include "test_AddressBookSync.moc"
