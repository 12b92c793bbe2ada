// The real main window, driven as a user would, with the modal questions scripted.
#include "app/TOQCForm.h"
#include "app/Application.h"
#include "app/Panel.h"
#include "card/CardPanelWidget.h"
#include "card/TPasswordDlg.h"
#include "settings/TPreferences.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace oq;
using oq::test::FormFixture;

Q_DECLARE_METATYPE(std::uint8_t)

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. After that each test makes its own FormFixture and window.
    void initTestCase() { SetUpApplication(); }
    void startState_data();
    void startState();
    void newCardTakesTheNextFreeName();
    void storedGroupsFollowAll();
    void menusAndShortcuts();
    void modeSwitchFollowsTheMode();
    void linkedObjectsShowTheHandInFiler();
    void resize_data();
    void resize();
    void caption();
    void leavingBuilderWithChanges_data();
    void leavingBuilderWithChanges();
    void enteringBuilderOnAReservedCard_data();
    void enteringBuilderOnAReservedCard();
    void closing_data();
    void closing();
    void hintsReachTheStatusLine();
    void showHintsSwitchesTooltips();
    void openDocumentUsesTheDesktop();
    void helpCursorTurnsCommandsIntoHelp();
    void objectFactoryOnTheWindow();
};

void MainWindowTest::startState_data()
{
    QTest::addColumn<bool>("filer");
    QTest::newRow("builder") << false;
    QTest::newRow("filer") << true;
}

