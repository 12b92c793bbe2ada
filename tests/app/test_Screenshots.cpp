// Writes pictures of the main window in both modes, with a few objects on the card, into the
// build tree (screenshots/). They are for looking at; the README's picture comes from here.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardPanelWidget.h"
#include "app/TSplashForm.h"
#include "card/DefaultImage.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "filer/FilerStore.h"
#include "filer/TGroupForm.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "settings/TPreferences.h"
#include "../support/FormFixture.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

using namespace oq;
using oq::test::FormFixture;

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetUpApplication();
        QDir().mkpath(QStringLiteral(OQ_SCREENSHOT_DIR));
    }
    void mainWindow();
    void dialogs();
    void messageBoxes();
    void builder();
    void filerGroup();
};

namespace {
void DecorateCard(TOQCForm *w)
{
    w->ClearPanel(PanelId::Card);
    CardModel &card = w->EditCard();
    card.Color = 0x00ECF2F7; // a warm off-white
    FontSpec name;
    name.Height = -22;
    name.Style = fsBold;
    name.Color = 0x00503214;
    FontSpec body;
    body.Height = -12;
    body.Color = 0x00505050;
    FontSpec link = body;
    link.Color = clBlue;
    link.Style = fsUnderline;
    w->CreateImage(18, 18, PanelId::Card, DefaultImageBitmap());
    int i = card.CreateLabel(100, 22, PanelId::Card, "Ann Smith", name);
    i = card.CreateLabel(100, 52, PanelId::Card, "Senior Engineer, Acme Widgets", body);
    i = card.CreateLabel(100, 120, PanelId::Card, "12 Harbour Road, Portsmouth", body);
    i = card.CreateLabel(100, 140, PanelId::Card, "http://www.example.org", link);
    card.Object(i).Hint = "http://www.example.org";
    card.Object(i).Tag = LinkWWW;
    i = card.CreateLabel(100, 160, PanelId::Card, "ann@example.org", link);
    card.Object(i).Hint = "mailto:ann@example.org";
    card.Object(i).Tag = LinkEmail;
    FontSpec band = body;
    band.Color = clWhite;
    band.Style = fsBold;
    i = card.CreateLabel(0, 200, PanelId::Card, "  Widgets for every season                                                  ", band);
    card.Object(i).ParentColor = false;
    card.Object(i).Color = 0x00503214;
    w->SyncCard();
}
} // namespace

void ScreenshotTest::mainWindow()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->LoadCard(QStringLiteral(OQ_SAMPLES_DIR "/Cards/Lindqvist.oqc")) == LoadOutcome::Loaded);
    w->SetMode(ModeBuilder);
    QApplication::processEvents();
    const QString dir = QStringLiteral(OQ_SCREENSHOT_DIR);
    QVERIFY(w->grab().save(dir + QStringLiteral("/main-builder.png")));

    w->SetMode(ModeFiler);
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/main-filer.png")));

    // A card made on the surface itself, with objects of both kinds and links.
    w->SetMode(ModeBuilder);
    DecorateCard(w);
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/main-builder-objects.png")));
}

namespace {
bool Shoot(QWidget *widget, const QString &name)
{
    widget->show();
    QApplication::processEvents();
    const bool saved = widget->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
    widget->hide();
    return saved;
}
} // namespace

void ScreenshotTest::dialogs()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->Settings()->CardFName = "Ann";
    w->Settings()->CardLName = "Smith";
    w->Settings()->CardAffil = "Acme Widgets";
    w->EditCard().CardPassword = "secret";
    CardInfo->Prepare(CardInfoValues{"Ann", "Smith", "Acme Widgets", "secret"});
    QVERIFY(Shoot(CardInfo, QStringLiteral("card-info")));
    PasswordDlg->Prepare(false);
    PasswordDlg->show();
    PasswordDlg->CheckPassword->setText(QStringLiteral("abc"));
    QVERIFY(Shoot(PasswordDlg, QStringLiteral("password")));
    CardInfo->show(); // confirming the password typed in the filing information
    PasswordDlg->Prepare(true);
    PasswordDlg->show();
    QCOMPARE(PasswordDlg->windowTitle(), QStringLiteral("Confirm Password"));
    PasswordDlg->CheckPassword->setText(QStringLiteral("abc"));
    QVERIFY(Shoot(PasswordDlg, QStringLiteral("password-confirm")));
    CardInfo->hide();
    QVERIFY(Shoot(SplashForm, QStringLiteral("splash")));
    const char *pages[] = {"preferences-appearance", "preferences-builder", "preferences-directories"};
    for (int page = 0; page < 3; ++page) {
        Preferences->PageControl1->setCurrentIndex(page);
        QVERIFY(Shoot(Preferences, QString::fromLatin1(pages[page])));
    }
}

