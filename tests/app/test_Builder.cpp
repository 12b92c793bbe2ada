// Building a card in the real window with the mouse and the keyboard: the tools, the handles, the
// move with its outline and cursors, the drop rules, the keys, the menus and their shortcuts.
#include "app/TOQCForm.h"
#include "app/Application.h"
#include "app/Panel.h"
#include "card/CardFile.h"
#include "card/CardPanelWidget.h"
#include "pictures/DefaultImage.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <QTableView>
#include <QLineEdit>

using namespace oq;
using oq::test::FormFixture;

namespace {

using oq::test::CardSurface;
using oq::test::InWindow;
// Maps a point of any widget in the window into the card surface's coordinates, going through the
// window because the two widgets need not be related. The result may lie outside the card, with
// negative values for something above or left of it; Press, Move and Release accept such points,
// as InWindow maps them back.
QPoint OnCard(TOQCForm *w, QWidget *widget, QPoint local)
{
    return CardSurface(w)->mapFrom(w, widget->mapTo(w, local));
}

// The event goes to the native window and not to a widget, so Qt itself finds the widget under the
// point and keeps sending it the mouse until the release. A test that sent the press straight to a
// widget would miss faults in what lies on top. The form must already be shown, or there is no
// window handle.
void Press(TOQCForm *w, QPoint cardPos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w->windowHandle(), button, {}, InWindow(w, cardPos));
}
void Move(TOQCForm *w, QPoint cardPos)
{
    QTest::mouseMove(w->windowHandle(), InWindow(w, cardPos));
}
void Release(TOQCForm *w, QPoint cardPos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(w->windowHandle(), button, {}, InWindow(w, cardPos));
}
// Press and release at the same point with no move between them, so it cannot turn into a drag.
void Click(TOQCForm *w, QPoint cardPos, Qt::MouseButton button = Qt::LeftButton)
{
    Press(w, cardPos, button);
    Release(w, cardPos, button);
}
// A press, a move in steps to the target and the release there.
void Drag(TOQCForm *w, QPoint from, QPoint to)
{
    Press(w, from);
    // Goes a quarter of the way at a time, so the surface sees motion under a held button before
    // the drop. Multiplying before dividing makes the fourth step land exactly on the target: from
    // (110, 40) to (130, 50) the offsets end with (20, 10).
    for (int step = 1; step <= 4; ++step)
        Move(w, from + (to - from) * step / 4);
    Release(w, to);
}

// Reads the place from the card model, not from a widget's geometry, so a check on it is about the
// data of the card and not just about what is drawn.
QPoint Place(TOQCForm *w, int index)
{
    return {Parts(w).Card().Object(index).Left, Parts(w).Card().Object(index).Top};
}
QWidget *Shape(TOQCForm *w, int n)
{
    // The handles are named Shape1 to Shape8, so n runs from 1 and not from 0. The temporary byte
    // array lives until the end of the full expression, which is long enough for Find to use the
    // pointer.
    return Find<QWidget>(w, QStringLiteral("Shape%1").arg(n).toLatin1().constData());
}
bool Enabled(TOQCForm *w, const char *name)
{
    // Asks the action and not a button or menu entry, since a disabled action also stops its
    // shortcut.
    return Find<QAction>(w, name)->isEnabled();
}

} // namespace

// QTest runs the private slots in the order of their declaration and calls a slot ending in _data
// first to fill the rows of the test of the same name. Every test makes its own FormFixture and
// starts its own form, so no card, selection or undo record passes from one test to the next.
class BuilderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void creatingWithTheTools_data();
    void creatingWithTheTools();
    void theToolHintReachesTheStatusLine();
    void handlesFollowTheSelection();
    void dragFromAHandle();
    void dropOutsideTheCardThenUndo();
    void releaseOverARefusingPlace_data();
    void releaseOverARefusingPlace();
    void arrowKeysThenUndo();
    void pageKeysWrap();
    void rightClickMenus();
    void editMenuAndShortcutsFollowAvailability();
    void keysOfTheWindow();
    void cardColourByDoubleClick();
    void editStepFromMouseAndKeys();
    void filerModeSelectsNothing();
    void theSavedCardHoldsTheLayers();
    void helpCursorModeAsksForHelpInstead();
    void theObjectLimitShowsItsNotice();
    void keysDuringAMoveLetItGo();
    void escapeAfterAMenuClosed();
    void keysAfterAVisitToTheFiler_data();
    void keysAfterAVisitToTheFiler();
    void escapeCancelsAMove();
    void everyNewCardEmptiesTheTrash_data();
    void everyNewCardEmptiesTheTrash();
};

// Crosses both object tools with both settings of the ObjectTools option. The first column holds
// the object name of the tool button, which the test uses to find it.
void BuilderTest::creatingWithTheTools_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("multiple");
    QTest::newRow("text, revert") << "TextButton" << false;
    QTest::newRow("text, multiple") << "TextButton" << true;
    QTest::newRow("image, revert") << "ImageButton" << false;
    QTest::newRow("image, multiple") << "ImageButton" << true;
}