// Runs for both start modes. Most checks compare with filer or !filer, so one body covers what
// each mode shows and what it hides.
void MainWindowTest::startState()
{
    QFETCH(bool, filer);
    FormFixture f;
    // The options have to be stored before Start, because the window picks its mode while it
    // starts: 1 gives the Filer, 0 the Builder.
    f.StoreOptions([&](Options &o) { o.StartView = filer ? 1 : 0; });
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QCOMPARE(w->size(), QSize(640, 480));
    QCOMPARE(Parts(w).Mode(), filer ? ModeFiler : ModeBuilder);
    QCOMPARE(Find<Panel>(w, "ObjectPanel")->isVisible(), !filer);
    QCOMPARE(Find<Panel>(w, "Toolbar1")->isVisible(), !filer);
    // A window that starts in the Builder makes the Filer's panels only when they are first
    // needed; made later, they stand where, and hold what, they would have from the start.
    for (const char *name :
         {"GroupPanel", "Label6", "GrpModBtn", "FilerGroup", "Label2", "Notes", "FilerPanel", "FilerHead", "FilerGrid"})
        QCOMPARE(w->findChild<QObject *>(QString::fromLatin1(name)) != nullptr, filer);
    // Must come after the loop, which wants these panels absent in the Builder row. In the Filer
    // row they exist already, and the call must leave them as they were.
    Parts(w).MakeFilerPanels();
    QCOMPARE(Find<Panel>(w, "GroupPanel")->isVisible(), filer);
    QCOMPARE(Find<Panel>(w, "FilerPanel")->isVisible(), filer);
    QCOMPARE(Find<Panel>(w, "ToolBar2")->isVisible(), filer);
    QVERIFY(Find<Panel>(w, "CardBorder")->isVisible());
    // A menu's own isVisible tells whether it is popped up. Whether its title stands in the menu
    // bar is a property of its menuAction.
    QCOMPARE(Find<QMenu>(w, "Edit2")->menuAction()->isVisible(), !filer);
    QCOMPARE(Find<QMenu>(w, "Cards1")->menuAction()->isVisible(), filer);
    QCOMPARE(Find<QMenu>(w, "Groups1")->menuAction()->isVisible(), filer);
    QCOMPARE(Find<QAction>(w, "OQCardBuilder1")->isVisible(), filer);
    QCOMPARE(Find<QAction>(w, "OQCardFiler1")->isVisible(), !filer);
    QCOMPARE(Find<QAction>(w, "Save1")->isEnabled(), !filer);
    QCOMPARE(Find<QAction>(w, "Templates1")->isEnabled(), !filer);

    // A blank card in the work folder, named after the first free number.
    QCOMPARE(Parts(w).Card().CardFileName, f.Path(QStringLiteral("Work/NewCard1.oqc")));
    QCOMPARE(w->windowTitle(),
             filer ? QStringLiteral("OQCard Filer --> [NewCard1.oqc]")
                   : QStringLiteral("OQCard Builder --> [NewCard1.oqc]"));
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->size(), QSize(394, 225));
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->pos(), QPoint(4, 4));
    QCOMPARE(Parts(w).Card().Color, clWhite);
    QCOMPARE(Parts(w).Card().ObjectCount(), 0);
    QVERIFY(!Parts(w).Edit().IsModified());

    // The vertical layout of the show handler.
    QCOMPARE(Find<Panel>(w, "CardBorder")->y(), 37);
    // The Filer panel starts 4 pixels below the card border, whose lower edge is at 37 + 234 =
    // 271.
    QCOMPARE(Find<Panel>(w, "FilerPanel")->pos(), QPoint(4, 275));
    QCOMPARE(Find<Panel>(w, "ObjectPanel")->y(), 37);
    QCOMPARE(Find<Panel>(w, "GroupPanel")->y(), 37);
    QCOMPARE(Find<Panel>(w, "CardBorder")->size(), QSize(404, 234));

    QCOMPARE(Find<QLabel>(w, "StatusPanel0")->text(), QString());
    QCOMPARE(Find<QLabel>(w, "StatusPanel0")->width(), 50);
    // The first start seeds the filer store: two groups after "All".
    const QAbstractItemModel *groups = Find<QListView>(w, "FilerGroup")->model();
    QCOMPARE(groups->rowCount(), 3);
    QCOMPARE(groups->index(0, 0).data().toString(), QStringLiteral("All"));
    QCOMPARE(groups->index(1, 0).data().toString(), QStringLiteral("Group 1"));
    QCOMPARE(groups->index(2, 0).data().toString(), QStringLiteral("Group 2"));
    // The groups are written to disk at the first start, not just held in memory.
    QVERIFY(QFileInfo::exists(f.Path(QStringLiteral("OQCFiler.ini"))));
    QCOMPARE(Find<QTableView>(w, "FilerGrid")->model()->rowCount(), 1); // never fewer than one row
    QCOMPARE(Find<QHeaderView>(w, "FilerHead")->count(), 4);
    // The notes section takes what the grid's other three columns leave (no scroll bar yet).
    QCOMPARE(Find<QHeaderView>(w, "FilerHead")->sectionSize(3), Find<QTableView>(w, "FilerGrid")->width() - 3 * 150);
    QVERIFY(Find<QToolButton>(w, "ArrowButton")->isChecked());
    QVERIFY(!Find<QToolButton>(w, "PasteBtn1")->isEnabled());
    QVERIFY(!Find<QAction>(w, "Paste1")->isEnabled());
    QVERIFY(!Find<QToolButton>(w, "CardAddBtn")->isEnabled());
    QVERIFY(!Find<QToolButton>(w, "CardRemoveBtn")->isEnabled());
    QVERIFY(!Find<QMenu>(w, "Cards1")->menuAction()->isEnabled());
    QVERIFY(!Find<Panel>(w, "Trash")->isVisible());
    QVERIFY(!Find<QLabel>(w, "DefaultImage")->isVisible());
    // Shape1 to Shape8 are looked up by name, and all eight stay hidden on a new card, where
    // nothing is selected.
    for (int i = 1; i <= 8; ++i)
        QVERIFY(!Find<QWidget>(w, QStringLiteral("Shape%1").arg(i).toLatin1().constData())->isVisible());
    QVERIFY(f.Messages.empty());
    // The editing core numbers the card objects itself, whichever mode the window starts in.
    QCOMPARE(Parts(w).Card().BaseIndex(), FirstObjectIndex);
    // Static, so it outlives one data row: the Builder row stores its index and the Filer row is
    // compared with it. Both start modes must number the first object alike.
    static int firstBase = -1;
    if (firstBase < 0)
        firstBase = Parts(w).Card().BaseIndex();
    QCOMPARE(Parts(w).Card().BaseIndex(), firstBase);
}

void MainWindowTest::newCardTakesTheNextFreeName()
{
    FormFixture f;
    // Only the existence of the files counts, so they are left empty. With 1 and 3 taken the new
    // card must fill the gap at 2 and not go on to 4. They have to exist before Start, which picks
    // the name.
    QFile(f.Path(QStringLiteral("Work/NewCard1.oqc"))).open(QIODevice::WriteOnly);
    QFile(f.Path(QStringLiteral("Work/NewCard3.oqc"))).open(QIODevice::WriteOnly);
    TOQCForm *w = f.Start();
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Builder --> [NewCard2.oqc]"));
}

void MainWindowTest::storedGroupsFollowAll()
{
    FormFixture f;
    QFile store(f.Path(QStringLiteral("OQCFiler.ini")));
    QVERIFY(store.open(QIODevice::WriteOnly));
    // The store announces four groups but names three, and one of those is "ALL", which differs
    // from the built-in "All" only in case. The list must show "All" once, at the top, and have
    // "Group 2" as a made-up name between Friends and Work.
    store.write("[Groups]\nTotal=4\nGroup0=Friends\nGroup1=ALL\nGroup3=Work\n[Cards]\nTotal=0\n");
    // Closing flushes the text to disk, so the window finds the whole store when it starts.
    store.close();
    TOQCForm *w = f.Start();
    QStringList groups;
    const QAbstractItemModel *model = Find<QListView>(w, "FilerGroup")->model();
    for (int i = 0; i < model->rowCount(); ++i)
        groups << model->index(i, 0).data().toString();
    QCOMPARE(groups, (QStringList{"All", "Friends", "Group 2", "Work"}));
}