void ScreenshotTest::messageBoxes()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    const struct {
        int number;
        const char *name;
    } boxes[] = {{1, "message-confirm"}, {7, "message-warning"}, {11, "message-plain"}, {3, "message-composed"}};
    for (const auto &b : boxes) {
        auto box = MakeMessageBox(w, *ComposeAppMessage(b.number, "Ann Smith, Acme Widgets"));
        QVERIFY(Shoot(box.get(), QString::fromLatin1(b.name)));
    }
}

// The builder at work: a selected object with its handles, then a move under way with the
// outline where the object would land.
void ScreenshotTest::builder()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    DecorateCard(w);
    auto *panel = w->findChild<CardPanelWidget *>(QStringLiteral("CardPanel"));
    QVERIFY(panel);
    const int picture = w->Card().BaseIndex();
    auto at = [&](QPoint cardPos) { return panel->mapTo(w, cardPos); };
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at(QPoint(40, 40)));
    QCOMPARE(w->Edit().SelectedObject(), picture);
    QApplication::processEvents();
    const QString dir = QStringLiteral(OQ_SCREENSHOT_DIR);
    QVERIFY(w->grab().save(dir + QStringLiteral("/builder-selection.png")));

    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(QPoint(40, 40)));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(w->windowHandle(), at(QPoint(40 + 55 * step, 40 + 12 * step)));
    QVERIFY(panel->Dragging());
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/builder-drag.png")));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(QPoint(260, 88)));
    QCOMPARE(QPoint(w->Card().Object(picture).Left, w->Card().Object(picture).Top), QPoint(238, 66));
}

// The filer with a group filled and sorted, a row selected with its card and notes, and the
// group dialog over it.
void ScreenshotTest::filerGroup()
{
    FormFixture f;
    f.StoreOptions([](Options &o) { o.StartView = 1; });
    const struct {
        const char *Last, *First, *Affil, *Notes, *Groups;
    } people[] = {
        {"Smith", "Ann", "Acme Widgets", "Met at the spring fair; call about the order", "Customers,Friends"},
        {"Lindqvist", "Ann", "Lindqvist & Co", "", "Customers"},
        {"Berg", "Bo", "Wide Widgets Ltd", "New office from May", "Customers"},
        {"Castro", "Cy", "", "Owes us lunch", "Customers,Friends"},
        {"Dahl", "Di", "Dahl Design", "", "Customers"},
    };
    const Result r = UseStore(f.Path(QString()), [&](FilerStore &store) {
        store.WriteGroupNames({"Customers", "Friends", "Suppliers"});
        int i = 0;
        for (const auto &p : people) {
            CardModel card;
            card.Measure = MeasureCaption;
            FontSpec name;
            name.Height = -20;
            name.Style = fsBold;
            card.CreateLabel(20, 20, PanelId::Card, QByteArray(p.First) + ' ' + p.Last, name);
            card.CreateLabel(20, 60, PanelId::Card, p.Affil, FontSpec{});
            const QString path = f.Path(QStringLiteral("Cards/card%1.oqc").arg(i++));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(WriteCard(card, CardNames{p.First, p.Last, p.Affil}, 0)) < 0)
                return;
            const int k = store.AppendCardReference({p.First, p.Last, p.Affil}, PathToStore(path));
            store.SetNotes(k, p.Notes);
            store.SetGroupList(k, p.Groups);
        }
    });
    QVERIFY(r.ok);
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *list = w->findChild<QListWidget *>(QStringLiteral("FilerGroup"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    auto *grid = w->findChild<QTableView *>(QStringLiteral("FilerGrid"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(4, 0)).center());
    QCOMPARE(w->Settings()->CardLName, QByteArray("Smith"));
    QApplication::processEvents();
    QVERIFY(w->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/filer-group.png")));

    GroupForm->FormShow({"Customers", "Friends", "Suppliers"}, 2);
    QVERIFY(Shoot(GroupForm, QStringLiteral("group-dialog")));
}

QTEST_MAIN(ScreenshotTest)
#include "test_Screenshots.moc"
