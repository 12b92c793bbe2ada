// Editing by hand in the real window: resizing the selected object by its handles, with the
// outline, the cursors, Shift for the proportions, Escape and the one undo step.
#include "app/TOQCForm.h"
#include "app/Application.h"
#include "card/CardPanelWidget.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"

#include <QAction>
#include <QWidget>

#include <cstdlib>
#include <QTest>
#include <QWindow>

using namespace oq;
using oq::test::FormFixture;

namespace {

using oq::test::CardSurface;
using oq::test::InWindow;
// Reads the geometry from the card's own object record, not from a widget on the screen. During a
// drag it therefore still gives the old box while the outline has already moved on.
QRect Box(TOQCForm *w, int index)
{
    const CardObject &o = Parts(w).Card().Object(index);
    return {o.Left, o.Top, o.Width, o.Height};
}

// An image object of 65 x 65 at (100, 30), selected, with resizing by the handles on; its
// bottom-right handle lies at (162, 92).
int SelectedImage(TOQCForm *w)
{
    // The index of the first object created on the new card. The tests add objects in order, so
    // three images get base, base + 1 and base + 2.
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    Parts(w).SetShapes(base);
    // Creating the image is itself a change. Clearing the modified flag and the undo kind here
    // means that whatever a test finds in them later comes from its own mouse work.
    Parts(w).Modified(false, Undoable::Nothing);
    // Sets the state instead of toggling it, so the result does not depend on how the option stood
    // before.
    Find<QAction>(w, "ResizeHandles1")->setChecked(true);
    return base;
}

} // namespace

// Drives a real form with mouse and key events and compares what the card, the drawing surface and
// the edit state hold afterwards. Each test starts a form of its own through FormFixture, so no
// objects, selection or undo step carry over. Mouse events go to the QWindow, so Qt finds the
// widget under the pointer as it does for a user; positions are written in card coordinates and
// converted by InWindow.
class HandEditingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void resizeByACorner_data();
    void resizeByACorner();
    void aResizedSideSnapsToTheCardsCentre_data();
    void aResizedSideSnapsToTheCardsCentre();
    void escapeCancelsAResize();
    void handlesMoveWhileResizingIsOff();
    void shiftClickSelectsSeveralThenDeleteAndUndo();
    void severalCopyAndComeToTheFrontTogether();
};

void HandEditingTest::resizeByACorner_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<QRect>("box");
    // Both rows make the same drag and differ only in the keys held at the release. The pointer
    // ends 20 right and 10 down of the press, so 65 x 65 becomes 85 x 75; with Shift the larger
    // change, 20, counts for both sides.
    QTest::newRow("free") << int(Qt::NoModifier) << QRect(100, 30, 85, 75);
    // The corner follows the way the pointer went further, the ratio stays 1:1.
    QTest::newRow("Shift keeps the proportions") << int(Qt::ShiftModifier) << QRect(100, 30, 85, 85);
}

void HandEditingTest::resizeByACorner()
{
    QFETCH(int, keys);
    QFETCH(QRect, box);
    FormFixture f;
    TOQCForm *w = f.Start();
    // Qt matches shortcuts against the active window, so the Ctrl+Z further down would go unheard
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int object = SelectedImage(w);
    QWindow *window = w->windowHandle();
    // (164, 94) is the last pixel of the object, 100 + 65 - 1 and 30 + 65 - 1. Moving there with
    // no button down lets the cursor change before the press.
    QTest::mouseMove(window, InWindow(w, QPoint(164, 94)));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(w, QPoint(164, 94)));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, InWindow(w, QPoint(164 + 5 * step, 94 + 3 * step)));
    // The dotted outline follows; the object keeps its size until the release.
    QVERIFY(CardSurface(w)->Dragging());
    // The last move went to (184, 106), 20 and 12 from the press, hence 65 + 20 by 65 + 12. The
    // moves carry no Shift, so the outline is the same in both rows.
    QCOMPARE(CardSurface(w)->DragOutline(), QRect(100, 30, 85, 77));
    QCOMPARE(Box(w, object), QRect(100, 30, 65, 65));
    // Let go 2 pixels above the last move on purpose: the final height of 75, not 77, shows that
    // the release position decides the box.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::KeyboardModifiers(keys), InWindow(w, QPoint(184, 104)));
    QVERIFY(!CardSurface(w)->Dragging());
    QCOMPARE(Box(w, object), box);
    QCOMPARE(Parts(w).Edit().SelectedObject(), object);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Resized);
    QVERIFY(Parts(w).Edit().IsModified());
    // One undo step brings the old box back, a second the new one.
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Box(w, object), QRect(100, 30, 65, 65));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Box(w, object), box);
}

