// The editing session: the selection follows its object through renumbering, the limits hold,
// the undo record keeps what each kind needs, and a load keeps what belongs to the session.
#include "builder/EditSession.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace oq;

namespace {

constexpr int Base = 40;

EditSession NewSession()
{
    return EditSession(Base, MeasureCaption);
}

// A script of operations: "T" creates a text object, "I" an image object, "t<n>" moves the object
// with index Base+n to the trash, "s<n>" selects it, "M<n>,<l>" moves it to layer l, "X" clears
// the trash, "C" clears the surface.
void RunScript(EditSession &session, const std::vector<std::string> &script)
{
    for (const std::string &step : script) {
        switch (step[0]) {
        case 'T': session.CreateLabel(0, 0, PanelId::Card, "Label", FontSpec{}); break;
        case 'I': session.CreateImage(0, 0, PanelId::Card, DefaultImageBitmap()); break;
        case 't': session.EditCard().Object(Base + std::stoi(step.substr(1))).Parent = PanelId::Trash; break;
        case 's': session.SetShapes(Base + std::stoi(step.substr(1))); break;
        case 'X': session.ClearPanel(PanelId::Trash); break;
        case 'C': session.ClearPanel(PanelId::Card); break;
        case 'M': {
            const auto comma = step.find(',');
            session.EditCard().MoveToLayer(Base + std::stoi(step.substr(1, comma - 1)),
                                           std::stoi(step.substr(comma + 1)));
            break;
        }
        }
    }
}

// Each object gets its creation number as Left, so layer order can be followed by identity.
std::vector<int> LayerIdentity(const CardModel &card)
{
    std::vector<int> ids;
    for (int slot = 1; slot <= card.ObjectCount(); ++slot)
        ids.push_back(card.Object(card.Layers()[size_t(slot)]).Left);
    return ids;
}

void CheckInvariant(const CardModel &card)
{
    const int n = card.ObjectCount();
    std::vector<int> seen(size_t(n), 0);
    for (int slot = 1; slot <= n; ++slot) {
        const int index = card.Layers()[size_t(slot)];
        ASSERT_TRUE(card.IsObjectIndex(index)) << "slot " << slot << " holds " << index;
        ++seen[size_t(index - Base)];
    }
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(seen[size_t(i)], 1) << "object " << Base + i;
}

struct FactoryCase {
    const char *name;
    std::vector<std::string> script;
    int texts;
    int images;
    std::vector<int> layerIds; // the Left of each object in layer order after the script
    int selected;              // expected ShapeTag, or -2 when not checked
};

void PrintTo(const FactoryCase &c, std::ostream *os)
{
    *os << c.name;
}

class FactoryTest : public ::testing::TestWithParam<FactoryCase> {};

TEST_P(FactoryTest, KeepsCountsLayersAndSelection)
{
    const FactoryCase &c = GetParam();
    EditSession session = NewSession();
    int created = 0;
    for (const std::string &step : c.script) {
        RunScript(session, {step});
        if (step == "T" || step == "I")
            session.EditCard().Object(Base + session.Card().ObjectCount() - 1).Left = created++;
    }
    EXPECT_EQ(session.Card().TextCount(), c.texts);
    EXPECT_EQ(session.Card().ImageCount(), c.images);
    CheckInvariant(session.Card());
    EXPECT_EQ(LayerIdentity(session.Card()), c.layerIds);
    if (c.selected != -2) {
        EXPECT_EQ(session.ShapeTag(), c.selected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, FactoryTest,
    ::testing::Values(
        FactoryCase{"Empty", {}, 0, 0, {}, -2}, FactoryCase{"CreatesOnTop", {"T", "I", "T"}, 2, 1, {0, 1, 2}, -2},
        FactoryCase{"TrashKeepsIndexAndSlot", {"T", "I", "T", "t1"}, 2, 1, {0, 1, 2}, -2},
        FactoryCase{"ClearTrashRenumbers", {"T", "I", "T", "t1", "s2", "X"}, 2, 0, {0, 2}, Base + 1},
        FactoryCase{
            "ClearTrashKeepsLayerOrder", {"T", "T", "T", "T", "M3,1", "t1", "s3", "X"}, 3, 0, {3, 0, 2}, Base + 2},
        FactoryCase{"ClearTrashSeveral", {"T", "I", "T", "I", "T", "t0", "t3", "s4", "X"}, 2, 1, {1, 2, 4}, Base + 2},
        FactoryCase{"SelectionBelowDestroyedStays", {"T", "T", "T", "t2", "s0", "X"}, 2, 0, {0, 1}, Base},
        FactoryCase{"ClearSurfaceKeepsTrash", {"T", "I", "T", "t1", "C"}, 0, 1, {1}, -2},
        FactoryCase{"ClearBoth", {"T", "I", "t0", "C", "X"}, 0, 0, {}, -2},
        FactoryCase{"CreateAfterClearContinues", {"T", "T", "t0", "X", "I"}, 1, 1, {1, 2}, -2}));

TEST(EditSessionTest, ClearingTheSurfaceEndsSelectionMarkAndRecord)
{
    EditSession session = NewSession();
    RunScript(session, {"T", "s0"});
    session.Modified(true, Undoable::Created);
    ASSERT_TRUE(session.IsModified());
    ASSERT_EQ(session.UndoKind(), Undoable::Created);

    // The trash goes without touching the mark or the selection.
    EXPECT_EQ(session.ClearPanel(PanelId::Trash) & SelectionChanged, 0u);
    EXPECT_TRUE(session.ShapesVisible());
    EXPECT_TRUE(session.IsModified());

    const Changes changes = session.ClearPanel(PanelId::Card);
    EXPECT_TRUE(changes & SelectionChanged);
    EXPECT_TRUE(changes & UndoChanged);
    EXPECT_FALSE(session.ShapesVisible());
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(session.UndoKind(), Undoable::Nothing);
}

TEST(EditSessionTest, TheLimitCountsTheTrash)
{
    EditSession session = NewSession();
    for (int i = 0; i < CardModel::MaxObjects; ++i)
        session.CreateImage(0, 0, i < 10 ? PanelId::Trash : PanelId::Card, DefaultImageBitmap());
    EXPECT_FALSE(session.CanAddItem());
    EXPECT_EQ(session.CreateLabel(0, 0, PanelId::Card, "x", FontSpec{}), -1);
    session.ClearPanel(PanelId::Trash);
    EXPECT_TRUE(session.CanAddItem());
}

TEST(EditSessionTest, SelectingAnObjectInTheTrashClearsTheSelection)
{
    EditSession session = NewSession();
    RunScript(session, {"T", "T", "s1", "t0"});
    EXPECT_EQ(session.SelectedObject(), Base + 1);
    session.SetShapes(Base);
    EXPECT_EQ(session.SelectedObject(), -1);
    EXPECT_EQ(session.ShapeTag(), Base + 1); // the tag keeps its last value while hidden
    session.SetShapes(Base + 7);
    EXPECT_EQ(session.SelectedObject(), -1);
}

TEST(EditSessionTest, ALoadReplacesTheDocumentAndEndsTheSession)
{
    EditSession session = NewSession();
    RunScript(session, {"T", "T", "s1"});
    session.Modified(true, Undoable::Created);

    CardModel read(Base);
    read.Width = 500;
    read.CreateImage(3, 4, PanelId::Card, DefaultImageBitmap());
    const Changes changes = session.ReplaceCard(std::move(read));
    EXPECT_EQ(changes & AllChanged, unsigned(AllChanged));
    EXPECT_EQ(session.Card().Width, 500);
    EXPECT_EQ(session.Card().ObjectCount(), 1);
    EXPECT_EQ(session.SelectedObject(), -1);
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(session.UndoKind(), Undoable::Nothing);
    // A card read without a measure takes the session's, so its text objects can size.
    EXPECT_TRUE(bool(session.Card().Measure));
}

TEST(EditSessionTest, TheSessionNumbersItsObjectsItself)
{
    // No window count: the first object is FirstObjectIndex, and the captions count the objects.
    EditSession session(MeasureCaption);
    CreationSettings settings;
    settings.Picture = DefaultImageBitmap();
    for (const QByteArray caption : {"Label1", "Label2"}) {
        session.CurrentTool = ObjectTool::Text;
        session.CardPanelMouseDown(QPoint(10, 10), true, true, settings);
        const int index = session.Card().BaseIndex() + session.Card().ObjectCount() - 1;
        EXPECT_EQ(session.Card().Object(index).Caption, caption);
        EXPECT_EQ(session.UndoIndex(), index);
    }
    EXPECT_EQ(session.Card().BaseIndex(), FirstObjectIndex);
    EXPECT_EQ(session.UndoKind(), Undoable::Created);
    // Emptied, the card numbers and names from the start again.
    session.ClearPanel(PanelId::Card);
    session.CurrentTool = ObjectTool::Text;
    session.CardPanelMouseDown(QPoint(10, 10), true, true, settings);
    EXPECT_EQ(session.Card().Object(FirstObjectIndex).Caption, QByteArray("Label1"));
    EXPECT_EQ(session.UndoIndex(), FirstObjectIndex);
}

// Modified keeps what each kind needs; 9 is a change with nothing to undo.
struct RecordCase {
    const char *name;
    std::vector<std::pair<int, int>> calls; // (kind, object by creation number, -1 = selection)
    int kind;
    int index; // expected UndoIndex by creation number, -1 when not checked
};
void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << c.name;
}
class RecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordTest, KeepsTheKindAndObject)
{
    const RecordCase &c = GetParam();
    EditSession session = NewSession();
    RunScript(session, {"T", "T", "s0"});
    for (const auto &[kind, object] : c.calls)
        session.Modified(true, Undoable(kind), object < 0 ? -1 : Base + object);
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(session.UndoKind(), Undoable(c.kind));
    if (c.index >= 0) {
        EXPECT_EQ(session.UndoIndex(), Base + c.index);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordTest,
                         ::testing::Values(RecordCase{"CreationTakesTheSelection", {{1, -1}}, 1, 0},
                                           RecordCase{"LayerTakesItsObject", {{8, 1}}, 8, 1},
                                           RecordCase{"NineIsNothingToUndo", {{1, -1}, {9, -1}}, 0, -1},
                                           RecordCase{"ArrowRunThenDragIsOneStep", {{5, 0}, {5, 0}, {2, 0}}, 2, 0},
                                           RecordCase{"ArrowsOnAnotherObjectStartAgain", {{5, 0}, {5, 1}}, 5, 1}));

TEST(EditSessionTest, AnArrowRunKeepsWhereItBegan)
{
    EditSession session = NewSession();
    RunScript(session, {"T", "T", "s0"});
    session.EditCard().Object(Base).Left = 10;
    for (int i = 0; i < 3; ++i) {
        session.Modified(true, Undoable::ArrowKeys);
        ++session.EditCard().Object(Base).Left;
    }
    // A drag of the same object joins the run: the record still holds where the run began.
    session.Modified(true, Undoable::Dragged);
    EXPECT_EQ(session.UndoPlace().x(), 10);
    session.EditCard().Object(Base).Left = 50;
    // A drag that does not follow a run records the place before it.
    session.Modified(true, Undoable::Dragged);
    EXPECT_EQ(session.UndoPlace().x(), 50);
    // Colour and layer records keep the old values.
    session.EditCard().Color = 0x123456;
    session.Modified(true, Undoable::CardColor);
    EXPECT_EQ(session.UndoColor(), 0x123456u);
    session.Modified(true, Undoable::Layer, Base + 1);
    EXPECT_EQ(session.UndoLayer(), 2);
}

} // namespace

// The one hit test: handles in front of every object, then the front-most object, then the card.
TEST(EditSessionTest, WhatLiesUnderACardPoint)
{
    EditSession session = NewSession();
    session.CreateImage(100, 30, PanelId::Card, DefaultImageBitmap()); // 65 x 65
    session.CreateImage(120, 50, PanelId::Card, DefaultImageBitmap());
    CardHit hit = session.HitAt(QPoint(130, 60));
    EXPECT_EQ(hit.Kind, DropTarget::Object);
    EXPECT_EQ(hit.Which, Base + 1);
    EXPECT_EQ(hit.Local, QPoint(10, 10));
    EXPECT_EQ(session.HitAt(QPoint(5, 5)).Kind, DropTarget::Card);
    session.SetShapes(Base);
    const QRect handle = session.ShapeRect(7);
    hit = session.HitAt(handle.topLeft() + QPoint(1, 2));
    EXPECT_EQ(hit.Kind, DropTarget::Handle);
    EXPECT_EQ(hit.Which, 7);
    EXPECT_EQ(hit.Local, QPoint(1, 2));
}

// The move starts once the pointer has gone the threshold; Escape lets go with nothing recorded.
TEST(EditSessionTest, TheMoveGesture)
{
    EditSession session = NewSession();
    session.CreateImage(100, 30, PanelId::Card, DefaultImageBitmap());
    session.Modified(false, Undoable::Nothing);
    const CreationSettings settings{true, FontSpec{}, DefaultImageBitmap()};
    EXPECT_EQ(session.MoveOutline(QPoint(110, 40), 4), std::nullopt); // nothing held
    session.PressAt(QPoint(110, 40));
    session.ItemMouseDown(Base, -1, QPoint(10, 10), true, true, settings);
    EXPECT_EQ(session.MoveOutline(QPoint(112, 41), 4), std::nullopt);
    EXPECT_FALSE(session.MoveStarted());
    EXPECT_EQ(session.MoveOutline(QPoint(113, 41), 4), QRect(103, 31, 65, 65));
    EXPECT_TRUE(session.MoveStarted());
    // Back within the threshold, the move goes on.
    EXPECT_EQ(session.MoveOutline(QPoint(110, 40), 4), QRect(100, 30, 65, 65));
    session.FormKeyDown(Qt::Key_Escape, {}, false, nullptr);
    EXPECT_EQ(session.DragObject(), -1);
    EXPECT_FALSE(session.MoveStarted());
    EXPECT_EQ(session.MoveOutline(QPoint(150, 70), 4), std::nullopt);
    EXPECT_EQ(session.SelectedObject(), Base);
    EXPECT_EQ(session.UndoKind(), Undoable::Nothing);
    EXPECT_FALSE(session.IsModified());
}
