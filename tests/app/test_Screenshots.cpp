// Writes pictures of the main window in both modes, with a few objects on the card, into the
// build tree (screenshots/). They are for looking at; the README's picture comes from here.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardPanelWidget.h"
#include "app/TSplashForm.h"
#include "pictures/DefaultImage.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "filer/FilerStore.h"
#include "filer/TGroupForm.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "settings/TPreferences.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "app/TAboutForm.h"
#include "help/HelpWindow.h"

#include <QFile>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>
#include <QAction>
#include <QProcess>
#include <QStandardPaths>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QTabWidget>
#include <QListView>
#include <QTableWidget>
#include <QHelpContentWidget>
#include <QTest>

using namespace oq;
using oq::test::FormFixture;

// Each test slot starts a fresh FormFixture, drives the form it starts into some state and saves
// what grab() paints as a PNG. DecorateCard supplies the same card to four of the slots, and Shoot
// does the show, grab and hide for single dialogs. The checks cover the steps that lead to a
// picture and the saving of it; the pixels themselves are compared with nothing. State must be set
// before the events are processed, and the events processed before the grab, or the picture shows
// the window as it was earlier.
class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, ahead of the other slots. The folder has to exist by then, because
    // saving a picture does not create missing folders and would return false.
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
    void objectDialogs();
    void helpWindow();
    void aboutAndSplash();
    void printedPage();
};

namespace {
// Replaces the objects of the Card panel with one image and six labels. The order of creation
// matters to the callers: builder() takes the image to be at BaseIndex(), and objectDialogs()
// takes the web link to be at BaseIndex() + 4. A new object therefore belongs at the end, or those
// indexes have to change with it.
void DecorateCard(TOQCForm *w)
{
    Parts(w).ClearPanel(PanelId::Card);
    CardModel &card = Parts(w).EditCard();
    // The colour numbers hold blue, green and red from the high byte down, so here red is F7 and
    // blue EC. In the same way 0x00503214 below is the colour that objectDialogs() writes as
    // QColor(0x14, 0x32, 0x50).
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
    Parts(w).CreateImage(18, 18, PanelId::Card, DefaultImageBitmap());
    // CreateLabel returns the index of the new object, which is how the links and the band below
    // get their further fields. For this label and the next two the index is not used.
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
    i = card.CreateLabel(0, 200, PanelId::Card,
                         "  Widgets for every season                                                  ", band);
    // The band has a background of its own, so ParentColor is turned off along with setting Color.
    card.Object(i).ParentColor = false;
    card.Object(i).Color = 0x00503214;
    // The objects were written straight into the model through the reference from EditCard(), so
    // the sync comes last, once all their fields are set.
    Parts(w).SyncCard();
}
} // namespace

void ScreenshotTest::mainWindow()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(Parts(w).LoadCard(QStringLiteral(OQ_SAMPLES_DIR "/Cards/Lindqvist.oqc")) == LoadOutcome::Loaded);
    Parts(w).SetMode(ModeBuilder);
    QApplication::processEvents();
    const QString dir = QStringLiteral(OQ_SCREENSHOT_DIR);
    QVERIFY(w->grab().save(dir + QStringLiteral("/main-builder.png")));

    Parts(w).SetMode(ModeFiler);
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/main-filer.png")));

    // A card made on the surface itself, with objects of both kinds and links.
    Parts(w).SetMode(ModeBuilder);
    // The sample card is still loaded here; DecorateCard clears its objects from the Card panel
    // before adding its own.
    DecorateCard(w);
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/main-builder-objects.png")));
}