// Picks a tool, clicks the empty card, then clicks again inside the object just made. With
// "multiple" the tool stays chosen and the second click makes another object; otherwise the
// program has gone back to the Arrow and the second click can only select.
void BuilderTest::creatingWithTheTools()
{
    QFETCH(QString, tool);
    QFETCH(bool, multiple);
    FormFixture f;
    // The option is stored before Start, so that the form finds it when it comes up.
    f.StoreOptions([&](Options &o) { o.ObjectTools = multiple ? 1 : 0; });
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const bool text = tool == QLatin1String("TextButton");
    // Object indexes count from BaseIndex, so the first object made is base and the second base +
    // 1. Objects in the trash keep their index, which is why the tests can go on using these
    // numbers after a delete.
    const int base = Parts(w).Card().BaseIndex();

    QTest::mouseClick(Find<QToolButton>(w, tool.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(CardSurface(w)->cursor().shape(), text ? Qt::IBeamCursor : Qt::BitmapCursor);
    // Choosing a tool is not a change to the card and must leave nothing to undo.
    QVERIFY(!Find<QToolButton>(w, "UndoBtn1")->isEnabled());
    Click(w, QPoint(50, 60));
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);
    QCOMPARE(Parts(w).Card().Object(base).Kind, text ? ObjectKind::Text : ObjectKind::Image);
    // The click gives the object's top left corner, not its centre.
    QCOMPARE(Place(w, base), QPoint(50, 60));
    if (text)
        QCOMPARE(Parts(w).Card().Object(base).Caption, QByteArray("Label1"));
    else
        QCOMPARE(QSize(Parts(w).Card().Object(base).Width, Parts(w).Card().Object(base).Height), QSize(65, 65));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Created);
    QVERIFY(Parts(w).Edit().IsModified());
    QVERIFY(Find<QToolButton>(w, "UndoBtn1")->isEnabled());
    QVERIFY(Find<QToolButton>(w, "DeleteBtn1")->isEnabled());
    QCOMPARE(Find<QToolButton>(w, "ArrowButton")->isChecked(), !multiple);
    QCOMPARE(CardSurface(w)->cursor().shape(),
             multiple ? (text ? Qt::IBeamCursor : Qt::BitmapCursor) : Qt::ArrowCursor);

    // A second press on the new object: another object on top of it, or (back on the Arrow tool)
    // only the selection.
    Click(w, QPoint(55, 62));
    // The point (55, 62) is 5 right of and 2 below the first object's corner, so it falls on that
    // object and not on the empty card.
    QCOMPARE(Parts(w).Card().ObjectCount(), multiple ? 2 : 1);
    QCOMPARE(Parts(w).Edit().SelectedObject(), multiple ? base + 1 : base);
    if (multiple) {
        QCOMPARE(Place(w, base + 1), QPoint(55, 62));
        // Layers count from 1 at the back, so the second object in front of the first is layer 2,
        // while its index is base + 1.
        QCOMPARE(Parts(w).Card().FindLayer(base + 1), 2);
    }
    QVERIFY(f.Messages.empty());
}

void BuilderTest::theToolHintReachesTheStatusLine()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(Find<QToolButton>(w, "TextButton"), Qt::LeftButton);
    Move(w, QPoint(100, 100));
    // Waits with QTRY_COMPARE because the text may be set only after the event loop has run.
    QTRY_COMPARE(Find<QLabel>(w, "StatusPanel1")->text(), QStringLiteral("Click to Add a Text Object"));
    QTest::mouseClick(Find<QToolButton>(w, "ImageButton"), Qt::LeftButton);
    // Goes to a different point than before, so that there is a real motion over the card after
    // the change of tool.
    Move(w, QPoint(120, 100));
    QTRY_COMPARE(Find<QLabel>(w, "StatusPanel1")->text(), QStringLiteral("Click to Add an Image Object"));
}

void BuilderTest::handlesFollowTheSelection()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    Parts(w).CreateLabel(10, 10, PanelId::Card, "x");
    Parts(w).EditCard().Object(base + 1).Width = 1; // the middle and far handles fall on the near ones
    Parts(w).SetShapes(base);
    // Worked out for the 65 by 65 image at (100, 30). Near handles start 2 pixels before the edge:
    // 100 - 2 = 98 and 30 - 2 = 28. Far ones start 3 pixels before the end: 100 + 65 - 3 = 162 and
    // 30 + 65 - 3 = 92. The middle ones lie halfway, at 130 and 60. The order is row by row, with
    // no handle in the centre.
    const QPoint places[8] = {{98, 28}, {130, 28}, {162, 28}, {98, 60}, {162, 60}, {98, 92}, {130, 92}, {162, 92}};
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(Shape(w, n)->geometry(), QRect(places[n - 1], QSize(6, 6)));
        QVERIFY(Shape(w, n)->isVisible());
        QCOMPARE(Shape(w, n)->palette().color(QPalette::Window), QColor(Qt::black));
    }
    // In front of every object: the last child of the card panel.
    QCOMPARE(CardSurface(w)->children().last(), Shape(w, 8));
    // With a width of 1 at left 10, the near handle is at 10 - 2 = 8 and the far one at 10 + 1 - 3
    // = 8, so the middle one between them is at 8 too.
    Parts(w).SetShapes(base + 1);
    for (int n : {2, 3})
        QCOMPARE(Shape(w, n)->x(), 8);
    // On a black card the handles are white; on a card one step from black, black.
    f.ColorAnswers = {QColor(0, 0, 0), QColor(1, 0, 0)};
    // The double click falls on the empty card and asks for a colour, which the fixture answers
    // with the next entry of ColorAnswers: black the first time, (1, 0, 0) the second. The handles
    // are set again after each change before their own colour is read.
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(300, 200)));
    Parts(w).SetShapes(base);
    QCOMPARE(Shape(w, 1)->palette().color(QPalette::Window), QColor(Qt::white));
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(300, 200)));
    Parts(w).SetShapes(base);
    QCOMPARE(Shape(w, 1)->palette().color(QPalette::Window), QColor(Qt::black));
}

