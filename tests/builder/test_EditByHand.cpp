// The session's editing by hand: resizing by the handles, several objects at once, and the undo
// history. Each change is one undo step that toggles as the one-step undo does; with the history
// on, undo and redo step through the last changes.
#include "builder/EditSession.h"
#include "card/TextMetrics.h"
#include "pictures/DefaultImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace oq;

QT_BEGIN_NAMESPACE
void PrintTo(const QRect &r, std::ostream *os)
{
    *os << '(' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
QT_END_NAMESPACE

namespace {

constexpr int Base = 40;
constexpr int A = Base, B = Base + 1, C = Base + 2, D = Base + 3;

// Pictures A at (20, 30), B at (120, 40) and C at (60, 120), each 65 x 65, and text D "Ann" at
// (250, 150), in layers A, B, C, D.
struct Bench {
    EditSession session{Base, MeasureCaption};

    Bench()
    {
        session.CreateImage(20, 30, PanelId::Card, DefaultImageBitmap());
        session.CreateImage(120, 40, PanelId::Card, DefaultImageBitmap());
        session.CreateImage(60, 120, PanelId::Card, DefaultImageBitmap());
        session.CreateLabel(250, 150, PanelId::Card, "Ann", FontSpec{});
    }
    QRect Box(int index) const
    {
        const CardObject &o = session.Card().Object(index);
        return QRect(o.Left, o.Top, o.Width, o.Height);
    }
    std::vector<QRect> Boxes() const { return {Box(A), Box(B), Box(C), Box(D)}; }
    std::vector<int> Layers() const { return session.Card().LayerOrder(PanelId::Card); }
};

// ---- Resizing ----

struct ResizeCase {
    std::string Name;
    int Handle;
    QPoint Delta;
    bool Shift;
    QRect Expected;
};

void PrintTo(const ResizeCase &c, std::ostream *os)
{
    *os << c.Name;
}

class ResizeGesture : public testing::TestWithParam<ResizeCase> {};

// Picture A (20, 30, 65 x 65) resized by a handle: the outline follows, the release gives the
// box, one undo step of its own kind that toggles.
TEST_P(ResizeGesture, ResizesThePictureAsOneUndoStep)
{
    const ResizeCase &c = GetParam();
    Bench bench;
    bench.session.SetShapes(A);
    const QPoint press = bench.session.ShapeRect(c.Handle).center();
    ASSERT_TRUE(bench.session.BeginResize(c.Handle, press));
    EXPECT_EQ(bench.session.ResizeOutline(press + c.Delta, c.Shift, 0).Box, c.Expected);
    const Changes changes = bench.session.EndResize(press + c.Delta, c.Shift, 0);
    EXPECT_TRUE(changes & ObjectsChanged);
    EXPECT_TRUE(changes & UndoChanged);
    EXPECT_FALSE(bench.session.Resizing());
    EXPECT_EQ(bench.Box(A), c.Expected);
    EXPECT_TRUE(bench.session.Card().Object(A).IsStretched()); // its picture shown at the new size
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Resized);
    EXPECT_TRUE(bench.session.IsModified());
    EXPECT_EQ(bench.session.SelectedObject(), A);
    bench.session.Undo();
    EXPECT_EQ(bench.Box(A), QRect(20, 30, 65, 65));
    EXPECT_TRUE(bench.session.Card().Object(A).AutoSize);
    EXPECT_FALSE(bench.session.Card().Object(A).IsStretched());
    bench.session.Undo();
    EXPECT_EQ(bench.Box(A), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, ResizeGesture,
    testing::Values(ResizeCase{"TopLeft", HandleTopLeft, {-10, -5}, false, {10, 25, 75, 70}},
                    ResizeCase{"Top", HandleTop, {7, -5}, false, {20, 25, 65, 70}},
                    ResizeCase{"TopRight", HandleTopRight, {10, 5}, false, {20, 35, 75, 60}},
                    ResizeCase{"Left", HandleLeft, {15, 9}, false, {35, 30, 50, 65}},
                    ResizeCase{"Right", HandleRight, {15, 9}, false, {20, 30, 80, 65}},
                    ResizeCase{"BottomLeft", HandleBottomLeft, {5, 10}, false, {25, 30, 60, 75}},
                    ResizeCase{"Bottom", HandleBottom, {-3, 10}, false, {20, 30, 65, 75}},
                    ResizeCase{"BottomRight", HandleBottomRight, {10, -5}, false, {20, 30, 75, 60}},
                    ResizeCase{"ShiftTopLeft", HandleTopLeft, {-10, -5}, true, {10, 20, 75, 75}},
                    ResizeCase{"ShiftRight", HandleRight, {15, 9}, true, {20, 22, 80, 80}},
                    ResizeCase{"ShiftBottom", HandleBottom, {-3, 10}, true, {15, 30, 75, 75}},
                    ResizeCase{"ShiftBottomRight", HandleBottomRight, {10, -5}, true, {20, 30, 75, 75}}),
    [](const testing::TestParamInfo<ResizeCase> &row) { return row.param.Name; });

// A text takes the font that fills the new height and sizes itself to it; the sides the handle did
// not move stay. Undo brings back the font and the box.
TEST(EditByHand, AResizedTextTakesTheFontThatFillsItsHeight)
{
    for (const int handle : {HandleBottomRight, HandleTopLeft, HandleBottom}) {
        SCOPED_TRACE(handle);
        Bench bench;
        bench.session.SetShapes(D);
        const QRect before = bench.Box(D);
        const QPoint press = bench.session.ShapeRect(handle).center();
        const int grow = HandleSideY(handle) < 0 ? -before.height() : before.height();
        ASSERT_TRUE(bench.session.BeginResize(handle, press));
        bench.session.EndResize(press + QPoint(0, grow), false, 4);
        const CardObject &d = bench.session.Card().Object(D);
        EXPECT_LT(d.Font.Height, -13 - 8); // about twice the height
        EXPECT_LE(d.Height, 2 * before.height());
        EXPECT_GT(d.Height, before.height() + before.height() / 2);
        EXPECT_GT(d.Width, before.width() + before.width() / 2); // the proportions kept
        std::int32_t w = 0, h = 0;
        MeasureCaption(d.Caption, d.Font, w, h);
        EXPECT_EQ(QSize(d.Width, d.Height), QSize(w, h));
        const QRect after = bench.Box(D);
        if (handle == HandleBottomRight)
            EXPECT_EQ(after.topLeft(), before.topLeft());
        else if (handle == HandleTopLeft)
            EXPECT_EQ(after.bottomRight(), before.bottomRight());
        else
            EXPECT_EQ(after.top(), before.top());
        bench.session.Undo();
        EXPECT_EQ(bench.Box(D), before);
        EXPECT_EQ(bench.session.Card().Object(D).Font.Height, -13);
    }
}

// A free resize snaps the side it moves to the other objects and the card; Shift (proportions)
// and a tolerance of 0 (snapping off) do not snap.
TEST(EditByHand, AResizeSnapsTheSideItMoves)
{
    Bench bench;
    bench.session.SetShapes(A); // its right side at 85, B's left at 120
    const QPoint press = bench.session.ShapeRect(HandleRight).center();
    ASSERT_TRUE(bench.session.BeginResize(HandleRight, press));
    const SnapResult snapped = bench.session.ResizeOutline(press + QPoint(33, 0), false, 4);
    EXPECT_EQ(snapped.Box, QRect(20, 30, 100, 65));
    ASSERT_EQ(snapped.Guides.size(), 1u);
    EXPECT_EQ(snapped.Guides[0], (SnapGuide{Qt::Vertical, 120, 30, 105}));
    EXPECT_EQ(bench.session.ResizeOutline(press + QPoint(33, 0), false, 0).Box, QRect(20, 30, 98, 65));
    EXPECT_EQ(bench.session.ResizeOutline(press + QPoint(33, 0), false, 1).Box, QRect(20, 30, 98, 65));
    EXPECT_TRUE(bench.session.ResizeOutline(press + QPoint(33, 0), true, 4).Guides.empty());
    bench.session.EndResize(press + QPoint(33, 0), false, 4);
    EXPECT_EQ(bench.Box(A), QRect(20, 30, 100, 65));
}

// Escape: the resize is let go, nothing changed or recorded. Several selected objects or none
// have no handle to resize by.
TEST(EditByHand, ACancelledResizeChangesNothing)
{
    Bench bench;
    EXPECT_FALSE(bench.session.BeginResize(HandleRight, QPoint(0, 0)));
    bench.session.SetShapes(A);
    ASSERT_TRUE(bench.session.BeginResize(HandleRight, QPoint(85, 60)));
    bench.session.CancelResize();
    EXPECT_EQ(bench.session.EndResize(QPoint(120, 60), false, 0), NothingChanged);
    EXPECT_EQ(bench.Box(A), QRect(20, 30, 65, 65));
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Nothing);
    EXPECT_FALSE(bench.session.IsModified());
    bench.session.ToggleSelected(B);
    EXPECT_FALSE(bench.session.BeginResize(HandleRight, QPoint(85, 60)));
}

// A move's outline snaps to what is not moving.
TEST(EditByHand, AMoveSnapsToTheObjectsNotMoving)
{
    Bench bench;
    bench.session.SetShapes(A);
    // Its right edge a pixel from B's left, its left edge 4 from C's (beyond the tolerance of 3);
    // A's own place is no target.
    const SnapResult r = bench.session.SnapMove(QRect(56, 32, 65, 65), 3);
    EXPECT_EQ(r.Box, QRect(55, 32, 65, 65));
    bench.session.ToggleSelected(B); // B moves along: only C, D and the card are left to meet
    EXPECT_EQ(bench.session.SnapMove(QRect(56, 32, 65, 65), 3).Box, QRect(56, 32, 65, 65));
    EXPECT_EQ(bench.session.SnapMove(QRect(56, 32, 65, 65), 0).Box, QRect(56, 32, 65, 65)); // snapping off
}

// ---- Several objects ----

TEST(EditByHand, SelectingSeveral)
{
    Bench bench;
    bench.session.SetShapes(A);
    bench.session.ToggleSelected(C);
    bench.session.ToggleSelected(D);
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{A, C, D}));
    EXPECT_EQ(bench.session.SelectedObject(), A); // the handles' object
    // Each shows handles where the handles' object has them around itself.
    EXPECT_EQ(bench.session.HandleRect(A, HandleBottomRight), bench.session.ShapeRect(HandleBottomRight));
    EXPECT_EQ(bench.session.HandleRect(C, HandleTopLeft), QRect(58, 118, 6, 6));
    EXPECT_EQ(bench.session.HandleRect(C, HandleBottomRight), QRect(122, 182, 6, 6));
    bench.session.ToggleSelected(A); // taken out: the next one carries the handles
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{C, D}));
    bench.session.SetShapes(B); // a plain click: that one alone
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{B}));
    bench.session.ToggleSelected(B);
    EXPECT_EQ(bench.session.SelectedObject(), -1);
    bench.session.ToggleSelected(B); // a Shift+click with nothing selected selects it
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{B}));

    // A rectangle takes the objects wholly inside it, in layer order.
    bench.session.SelectWithin(QRect(10, 20, 180, 170)); // A, B and C; D lies outside
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{A, B, C}));
    bench.session.SelectWithin(QRect(21, 20, 180, 170)); // A sticks out by a pixel
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{B, C}));
    bench.session.SelectWithin(QRect(300, 10, 20, 20));
    EXPECT_EQ(bench.session.SelectedObject(), -1);

    // All: every object on the card, none in the trash.
    bench.session.EditCard().Object(C).Parent = PanelId::Trash;
    bench.session.SelectAll();
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{A, B, D}));
    bench.session.ToggleSelected(C); // in the trash: not selectable
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{A, B, D}));
    bench.session.ClearShapes();
    EXPECT_TRUE(bench.session.SelectedObjects().empty());
}

