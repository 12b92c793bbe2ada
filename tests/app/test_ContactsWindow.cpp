// The contacts and many-cards features in the window, driven as a user drives them with scripted
// dialog answers: the search field over the grid, Add with several files, Add Folder, cards dropped
// on the grid, the filer's limit said once, vCards of a group, and Make Cards from Contacts; with
// screenshots of the search in use and of the Make Cards dialog.

#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "contacts/Contact.h"
#include "contacts/TMakeCardsDialog.h"
#include "contacts/VCard.h"
#include "filer/FilerStore.h"
#include "platform/ShortString.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QTableView>
#include <QTest>
#include <QUrl>

using namespace oq;
using namespace oq::test;

namespace {

CardModel MakeCard(const QList<QByteArray> &captions)
{
    CardModel card;
    card.Measure = [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
        w = 60;
        h = 16;
    };
    int y = 10;
    for (const QByteArray &caption : captions)
        card.CreateLabel(10, y += 20, PanelId::Card, caption, FontSpec{});
    return card;
}

// The names go into the card file itself. The filer keeps its own copy with each reference, so a
// test hands the same names to FilerWithTeam as well. Returning the path lets callers build their
// lists inline.
QString WriteCardFile(const QString &path, const CardNames &names, const QList<QByteArray> &captions)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteAll(path, WriteCard(MakeCard(captions), names, 0));
    return path;
}

// The window in Filer mode with the group "Team" chosen (entry 1), holding the cards given.
TOQCForm *FilerWithTeam(FormFixture &f, const QStringList &paths, const QList<CardNames> &names,
                        const QList<QByteArray> &notes = {}, const std::function<void(Options &)> &options = {})
{
    [&] {
        QVERIFY(UseStore(f.Path(QString()), [&](FilerStore &store) {
                    store.WriteGroupNames({"Team"});
                    for (int i = 0; i < paths.size(); ++i) {
                        const int n = store.AppendCardReference(names[i], PathToStore(paths[i]));
                        store.SetGroupList(n, "Team");
                        if (i < notes.size())
                            store.SetNotes(n, notes[i]);
                    }
                }).ok);
    }();
    f.StoreOptions([&](Options &o) {
        o.StartView = 1;
        if (options)
            options(o);
    });
    TOQCForm *w = f.Start();
    auto *list = Find<QListView>(w, "FilerGroup");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    return w;
}

// The search hides rows and leaves them in the model, so the row count alone would not show its
// effect. The names come back in the grid's order, which the callers compare as well.
QStringList VisibleLastNames(TOQCForm *w)
{
    auto *grid = Find<QTableView>(w, "FilerGrid");
    QStringList shown;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (!grid->isRowHidden(r))
            shown << grid->model()->index(r, 0).data().toString();
    return shown;
}

// Counts in the store on disk, not in the window, so a result also proves that the change was
// saved. A read that never reaches the lambda gives 0.
int ReferencesIn(FormFixture &f, const QByteArray &group)
{
    int n = 0;
    (void)ReadStore(f.Path(QString()), [&](const FilerStore &store) {
        for (int i = 0; i < store.CardTotal(); ++i)
            n += IsInGroup(group, store.Reference(i).Group);
    });
    return n;
}

} // namespace

class ContactsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void searchFiltersTheGroupByAnyWord();
    void addTakesSeveralFilesAndFolders();
    void theLimitIsSaidOnce();
    void vCardsOfTheGroup();
    void theWindowsVCardIsTheTools();
    void theGroupsVCardsAreTheTools();
    void makeCardsFromContacts();
    void madeCardsAreTheToolsMerge();
};