// Moves an object by one of its handles and follows the drag through its stages: held but not yet
// moving, moving with an outline, dropped. The model must stay as it was until the drop.
void BuilderTest::dragFromAHandle()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    Parts(w).CreateLabel(150, 60, PanelId::Card, "over"); // in front of the image, under the pointer
    // Selects the image, which is the back object, so that its handles are shown and a press on
    // one of them takes hold of it.
    Parts(w).SetShapes(base);
    // Shape8 lies at (162, 92); take hold 2 pixels inside it.
    Press(w, QPoint(164, 94));
    // This is (5, 2) from the press. The next move is (10, 5) from it, which is far enough to
    // start the drag.
    Move(w, QPoint(169, 96));
    QVERIFY(!CardSurface(w)->Dragging()); // not yet the platform's distance
    Move(w, QPoint(174, 99));
    QVERIFY(CardSurface(w)->Dragging());
    // The outline is the object's rectangle shifted by the pointer's way since the press: (174,
    // 99) - (164, 94) = (10, 5), so (100, 30) becomes (110, 35). The size stays 65 by 65.
    QCOMPARE(CardSurface(w)->DragOutline(), QRect(110, 35, 65, 65));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::DragMoveCursor);
    QCOMPARE(Place(w, base), QPoint(100, 30)); // nothing moves before the drop
    Release(w, QPoint(174, 99));
    QVERIFY(!CardSurface(w)->Dragging());
    QCOMPARE(Place(w, base), QPoint(110, 35));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    // The handles follow the drop: the first is again 2 pixels before the corner, at 110 - 2 and
    // 35 - 2.
    QCOMPARE(Shape(w, 1)->pos(), QPoint(108, 33));
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Dragged);
    QCOMPARE(Parts(w).Card().FindLayer(base), 1); // the stacking stays
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::ArrowCursor);

    // A click without a move only selects; beyond the card's edge the object is kept.
    Click(w, QPoint(170, 63));
    // The moved image covers 110 to 174 across and 35 to 99 down, so (170, 63) lies on it as well
    // as on the label. The label is in front and must get the press.
    QCOMPARE(Parts(w).Edit().SelectedObject(), base + 1);
    QCOMPARE(Place(w, base + 1), QPoint(150, 60));
    Drag(w, QPoint(155, 65), QPoint(390, 65));
    // The pointer went 390 - 155 = 235 to the right, and 150 + 235 = 385.
    QCOMPARE(Place(w, base + 1), QPoint(385, 60));
}

// A drop on the empty area around the card deletes the object by moving it to the trash panel. It
// keeps its index and its place there, so that undo has just to give it back to the card.
void BuilderTest::dropOutsideTheCardThenUndo()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    auto *border = Find<Panel>(w, "CardBorder");
    // A point 20 pixels below the lower edge of the card's frame. The next line checks that the
    // client area is really there, so that a changed layout fails at this spot and not later as a
    // puzzling drop.
    const QPoint background = OnCard(w, border, QPoint(50, border->height() + 20));
    QCOMPARE(w->childAt(InWindow(w, background)), Find<QWidget>(w, "ClientArea"));

    Drag(w, QPoint(110, 40), background);
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Trash);
    QCOMPARE(Place(w, base), QPoint(100, 30));
    QVERIFY(!Shape(w, 1)->isVisible());
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Deleted);
    // The offset at which the object was held must be reset by the drop, or it would still be
    // there for the next press.
    QCOMPARE(Parts(w).Edit().Grab, QPoint(0, 0));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Card);
    QCOMPARE(Place(w, base), QPoint(100, 30));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    QVERIFY(Shape(w, 1)->isVisible());
}

// The column holds object names. These are places in the window where a drop is neither a move on
// the card nor a delete.
void BuilderTest::releaseOverARefusingPlace_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("card border") << "CardBorder";
    QTest::newRow("toolbar") << "Toolbar1";
    QTest::newRow("toolbar button") << "CutBtn1";
    QTest::newRow("object panel") << "ObjectPanel";
    QTest::newRow("status bar") << "StatusBar1";
}

// A release over a place that takes no drop must leave the card as if nothing had happened: same
// place, same parent, no undo record and no modified mark. The selection made by the press stays.
void BuilderTest::releaseOverARefusingPlace()
{
    QFETCH(QString, place);
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    auto *target = Find<QWidget>(w, place.toLatin1().constData());
    // The frame's edge beside the card, the middle of anything else.
    const QPoint local = place == QLatin1String("CardBorder") ? QPoint(2, 100) : target->rect().center();
    const QPoint to = OnCard(w, target, local);

    // The first move goes (20, 20) while still over the card, so the drag is already running when
    // the pointer reaches the refusing place. That makes the change from one cursor to the other
    // visible to the test.
    Press(w, QPoint(110, 40));
    Move(w, QPoint(130, 60));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::DragMoveCursor);
    Move(w, to);
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::ForbiddenCursor);
    // No outline is shown where the object cannot land, although the button is still held.
    QVERIFY(CardSurface(w)->DragOutline().isEmpty());
    Release(w, to);
    QCOMPARE(Place(w, base), QPoint(100, 30));
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Card);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Nothing);
    QVERIFY(!Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    // The press no longer holds the object: moving on moves nothing.
    Move(w, QPoint(200, 100));
    QVERIFY(!CardSurface(w)->Dragging());
}