struct SeveralCase {
    std::string Name;
    std::function<Changes(EditSession &)> Act;
    std::function<void(const Bench &)> Check;
    std::vector<int> Selection = {A, B, C};
};

void PrintTo(const SeveralCase &c, std::ostream *os)
{
    *os << c.Name;
}

class SeveralAtOnce : public testing::TestWithParam<SeveralCase> {};

// With A, B and C selected (unless the row says) each command is one undo step of several objects; Undo brings the card
// (and the selection) back, a second Undo does it again.
TEST_P(SeveralAtOnce, IsOneUndoStepThatToggles)
{
    const SeveralCase &c = GetParam();
    Bench bench;
    bench.session.SetSelection(c.Selection);
    ASSERT_EQ(bench.session.SelectedObjects(), c.Selection);
    const std::vector<QRect> before = bench.Boxes();
    const std::vector<int> layers = bench.Layers();
    const int count = bench.session.Card().ObjectCount();
    const Changes changes = c.Act(bench.session);
    EXPECT_TRUE(changes & ObjectsChanged);
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Several);
    EXPECT_TRUE(bench.session.IsModified());
    c.Check(bench);
    const std::vector<QRect> after = bench.Boxes();
    const std::vector<int> afterLayers = bench.Layers();
    const std::vector<int> afterSelection = bench.session.SelectedObjects();

    bench.session.Undo();
    EXPECT_EQ(bench.Boxes(), before);
    EXPECT_EQ(bench.Layers(), layers);
    EXPECT_EQ(bench.session.Card().ObjectCount(), count);
    EXPECT_EQ(bench.session.SelectedObjects(), c.Selection);
    bench.session.Undo();
    EXPECT_EQ(bench.Boxes(), after);
    EXPECT_EQ(bench.Layers(), afterLayers);
    EXPECT_EQ(bench.session.SelectedObjects(), afterSelection);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SeveralAtOnce,
    testing::Values(SeveralCase{"Move", [](EditSession &s) { return s.MoveSelected(QPoint(5, -3)); },
                                [](const Bench &b) {
                                    EXPECT_EQ(b.Box(A).topLeft(), QPoint(25, 27));
                                    EXPECT_EQ(b.Box(B).topLeft(), QPoint(125, 37));
                                    EXPECT_EQ(b.Box(C).topLeft(), QPoint(65, 117));
                                    EXPECT_EQ(b.Box(D).topLeft(), QPoint(250, 150));
                                }},
                    SeveralCase{"AlignLeft", [](EditSession &s) { return s.AlignSelected(AlignTo::Left, false); },
                                [](const Bench &b) {
                                    EXPECT_EQ(b.Box(B).topLeft(), QPoint(20, 40));
                                    EXPECT_EQ(b.Box(C).topLeft(), QPoint(20, 120));
                                }},
                    SeveralCase{"AlignBottom", [](EditSession &s) { return s.AlignSelected(AlignTo::Bottom, false); },
                                [](const Bench &b) {
                                    EXPECT_EQ(b.Box(A).top(), 120);
                                    EXPECT_EQ(b.Box(B).top(), 120);
                                }},
                    SeveralCase{"AlignCardCentre",
                                [](EditSession &s) { return s.AlignSelected(AlignTo::Center, true); },
                                [](const Bench &b) {
                                    for (int i : {A, B, C})
                                        EXPECT_EQ(b.Box(i).left(), (394 - 65) / 2);
                                }},
                    SeveralCase{"DistributeAcross", [](EditSession &s) { return s.DistributeSelected(Qt::Horizontal); },
                                [](const Bench &b) {
                                    // A at 20 and B at 120 stay; C between them with equal gaps (they overlap).
                                    EXPECT_EQ(b.Box(A).left(), 20);
                                    EXPECT_EQ(b.Box(C).left(), 70);
                                    EXPECT_EQ(b.Box(B).left(), 120);
                                }},
                    SeveralCase{"DistributeDown", [](EditSession &s) { return s.DistributeSelected(Qt::Vertical); },
                                [](const Bench &b) {
                                    EXPECT_EQ(b.Box(A).top(), 30);
                                    EXPECT_EQ(b.Box(B).top(), 75);
                                    EXPECT_EQ(b.Box(C).top(), 120);
                                }},
                    SeveralCase{"Delete", [](EditSession &s) { return s.DeleteSelected(); },
                                [](const Bench &b) {
                                    EXPECT_EQ(b.Layers(), (std::vector<int>{D}));
                                    EXPECT_EQ(b.session.SelectedObject(), -1);
                                }},
                    SeveralCase{"Cut", [](EditSession &s) { return s.CutSelected(); },
                                [](const Bench &b) {
                                    EXPECT_EQ(b.Layers(), (std::vector<int>{D}));
                                    EXPECT_EQ(b.session.CopiedCount(), 3);
                                }},
                    SeveralCase{"BringToFront", [](EditSession &s) { return s.BringSelectedToFront(); },
                                [](const Bench &b) {
                                    EXPECT_EQ(b.Layers(), (std::vector<int>{D, A, B, C}));
                                }},
                    SeveralCase{"SendToBack",
                                [](EditSession &s) { return s.SendSelectedToBack(); },
                                [](const Bench &b) {
                                    EXPECT_EQ(b.Layers(), (std::vector<int>{B, D, A, C}));
                                },
                                {D, B}}),
    [](const testing::TestParamInfo<SeveralCase> &row) { return row.param.Name; });

