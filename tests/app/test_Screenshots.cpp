// Writes pictures of the main window in both modes, with a few objects on the card, into the
// build tree (screenshots/). They are for looking at; the README's picture comes from here.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardPanelWidget.h"
#include "app/TSplashForm.h"
#include "card/DefaultImage.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "settings/TPreferences.h"
#include "../support/FormFixture.h"
#include "app/Globals.h"
#include "app/TAboutForm.h"
#include "help/HelpWindow.h"

#include <QFile>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>
#include <QAction>
#include <QProcess>
#include <QStandardPaths>

#include <QDir>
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
    void helpWindow();
    void aboutAndSplash();
    void printedPage();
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

// The help window on a topic, opened with the help cursor on the text tool.
void ScreenshotTest::helpWindow()
{
    FormFixture f;
    QVERIFY(QFile::copy(QStringLiteral(OQ_PROGRAM_HELP "/OQCards.qch"), f.Path(QStringLiteral("help/OQCards.qch"))));
    QVERIFY(QFile::copy(QStringLiteral(OQ_PROGRAM_HELP "/oqcards.qhc"), f.Path(QStringLiteral("help/oqcards.qhc"))));
    TOQCForm *w = f.Start();
    QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("HelpCursorBtn1")), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("TextButton")), Qt::LeftButton);
    HelpWindow *help = TheHelpWindow(w, f.Path(QStringLiteral("help/oqcards.qhc")));
    QVERIFY(help && help->isVisible());
    QTest::qWait(50);
    QVERIFY(help->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/help-topic.png")));
}

void ScreenshotTest::aboutAndSplash()
{
    FormFixture f;
    f.Start();
    QVERIFY(Shoot(AboutForm, QStringLiteral("about")));
    AboutForm->show();
    AboutForm->MoreCreditsBtn->click();
    for (int i = 0; i < 240; ++i)
        QMetaObject::invokeMethod(AboutForm->Timer1, "timeout", Qt::DirectConnection);
    QApplication::processEvents();
    QVERIFY(AboutForm->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/about-credits.png")));
    AboutForm->hide();
    TSplashForm splash;
    QVERIFY(Shoot(&splash, QStringLiteral("splash")));
}

// The decorated card printed to a PDF file and rasterised as the page would come out.
void ScreenshotTest::printedPage()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed");
    FormFixture f;
    TOQCForm *w = f.Start();
    DecorateCard(w);
    const QString pdf = f.Path(QStringLiteral("page.pdf"));
    ThePlatform().PrintDialog = [&](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A5));
        return true;
    };
    w->findChild<QAction *>(QStringLiteral("Print1"))->trigger();
    QProcess raster;
    raster.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                            pdf, QStringLiteral(OQ_SCREENSHOT_DIR "/printed-page")});
    QVERIFY(raster.waitForFinished(60000));
    QCOMPARE(raster.exitCode(), 0);
}

QTEST_MAIN(ScreenshotTest)
#include "test_Screenshots.moc"