// A run of arrow keys counts as one step for undo, whatever the directions: ten times Right and
// one Down go back to the start with a single Ctrl+Z.
void BuilderTest::arrowKeysThenUndo()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    Click(w, QPoint(110, 40));
    // One pixel a key, so ten keys take the left edge from 100 to 110.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(Place(w, base), QPoint(110, 30));
    QCOMPARE(Shape(w, 1)->pos(), QPoint(108, 28));
    // Shift does not change the step: 30 becomes 31.
    QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Place(w, base), QPoint(110, 31));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Place(w, base), QPoint(100, 30));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    // At the bound nothing moves, but the card is marked.
    Parts(w).EditCard().Object(base).Left = 1;
    Parts(w).Modified(false, Undoable::Nothing);
    // Mark and undo record were cleared just before, so what the checks below find can come from
    // this key alone. Left is 1 already and does not go on to 0.
    QTest::keyClick(w, Qt::Key_Left);
    QCOMPARE(Place(w, base), QPoint(1, 30));
    QVERIFY(Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::ArrowKeys);
}

// Page Up goes to the object before and Page Down to the one after, wrapping at both ends. With
// nothing selected either key starts at the first object.
void BuilderTest::pageKeysWrap()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    for (int i = 0; i < 3; ++i)
        Parts(w).CreateLabel(10 + 60 * i, 10, PanelId::Card, "x");
    QTest::keyClick(w, Qt::Key_PageUp);
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    QTest::keyClick(w, Qt::Key_PageUp);
    // One before the first of three objects is the last: base + 2.
    QCOMPARE(Parts(w).Edit().SelectedObject(), base + 2);
    QTest::keyClick(w, Qt::Key_PageDown);
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!Shape(w, 1)->isVisible());
    QTest::keyClick(w, Qt::Key_PageDown);
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
}

// A right click on an object selects it and opens the object menu; one on the empty card clears
// the selection and opens the card menu. In Filer mode neither menu may open.
void BuilderTest::rightClickMenus()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    auto *objectMenu = Find<QMenu>(w, "PopupMenu1");
    auto *cardMenu = Find<QMenu>(w, "PopupMenu2");

    Click(w, QPoint(110, 40), Qt::RightButton);
    QTRY_VERIFY(objectMenu->isVisible());
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    objectMenu->close();
    // The object menu's commands act on the selected object.
    Find<QAction>(w, "Copy1")->trigger();
    // The three Paste actions and the toolbar button belong to different places of the window and
    // must change together.
    QVERIFY(Enabled(w, "Paste1") && Enabled(w, "Paste2") && Enabled(w, "Paste3"));
    QVERIFY(Find<QToolButton>(w, "PasteBtn1")->isEnabled());

    Click(w, QPoint(300, 200), Qt::RightButton);
    QTRY_VERIFY(cardMenu->isVisible());
    QVERIFY(!objectMenu->isVisible());
    // -1 stands for no selection.
    QCOMPARE(Parts(w).Edit().SelectedObject(), -1);
    Find<QAction>(w, "Paste2")->trigger();
    cardMenu->close();
    QCOMPARE(Parts(w).Card().ObjectCount(), 2);
    // A paste lands 8 pixels right of and below the copied object: 100 + 8 and 30 + 8.
    QCOMPARE(Place(w, base + 1), QPoint(108, 38));

    // Clears the modified mark left by the paste, as leaving the Builder with it set would ask
    // about saving.
    Parts(w).Modified(false, Undoable::Nothing);
    Parts(w).SetMode(ModeFiler);
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    Click(w, QPoint(110, 40), Qt::RightButton);
    Click(w, QPoint(300, 200), Qt::RightButton);
    // There is no event to wait for when a menu is expected not to open, so the test gives a late
    // one time to show before it looks.
    QTest::qWait(20);
    QVERIFY(!objectMenu->isVisible());
    QVERIFY(!cardMenu->isVisible());
}