void ContactsWindowTest::searchFiltersTheGroupByAnyWord()
{
    FormFixture f;
    const QStringList paths{
        WriteCardFile(f.Path(QStringLiteral("Cards/a.oqc")), {"Ann", "Åberg", "Acme"},
                      {"Senior Gardener", "Tel. 555 0100"}),
        WriteCardFile(f.Path(QStringLiteral("Cards/b.oqc")), {"Bo", "Dahl", "Nordbank"}, {"Risk Analyst"}),
        WriteCardFile(f.Path(QStringLiteral("Cards/c.oqc")), {"Cy", "Ek", "Acme"}, {"Driver"})};
    TOQCForm *w = FilerWithTeam(
        f, paths,
        {{"Ann", FromQString(QStringLiteral("Åberg")), "Acme"}, {"Bo", "Dahl", "Nordbank"}, {"Cy", "Ek", "Acme"}});
    QCOMPARE(VisibleLastNames(w).size(), 3);
    auto *grid = Find<QTableView>(w, "FilerGrid");
    // The grid's order is the bytes' order: Dahl, Ek, Åberg.
    grid->selectRow(1); // Ek
    QTRY_COMPARE(Parts(w).Filer().CurrentRow(), 1);

    auto *search = Find<QLineEdit>(w, "FilerSearch");
    QVERIFY(search->isVisible());
    QTest::keyClick(w, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(search->hasFocus());
    const struct {
        const char *query;
        QStringList shown;
    } cases[] = {
        {"ACME", {QStringLiteral("Ek"), QStringLiteral("Åberg")}}, // affiliation, either case
        {"aberg", {QStringLiteral("Åberg")}},                      // accents ignored
        {"gardener", {QStringLiteral("Åberg")}},                   // only on the card
        {"555", {QStringLiteral("Åberg")}},
        {"acme driver", {QStringLiteral("Ek")}}, // every word
        {"nobody", {}},
    };
    for (const auto &c : cases) {
        search->clear();
        QTest::keyClicks(search, QString::fromUtf8(c.query));
        QCOMPARE(VisibleLastNames(w), c.shown);
        // "oqctool filer list --search" finds the same cards, in the same order.
        QProcess tool;
        tool.start(QStringLiteral(OQCTOOL),
                   {QStringLiteral("filer"), QStringLiteral("--program-dir"), f.Path(QString()), QStringLiteral("list"),
                    QStringLiteral("--search"), QString::fromUtf8(c.query), QStringLiteral("Team")});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        QStringList listed;
        for (const QString &line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            listed << line.section(u'\t', 0, 0);
        QCOMPARE(listed, c.shown);
    }
    search->setText(QStringLiteral("acme"));
    QVERIFY(QDir().mkpath(QStringLiteral(OQ_SCREENSHOT_DIR)));
    QVERIFY(w->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/filer-search.png")));
    // Escape clears the field: every row shows again and the selection is where it was.
    QTest::keyClick(search, Qt::Key_Escape);
    QVERIFY(search->text().isEmpty());
    QCOMPARE(VisibleLastNames(w).size(), 3);
    QCOMPARE(Parts(w).Filer().CurrentRow(), 1);
    // In the Builder the field is not there and Ctrl+K does nothing.
    Parts(w).SetMode(ModeBuilder);
    QVERIFY(!search->isVisible());
}

// The steps build on one another in a single window and their order matters: the group grows from
// 1 card to 3, 33, 34 and at last 37.
void ContactsWindowTest::addTakesSeveralFilesAndFolders()
{
    FormFixture f;
    const QString first = WriteCardFile(f.Path(QStringLiteral("Cards/first.oqc")), {"Al", "Aho", ""}, {"Al"});
    TOQCForm *w = FilerWithTeam(f, {first}, {{"Al", "Aho", ""}});
    QCOMPARE(ReferencesIn(f, "Team"), 1);

    // Several files in the Add dialog: one batch (the one already there is left as it is).
    const QString two = WriteCardFile(f.Path(QStringLiteral("In/two.oqc")), {"Bea", "Berg", ""}, {"Bea"});
    const QString three = WriteCardFile(f.Path(QStringLiteral("In/three.oqc")), {"Cai", "Chen", ""}, {"Cai"});
    WriteAll(f.Path(QStringLiteral("In/broken.oqc")), "not a card");
    // The scripted answer is one string with the paths on separate lines. Of the four files two
    // are new, one is already in the group and one is no card, so the count goes from 1 to 3.
    f.FileAnswers = {QStringList{two, three, first, f.Path(QStringLiteral("In/broken.oqc"))}.join(QLatin1Char('\n'))};
    Find<QAction>(w, "Add1")->trigger();
    QCOMPARE(ReferencesIn(f, "Team"), 3);
    QCOMPARE(int(f.Asked.size()), 1); // the file that is no card is reported, once
    QVERIFY(f.Asked[0].Detail.contains(QStringLiteral("broken.oqc")));

    // A folder of 30 cards, with a sub-folder the user leaves out, then takes in.
    for (int i = 0; i < 30; ++i)
        WriteCardFile(f.Path(QStringLiteral("Folder/c%1.oqc").arg(i, 2, 10, QLatin1Char('0'))),
                      {"P", QByteArray("Person") + QByteArray::number(i), ""}, {"P"});
    WriteCardFile(f.Path(QStringLiteral("Folder/Sub/deep.oqc")), {"D", "Deep", ""}, {"D"});
    f.DirectoryAnswers = {f.Path(QStringLiteral("Folder"))};
    f.AskAnswers = {0}; // this folder only
    Find<QAction>(w, "AddFolder1")->trigger();
    // The 30 cards directly in the folder join the 3 already there; the one in the sub-folder
    // stays out.
    QCOMPARE(ReferencesIn(f, "Team"), 33);
    f.DirectoryAnswers = {f.Path(QStringLiteral("Folder"))};
    // This run covers 31 files, 30 of them already referenced, so the total rises from 33 to 34
    // and no card is entered twice.
    f.AskAnswers = {1}; // with the sub-folders: only the deep card is new
    Find<QAction>(w, "AddFolder1")->trigger();
    QCOMPARE(ReferencesIn(f, "Team"), 34);
    // The open window has to list the same 34 cards that the store holds.
    QCOMPARE(Parts(w).Filer().FilerFiles().size(), size_t(34));

    // Three files dropped on the grid.
    QStringList dropped;
    QList<QUrl> urls;
    for (const char *name : {"x", "y", "z"}) {
        dropped << WriteCardFile(f.Path(QStringLiteral("Drop/%1.oqc").arg(QLatin1String(name))),
                                 {"D", QByteArray("Drop") + name, ""}, {"D"});
        urls << QUrl::fromLocalFile(dropped.back());
    }
    QMimeData mime;
    mime.setUrls(urls);
    auto *grid = Find<QTableView>(w, "FilerGrid");
    // The events are sent to the window, so the grid's centre is converted to the window's
    // coordinates.
    const QPoint at = grid->mapTo(w, grid->rect().center());
    // A drag arrives as enter, move and drop, and the test keeps that order. The events hold only
    // a pointer to the mime data, which must outlive all three.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
    QCOMPARE(ReferencesIn(f, "Team"), 37);
    QVERIFY(f.Messages.empty());
}

void ContactsWindowTest::theLimitIsSaidOnce()
{
    FormFixture f;
    const QString first = WriteCardFile(f.Path(QStringLiteral("Cards/first.oqc")), {"Al", "Aho", ""}, {"Al"});
    TOQCForm *w = FilerWithTeam(f, {first}, {{"Al", "Aho", ""}});
    QVERIFY(UseStore(f.Path(QString()), [&](FilerStore &store) {
                while (store.CardTotal() < MaxCards - 2)
                    store.AppendCardReference({"N", "N", ""},
                                              PathToStore(f.Path(QStringLiteral("gone%1.oqc").arg(store.CardTotal()))));
            }).ok);
    for (int i = 0; i < 5; ++i)
        WriteCardFile(f.Path(QStringLiteral("Five/c%1.oqc").arg(i)), {"F", QByteArray("F") + QByteArray::number(i), ""},
                      {"F"});
    f.DirectoryAnswers = {f.Path(QStringLiteral("Five"))};
    Find<QAction>(w, "AddFolder1")->trigger();
    int total = 0;
    (void)ReadStore(f.Path(QString()), [&](const FilerStore &store) { total = store.CardTotal(); });
    QCOMPARE(total, MaxCards);
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 14);
}

void ContactsWindowTest::vCardsOfTheGroup()
{
    FormFixture f;
    const QStringList paths{WriteCardFile(f.Path(QStringLiteral("Cards/a.oqc")), {"Ann", "Lee", "Acme"}, {"Ann Lee"}),
                            WriteCardFile(f.Path(QStringLiteral("Cards/b.oqc")), {"Bo", "Ek", ""}, {"Bo Ek"})};
    TOQCForm *w = FilerWithTeam(f, paths, {{"Ann", "Lee", "Acme"}, {"Bo", "Ek", ""}});
    QVERIFY(Find<QAction>(w, "ExportVCards1")->isEnabled());
    const QString out = f.Path(QStringLiteral("team.vcf"));
    f.AskAnswers = {0}; // the whole group
    f.FileAnswers = {out};
    Find<QAction>(w, "ExportVCards1")->trigger();
    // The file is read back through the program's own vCard reader, so the test checks the
    // contacts and not the exact text.
    const ContactList read = ReadVCards(ReadAll(out));
    QCOMPARE(int(read.Contacts.size()), 2);
    // Ann's card was appended first, so finding Ek in front shows that the export does not follow
    // the order of appending.
    QCOMPARE(read.Contacts[0].Family, QStringLiteral("Ek")); // the grid's order: sorted by last name? no: the store's
    QCOMPARE(read.Contacts[1].Org, QStringLiteral("Acme"));
}

// Export vCard of the card on show and "oqctool vcard" of its file give the same bytes: the
// contact read the same way, with the notes the card is filed with.
void ContactsWindowTest::theWindowsVCardIsTheTools()
{
    FormFixture f;
    const CardNames names{"Anna", "Schmidt", "Nordlicht GmbH"};
    const QString path =
        WriteCardFile(f.Path(QStringLiteral("Cards/anna.oqc")), names,
                      {"Anna Schmidt", "Leiterin Vertrieb", FromQString(QStringLiteral("Hauptstraße 5\n10115 Berlin")),
                       "Mobil 0170 1234567", "Tel. 030 1234567"});
    QVERIFY(UseStore(f.Path(QString()), [&](FilerStore &store) {
                store.SetNotes(store.AppendCardReference(names, PathToStore(path)), "Met at the fair");
            }).ok);
    TOQCForm *w = f.Start({path});
    const QString out = f.Path(QStringLiteral("anna.vcf"));
    f.FileAnswers = {out};
    Find<QAction>(w, "ExportVCard1")->trigger();
    const QByteArray exported = ReadAll(out);
    for (const char *line : {"TITLE:Leiterin Vertrieb\r\n", "TEL;VALUE=text;TYPE=cell:0170 1234567\r\n",
                             "TEL;VALUE=text;TYPE=work:030 1234567\r\n", "NOTE:Met at the fair\r\n"})
        QVERIFY2(exported.contains(line), exported.constData());
    QVERIFY2(exported.contains(QStringLiteral("ADR:;;Hauptstraße 5;Berlin;;10115;\r\n").toUtf8()),
             exported.constData());

    QProcess tool;
    tool.start(QStringLiteral(OQCTOOL),
               {QStringLiteral("vcard"), QStringLiteral("--program-dir"), f.Path(QString()), path});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(tool.readAllStandardOutput(), exported);
}

// Export vCards of a whole group and "oqctool filer vcard" of it give the same bytes: the cards in
// the grid's order (by last name, not the store's), each with the notes it is filed with; a card
// that cannot be read is left out by both.
void ContactsWindowTest::theGroupsVCardsAreTheTools()
{
    FormFixture f;
    const QStringList paths{
        WriteCardFile(f.Path(QStringLiteral("Cards/z.oqc")), {"Zoe", "Young", "Acme"}, {"Zoe Young", "Tel. 555 0101"}),
        WriteCardFile(f.Path(QStringLiteral("Cards/a.oqc")), {"Ann", "Lee", "Acme"}, {"Ann Lee", "ann@acme.example"}),
        WriteCardFile(f.Path(QStringLiteral("Cards/b.oqc")), {"Bo", "Ek", ""}, {"Bo Ek"})};
    TOQCForm *w = FilerWithTeam(f, paths, {{"Zoe", "Young", "Acme"}, {"Ann", "Lee", "Acme"}, {"Bo", "Ek", ""}},
                                {"", "Met at the fair", ""});
    WriteAll(paths[2], "not a card"); // read by neither

    const QString fromWindow = f.Path(QStringLiteral("window.vcf"));
    f.AskAnswers = {0, 0}; // the whole group; OK on the list of cards left out
    f.FileAnswers = {fromWindow};
    Find<QAction>(w, "ExportVCards1")->trigger();
    const QByteArray exported = ReadAll(fromWindow);
    QVERIFY(exported.indexOf("FN:Ann Lee") < exported.indexOf("FN:Zoe Young"));
    QVERIFY2(exported.contains("NOTE:Met at the fair\r\n"), exported.constData());

    const QString fromTool = f.Path(QStringLiteral("tool.vcf"));
    QProcess tool;
    tool.start(QStringLiteral(OQCTOOL),
               {QStringLiteral("filer"), QStringLiteral("--program-dir"), f.Path(QString()), QStringLiteral("vcard"),
                QStringLiteral("Team"), fromTool});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 1); // the card that did not read
    QCOMPARE(ReadAll(fromTool), exported);
}

void ContactsWindowTest::makeCardsFromContacts()
{
    FormFixture f;
    const QString templ = f.Path(QStringLiteral("Template/team.oqt"));
    WriteCardFile(templ, {}, {"{FN}", "{ORG}", "{EMAIL}"});
    const QString vcf = f.Path(QStringLiteral("team.vcf"));
    WriteAll(vcf,
             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;Ola;;;\r\nORG:Nord\r\nEMAIL:ola@nord.example\r\nEND:VCARD\r\n"
             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dahl;Kim;;;\r\nORG:Nord\r\nEND:VCARD\r\n");
    const QString first = WriteCardFile(f.Path(QStringLiteral("Cards/first.oqc")), {"Al", "Aho", ""}, {"Al"});
    TOQCForm *w = FilerWithTeam(f, {first}, {{"Al", "Aho", ""}});
    const QString folder = f.Path(QStringLiteral("Made"));
    QDir().mkpath(folder);
    int counted = -1;
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TMakeCardsDialog &>(dialog);
        d.SetTemplatePath(templ);
        d.SetContactsPath(vcf);
        d.SetFolder(folder);
        counted = d.ContactCount();
        auto *group = d.findChild<QComboBox *>(QStringLiteral("Group"));
        group->setCurrentIndex(group->findText(QStringLiteral("Team")));
        d.show();
        QTest::qWait(50);
        d.grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/make-cards.png"));
        d.accept();
        return int(mrOk);
    });
    // The summary is the only box when it opens: the progress box has gone.
    int progressBoxes = -1;
    const auto ask = ThePlatform().Ask;
    ThePlatform().Ask = [&](QWidget *parent, const QString &title, const QString &text, const QString &detail,
                            const QStringList &buttons) {
        progressBoxes = int(w->findChildren<QProgressDialog *>().size());
        return ask(parent, title, text, detail, buttons);
    };
    Find<QAction>(w, "MakeCards1")->trigger();
    ThePlatform().Ask = ask;
    QCOMPARE(progressBoxes, 0);
    QCOMPARE(counted, 2);
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.oqc")}, QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("Berg Ola.oqc"), QStringLiteral("Dahl Kim.oqc")}));
    QCOMPARE(ReferencesIn(f, "Team"), 3);
    QCOMPARE(int(f.Asked.size()), 1);
    QCOMPARE(f.Asked[0].Text, QStringLiteral("2 cards made."));
    QCOMPARE(Parts(w).Filer().FilerFiles().size(), size_t(3));
}