void MainWindowTest::menusAndShortcuts()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QStringList titles;
    // The bar holds the menus of both modes all the time; a mode hides the ones it does not use,
    // and their order stays the same.
    for (QAction *a : Find<QMenuBar>(w, "MainMenu1")->actions())
        titles << a->text();
    QCOMPARE(titles,
             (QStringList{"&File", "&Edit", "&Insert", "Car&d", "&Object", "&Cards", "G&roups", "&View", "&Tools",
                          "&Help"}));

    // Turns a menu into a list of strings, so that order, separators, mnemonics and shortcuts are
    // checked in one comparison. A separator becomes "-", and a shortcut follows its text after a
    // tab. toString gives the portable form, so "Ctrl+S" reads the same on each platform.
    auto layout = [](QMenu *menu) {
        QStringList items;
        for (QAction *a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-")
                                       : a->text() +
                              (a->shortcut().isEmpty() ? QString() : QLatin1Char('\t') + a->shortcut().toString()));
        return items;
    };
    QCOMPARE(layout(Find<QMenu>(w, "File1")),
             (QStringList{"&New	Ctrl+N", "New Card Si&ze", "&Open...	Ctrl+O", "&Templates...", "-", "&Save	Ctrl+S",
                          "Save &As...", "Export to &Bitmap", "&Export...", "-", "&Information...	Alt+Return",
                          "-", "&Print...\tCtrl+P", "Print &Sheet...\tCtrl+Shift+P", "-", "Export &vCard...",
                          "Make Cards from &Contacts...", "-", "E&xit"}));
    QCOMPARE(
        layout(Find<QMenu>(w, "Edit2")),
        (QStringList{"&Undo\tCtrl+Z", "R&edo\tCtrl+Y", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V",
                     "Paste &Picture\tCtrl+Shift+V", "&Replicate\tCtrl+R", "&Delete\tDel", "-", "Insert &QR Code..."}));
    QCOMPARE(layout(Find<QMenu>(w, "Cards1")),
             (QStringList{"&Add\tCtrl+Ins", "&Remove\tCtrl+Del", "Add &Folder...", "Export v&Cards...", "-", "&Sort"}));
    // A submenu of Cards1, where it shows up as the single entry "&Sort"; its own items have to be
    // checked separately.
    QCOMPARE(layout(Find<QMenu>(w, "Sort1")),
             (QStringList{"&Last Name\tCtrl+L", "&First Name\tCtrl+F", "&Affiliation\tCtrl+A", "&Notes"}));
    QCOMPARE(layout(Find<QMenu>(w, "Groups1")),
             (QStringList{"&Modify...", "-", "&Link to Address Book...", "S&ync with Address Book"}));
    // Both items carry Ctrl+M. The keys are not ambiguous, because one of the two is hidden at any
    // time and Qt ignores the shortcut of a hidden action.
    QCOMPARE(layout(Find<QMenu>(w, "View1")), (QStringList{"OQCard &Builder\tCtrl+M", "OQCard &Filer\tCtrl+M"}));
    QCOMPARE(layout(Find<QMenu>(w, "Tools1")), (QStringList{"&Options..."}));
    QCOMPARE(layout(Find<QMenu>(w, "Help1")),
             (QStringList{"&Contents", "&Getting Started", "Contact &Us", "-", "&About"}));
    QCOMPARE(layout(Find<QMenu>(w, "PopupMenu1")),
             (QStringList{"&Edit...\tF2", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "&Replicate\tCtrl+R",
                          "&Delete\tDel", "-", "Bring To &Front", "Send To &Back", "-", "Insert &QR Code..."}));
    QCOMPARE(layout(Find<QMenu>(w, "PopupMenu2")), (QStringList{"&Paste\tCtrl+V", "Insert &QR Code..."}));
    // The help number is a dynamic property. If it were not set, toInt would give 0 and the
    // comparison would fail.
    QCOMPARE(Find<QAction>(w, "Save1")->property("helpContext").toInt(), 301);
    QCOMPARE(Find<QAction>(w, "GettingStarted1")->property("helpContext").toInt(), 102);
    QCOMPARE(Find<QAction>(w, "ContactUs1")->property("helpContext").toInt(), 502);
    QCOMPARE(Find<QMenu>(w, "PopupMenu1")->property("helpContext").toInt(), 209);
}