// Walks through copy, paste, undo, replicate, delete and cut on one card. Deleted objects move to
// the trash and still count, so ObjectCount grows with each new object and does not shrink; the
// indexes base to base + 3 follow from that.
void BuilderTest::editMenuAndShortcutsFollowAvailability()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(20, 30, PanelId::Card, "A");

    // Nothing selected, nothing copied, nothing recorded: the keys do nothing.
    for (const char *item : {"Undo1", "Cut2", "Copy2", "Paste3", "Replicate2", "Delete2"})
        QVERIFY2(!Enabled(w, item), item);
    // Sends every shortcut while its action is disabled. The checks after the loop prove that none
    // of them reached the card or the copy buffer.
    for (const auto &[key, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Z, Qt::ControlModifier},
                                                                {Qt::Key_X, Qt::ControlModifier},
                                                                {Qt::Key_C, Qt::ControlModifier},
                                                                {Qt::Key_V, Qt::ControlModifier},
                                                                {Qt::Key_R, Qt::ControlModifier},
                                                                {Qt::Key_Delete, Qt::NoModifier},
                                                                {Qt::Key_Delete, Qt::ShiftModifier}})
        QTest::keyClick(w, key, modifiers);
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Card);
    QCOMPARE(Parts(w).Edit().CopyKind(), Copied::None);
    QVERIFY(!Parts(w).Edit().IsModified());

    Click(w, QPoint(22, 32));
    for (const char *item : {"Cut2", "Copy2", "Replicate2", "Delete2"})
        QVERIFY2(Enabled(w, item), item);
    QVERIFY(!Enabled(w, "Undo1"));
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(Enabled(w, "Paste3"));
    QVERIFY(!Parts(w).Edit().IsModified()); // a copy marks nothing
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Parts(w).Card().ObjectCount(), 2);
    QCOMPARE(Place(w, base + 1), QPoint(28, 38));
    QVERIFY(Enabled(w, "Undo1"));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    // Undoing a creation sends the object to the trash and does not remove it. The next object
    // made is therefore base + 2, not base + 1.
    QCOMPARE(Parts(w).Card().Object(base + 1).Parent, PanelId::Trash);
    QVERIFY(!Enabled(w, "Delete2"));
    QTest::keyClick(w, Qt::Key_Delete); // nothing selected now
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Card);

    Click(w, QPoint(22, 32));
    QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
    // The original, the undone paste in the trash and the replica.
    QCOMPARE(Parts(w).Card().ObjectCount(), 3);
    QCOMPARE(Place(w, base + 2), QPoint(28, 38));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base + 2);
    QTest::keyClick(w, Qt::Key_Delete);
    QCOMPARE(Parts(w).Card().Object(base + 2).Parent, PanelId::Trash);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Deleted);
    // The replica is in the trash by now, so the press at (22, 32) finds the original label again.
    Click(w, QPoint(22, 32));
    QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Trash);
    QVERIFY(!Find<QToolButton>(w, "CutBtn1")->isEnabled());

    // The opened menu shows the same states.
    Find<QMenu>(w, "Edit2")->popup(w->mapToGlobal(QPoint(40, 0)));
    QVERIFY(Enabled(w, "Undo1"));
    QVERIFY(!Enabled(w, "Copy2"));
    Find<QMenu>(w, "Edit2")->close();

    // In Filer mode Undo is not offered, record or not.
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    // Three objects are in the trash and the fourth, base + 3, is the one on the card.
    QCOMPARE(Parts(w).Card().ObjectCount(), 4);
    Parts(w).Modified(false, Undoable::Created); // the paste's record, without the mark that would ask on leaving
    Parts(w).SetMode(ModeFiler);
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Created);
    QVERIFY(!Enabled(w, "Undo1"));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    // An undo that still worked here would have sent the pasted object to the trash.
    QCOMPARE(Parts(w).Card().Object(base + 3).Parent, PanelId::Card);
}

// The older key pairs, Shift+Delete and Shift+Insert, work as Cut and Paste. The paste does not
// need the original on the card: it takes its place from the copied object, 8 pixels further each
// way.
void BuilderTest::keysOfTheWindow()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    Click(w, QPoint(110, 40));
    QTest::keyClick(w, Qt::Key_Delete, Qt::ShiftModifier); // Cut
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Trash);
    QCOMPARE(Parts(w).Edit().CopyKind(), Copied::Picture);
    QVERIFY(!Shape(w, 1)->isVisible());
    QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); // Paste, with no selection
    QCOMPARE(Parts(w).Card().ObjectCount(), 2);
    QCOMPARE(Place(w, base + 1), QPoint(108, 38));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base + 1);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Created);
}

void BuilderTest::cardColourByDoubleClick()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The fixture hands these out in order: no value stands for a cancelled dialog, the second is
    // a chosen colour.
    f.ColorAnswers = {std::nullopt, QColor(0x12, 0x34, 0x56)};
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(200, 100)));
    QCOMPARE(int(f.ColorsAsked.size()), 1);
    // The dialog is offered the card's present colour as its start.
    QCOMPARE(f.ColorsAsked[0], QColor(Qt::white));
    QCOMPARE(Parts(w).Card().Color, clWhite); // cancelled
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Nothing);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(200, 100)));
    // The card keeps a colour with red in the lowest byte and blue in the highest, so red 0x12,
    // green 0x34 and blue 0x56 become 0x563412.
    QCOMPARE(Parts(w).Card().Color, ColorValue(0x563412));
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::CardColor);
    QVERIFY(Parts(w).Edit().IsModified());
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Parts(w).Card().Color, clWhite);
    // In Filer mode the card's double click does nothing.
    Parts(w).Modified(false, Undoable::Nothing);
    Parts(w).SetMode(ModeFiler);
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(200, 100)));
    // Still the two questions from before: the last double click asked nothing.
    QCOMPARE(int(f.ColorsAsked.size()), 2);
}