void HandEditingTest::aResizedSideSnapsToTheCardsCentre_data()
{
    QTest::addColumn<bool>("alt");
    QTest::newRow("snaps") << false;
    QTest::newRow("Alt: exactly where let go") << true;
}

void HandEditingTest::aResizedSideSnapsToTheCardsCentre()
{
    QFETCH(bool, alt);
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int object = SelectedImage(w);
    QWindow *window = w->windowHandle();
    const int centre = Parts(w).Card().Width / 2;
    // The right side's handle, dragged until the side lies 2 pixels short of the centre line.
    const QPoint handle = Find<QWidget>(w, "Shape5")->geometry().center();
    // 165 is the right side before the drag, 100 + 65. With a centre at 250, say, the pointer
    // travels 250 - 2 - 165 = 83 pixels, and the unsnapped width is 65 + 83 = 148, the same as 250
    // - 2 - 100.
    const QPoint to = handle + QPoint(centre - 2 - 165, 0);
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(w, handle));
    // Multiplies before dividing, because QPoint division rounds to whole pixels. For a distance
    // of 83, four rounded quarters of 21 would overshoot to 84, while 83 * 4 / 4 lands on the
    // target.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, InWindow(w, handle + (to - handle) * step / 4));
    // Holds in the Alt row as well, since Alt is only given with the release.
    QCOMPARE(CardSurface(w)->Guides().size(), std::size_t(1));
    const QLine guide = CardSurface(w)->Guides().front();
    QCOMPARE(guide.x1(), guide.x2());
    QVERIFY(std::abs(guide.x1() - centre) <= 1);
    QTest::mouseRelease(window, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, InWindow(w, to));
    QVERIFY(CardSurface(w)->Guides().empty());
    const QRect box = Box(w, object);
    QCOMPARE(box.topLeft(), QPoint(100, 30));
    QCOMPARE(box.height(), 65);
    if (alt)
        QCOMPARE(box.width(), centre - 2 - 100);
    else
        QVERIFY(std::abs(box.left() + box.width() - centre) <= 1);
}

void HandEditingTest::escapeCancelsAResize()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int object = SelectedImage(w);
    QWindow *window = w->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(w, QPoint(164, 94)));
    QTest::mouseMove(window, InWindow(w, QPoint(174, 99)));
    QTest::mouseMove(window, InWindow(w, QPoint(194, 119)));
    QVERIFY(CardSurface(w)->Dragging());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!CardSurface(w)->Dragging());
    // The button has not been released yet. A move after Escape must not take the cancelled drag
    // up again, and the release that follows must not apply a size.
    QTest::mouseMove(window, InWindow(w, QPoint(200, 120)));
    QVERIFY(!CardSurface(w)->Dragging());
    QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(w, QPoint(200, 120)));
    QCOMPARE(Box(w, object), QRect(100, 30, 65, 65));
    QVERIFY(!Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Nothing);
}

void HandEditingTest::handlesMoveWhileResizingIsOff()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int object = SelectedImage(w);
    Find<QAction>(w, "ResizeHandles1")->setChecked(false);
    QWindow *window = w->windowHandle();
    QTest::mouseMove(window, InWindow(w, QPoint(164, 94)));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(window, Qt::LeftButton, {}, InWindow(w, QPoint(164, 94)));
    QTest::mouseMove(window, InWindow(w, QPoint(169, 96)));
    QTest::mouseMove(window, InWindow(w, QPoint(174, 99)));
    QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(w, QPoint(174, 99)));
    // The same press on the corner now carries the whole object along: 10 right and 5 down, with
    // the size unchanged and the undo step recorded as a drag, not a resize.
    QCOMPARE(Box(w, object), QRect(110, 35, 65, 65));
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Dragged);
}