// Copies of several are pasted together, stepped by the paste offset, as one undo step that puts
// them into the trash (the card never loses objects to an undo).
TEST(EditByHand, SeveralAreCopiedAndPastedTogether)
{
    Bench bench;
    bench.session.SetShapes(C);
    bench.session.ToggleSelected(D);
    EXPECT_EQ(bench.session.CopySelected(), PasteChanged);
    EXPECT_EQ(bench.session.CopiedCount(), 2);
    const Changes changes = bench.session.Paste(true);
    EXPECT_TRUE(changes & ObjectsChanged);
    EXPECT_EQ(bench.session.Card().ObjectCount(), 6);
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{Base + 4, Base + 5}));
    EXPECT_EQ(bench.Box(Base + 4), bench.Box(C).translated(8, 8));
    EXPECT_EQ(bench.Box(Base + 5), bench.Box(D).translated(8, 8));
    EXPECT_EQ(bench.session.Card().Object(Base + 5).Caption, QByteArray("Ann"));
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Several);
    bench.session.Undo();
    EXPECT_EQ(bench.session.Card().ObjectCount(), 6);
    EXPECT_EQ(bench.session.Card().Object(Base + 4).Parent, PanelId::Trash);
    EXPECT_EQ(bench.session.Card().Object(Base + 5).Parent, PanelId::Trash);
    bench.session.Undo();
    EXPECT_EQ(bench.session.Card().Object(Base + 4).Parent, PanelId::Card);
    EXPECT_EQ(bench.session.SelectedObjects(), (std::vector<int>{Base + 4, Base + 5}));

    // One object copied is the copy buffer's own: a paste makes one.
    bench.session.SetShapes(A);
    bench.session.CopySelected();
    EXPECT_EQ(bench.session.CopiedCount(), 1);
    bench.session.Paste(false);
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Created);
}