// Opens the edit dialogs by double click, F2 and Return, and checks after each way that the state
// of the mouse press is right: no drag left over from a double click, and a normal drag after a
// dialog opened from the keyboard.
void BuilderTest::editStepFromMouseAndKeys()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(20, 30, PanelId::Card, "Label1");
    Parts(w).CreateImage(100, 30, PanelId::Card, {});

    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(110, 40)));
    QCOMPARE(f.Dialogs, (std::vector<QString>{"ImageDial"}));
    // The double click's own press is spent: moving now drags nothing; the next press selects.
    Parts(w).ClearShapes();
    Move(w, QPoint(150, 90));
    QVERIFY(!CardSurface(w)->Dragging());
    Click(w, QPoint(110, 40));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base + 1);

    Click(w, QPoint(22, 32));
    QTest::keyClick(w, Qt::Key_F2);
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(f.Dialogs, (std::vector<QString>{"ImageDial", "LabelDial", "LabelDial"}));
    // After the keys' dialog the next press is a full press: it takes hold for a move.
    Drag(w, QPoint(22, 32), QPoint(42, 52));
    // The pointer moved by (20, 20), and so did the label from (20, 30).
    QCOMPARE(Place(w, base), QPoint(40, 50));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
}

// Going to the Filer drops the selection made before, and from then on neither the mouse nor the
// Page keys may select or move an object.
void BuilderTest::filerModeSelectsNothing()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    Parts(w).SetShapes(base);
    Parts(w).SetMode(ModeFiler);
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    QTest::mouseClick(Find<QToolButton>(w, "ArrowButton"), Qt::LeftButton); // hidden: no effect
    Drag(w, QPoint(110, 40), QPoint(150, 80));
    QCOMPARE(Parts(w).Edit().SelectedObject(), -1);
    QCOMPARE(Place(w, base), QPoint(100, 30));
    QVERIFY(!Parts(w).Edit().IsModified());
    QTest::keyClick(w, Qt::Key_PageDown);
    QCOMPARE(Parts(w).Edit().SelectedObject(), -1);
}

// Builds a card with the mouse, changes the stacking, deletes one object, saves, and reads the
// file back. From back to front the stack ends as image, Label2, Label1; with Label2 in the trash
// the file must hold just the image and Label1.
void BuilderTest::theSavedCardHoldsTheLayers()
{
    FormFixture f;
    // Keeps the tool chosen after each object, so the two clicks below make two labels without
    // going back to the toolbar.
    f.StoreOptions([&](Options &o) { o.ObjectTools = 1; });
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    QTest::mouseClick(Find<QToolButton>(w, "TextButton"), Qt::LeftButton);
    Click(w, QPoint(10, 10));
    Click(w, QPoint(10, 100));
    QTest::mouseClick(Find<QToolButton>(w, "ImageButton"), Qt::LeftButton);
    Click(w, QPoint(200, 50));
    // Back to the Arrow tool, or the next click would make another image and not select.
    QTest::mouseClick(Find<QToolButton>(w, "ArrowButton"), Qt::LeftButton);
    Click(w, QPoint(12, 102)); // Label2 to the back, then gone
    Find<QAction>(w, "SendToBack1")->trigger();
    QCOMPARE(Parts(w).Card().FindLayer(base + 1), 1);
    Click(w, QPoint(210, 60));
    Find<QAction>(w, "SendToBack1")->trigger();
    Click(w, QPoint(12, 102));
    QTest::keyClick(w, Qt::Key_Delete);
    Drag(w, QPoint(12, 12), QPoint(32, 17)); // Label1 moves by (20, 5)

    QVERIFY(Parts(w).WriteCardFile());
    QFile file(Parts(w).Card().CardFileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const CardReadResult read = ReadCard(file.readAll(), CardReadContext{0, {}, DefaultImageBitmap(), {}});
    QVERIFY(read.Ok);
    QCOMPARE(read.Card.ObjectCount(), 2);
    // The objects are reached through the layer list, from 1 at the back, because the card read
    // back need not use the same indexes as the one in the window.
    const CardObject &back = read.Card.Object(read.Card.Layers()[1]);
    const CardObject &front = read.Card.Object(read.Card.Layers()[2]);
    QCOMPARE(back.Kind, ObjectKind::Image);
    QCOMPARE(QPoint(back.Left, back.Top), QPoint(200, 50));
    QCOMPARE(front.Caption, QByteArray("Label1"));
    // Label1 was made at (10, 10) and moved by (20, 5).
    QCOMPARE(QPoint(front.Left, front.Top), QPoint(30, 15));
    // Saving clears both the modified mark and the undo record.
    QVERIFY(!Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Nothing);
}

void BuilderTest::helpCursorModeAsksForHelpInstead()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    Parts(w).SetShapes(base);
    // Turns the mode on through its button, as a user would. Showing a help text ends the mode, so
    // it has to be turned on again after each one.
    auto helpOn = [&] { QTest::mouseClick(Find<QToolButton>(w, "HelpCursorBtn1"), Qt::LeftButton); };

    // A command shows its help and does not act.
    helpOn();
    QTest::keyClick(w, Qt::Key_Delete);
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Card);
    QCOMPARE(int(f.Messages.size()), 1);
    QVERIFY(!Parts(w).HelpCursorOn());
    // Presses on the card and on objects do nothing at all.
    helpOn();
    Click(w, QPoint(300, 200));
    Drag(w, QPoint(110, 40), QPoint(150, 80));
    // Outside this mode the press on the empty card would have cleared the selection and the drag
    // would have moved the image.
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    QCOMPARE(Place(w, base), QPoint(100, 30));
    // These presses showed no help, so the mode is still on and the double click below uses it up.
    QVERIFY(Parts(w).HelpCursorOn());
    // A double click on an object shows its help and opens no dialog.
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(110, 40)));
    QVERIFY(f.Dialogs.empty());
    QCOMPARE(int(f.Messages.size()), 2);
    // A tool button shows its help and still changes the tool.
    helpOn();
    QTest::mouseClick(Find<QToolButton>(w, "TextButton"), Qt::LeftButton);
    QCOMPARE(int(f.Messages.size()), 3);
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(!Parts(w).Edit().IsModified());
}