void HandEditingTest::shiftClickSelectsSeveralThenDeleteAndUndo()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(20, 20, PanelId::Card, {});
    Parts(w).CreateImage(200, 20, PanelId::Card, {});
    Parts(w).CreateImage(100, 120, PanelId::Card, {});
    // Drops the selection left by creating the images, so that the plain click below starts a new
    // one.
    Parts(w).ClearShapes();
    Parts(w).Modified(false, Undoable::Nothing);
    QWindow *window = w->windowHandle();
    // The clicks land 10 pixels inside each image. At 65 x 65 the three do not overlap, so each
    // click can only hit one.
    QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(w, QPoint(30, 30)));
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, InWindow(w, QPoint(210, 30)));
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, InWindow(w, QPoint(110, 130)));
    QCOMPARE(Parts(w).Edit().SelectedObjects(), (std::vector<int>{base, base + 1, base + 2}));
    // The first keeps the handle widgets, the others show theirs on the card.
    QCOMPARE(CardSurface(w)->Marks().size(), std::size_t(16));
    // A second Shift+click takes an object out again.
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, InWindow(w, QPoint(110, 130)));
    QCOMPARE(Parts(w).Edit().SelectedObjects(), (std::vector<int>{base, base + 1}));
    QCOMPARE(CardSurface(w)->Marks().size(), std::size_t(8));

    QTest::keyClick(w, Qt::Key_Delete);
    QVERIFY(Parts(w).Edit().SelectedObjects().empty());
    QVERIFY(CardSurface(w)->Marks().empty());
    // Deleting moves an object to the trash panel and keeps its record, so the indices stay valid
    // and undo only has to give the old parent back.
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Trash);
    QCOMPARE(Parts(w).Card().Object(base + 1).Parent, PanelId::Trash);
    QCOMPARE(Parts(w).Card().Object(base + 2).Parent, PanelId::Card);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Several);
    // One undo step brings both back.
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Parts(w).Card().Object(base).Parent, PanelId::Card);
    QCOMPARE(Parts(w).Card().Object(base + 1).Parent, PanelId::Card);
}

void HandEditingTest::severalCopyAndComeToTheFrontTogether()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(20, 20, PanelId::Card, {});
    Parts(w).CreateImage(200, 20, PanelId::Card, {});
    Parts(w).CreateImage(100, 120, PanelId::Card, {});
    Parts(w).ClearShapes();
    QWindow *window = w->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, InWindow(w, QPoint(30, 30)));
    QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier, InWindow(w, QPoint(210, 30)));
    Find<QAction>(w, "BringToFront1")->trigger();
    // The two keep their order between them, in front of the third.
    QCOMPARE(Parts(w).Card().FindLayer(base + 2), 1);
    QVERIFY(Parts(w).Card().FindLayer(base) < Parts(w).Card().FindLayer(base + 1));
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Several);
    Find<QAction>(w, "SendToBack1")->trigger();
    QCOMPARE(Parts(w).Card().FindLayer(base + 2), 3);
    QCOMPARE(Parts(w).Edit().SelectedObjects().size(), std::size_t(2));
    // The Ctrl of the shortcut keeps the selection of several.
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Parts(w).Edit().CopiedCount(), 2);

    // The arrows move both together, Shift by 10 pixels, each press one undo step.
    QTest::keyClick(w, Qt::Key_Right);
    QTest::keyClick(w, Qt::Key_Down, Qt::ShiftModifier);
    // Right adds 1 to x and Shift+Down adds 10 to y: (20, 20) becomes (21, 30). The unselected
    // third image stays where it was.
    QCOMPARE(Box(w, base).topLeft(), QPoint(21, 30));
    QCOMPARE(Box(w, base + 1).topLeft(), QPoint(201, 30));
    QCOMPARE(Box(w, base + 2).topLeft(), QPoint(100, 120));
    QCOMPARE(Parts(w).Edit().SelectedObjects().size(), std::size_t(2));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    // Only the last key press is undone: y returns to 20 and x keeps the step of the first press.
    QCOMPARE(Box(w, base).topLeft(), QPoint(21, 20));
    QCOMPARE(Box(w, base + 1).topLeft(), QPoint(201, 20));
}

QTEST_MAIN(HandEditingTest)
#include "test_HandEditing.moc"