namespace {
// Uses show() and not exec(), so no dialog waits for a user. The result is returned for the caller
// to wrap in QVERIFY, since that macro leaves only the function it stands in. The widget is hidden
// whether or not the save worked, and can be shot again, as the preferences dialog is for each of
// its pages.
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
    TCardInfo *CardInfo = &Parts(w).CardInfo();
    TPasswordDlg *PasswordDlg = &Parts(w).PasswordDlg();
    TPreferences *Preferences = &Parts(w).Preferences();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    oq::test::SetCardName(w, &CardNames::FName, "Ann");
    oq::test::SetCardName(w, &CardNames::LName, "Smith");
    oq::test::SetCardName(w, &CardNames::Affil, "Acme Widgets");
    Parts(w).EditCard().CardPassword = "secret";
    CardInfo->Prepare(CardInfoValues{"Ann", "Smith", "Acme Widgets", "secret"});
    QVERIFY(Shoot(CardInfo, QStringLiteral("card-info")));
    PasswordDlg->Prepare(false);
    // Shown before the text goes in, so nothing the dialog does on being shown can come after it.
    // The show() inside Shoot then has no effect, the dialog being visible already.
    PasswordDlg->show();
    PasswordDlg->CheckPassword->setText(QStringLiteral("abc"));
    QVERIFY(Shoot(PasswordDlg, QStringLiteral("password")));
    CardInfo->show(); // confirming the password typed in the filing information
    PasswordDlg->Prepare(true);
    PasswordDlg->show();
    QCOMPARE(PasswordDlg->windowTitle(), QStringLiteral("Confirm Password"));
    PasswordDlg->CheckPassword->setText(QStringLiteral("abc"));
    QVERIFY(Shoot(PasswordDlg, QStringLiteral("password-confirm")));
    // Shoot hides only the widget it was given, so the dialog shown underneath is put away here.
    CardInfo->hide();
    QVERIFY(Shoot(&Parts(w).SplashForm(), QStringLiteral("splash")));
    // The folders of an installed program's user rather than the fixture's temporary folder, whose
    // name changes from run to run: the picture has to come out the same each time.
    Preferences->CardDir->setText(QStringLiteral("/home/ann/Documents/OQCards/Cards"));
    Preferences->WorkDir->setText(QStringLiteral("/home/ann/Documents/OQCards/Work"));
    Preferences->TempDir->setText(QStringLiteral("/home/ann/.local/share/OQCards/Template"));
    Preferences->ImagDir->setText(QStringLiteral("/home/ann/.local/share/OQCards/Images"));
    // The names follow the order of the tabs: index 1 is saved as preferences-builder.png.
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
        // The composed message is dereferenced at once, so each number in the table must be one
        // that ComposeAppMessage has a message for.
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
    const int picture = Parts(w).Card().BaseIndex();
    // The mouse events go to the native window, so a position on the card has to be turned into
    // one in the main window.
    auto at = [&](QPoint cardPos) { return panel->mapTo(w, cardPos); };
    // The image's corner is at (18, 18), so (40, 40) lies 22 pixels inside it both ways.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at(QPoint(40, 40)));
    QCOMPARE(Parts(w).Edit().SelectedObject(), picture);
    QApplication::processEvents();
    const QString dir = QStringLiteral(OQ_SCREENSHOT_DIR);
    QVERIFY(w->grab().save(dir + QStringLiteral("/builder-selection.png")));

    // The button stays down through the four moves, to (95, 52), (150, 64), (205, 76) and (260,
    // 88). The grab must come before the release, as the outline is there only while the drag
    // lasts.
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, at(QPoint(40, 40)));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(w->windowHandle(), at(QPoint(40 + 55 * step, 40 + 12 * step)));
    QVERIFY(panel->Dragging());
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/builder-drag.png")));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, at(QPoint(260, 88)));
    // The pointer went from (40, 40) to (260, 88), a shift of 220 and 48; added to the corner at
    // (18, 18) this gives (238, 66).
    QCOMPARE(QPoint(Parts(w).Card().Object(picture).Left, Parts(w).Card().Object(picture).Top), QPoint(238, 66));
}