// The limit counts the objects in the trash too. With the card full, deleting one makes no room,
// so both the tool and the paste are refused, with one notice each.
void BuilderTest::theObjectLimitShowsItsNotice()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    for (int i = 0; i < CardModel::MaxObjects; ++i)
        Parts(w).CreateLabel(i, i, PanelId::Card, "x");
    Parts(w).SetShapes(base);
    // Copied before the delete, so that the later Ctrl+V has something to paste and fails on the
    // limit alone.
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete); // in the trash, still counted
    QTest::mouseClick(Find<QToolButton>(w, "ImageButton"), Qt::LeftButton);
    Click(w, QPoint(300, 200));
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(int(f.Messages.size()), 2);
    for (const AppMessage &m : f.Messages)
        QCOMPARE(m.Number, 13);
    QCOMPARE(Parts(w).Card().ObjectCount(), CardModel::MaxObjects);
    // A refused object still ends the use of the tool: the Arrow is chosen again.
    QVERIFY(Find<QToolButton>(w, "ArrowButton")->isChecked());
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::ArrowCursor);
    // The refused attempts must not replace the record of the delete, which can still be undone.
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Deleted);
}

// Commands given from the keyboard while the button is down take the ground from under a drag:
// first the mode changes, then the card itself is replaced. The release that comes afterwards must
// not touch the card.
void BuilderTest::keysDuringAMoveLetItGo()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    // The mode changes under the held button: the release moves nothing.
    Press(w, QPoint(110, 40));
    Move(w, QPoint(140, 60));
    QVERIFY(CardSurface(w)->Dragging());
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    Move(w, QPoint(150, 70));
    QVERIFY(!CardSurface(w)->Dragging());
    Release(w, QPoint(150, 70));
    QCOMPARE(Place(w, base), QPoint(100, 30));
    QVERIFY(!Parts(w).Edit().IsModified());

    // A new card under the held button: the object is gone, the release does nothing.
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Parts(w).Mode(), ModeBuilder);
    Press(w, QPoint(110, 40));
    Move(w, QPoint(140, 60));
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Parts(w).Card().ObjectCount(), 0);
    // The held object no longer exists at this point, so a release that still used its index would
    // reach past the objects of the new card.
    Release(w, QPoint(140, 60));
    QVERIFY(!CardSurface(w)->Dragging());
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Nothing);
}

namespace {
// A key as the user types it: to whatever holds the keyboard in the window.
void Type(TOQCForm *w, Qt::Key key)
{
    // Sends the key to the widget with the focus, so that one which wrongly kept the focus
    // swallows it and the test notices. Without any focus widget the key goes to the window.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : static_cast<QWidget *>(w), key);
}
} // namespace

void BuilderTest::escapeAfterAMenuClosed()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(20, 30, PanelId::Card, "x");
    auto *bar = Find<QMenuBar>(w, "MainMenu1");
    auto *objectMenu = Find<QMenu>(w, "PopupMenu1");
    // Two menus of the menu bar and the object menu of the card, each opened as a user opens it
    // and closed with Escape.
    for (QMenu *menu : {Find<QMenu>(w, "File1"), Find<QMenu>(w, "Edit2"), objectMenu}) {
        // Selects the object anew on every turn, so that the Escape sent after the menu has closed
        // has handles to hide.
        Parts(w).SetShapes(base);
        if (menu == objectMenu) {
            Click(w, QPoint(22, 32), Qt::RightButton);
        } else {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        }
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // The offscreen platform does not hand the activation back from a closed popup by itself.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents(); // the user's next key comes later
        // The next keys are the Builder's again.
        Type(w, Qt::Key_Escape);
        // The menu's name is the message of a failure, as the loop would not tell which turn it
        // was.
        QVERIFY2(!Shape(w, 1)->isVisible(), menu->objectName().toLatin1());
        Type(w, Qt::Key_PageDown);
        QCOMPARE(Parts(w).Edit().SelectedObject(), base);
        Type(w, Qt::Key_Right);
        QCOMPARE(Place(w, base), QPoint(21, 30));
        // Puts the label back at 20, since the next turn again expects 21 after one step.
        Type(w, Qt::Key_Left);
    }
}

// Keys sent to the window as the window system sends them: to whatever holds the keyboard.
void BuilderTest::keysAfterAVisitToTheFiler_data()
{
    QTest::addColumn<QString>("visit");
    QTest::newRow("there and back") << "";
    QTest::newRow("a search typed") << "search";
    QTest::newRow("a card picked") << "grid";
}