void MainWindowTest::modeSwitchFollowsTheMode()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    // Shortcuts are matched for the active window, so being merely exposed is not enough for the
    // Ctrl+M presses below.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(Parts(w).Mode(), ModeBuilder);

    // Ctrl+M toggles: the one View item shown always names the other mode.
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    QVERIFY(Find<QAction>(w, "OQCardBuilder1")->isVisible());
    QVERIFY(!Find<QAction>(w, "OQCardFiler1")->isVisible());
    // The menu is disabled as well as taken off the bar.
    QVERIFY(!Find<QMenu>(w, "Edit2")->menuAction()->isEnabled());
    QVERIFY(Find<Panel>(w, "GroupPanel")->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Filer --> [NewCard1.oqc]"));
    QVERIFY(!Find<CardPanelWidget>(w, "CardPanel")->AutoPopup);
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Parts(w).Mode(), ModeBuilder);
    QVERIFY(Find<CardPanelWidget>(w, "CardPanel")->AutoPopup);

    // The View buttons do the same.
    QTest::mouseClick(Find<QToolButton>(w, "ViewBtn1"), Qt::LeftButton);
    // The first View button leads to the Filer and the second back to the Builder, so they are
    // pressed in that order.
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    QTest::mouseClick(Find<QToolButton>(w, "ViewBtn2"), Qt::LeftButton);
    QCOMPARE(Parts(w).Mode(), ModeBuilder);

    // The card panel shows the current tool in Builder and nothing in Filer.
    QTest::mouseClick(Find<QToolButton>(w, "TextButton"), Qt::LeftButton);
    // The tool sets the cursor and the hint at once; the pointer does not have to be over the card
    // for either.
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->PanelHint(), QStringLiteral("Click to Add a Text Object"));
    Parts(w).SetMode(ModeFiler);
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->PanelHint(), QString());
    Parts(w).SetMode(ModeBuilder);
    // The tool was not chosen again: the window remembers it through the Filer and puts its hint
    // back on return.
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->PanelHint(), QStringLiteral("Click to Add a Text Object"));
    QTest::mouseClick(Find<QToolButton>(w, "ImageButton"), Qt::LeftButton);
    // The image tool uses a picture as its cursor, so the shape reads BitmapCursor.
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(Find<CardPanelWidget>(w, "CardPanel")->PanelHint(), QStringLiteral("Click to Add an Image Object"));

    // A selection does not survive a mode change.
    Parts(w).CreateLabel(10, 10, PanelId::Card, "Label1");
    // Selects the label by its index; as the first object on the card it has the base index.
    Parts(w).SetShapes(Parts(w).Card().BaseIndex());
    Parts(w).SetMode(ModeFiler);
    QCOMPARE(Parts(w).Edit().SelectedObject(), -1);
}

void MainWindowTest::linkedObjectsShowTheHandInFiler()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const int plain = Parts(w).CreateLabel(10, 10, PanelId::Card, "Plain");
    const int linked = Parts(w).CreateLabel(10, 60, PanelId::Card, "Linked");
    // Tag and Hint are set while the window is in Builder mode, since the switch to Filer is what
    // gives the objects their cursors.
    Parts(w).EditCard().Object(linked).Hint = "http://www.example.org";
    Parts(w).EditCard().Object(linked).Tag = LinkWWW;
    const int trashed = Parts(w).CreateImage(100, 10, PanelId::Trash, {});
    // Only the text is set here and the tag is left as it was created. The object still gets the
    // link cursor, so the cursor goes by the text and not by the type.
    Parts(w).EditCard().Object(trashed).Hint = "mailto:ann@example.org";

    Parts(w).SetMode(ModeFiler);
    QCOMPARE(Parts(w).Card().Object(plain).Cursor, crDefault);
    QCOMPARE(Parts(w).Card().Object(linked).Cursor, crLink);
    QCOMPARE(Parts(w).Card().Object(trashed).Cursor, crLink); // objects in the trash are card objects too

    // Over the linked object the pointer is the hand and the status line shows the address.
    const CardObject &o = Parts(w).Card().Object(linked);
    // Object positions are card coordinates, so they can be used directly when the card widget is
    // the target. Two pixels in from the corner is surely inside the object.
    QTest::mouseMove(Find<CardPanelWidget>(w, "CardPanel"), QPoint(o.Left + 2, o.Top + 2));
    QTRY_COMPARE(Find<CardPanelWidget>(w, "CardPanel")->cursor().shape(), Qt::BitmapCursor);
    QTRY_COMPARE(Find<QLabel>(w, "StatusPanel1")->text(), QStringLiteral("http://www.example.org"));
    QTest::mouseMove(Find<CardPanelWidget>(w, "CardPanel"),
                     QPoint(Parts(w).Card().Object(plain).Left + 2, Parts(w).Card().Object(plain).Top + 2));
    // Leaving for the plain object must undo both effects, the cursor and the address.
    QTRY_COMPARE(Find<CardPanelWidget>(w, "CardPanel")->cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE(Find<QLabel>(w, "StatusPanel1")->text(), QString());

    Parts(w).SetMode(ModeBuilder);
    // The switch back resets each object, including the one in the trash, so no hand is left over
    // in Builder mode.
    QCOMPARE(Parts(w).Card().Object(linked).Cursor, crDefault);
    QCOMPARE(Parts(w).Card().Object(trashed).Cursor, crDefault);
}