// Make Cards from Contacts and "oqctool merge --group" make the same cards: the template read the
// same way (measured, with the preferences' text font), the same files, filed alike.
void ContactsWindowTest::madeCardsAreTheToolsMerge()
{
    FormFixture f;
    const QString templ = f.Path(QStringLiteral("Template/team.oqt"));
    // Text objects that name no font (as a card written elsewhere may have them) take the
    // preferences' text font when the template is read.
    QByteArray unstyled = WriteCard(MakeCard({"{FN}", "{ORG}", "{EMAIL}", "{TEL}"}), {}, 0);
    const QByteArray height("\x0b"
                            "Font.Height\x02\xf3",
                            14); // the name, a small integer: -13
    QVERIFY(unstyled.count(height) == 4);
    unstyled.replace(height, QByteArray());
    QDir().mkpath(QFileInfo(templ).absolutePath());
    WriteAll(templ, unstyled);
    const QString vcf = f.Path(QStringLiteral("team.vcf"));
    WriteAll(vcf,
             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;Ola;;;\r\nORG:Nord\r\nEMAIL:ola@nord.example\r\n"
             "TEL;TYPE=cell:0170 1234567\r\nEND:VCARD\r\n"
             "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Dahl;Kim;;;\r\nORG:Nord\r\nEND:VCARD\r\n");
    TOQCForm *w = FilerWithTeam(f, {}, {}, {}, [](Options &o) { o.DefTextSize = 14; });
    const QString byWindow = f.Path(QStringLiteral("ByWindow"));
    QDir().mkpath(byWindow);
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TMakeCardsDialog &>(dialog);
        d.SetTemplatePath(templ);
        d.SetContactsPath(vcf);
        d.SetFolder(byWindow);
        auto *group = d.findChild<QComboBox *>(QStringLiteral("Group"));
        group->setCurrentIndex(group->findText(QStringLiteral("Team")));
        d.accept();
        return int(mrOk);
    });
    f.AskAnswers = {0};
    Find<QAction>(w, "MakeCards1")->trigger();

    const QString byTool = f.Path(QStringLiteral("ByTool"));
    QProcess tool;
    tool.start(QStringLiteral(OQCTOOL),
               {QStringLiteral("merge"), QStringLiteral("--group"), QStringLiteral("Team"),
                QStringLiteral("--program-dir"), f.Path(QString()), templ, vcf, byTool});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);

    const QStringList made = QDir(byWindow).entryList({QStringLiteral("*.oqc")}, QDir::Files, QDir::Name);
    QCOMPARE(made, (QStringList{QStringLiteral("Berg Ola.oqc"), QStringLiteral("Dahl Kim.oqc")}));
    QCOMPARE(QDir(byTool).entryList({QStringLiteral("*.oqc")}, QDir::Files, QDir::Name), made);
    for (const QString &name : made) {
        const QByteArray card = ReadAll(QDir(byWindow).filePath(name));
        QVERIFY(card.contains(QByteArray("\x0b"
                                         "Font.Height\x02\xed",
                                         14))); // 14 points: -19 pixels
        QCOMPARE(ReadAll(QDir(byTool).filePath(name)), card);
    }
    // Each card filed twice in Team under the same names, once from each folder.
    QHash<QString, QByteArray> filed;
    QVERIFY(ReadStore(f.Path(QString()), [&](const FilerStore &store) {
                for (int i = 0; i < store.CardTotal(); ++i) {
                    const CardReference ref = store.Reference(i);
                    QVERIFY(IsInGroup("Team", ref.Group));
                    filed.insert(PathFromStore(ref.Files), ref.FName + ' ' + ref.LName + ' ' + ref.Affil);
                }
            }).ok);
    QCOMPARE(filed.size(), 4);
    for (const QString &name : made)
        QCOMPARE(filed.value(QDir(byTool).filePath(name)), filed.value(QDir(byWindow).filePath(name)));
}

QTEST_MAIN(ContactsWindowTest)
#include "test_ContactsWindow.moc"