// The filer with a group filled and sorted, a row selected with its card and notes, and the
// group dialog over it.
void ScreenshotTest::filerGroup()
{
    FormFixture f;
    // Stored before Start(), so the window opens in the filer; no SetMode call follows.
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
            // The first name is made a QByteArray because adding a character to a plain C string
            // would move the pointer instead of joining text.
            card.CreateLabel(20, 20, PanelId::Card, QByteArray(p.First) + ' ' + p.Last, name);
            card.CreateLabel(20, 60, PanelId::Card, p.Affil, FontSpec{});
            const QString path = f.Path(QStringLiteral("Cards/card%1.oqc").arg(i++));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(WriteCard(card, CardNames{p.First, p.Last, p.Affil}, 0)) < 0)
                return;
            // The returned index ties the notes and the groups to this card. The groups are one
            // comma-separated string of names from the list written above.
            const int k = store.AppendCardReference({p.First, p.Last, p.Affil}, PathToStore(path));
            store.SetNotes(k, p.Notes);
            store.SetGroupList(k, p.Groups);
        }
    });
    QVERIFY(r.ok);
    TOQCForm *w = f.Start();
    TGroupForm *GroupForm = &Parts(w).GroupForm();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *list = w->findChild<QListView *>(QStringLiteral("FilerGroup"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    auto *grid = w->findChild<QTableView *>(QStringLiteral("FilerGrid"));
    // Sorted by last name the rows are Berg, Castro, Dahl, Lindqvist, Smith, so row 4 is Smith.
    // The group clicked before must hold all five people; Friends would give only two rows. The
    // clicks go to the viewport because visualRect() is in its coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(4, 0)).center());
    QCOMPARE(oq::test::CardNamesOf(w).LName, QByteArray("Smith"));
    QApplication::processEvents();
    QVERIFY(w->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/filer-group.png")));

    GroupForm->FormShow({"Customers", "Friends", "Suppliers"}, 2);
    QVERIFY(Shoot(GroupForm, QStringLiteral("group-dialog")));
}

// The two object dialogs filled in, each beside the main window with the object it edits
// selected: the dialog alone (its client area, for comparing with the tabled places) and the pair.
void ScreenshotTest::objectDialogs()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    TLabelDial *LabelDial = &Parts(w).LabelDial();
    TImageDial *ImageDial = &Parts(w).ImageDial();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    DecorateCard(w);
    const int base = Parts(w).Card().BaseIndex();
    const QString dir = QStringLiteral(OQ_SCREENSHOT_DIR);
    // Saves two files, the dialog alone and the pair with a gap of 16 pixels between window and
    // dialog. Both are grabbed while the dialog is open, and the painter is ended before the image
    // is saved.
    auto beside = [&](QDialog &dialog, const QString &name) {
        dialog.show();
        QApplication::processEvents();
        const QImage alone = dialog.grab().toImage();
        const QImage window = w->grab().toImage();
        QImage pair(window.width() + alone.width() + 16, std::max(window.height(), alone.height()),
                    QImage::Format_RGB32);
        pair.fill(QColor(90, 90, 90));
        QPainter painter(&pair);
        painter.drawImage(0, 0, window);
        painter.drawImage(window.width() + 16, 24, alone);
        painter.end();
        dialog.hide();
        return alone.save(dir + QStringLiteral("/dialog-") + name + QStringLiteral(".png")) &&
            pair.save(dir + QStringLiteral("/dialog-") + name + QStringLiteral("-beside.png"));
    };

    // The web link of the card: a text, a link, a colour and the sample.
    const int linked = base + 4;
    // Counting from the image at base, the name is 1, the employer 2, the street address 3 and the
    // web link 4.
    Parts(w).SetShapes(linked);
    LabelDial->Prepare(Parts(w).Card().Object(linked), Parts(w).Card().Color, Parts(w).PreferenceValues().TextFont(),
                       Parts(w).PreferenceValues().LinkFont());
    LabelDial->show();
    LabelDial->LCaption->setText(QStringLiteral("Visit www.example.org"));
    LabelDial->Link->setText(QStringLiteral("www.example.org"));
    // The answer is queued before the click, which asks for a colour and would otherwise find none
    // waiting. FileAnswers below works the same way for the bitmap.
    f.ColorAnswers = {QColor(255, 236, 150)};
    LabelDial->ColorBtn->click();
    QVERIFY(beside(*LabelDial, QStringLiteral("text")));

    // The picture with an e-mail link and a larger bitmap loaded.
    QImage picture(180, 90, QImage::Format_RGB32);
    picture.fill(QColor(0x14, 0x32, 0x50));
    {
        // The inner block destroys the painter before the picture is saved.
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        painter.setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
        painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Acme Widgets"));
    }
    const QString file = f.Path(QStringLiteral("Images/logo.bmp"));
    QVERIFY(picture.save(file, "BMP"));
    f.FileAnswers = {file};
    Parts(w).SetShapes(base);
    ImageDial->Prepare(Parts(w).Card().Object(base), Parts(w).PreferenceValues().ImagDir);
    ImageDial->LoadBitBtn->click();
    ImageDial->LinkType->setCurrentIndex(2);
    ImageDial->Link->setText(QStringLiteral("ann@example.org"));
    QVERIFY(beside(*ImageDial, QStringLiteral("image")));
}

// The help window on a topic, opened with the help cursor on the text tool.
void ScreenshotTest::helpWindow()
{
    FormFixture f;
    // The copies are made before Start(), so the help is in place when the window opens.
    // QFile::copy never overwrites, so the targets must not exist yet.
    QVERIFY(QFile::copy(QStringLiteral(OQ_PROGRAM_HELP "/OQCards.qch"), f.Path(QStringLiteral("help/OQCards.qch"))));
    QVERIFY(QFile::copy(QStringLiteral(OQ_PROGRAM_HELP "/oqcards.qhc"), f.Path(QStringLiteral("help/oqcards.qhc"))));
    TOQCForm *w = f.Start();
    // The first click turns on the help cursor; the second then asks for help on the text tool
    // instead of picking it.
    QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("HelpCursorBtn1")), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("TextButton")), Qt::LeftButton);
    HelpWindow *help = TheHelpWindow(w, f.Path(QStringLiteral("help/oqcards.qhc")));
    QVERIFY(help && help->isVisible());
    // The contents are made in the background: the picture waits for them to be shown opened out
    // (a slow build, such as the sanitized one, took it before they were there).
    auto *contents = help->findChild<QHelpContentWidget *>();
    QVERIFY(contents);
    // The condition is tried again until it holds or 20 seconds pass. The row count is tested
    // before the index is made, so an empty model is never asked for its first row.
    QTRY_VERIFY_WITH_TIMEOUT(contents->model() && contents->model()->rowCount() > 0 &&
                                 contents->isExpanded(contents->model()->index(0, 0)),
                             20000);
    QTest::qWait(50);
    QVERIFY(help->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/help-topic.png")));
}