// The rows lie around the points where the layout changes: 481 and 633 are the widest client areas
// that still keep the card at its leftmost place, and the narrow rows reach the least toolbar
// widths.
void MainWindowTest::resize_data()
{
    QTest::addColumn<bool>("filer");
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<int>("cardLeft");
    QTest::addColumn<int>("toolbarWidth");
    QTest::addColumn<int>("helpLeft");
    QTest::newRow("builder exactly the block") << false << 481 << 73 << 481 << 454;
    QTest::newRow("builder one more") << false << 482 << 73 << 482 << 455;
    // Beyond 481 half of the spare width goes to the left: (900 - 481) / 2 = 209, and 73 + 209 =
    // 282.
    QTest::newRow("builder wide") << false << 900 << 282 << 900 << 873;
    QTest::newRow("builder narrow") << false << 300 << 73 << 368 << 341;
    QTest::newRow("filer exactly the block") << true << 633 << 225 << 633 << 606;
    QTest::newRow("filer one more") << true << 634 << 225 << 634 << 607;
    // The toolbar stops shrinking at 168 although the client is just 150 wide, and the help button
    // stays 27 pixels before its end.
    QTest::newRow("filer narrow") << true << 150 << 225 << 168 << 141;
}

void MainWindowTest::resize()
{
    QFETCH(bool, filer);
    QFETCH(int, clientWidth);
    QFETCH(int, cardLeft);
    QFETCH(int, toolbarWidth);
    QFETCH(int, helpLeft);
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (filer)
        Parts(w).SetMode(ModeFiler);
    // The form's height includes the menu bar, which varies with the style. Adding the difference
    // gives a client area of exactly 500, on which the heights below are based.
    const int menuHeight = w->height() - Parts(w).Client()->height();
    w->resize(clientWidth, 500 + menuHeight);
    // A resize may reach the window later, so the client width is awaited before the positions are
    // read.
    QTRY_COMPARE(Parts(w).Client()->width(), clientWidth);
    QTRY_COMPARE(Find<Panel>(w, "CardBorder")->x(), cardLeft);
    if (filer) {
        QCOMPARE(Find<Panel>(w, "ToolBar2")->width(), toolbarWidth);
        QCOMPARE(Find<QToolButton>(w, "HelpCursorBtn2")->x(), helpLeft);
        // The group panel is 217 wide with a gap of 4. In the narrow row this gives 225 - 221 = 4.
        QCOMPARE(Find<Panel>(w, "GroupPanel")->x(), cardLeft - 217 - 4);
    } else {
        QCOMPARE(Find<Panel>(w, "Toolbar1")->width(), toolbarWidth);
        QCOMPARE(Find<QToolButton>(w, "HelpCursorBtn1")->x(), helpLeft);
        // The same rule with the object panel's width of 65: 73 - 69 = 4 when the window is
        // narrow.
        QCOMPARE(Find<Panel>(w, "ObjectPanel")->x(), cardLeft - 65 - 4);
    }
    // Gives 203, and the grid below gets 203 - 23 = 180. Neither depends on the mode, so these
    // checks stand outside the branches.
    QCOMPARE(Find<Panel>(w, "FilerPanel")->height(), 500 - 275 - 21 - 1);
    QCOMPARE(Find<Panel>(w, "FilerPanel")->width(), clientWidth - 8);
    QCOMPARE(Find<QTableView>(w, "FilerGrid")->height(), Find<Panel>(w, "FilerPanel")->height() - 17 - 6);
    QCOMPARE(Find<QTableView>(w, "FilerGrid")->width(), Find<Panel>(w, "FilerPanel")->width() - 8);
    QCOMPARE(Find<QWidget>(w, "StatusBar1")->geometry(), QRect(0, 500 - 21, clientWidth, 21));
}