// With one object selected the commands of several are the specified ones of one.
TEST(EditByHand, OneSelectedObjectKeepsTheRulesOfOne)
{
    Bench bench;
    bench.session.SetShapes(B);
    bench.session.DeleteSelected();
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Deleted);
    bench.session.Undo();
    bench.session.SetShapes(B);
    bench.session.BringSelectedToFront();
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Layer);
    EXPECT_EQ(bench.Layers(), (std::vector<int>{A, C, D, B}));
    bench.session.SendSelectedToBack();
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Layer);
    bench.session.CutSelected();
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Deleted);
    EXPECT_EQ(bench.session.CopyKind(), Copied::Picture);
    // Aligning one to each other is nothing; to the card it moves.
    bench.session.SetShapes(A);
    EXPECT_EQ(bench.session.AlignSelected(AlignTo::Left, false), NothingChanged);
    EXPECT_EQ(bench.session.DistributeSelected(Qt::Horizontal), NothingChanged);
    bench.session.AlignSelected(AlignTo::Right, true);
    EXPECT_EQ(bench.Box(A).left(), 394 - 65);
}

// ---- Undo of many steps ----

TEST(EditByHand, TheHistoryStepsBackAndForth)
{
    Bench bench;
    EXPECT_FALSE(bench.session.UndoHistory()); // off unless asked for
    bench.session.SetUndoHistory(true);
    EXPECT_FALSE(bench.session.CanUndo(true));
    bench.session.SetShapes(A);
    bench.session.FormKeyDown(Qt::Key_Right, Qt::NoModifier, true, nullptr);
    bench.session.FormKeyDown(Qt::Key_Right, Qt::NoModifier, true, nullptr); // a run: one step
    bench.session.SelectAll();
    bench.session.MoveSelected(QPoint(0, 10));
    bench.session.SetShapes(B);
    bench.session.Delete();
    bench.session.SetCardColor(clBlue);
    const std::vector<QRect> last = bench.Boxes();

    bench.session.Undo(); // the colour
    EXPECT_EQ(bench.session.Card().Color, clWhite);
    bench.session.Undo(); // the deletion
    EXPECT_EQ(bench.session.Card().Object(B).Parent, PanelId::Card);
    bench.session.Undo(); // the move of all
    EXPECT_EQ(bench.Box(A).topLeft(), QPoint(22, 30));
    bench.session.Undo(); // the arrow keys
    EXPECT_EQ(bench.Box(A).topLeft(), QPoint(20, 30));
    EXPECT_FALSE(bench.session.CanUndo(true));
    EXPECT_EQ(bench.session.Undo(), NothingChanged);

    EXPECT_TRUE(bench.session.CanRedo(true));
    EXPECT_FALSE(bench.session.CanRedo(false)); // Filer mode offers neither
    for (int i = 0; i < 4; ++i)
        bench.session.Redo();
    EXPECT_EQ(bench.Boxes(), last);
    EXPECT_EQ(bench.session.Card().Object(B).Parent, PanelId::Trash);
    EXPECT_EQ(bench.session.Card().Color, clBlue);
    EXPECT_FALSE(bench.session.CanRedo(true));

    // A new change drops what could be redone.
    bench.session.Undo();
    bench.session.SetShapes(A);
    bench.session.MoveSelected(QPoint(1, 1));
    EXPECT_FALSE(bench.session.CanRedo(true));

    // A creation is undone into the trash, so the objects keep their numbers.
    bench.session.CurrentTool = ObjectTool::Text;
    CreationSettings settings;
    bench.session.CardPanelMouseDown(QPoint(300, 20), true, true, settings);
    EXPECT_EQ(bench.session.Card().ObjectCount(), 5);
    bench.session.Undo();
    EXPECT_EQ(bench.session.Card().ObjectCount(), 5);
    EXPECT_EQ(bench.session.Card().Object(Base + 4).Parent, PanelId::Trash);
    bench.session.Redo();
    EXPECT_EQ(bench.session.Card().Object(Base + 4).Parent, PanelId::Card);

    // The file and its password are not part of an edit; a card read replaces the history.
    bench.session.EditCard().CardFileName = QStringLiteral("/cards/a.oqc");
    bench.session.Undo();
    EXPECT_EQ(bench.session.Card().CardFileName, QStringLiteral("/cards/a.oqc"));
    bench.session.ReplaceCard(CardModel(Base));
    EXPECT_FALSE(bench.session.CanUndo(true));
    EXPECT_FALSE(bench.session.CanRedo(true));
}

TEST(EditByHand, TheHistoryKeepsTheLastHundredSteps)
{
    Bench bench;
    bench.session.SetUndoHistory(true);
    bench.session.SetShapes(A);
    for (int i = 0; i < EditSession::HistorySteps + 5; ++i)
        bench.session.MoveSelected(QPoint(0, 1));
    int steps = 0;
    while (bench.session.CanUndo(true)) {
        bench.session.Undo();
        ++steps;
    }
    EXPECT_EQ(steps, EditSession::HistorySteps);
    EXPECT_EQ(bench.Box(A).topLeft(), QPoint(20, 35));

    // Turned off, the one-step undo is back: it toggles the last change.
    bench.session.SetUndoHistory(false);
    bench.session.MoveSelected(QPoint(3, 0));
    bench.session.Undo();
    bench.session.Undo();
    EXPECT_EQ(bench.Box(A).topLeft(), QPoint(23, 35));
}

} // namespace