void ScreenshotTest::aboutAndSplash()
{
    FormFixture f;
    TAboutForm *AboutForm = &Parts(f.Start()).AboutForm();
    QVERIFY(Shoot(AboutForm, QStringLiteral("about")));
    AboutForm->show();
    AboutForm->MoreCreditsBtn->click();
    // Fires the timer's signal 240 times by hand, each time running its slots before going on. The
    // credits thus advance by a fixed number of ticks, whatever the speed of the machine.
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
    // Stands in for the print dialog: it directs the printer to a PDF file and returns true, as if
    // the user had accepted. The lambda holds pdf by reference, so it may be called only while
    // this function runs.
    ThePlatform().PrintDialog = [&](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A5));
        return true;
    };
    w->findChild<QAction *>(QStringLiteral("Print1"))->trigger();
    QProcess raster;
    // With -singlefile the output is printed-page.png, without a page number. At 150 dots per inch
    // an A5 page of 148 by 210 mm comes to about 874 by 1240 pixels.
    raster.start(pdftoppm,
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  pdf, QStringLiteral(OQ_SCREENSHOT_DIR "/printed-page")});
    QVERIFY(raster.waitForFinished(60000));
    QCOMPARE(raster.exitCode(), 0);
}

QTEST_MAIN(ScreenshotTest)
#include "test_Screenshots.moc"