// The fields are changed behind the window's back, so each step has to call UpdateCaption before
// it reads the title.
void MainWindowTest::caption()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    Parts(w).EditCard().CardFileName = QStringLiteral("/cards/smith.oqc");
    oq::test::SetCardName(w, &CardNames::FName, "Ann");
    oq::test::SetCardName(w, &CardNames::LName, "Smith");
    oq::test::SetCardName(w, &CardNames::Affil, "Acme");
    Parts(w).UpdateCaption(true);
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Builder --> [smith.oqc] \"Ann Smith, Acme\""));
    oq::test::SetCardName(w, &CardNames::FName, {});
    // The argument alone chooses between Builder and Filer in the title; the window itself is
    // still in Builder mode here. Without a first name the last name and the affiliation vanish
    // too.
    Parts(w).UpdateCaption(false);
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Filer --> [smith.oqc]"));
    oq::test::SetCardName(w, &CardNames::FName, QByteArray(300, 'x'));
    Parts(w).UpdateCaption(true);
    // The name alone is longer than the limit, so the whole title is cut to 255 characters.
    QCOMPARE(w->windowTitle().size(), 255);
    // Card names are bytes in the Windows code page: E9 must show as an accented letter in the
    // title.
    oq::test::SetCardName(w, &CardNames::FName, "Jos\xE9");
    Parts(w).UpdateCaption(true);
    QVERIFY(w->windowTitle().contains(QString::fromUtf8("Jos\u00E9 Smith")));
}

// Each row gives the answer to the question, then the mode and the number of objects expected
// after it.
void MainWindowTest::leavingBuilderWithChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<WindowMode>("mode");
    QTest::addColumn<int>("objects");
    QTest::newRow("cancel stays") << int(mrCancel) << ModeBuilder << 1;
    // The card cannot be written yet, so Yes keeps the window in Builder with the card as it is.
    QTest::newRow("yes with a failed save stays") << int(mrYes) << ModeBuilder << 1;
    // No reads the file again; a card that was never saved becomes empty.
    QTest::newRow("no drops the changes") << int(mrNo) << ModeFiler << 0;
}

// Goes through the View button, as a user would, because it is the command that asks about unsaved
// changes.
void MainWindowTest::leavingBuilderWithChanges()
{
    QFETCH(int, answer);
    QFETCH(WindowMode, mode);
    QFETCH(int, objects);
    FormFixture f;
    TOQCForm *w = f.Start();
    Parts(w).CreateLabel(10, 10, PanelId::Card, "Label1");
    // The flag is set by hand, since it is what makes the button ask.
    Parts(w).Modified(true, Undoable::Created);
    // The question is modal, so its answer must be waiting before the click.
    f.Answers = {answer};
    QTest::mouseClick(Find<QToolButton>(w, "ViewBtn1"), Qt::LeftButton);
    // The same for all three answers: one question and no second message, even when the save
    // fails.
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 1);
    QCOMPARE(f.Messages[0].Kind, BoxKind::Confirmation);
    QCOMPARE(f.Messages[0].Caption, QByteArray("Confirm"));
    QCOMPARE(f.Messages[0].Text,
             QByteArray("The OQCard has been modified.\r\rWould you like to save changes before closing?"));
    QCOMPARE(Parts(w).Mode(), mode);
    QCOMPARE(Parts(w).Card().ObjectCount(), objects);
    if (answer == mrNo) {
        QVERIFY(!Parts(w).Edit().IsModified());
        // The card has no file to go back to, so even the proposed name is dropped and the title
        // shows empty brackets.
        QVERIFY(Parts(w).Card().CardFileName.isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Filer --> []"));
    }
}

// A message of 0 means that none is expected; any other value expects the refusal. The rows cover
// an exact match, a difference in case, a cancelled dialog and letters outside ASCII.
void MainWindowTest::enteringBuilderOnAReservedCard_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<WindowMode>("mode");
    QTest::addColumn<int>("message");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("right password") << int(mrOk) << "Secret" << ModeBuilder << 0 << QByteArray("Secret");
    QTest::newRow("wrong case") << int(mrOk) << "secret" << ModeFiler << 11 << QByteArray("Secret");
    // The right password is typed but the dialog is cancelled: no entry, and no message about a
    // wrong password either.
    QTest::newRow("cancel") << int(mrCancel) << "Secret" << ModeFiler << 0 << QByteArray("Secret");
    // A character the card cannot hold would read as "?": it never matches.
    QTest::newRow("no stand-in for a foreign letter") << int(mrOk) << "Ω" << ModeFiler << 11 << QByteArray("?");
    // Both letters exist in Windows-1252, as the bytes EB and 80, so the typed text can match the
    // stored bytes.
    QTest::newRow("the code page's own letters") << int(mrOk) << "Zoë€" << ModeBuilder << 0 << QByteArray("Zo\xEB\x80");
}