// After each kind of visit to the Filer the keyboard must belong to the Builder again. The test
// goes through arrows, undo, copy, paste and delete, then returns to the Filer to see that no key
// ended up in its search field.
void BuilderTest::keysAfterAVisitToTheFiler()
{
    QFETCH(QString, visit);
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Keys sent to the native window take Qt's own way to shortcuts and the focus widget, so a
    // focus left on a hidden field shows up here.
    QWindow *window = w->windowHandle();
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    auto *search = Find<QLineEdit>(w, "FilerSearch");
    if (visit == QLatin1String("search")) {
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::keyClick(window, Qt::Key_Q);
        QCOMPARE(search->text(), QStringLiteral("q"));
    } else if (visit == QLatin1String("grid")) {
        auto *grid = Find<QTableView>(w, "FilerGrid");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), grid);
    }
    // Remembered now and compared at the very end, after all the keys typed in the Builder.
    const QString searched = search->text();
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Parts(w).Mode(), ModeBuilder);
    QWidget *focus = QApplication::focusWidget();
    // The focus must be on a widget that can be seen; the message names the class of the wrong
    // one.
    QVERIFY2(focus && focus->isVisible(), focus ? focus->metaObject()->className() : "nothing");

    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(20, 30, PanelId::Card, "x");
    Click(w, QPoint(22, 32));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(Place(w, base), QPoint(23, 30));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back all three steps, from 23 to 20.
    QCOMPARE(Place(w, base), QPoint(20, 30));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Parts(w).Card().ObjectCount(), 2);
    QTest::keyClick(window, Qt::Key_Delete);
    // The paste had selected its new object, so the delete takes that one and not the original.
    QCOMPARE(Parts(w).Card().Object(base + 1).Parent, PanelId::Trash);
    // Letters typed in the Builder are nobody's: the search field keeps what it had.
    QTest::keyClick(window, Qt::Key_X);
    f.Answers.push_back(mrNo); // the changes are not saved
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    QCOMPARE(search->text(), searched);
}

// Escape during a drag ends the drag but not the selection, unlike an Escape with no drag, which
// hides the handles. The button is still down then, so later moves and the release must count for
// nothing.
void BuilderTest::escapeCancelsAMove()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    // Clears mark and record, so that the checks after the release speak about the cancelled move.
    Parts(w).Modified(false, Undoable::Nothing);
    Press(w, QPoint(110, 40));
    Move(w, QPoint(140, 60));
    QVERIFY(CardSurface(w)->Dragging());
    Type(w, Qt::Key_Escape);
    QVERIFY(!CardSurface(w)->Dragging());
    QVERIFY(CardSurface(w)->DragOutline().isEmpty());
    // The pointer goes on moving with the button held, then lets go: nothing follows.
    Move(w, QPoint(150, 70));
    QVERIFY(!CardSurface(w)->Dragging());
    Release(w, QPoint(150, 70));
    QCOMPARE(Place(w, base), QPoint(100, 30));
    QVERIFY(!Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Nothing);
    // The object stays selected and the next press moves it as always.
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    Drag(w, QPoint(110, 40), QPoint(130, 50));
    // The move of (20, 10) starts from the unchanged place: 100 + 20 and 30 + 10.
    QCOMPARE(Place(w, base), QPoint(120, 40));
}

// The ways to a new card, including those where no template is chosen in the end or the chosen
// file cannot be read as a card.
void BuilderTest::everyNewCardEmptiesTheTrash_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("New, templates offered, cancelled") << "new-cancel";
    QTest::newRow("New, templates offered, a file that is no card") << "new-junk";
    QTest::newRow("Templates, cancelled") << "templates-cancel";
    QTest::newRow("New with a blank card") << "new-blank";
}

// Puts an object in the trash, takes one of the routes to a new card, and checks that the count
// starts again from nothing. Anything left in the trash would still count and would shift the
// index and the number of the next label.
void BuilderTest::everyNewCardEmptiesTheTrash()
{
    QFETCH(QString, route);
    FormFixture f;
    if (route == QLatin1String("new-blank"))
        f.StoreOptions([](Options &o) { o.NewLaunch = 1; });
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(20, 30, PanelId::Card, "Label1");
    Parts(w).SetShapes(base);
    QTest::keyClick(w, Qt::Key_Delete); // into the trash
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);

    // Queued before the command, because the question about the changed card is answered while the
    // command runs.
    f.Answers.push_back(mrNo); // the changes are not saved
    if (route == QLatin1String("new-junk")) {
        const QString junk = f.Path(QStringLiteral("Template/junk.oqt"));
        QVERIFY(oq::test::WriteAll(junk, QByteArray("not a card")));
        f.FileAnswers.push_back(junk);
    }
    if (route.startsWith(QLatin1String("templates")))
        Find<QAction>(w, "Templates1")->trigger();
    else
        QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);

    QCOMPARE(Parts(w).Card().ObjectCount(), 0);
    // The next text object is the card's first.
    QTest::mouseClick(Find<QToolButton>(w, "TextButton"), Qt::LeftButton);
    Click(w, QPoint(50, 50));
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);
    // Both the index and the caption show a fresh start: the object is at base and its number is
    // 1.
    QCOMPARE(Parts(w).Card().Object(base).Caption, QByteArray("Label1"));
}

// Supplies main with an application object and runs the test class. The moc include after it is
// needed because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(BuilderTest)
#include "test_Builder.moc"