void MainWindowTest::enteringBuilderOnAReservedCard()
{
    QFETCH(int, result);
    QFETCH(QString, typed);
    QFETCH(WindowMode, mode);
    QFETCH(int, message);
    QFETCH(QByteArray, password);
    FormFixture f;
    TOQCForm *w = f.Start();
    // The window has to be in the Filer before the password is set, because the question comes on
    // the way into the Builder.
    Parts(w).SetMode(ModeFiler);
    Parts(w).EditCard().CardPassword = password;
    // Queued before the click that opens the dialog. Capturing by reference works because the
    // script runs inside that click, while the locals still exist.
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &passwordDlg = static_cast<TPasswordDlg &>(dialog);
        // QCOMPARE leaves its function with a plain return when it fails, which would not compile
        // in a lambda that returns int. The small inner lambda gives it a void function to leave;
        // the failure is still recorded.
        [&] { QCOMPARE(passwordDlg.windowTitle(), QStringLiteral("Password")); }();
        [&] { QCOMPARE(passwordDlg.CheckPassword->text(), QString()); }();
        passwordDlg.CheckPassword->setText(typed);
        return result;
    });
    QTest::mouseClick(Find<QToolButton>(w, "ViewBtn2"), Qt::LeftButton);
    // Exactly one dialog: a wrong password is refused at once and not asked for again.
    QCOMPARE(f.Dialogs, (std::vector<QString>{QStringLiteral("PasswordDlg")}));
    QCOMPARE(Parts(w).Mode(), mode);
    // The panels must follow the mode that was reached, not the button that was pressed.
    QCOMPARE(Find<Panel>(w, "ObjectPanel")->isVisible(), mode == ModeBuilder);
    if (message) {
        QCOMPARE(int(f.Messages.size()), 1);
        QCOMPARE(f.Messages[0].Text, QByteArray("Incorrect Password"));
        QCOMPARE(f.Messages[0].Caption, QByteArray("OQCards"));
    } else {
        QVERIFY(f.Messages.empty());
    }
}

// Rows for the answers to the question on exit. Only "no" lets the window close, because in the
// "yes" row the save fails.
void MainWindowTest::closing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel") << int(mrCancel) << false;
    // A negative number queues no answer at all, as when the question is dismissed; the window
    // must then stay open as it does for Cancel.
    QTest::newRow("escape") << -1 << false;
    QTest::newRow("yes with a failed save") << int(mrYes) << false;
    QTest::newRow("no") << int(mrNo) << true;
}

void MainWindowTest::closing()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Parts(w).Modified(true, Undoable::Created);
    // Marks the filer list as changed too, so that both kinds of unsaved work are pending when the
    // window is asked to close.
    Parts(w).EditFiler().FilerChanged = true;
    if (answer >= 0)
        f.Answers = {answer};
    // The menu command starts the close, and the question is asked and answered before trigger
    // returns.
    Find<QAction>(w, "Exit1")->trigger();
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 1);
    // Pending filer edits are written before the question, whatever its answer.
    QVERIFY(!Parts(w).Filer().FilerChanged);
    QCOMPARE(w->isVisible(), !closes);
    // The settings are let go when the window really closes and must still be there when it stays
    // open, since the user goes on working with them.
    QCOMPARE(Parts(w).Settings() == nullptr, closes);
}

void MainWindowTest::hintsReachTheStatusLine()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseMove(Find<QToolButton>(w, "ArrowButton"), QPoint(5, 5));
    // The status line has a longer text than the tooltip, which for this button is just "Arrow
    // Tool". The polling gives the enter event time to arrive.
    QTRY_COMPARE(Find<QLabel>(w, "StatusPanel1")->text(), QStringLiteral("Click here for the Arrow Tool."));
    QTest::mouseMove(Find<QToolButton>(w, "SaveBtn1"), QPoint(5, 5));
    QTRY_COMPARE(Find<QLabel>(w, "StatusPanel1")->text(), QStringLiteral("Save"));
    QTest::mouseMove(Find<QToolButton>(w, "HelpCursorBtn1"), QPoint(5, 5));
    QTRY_COMPARE(Find<QLabel>(w, "StatusPanel1")->text(),
                 QStringLiteral("Click here and then on the Item that you need help."));
    QCOMPARE(Find<QToolButton>(w, "HelpCursorBtn1")->toolTip(), QStringLiteral("Help Cursor"));
    QTest::mouseClick(Find<QToolButton>(w, "TextButton"), Qt::LeftButton);
    // An empty spot on the card, so the hint comes from the chosen tool and not from an object.
    QTest::mouseMove(Find<CardPanelWidget>(w, "CardPanel"), QPoint(200, 100));
    QTRY_COMPARE(Find<QLabel>(w, "StatusPanel1")->text(), QStringLiteral("Click to Add a Text Object"));
}

void MainWindowTest::showHintsSwitchesTooltips()
{
    FormFixture f;
    // Stored before Start, so the window must already come up without tooltips.
    f.StoreOptions([](Options &o) { o.ShowHints = false; });
    TOQCForm *w = f.Start();
    QCOMPARE(Find<QToolButton>(w, "SaveBtn1")->toolTip(), QString());
    QCOMPARE(Find<QToolButton>(w, "ArrowButton")->toolTip(), QString());
    QCOMPARE(Find<QToolButton>(w, "CardAddBtn")->toolTip(), QString());
    QCOMPARE(Find<QToolButton>(w, "GrpModBtn")->toolTip(),
             QStringLiteral("Modify the Groups")); // always shows its hint
    // Cancel drops what was changed in the dialog; the hints follow the preferences after any close.
    f.DialogScript.push_back([](QDialog &dialog) {
        // Ticks the box and then cancels, so the change exists in the dialog and nowhere else.
        static_cast<TPreferences &>(dialog).ShowHints->setChecked(true);
        return int(mrCancel);
    });
    Find<QAction>(w, "Options1")->trigger();
    QCOMPARE(Find<QToolButton>(w, "SaveBtn1")->toolTip(), QString());
    // The same change, this time accepted: the buttons must get their tooltips back without a
    // restart.
    f.ChangePreferences(w, [](TPreferences &p) { p.ShowHints->setChecked(true); });
    QCOMPARE(Find<QToolButton>(w, "SaveBtn1")->toolTip(), QStringLiteral("Save"));
    QCOMPARE(Find<QToolButton>(w, "ArrowButton")->toolTip(), QStringLiteral("Arrow Tool"));
}

void MainWindowTest::openDocumentUsesTheDesktop()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    // A result above 32 counts as success.
    QVERIFY(Parts(w).OpenDocument(QStringLiteral("http://www.example.org/a b")) > 32);
    Parts(w).OpenDocument(QStringLiteral("mailto:ann@example.org"));
    Parts(w).OpenDocument(QStringLiteral("/tmp/some card.oqc"));
    QCOMPARE(int(f.Opened.size()), 3);
    // Only the scheme is compared, because the space in the address may be written in encoded
    // form.
    QCOMPARE(f.Opened[0].scheme(), QStringLiteral("http"));
    QCOMPARE(f.Opened[1].toString(), QStringLiteral("mailto:ann@example.org"));
    // A text without a scheme is taken as a path and becomes a file address, with its space kept
    // intact.
    QCOMPARE(f.Opened[2], QUrl::fromLocalFile(QStringLiteral("/tmp/some card.oqc")));
}

void MainWindowTest::helpCursorTurnsCommandsIntoHelp()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QTest::mouseClick(Find<QToolButton>(w, "HelpCursorBtn1"), Qt::LeftButton);
    QVERIFY(Parts(w).HelpCursorOn());
    // The two toolbars each have a help button, and they must agree: pressing one also checks the
    // other, although its toolbar is hidden.
    QVERIFY(Find<QToolButton>(w, "HelpCursorBtn2")->isChecked());
    // Normally this button switches to the Filer. In help-cursor mode the click is used up as a
    // question about the button.
    QTest::mouseClick(Find<QToolButton>(w, "ViewBtn1"), Qt::LeftButton);
    // The help request ends help-cursor mode; the mode does not change.
    QVERIFY(!Parts(w).HelpCursorOn());
    QCOMPARE(Parts(w).Mode(), ModeBuilder);
    QCOMPARE(int(f.Messages.size()), 1);
    // The fixture has no help files, so the request ends in this message, which serves as proof
    // that help was asked for.
    QCOMPARE(f.Messages[0].Number, 9);
    QCOMPARE(f.Messages[0].Text,
             QByteArray("Help Files Missing!  Check the Help Directory in [Tools || Options || Directories]."));
}

void MainWindowTest::objectFactoryOnTheWindow()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    const int base = Parts(w).Card().BaseIndex();
    // The factory returns the index of the new object, and the indexes follow one another from the
    // base, whatever the kind of object.
    QCOMPARE(Parts(w).CreateLabel(5, 5, PanelId::Card, "Label1"), base);
    QCOMPARE(Parts(w).CreateImage(50, 5, PanelId::Card, {}), base + 1);
    // The label takes the default text style: Arial, 13 pixels, black.
    QCOMPARE(Parts(w).Card().Object(base).Font.Name, QByteArray("Arial"));
    // The negative sign follows the Windows convention: the height of the characters themselves,
    // without the extra space of the line.
    QCOMPARE(Parts(w).Card().Object(base).Font.Height, -13);
    // An image made without a picture still gets a usable width.
    QCOMPARE(Parts(w).Card().Object(base + 1).Width, 65);
    // A file name and a personal name are set first, so that clearing has something to remove
    // besides the objects.
    Parts(w).EditCard().CardFileName = QStringLiteral("/x/a.oqc");
    oq::test::SetCardName(w, &CardNames::FName, "Ann");
    Parts(w).ClearPanel(PanelId::Card);
    QCOMPARE(Parts(w).Card().ObjectCount(), 0);
    QVERIFY(oq::test::CardNamesOf(w).FName.isEmpty());
    // Clearing updates the title by itself; the test does not call UpdateCaption. The mode stays
    // Builder.
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Builder --> []"));
}

// Creates the QApplication and runs the slots in the order of their declaration. The .moc include
// below it is needed because the class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "test_MainWindow.moc"
