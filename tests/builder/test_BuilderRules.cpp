// The builder's rules on a small card: text object A at (20, 30), image object B (65 x 65) at
// (100, 30) and text object C at (200, 100), in layers A, B, C. Each row is a script of commands;
// "=..." steps check the whole state at that point: the layer list back to front (a trashed object
// marked "~"), the selection, the undo kind, the modified mark and the current tool.
#include "builder/EditSession.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace oq;

namespace {

// Object numbers start here rather than at 0: A, B and C are 40, 41 and 42. Layer slots count from
// 1, so a slot taken for an object number falls outside the valid range.
constexpr int Base = 40;

// The objects are told apart by a letter kept in their cursor number, which no command copies
// or changes, so a letter follows its object through pastes and renumbering.
struct Bench {
    EditSession session{Base, MeasureCaption};
    CreationSettings settings;
    // Handed to every paste, replicate and key press. While true, a copy lands 8 pixels right of
    // and below its source; "noOffset" turns it off for the rest of the script, as no step sets it
    // back.
    bool offset = true;
    // Only counts up, so the letter of an object that is gone for good is not handed out again to
    // the next new one.
    char nextLetter = 'A';
    int notices = 0;

    // The order of the three calls fixes both the object numbers and the layers. Creating through
    // the session directly leaves the undo kind at 0 and the card unmodified, unlike a press with
    // a tool, so every script starts from a clean record.
    Bench()
    {
        settings.Picture = DefaultImageBitmap();
        // The callback holds the address of this Bench, so a Bench must stay where it was built: a
        // copy's session would go on counting in the original.
        session.LimitNotice = [this] { ++notices; };
        session.CreateLabel(20, 30, PanelId::Card, "A", FontSpec{});
        session.CreateImage(100, 30, PanelId::Card, DefaultImageBitmap());
        session.CreateLabel(200, 100, PanelId::Card, "C", FontSpec{});
        Letter();
    }

    // Gives a letter to each object whose cursor number is still 0, in the order of the object
    // numbers, and leaves the others as they are. Writing through EditCard here sets neither the
    // modified mark nor the undo kind; the first check in ScriptTest depends on that.
    void Letter()
    {
        for (int i = Base; i < Base + session.Card().ObjectCount(); ++i)
            if (session.Card().Object(i).Cursor == 0)
                session.EditCard().Object(i).Cursor = nextLetter++;
    }

    // Searches anew on each call because object numbers shift when the trash is emptied: once A is
    // deleted and saved away, B is no longer 41 but 40. Trashed objects still count and can be
    // found.
    int ByLetter(char letter) const
    {
        for (int i = Base; i < Base + session.Card().ObjectCount(); ++i)
            if (session.Card().Object(i).Cursor == letter)
                return i;
        // This marks the test as failed but does not stop it, so the step goes on with -1, the
        // number that also stands for no object.
        ADD_FAILURE() << "no object " << letter;
        return -1;
    }

    // Builds the text that the "=..." steps are compared with, character by character. Any change
    // to the spacing or the order here means changing every row of the table.
    std::string State() const
    {
        const CardModel &card = session.Card();
        std::ostringstream out;
        // Slots run from 1 to ObjectCount() inclusive, back to front, and each holds an object
        // number. Trashed objects keep a slot, which is why they show up in the list.
        for (int slot = 1; slot <= card.ObjectCount(); ++slot) {
            const CardObject &o = card.Object(card.Layers()[size_t(slot)]);
            out << (o.Parent == PanelId::Trash ? "~" : "") << char(o.Cursor) << '@' << o.Left << ',' << o.Top << ' ';
        }
        const int selected = session.SelectedObject();
        out << "| sel " << (selected < 0 ? '-' : char(card.Object(selected).Cursor));
        // The kind is printed as its enum number. In the scripts 1 follows a creation, a paste or
        // an undone delete, 2 a move with the mouse, 5 the arrow keys, 6 a delete or an undone
        // creation, and 8 a layer change; 0 means nothing to undo.
        out << " | undo " << int(session.UndoKind()) << " | " << (session.IsModified() ? "mod" : "unmod");
        // The tool's enum value picks the letter, so this needs Arrow, Text and Image to be 0, 1
        // and 2 in that order.
        out << " | "
            << "ATI"[int(session.CurrentTool)];
        return out.str();
    }

    // Runs one command: the first word picks the branch, and the branch reads its own arguments
    // from the rest of the line. Objects are named by letter and handles by 1 to 8. Points are
    // relative to whatever is pressed or dropped on, so "pressObj B 5,7" means (105, 37) on the
    // card.
    void Step(const std::string &step)
    {
        std::istringstream in(step);
        std::string op;
        in >> op;
        // Reads a pair such as "50,60". This helper and the next take their words from the same
        // stream, so they must be called in the order in which the script writes the arguments.
        auto point = [&in] {
            int x = 0, y = 0;
            char comma;
            in >> x >> comma >> y;
            return QPoint(x, y);
        };
        auto letter = [&in, this] {
            char c;
            in >> c;
            return ByLetter(c);
        };
        const struct {
            const char *name;
            int key;
        } keys[] = {{"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
                    {"Down", Qt::Key_Down},     {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
                    {"Escape", Qt::Key_Escape}, {"Insert", Qt::Key_Insert}, {"Delete", Qt::Key_Delete},
                    {"F2", Qt::Key_F2},         {"Return", Qt::Key_Return}};
        if (op == "sel") {
            session.SetShapes(letter());
        } else if (op == "clear") {
            session.ClearShapes();
        } else if (op == "tool") {
            std::string t;
            in >> t;
            // Any word other than "text" or "image" selects the arrow.
            session.CurrentTool = t == "text" ? ObjectTool::Text : t == "image" ? ObjectTool::Image : ObjectTool::Arrow;
        } else if (op == "multiple") {
            // Without this step the tool goes back to the arrow after one press, and a second
            // press would only clear the selection.
            settings.RevertTool = false;
        } else if (op == "noOffset") {
            offset = false;
        } else if (op == "press") {
            session.CardPanelMouseDown(point(), true, true, settings);
        } else if (op == "rightPress") {
            session.CardPanelMouseDown(point(), false, true, settings);
        } else if (op == "pressObj") {
            // The letter is read into a variable first because C++ does not fix the order in which
            // call arguments are evaluated; with both reads inside the call, the point could be
            // taken from the stream before the letter.
            const int object = letter();
            session.ItemMouseDown(object, -1, point(), true, true, settings);
        } else if (op == "pressHandle") {
            int handle;
            in >> handle;
            // Scripts number the handles 1 to 8, the session 0 to 7. The object is given as -1
            // because the press landed on a handle; the selected object is the one that gets
            // dragged.
            session.ItemMouseDown(-1, handle - 1, point(), true, true, settings);
        } else if (op == "dropCard") {
            // The object's new corner is the drop point less the grab point. B pressed at 30,40
            // and dropped at 140,75 goes to (110, 35). The result is not held inside the card, so
            // A grabbed at 10,10 and dropped at 0,5 ends at (-10, -5).
            session.AllDragDrop(DropTarget::Card, -1, point());
        } else if (op == "dropObj") {
            const int object = letter();
            // The point counts from the corner of the object under the pointer, not of the one
            // dragged. C grabbed at 0,0 and dropped at 1,2 on B, which stands at (100, 30), lands
            // at (101, 32).
            session.AllDragDrop(DropTarget::Object, object, point());
        } else if (op == "dropHandle") {
            int handle;
            in >> handle;
            // The point counts from the handle's corner. B's handle 8 lies at (162, 92), so a
            // press at 2,2 grabs B at 64,64; a drop at 12,7 on the same handle is (174, 99) on the
            // card and moves B to (110, 35).
            session.AllDragDrop(DropTarget::Handle, handle - 1, point());
        } else if (op == "dropOutside") {
            // A drop here puts the dragged object in the trash. The point does not matter: the
            // object keeps its old place, which an undo brings back.
            session.AllDragDrop(DropTarget::Background, -1, point());
        } else if (op == "key" || op == "shift") {
            std::string name;
            // Stays 1 when the script gives no count: the stream has already ended after the name,
            // so the second read stores nothing.
            int times = 1;
            in >> name >> times;
            // Each repeat is a FormKeyDown call of its own, so "key Right 10" also tests that the
            // session joins ten moves into one undo step. The null pointer means scripts do not
            // see requests to edit; a separate test below covers those.
            for (const auto &k : keys)
                if (name == k.name)
                    for (int i = 0; i < times; ++i)
                        session.FormKeyDown(k.key, op == "shift" ? Qt::ShiftModifier : Qt::NoModifier, offset, nullptr);
        } else if (op == "copy") {
            session.Copy();
        } else if (op == "cut") {
            session.Cut();
        } else if (op == "paste") {
            session.Paste(offset);
        } else if (op == "replicate") {
            session.Replicate(offset);
        } else if (op == "delete") {
            session.Delete();
        } else if (op == "front") {
            session.BringToFront();
        } else if (op == "back") {
            session.SendToBack();
        } else if (op == "undo") {
            session.Undo();
        } else if (op == "save") {
            // What a save does to the session: the trash goes, the record ends.
            session.ClearPanel(PanelId::Trash);
            // The undo record names an object by number, and emptying the trash can remove or
            // renumber that object, so the record has to end along with it.
            session.Modified(false, Undoable::Nothing);
        } else {
            ADD_FAILURE() << "unknown step " << step;
        }
        // Runs after every step, so an object made by a press, a paste or a replicate has its
        // letter before the next check or command needs it.
        Letter();
    }
};

// One row of the table: a name for the failure message, then commands and "=..." checks in the
// order they run.
struct ScriptCase {
    const char *name;
    std::vector<std::string> steps;
};
// GoogleTest finds this function through the namespace of ScriptCase, so the two must stay
// together. Without it a failing row would be shown as raw bytes instead of its name.
void PrintTo(const ScriptCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTest, EachStepLeavesTheExpectedCard)
{
    Bench bench;
    // Every row takes this state for granted, so a wrong start stops the test here rather than
    // showing up as a puzzling mismatch later.
    ASSERT_EQ(bench.State(), "A@20,30 B@100,30 C@200,100 | sel - | undo 0 | unmod | A");
    // Counts commands and checks alike from 1, so the number in a failure message is the position
    // in the row's list.
    int n = 0;
    for (const std::string &step : GetParam().steps) {
        ++n;
        // The text after "=" must match exactly. ASSERT leaves the test at the first mismatch,
        // since later steps would build on a wrong state.
        if (step[0] == '=')
            ASSERT_EQ(bench.State(), step.substr(1)) << "at step " << n;
        else
            bench.Step(step);
    }
}

// Each row runs on its own Bench, so rows do not affect each other and can stand in any order.
// Undo works as a toggle. Undoing a creation trashes the object and leaves kind 6, and undoing a
// delete brings it back, selects it and leaves kind 1, so a second undo acts as a redo. Moves and
// layer changes keep their kind and swap the old and new state. New objects, pastes included, go
// on top, at the end of the list.
INSTANTIATE_TEST_SUITE_P(
    Builder, ScriptTest,
    ::testing::Values(
        // Creation under the tools.
        ScriptCase{"TextToolRevertsToArrow",
                   {"tool text", "press 50,60", "=A@20,30 B@100,30 C@200,100 D@50,60 | sel D | undo 1 | mod | A",
                    "press 70,80", "=A@20,30 B@100,30 C@200,100 D@50,60 | sel - | undo 1 | mod | A"}},
        ScriptCase{"MultipleKeepsTheTool",
                   {"multiple", "tool image", "press 5,6", "press 7,8",
                    "=A@20,30 B@100,30 C@200,100 D@5,6 E@7,8 | sel E | undo 1 | mod | I"}},
        ScriptCase{"CreatingOnAnObjectGoesOnTop",
                   {"tool image", "pressObj B 5,7", "=A@20,30 B@100,30 C@200,100 D@105,37 | sel D | undo 1 | mod | A"}},
        ScriptCase{"CreatingOnAHandleCreatesAtTheHandle",
                   // B's bottom-right handle lies at (162, 92); a press 1,1 inside it is (163, 93).
                   {"sel B", "tool text", "pressHandle 8 1,1",
                    "=A@20,30 B@100,30 C@200,100 D@163,93 | sel D | undo 1 | mod | A"}},
        ScriptCase{
            "RightPressOnlyClears",
            {"sel A", "tool text", "rightPress 50,50", "=A@20,30 B@100,30 C@200,100 | sel - | undo 0 | unmod | T"}},
        ScriptCase{"CreateUndoRedo",
                   {"tool text", "press 50,60", "undo",
                    "=A@20,30 B@100,30 C@200,100 ~D@50,60 | sel - | undo 6 | mod | A", "undo",
                    "=A@20,30 B@100,30 C@200,100 D@50,60 | sel D | undo 1 | mod | A"}},
        // Moving with the mouse.
        ScriptCase{"DragMovesByThePointer",
                   {"pressObj B 30,40", "dropCard 140,75", "=A@20,30 B@110,35 C@200,100 | sel B | undo 2 | mod | A",
                    "undo", "=A@20,30 B@100,30 C@200,100 | sel B | undo 2 | mod | A", "undo",
                    "=A@20,30 B@110,35 C@200,100 | sel B | undo 2 | mod | A"}},
        ScriptCase{"DragFromAHandleToTheCard",
                   {"sel B", "pressHandle 8 2,2", "dropCard 174,99",
                    "=A@20,30 B@110,35 C@200,100 | sel B | undo 2 | mod | A"}},
        ScriptCase{"DragFromAHandleOntoItself",
                   {"sel B", "pressHandle 8 2,2", "dropHandle 8 12,7",
                    "=A@20,30 B@110,35 C@200,100 | sel B | undo 2 | mod | A"}},
        ScriptCase{"DropOnTheDraggedObject",
                   {"pressObj B 64,64", "dropObj B 74,69", "=A@20,30 B@110,35 C@200,100 | sel B | undo 2 | mod | A"}},
        ScriptCase{"DropOnAnotherObjectKeepsTheStacking",
                   {"pressObj C 0,0", "dropObj B 1,2", "=A@20,30 B@100,30 C@101,32 | sel C | undo 2 | mod | A"}},
        ScriptCase{"DropBeyondTheEdgeIsKept",
                   {"pressObj A 10,10", "dropCard 0,5", "=A@-10,-5 B@100,30 C@200,100 | sel A | undo 2 | mod | A"}},
        ScriptCase{"DropOutsideTrashesAndUndoReturns",
                   {"pressObj A 5,5", "dropOutside 300,300", "=~A@20,30 B@100,30 C@200,100 | sel - | undo 6 | mod | A",
                    "undo", "=A@20,30 B@100,30 C@200,100 | sel A | undo 1 | mod | A"}},
        // The keyboard.
        ScriptCase{"TenRightsAreOneStep",
                   {"sel A", "key Right 10", "=A@30,30 B@100,30 C@200,100 | sel A | undo 5 | mod | A", "undo",
                    "=A@20,30 B@100,30 C@200,100 | sel A | undo 5 | mod | A"}},
        ScriptCase{"AnArrowRunOnAnotherObjectIsItsOwnStep",
                   {"sel A", "key Right 5", "sel B", "key Right 3", "undo",
                    "=A@25,30 B@100,30 C@200,100 | sel B | undo 5 | mod | A"}},
        ScriptCase{"ADragAfterAnArrowRunJoinsIt",
                   {"sel A", "key Right 5", "pressObj A 3,3", "dropCard 60,60",
                    "=A@57,57 B@100,30 C@200,100 | sel A | undo 2 | mod | A", "undo",
                    "=A@20,30 B@100,30 C@200,100 | sel A | undo 2 | mod | A"}},
        ScriptCase{"ArrowBoundsStillMark",
                   {"pressObj B 0,0", "dropCard 1,1", "save", "sel B", "key Left", "key Up",
                    "=A@20,30 B@1,1 C@200,100 | sel B | undo 5 | mod | A"}},
        ScriptCase{"RightAndDownStopAtTheEdge",
                   // 394 - 1 - 65 = 328 and 225 - 1 - 65 = 159: the edges one pixel inside the card.
                   {"pressObj B 0,0", "dropCard 327,158", "sel B", "key Right 3", "key Down 3",
                    "=A@20,30 B@328,159 C@200,100 | sel B | undo 5 | mod | A"}},
        ScriptCase{"BeyondABoundMovesBackInward",
                   {"pressObj B 0,0", "dropCard -5,300", "sel B", "key Right", "key Up",
                    "=A@20,30 B@-4,299 C@200,100 | sel B | undo 5 | mod | A"}},
        ScriptCase{"PageKeysWrapInCreationOrder",
                   {"sel C", "back", "key PageDown", "=C@200,100 A@20,30 B@100,30 | sel A | undo 8 | mod | A",
                    "key PageUp", "=C@200,100 A@20,30 B@100,30 | sel C | undo 8 | mod | A", "key PageUp 2",
                    "=C@200,100 A@20,30 B@100,30 | sel A | undo 8 | mod | A"}},
        ScriptCase{"PageKeysSkipTheTrash",
                   {"sel B", "delete", "sel A", "key PageDown",
                    "=A@20,30 ~B@100,30 C@200,100 | sel C | undo 6 | mod | A", "key PageDown",
                    "=A@20,30 ~B@100,30 C@200,100 | sel A | undo 6 | mod | A"}},
        ScriptCase{"PageKeysWithoutSelectionTakeTheFirst",
                   {"key PageUp", "=A@20,30 B@100,30 C@200,100 | sel A | undo 0 | unmod | A", "key Escape",
                    "key PageDown", "=A@20,30 B@100,30 C@200,100 | sel A | undo 0 | unmod | A"}},
        ScriptCase{"PageKeysWithAllInTheTrash",
                   {"sel A", "delete", "sel B", "delete", "sel C", "delete", "key PageDown",
                    "=~A@20,30 ~B@100,30 ~C@200,100 | sel - | undo 6 | mod | A"}},
        ScriptCase{"SteppingASingleObjectKeepsIt",
                   {"sel A", "delete", "sel B", "delete", "sel C", "key PageDown",
                    "=~A@20,30 ~B@100,30 C@200,100 | sel C | undo 6 | mod | A"}},
        ScriptCase{"ShiftInsertPastesWithoutSelection",
                   {"sel A", "copy", "clear", "shift Insert",
                    "=A@20,30 B@100,30 C@200,100 D@28,38 | sel D | undo 1 | mod | A"}},
        ScriptCase{"ShiftDeleteCutsOnlyTheSelection",
                   {"shift Delete", "=A@20,30 B@100,30 C@200,100 | sel - | undo 0 | unmod | A", "sel B", "shift Delete",
                    "=A@20,30 ~B@100,30 C@200,100 | sel - | undo 6 | mod | A", "paste",
                    "=A@20,30 ~B@100,30 C@200,100 D@108,38 | sel D | undo 1 | mod | A"}},
        ScriptCase{"OtherKeysWithoutSelectionDoNothing",
                   {"key Right", "key Delete", "key F2", "=A@20,30 B@100,30 C@200,100 | sel - | undo 0 | unmod | A"}},
        // The copy buffer.
        ScriptCase{"PastesWalkEightPixels",
                   {"sel A", "copy", "=A@20,30 B@100,30 C@200,100 | sel A | undo 0 | unmod | A", "paste", "paste",
                    "paste", "=A@20,30 B@100,30 C@200,100 D@28,38 E@36,46 F@44,54 | sel F | undo 1 | mod | A", "undo",
                    "=A@20,30 B@100,30 C@200,100 D@28,38 E@36,46 ~F@44,54 | sel - | undo 6 | mod | A", "sel A", "copy",
                    "paste",
                    "=A@20,30 B@100,30 C@200,100 D@28,38 E@36,46 ~F@44,54 G@28,38 | sel G | undo 1 | mod | A"}},
        ScriptCase{
            "PlaceCopyOnOriginal",
            {"noOffset", "sel B", "copy", "paste", "=A@20,30 B@100,30 C@200,100 D@100,30 | sel D | undo 1 | mod | A"}},
        ScriptCase{"ReplicateLandsBesideInFront",
                   {"sel A", "replicate", "=A@20,30 B@100,30 C@200,100 D@28,38 | sel D | undo 1 | mod | A"}},
        ScriptCase{"CutPasteUndo",
                   {"sel A", "cut", "=~A@20,30 B@100,30 C@200,100 | sel - | undo 6 | mod | A", "paste",
                    "=~A@20,30 B@100,30 C@200,100 D@28,38 | sel D | undo 1 | mod | A", "undo",
                    "=~A@20,30 B@100,30 C@200,100 ~D@28,38 | sel - | undo 6 | mod | A"}},
        ScriptCase{"CommandsWithoutSelectionDoNothing",
                   {"copy", "cut", "replicate", "delete", "front", "back", "paste", "undo",
                    "=A@20,30 B@100,30 C@200,100 | sel - | undo 0 | unmod | A"}},
        // The trash and the layers.
        ScriptCase{"DeleteUndoReturnsAtTheOldDepth",
                   {"sel B", "delete", "=A@20,30 ~B@100,30 C@200,100 | sel - | undo 6 | mod | A", "undo",
                    "=A@20,30 B@100,30 C@200,100 | sel B | undo 1 | mod | A", "undo",
                    "=A@20,30 ~B@100,30 C@200,100 | sel - | undo 6 | mod | A"}},
        ScriptCase{"SaveEmptiesTheTrashKeepingTheDepths",
                   {"sel C", "back", "sel A", "delete", "sel B", "save",
                    "=C@200,100 B@100,30 | sel B | undo 0 | unmod | A", "undo",
                    "=C@200,100 B@100,30 | sel B | undo 0 | unmod | A"}},
        ScriptCase{"SendToBackThenBringToFront",
                   {"sel C", "back", "=C@200,100 A@20,30 B@100,30 | sel C | undo 8 | mod | A", "sel A", "front",
                    "=C@200,100 B@100,30 A@20,30 | sel A | undo 8 | mod | A"}},
        ScriptCase{"FrontOnTheFrontObjectRecordsNothing",
                   {"sel C", "front", "back", "save", "sel C", "back",
                    "=C@200,100 A@20,30 B@100,30 | sel C | undo 0 | unmod | A"}},
        ScriptCase{"LayerUndoToggles",
                   {"sel A", "front", "sel B", "undo", "=A@20,30 B@100,30 C@200,100 | sel A | undo 8 | mod | A", "undo",
                    "=B@100,30 C@200,100 A@20,30 | sel A | undo 8 | mod | A"}},
        ScriptCase{"ATrashedObjectKeepsItsSlotThroughLayerMoves",
                   {"sel A", "delete", "sel C", "back", "undo", "undo",
                    "=C@200,100 ~A@20,30 B@100,30 | sel C | undo 8 | mod | A", "sel B", "delete", "undo",
                    "=C@200,100 ~A@20,30 B@100,30 | sel B | undo 1 | mod | A"}}));

// A new caption's number is one more than the count of text objects. A and the trashed C make two,
// and image B does not count, so the first press gives Label3.
TEST(BuilderRules, CaptionsCountTheTextObjectsIncludingTheTrash)
{
    Bench bench;
    bench.Step("sel C");
    bench.Step("delete");
    // Keeps the text tool for both presses below; otherwise the second one would create nothing.
    bench.Step("multiple");
    bench.Step("tool text");
    bench.Step("press 1,1");
    EXPECT_EQ(bench.session.Card().Object(Base + 3).Caption, QByteArray("Label3"));
    bench.Step("save"); // C goes for good: the count falls, captions may repeat
    bench.Step("press 2,2");
    // Emptying the trash moves the first new object from Base + 3 down to Base + 2, so the second
    // one takes Base + 3 again. A and the first new object again make two text objects, hence the
    // same caption.
    EXPECT_EQ(bench.session.Card().Object(Base + 3).Caption, QByteArray("Label3"));
    // A new text object takes the default text style and sizes itself to its caption.
    EXPECT_GT(bench.session.Card().Object(Base + 3).Width, 0);
}

TEST(BuilderRules, TheLimitCountsTheTrashAndShowsTheNotice)
{
    Bench bench;
    // Stops one short of the limit so that the last place is filled by a press, which records a
    // creation for the undo check below.
    while (bench.session.Card().ObjectCount() < CardModel::MaxObjects - 1)
        bench.session.CreateImage(0, 0, PanelId::Card, DefaultImageBitmap());
    // These objects were made without Step, so they have no letters yet.
    bench.Letter();
    bench.Step("sel A");
    bench.Step("delete");
    bench.Step("tool text");
    bench.Step("press 5,5"); // the 200th object
    EXPECT_EQ(bench.session.Card().ObjectCount(), CardModel::MaxObjects);
    EXPECT_EQ(bench.notices, 0);

    // Each refused command is set up so that only the limit can stop it: a tool is chosen before
    // each press, as a refused press still reverts to the arrow, and B is selected because
    // replicate does nothing without a selection.
    for (const char *refused :
         {"tool image", "press 6,6", "sel B", "paste", "replicate", "tool text", "pressObj B 1,1"}) {
        bench.Step(refused);
    }
    // The press, the paste (the limit is asked before the empty buffer), the replicate and the
    // press on B each show the notice.
    EXPECT_EQ(bench.notices, 4);
    EXPECT_EQ(bench.session.Card().ObjectCount(), CardModel::MaxObjects);
    EXPECT_EQ(bench.session.CurrentTool, ObjectTool::Arrow); // reverted although refused
    EXPECT_EQ(bench.session.UndoKind(), Undoable::Created);  // the refused presses recorded nothing

    bench.Step("save"); // the trash goes: A was the one object in it
    bench.Step("tool text");
    bench.Step("press 7,7");
    // The save brought the count down to 199, so this press fits and fills the last place again.
    EXPECT_EQ(bench.session.Card().ObjectCount(), CardModel::MaxObjects);
}

// Handles are 6 x 6 squares numbered row by row from the top left, with none in the centre. They
// are placed from the object's corner and size alone, which the two sizes here pin down.
TEST(BuilderRules, HandlesSitAtTheTabledPlaces)
{
    Bench bench;
    bench.session.EditCard().Object(Base).Width = 1;
    bench.session.EditCard().Object(Base).Height = 1;
    bench.Step("sel A");
    // Width and height 1: the middle and far handles fall on the near ones.
    const QPoint onePixel[8] = {{18, 28}, {18, 28}, {18, 28}, {18, 28}, {18, 28}, {18, 28}, {18, 28}, {18, 28}};
    for (int h = 0; h < 8; ++h)
        EXPECT_EQ(bench.session.ShapeRect(h), QRect(onePixel[h], QSize(6, 6))) << "Shape" << h + 1;
    bench.Step("sel B"); // 65 x 65 at (100, 30)
    // The near handles start 2 pixels before the object's edge and the far ones 3 before its end:
    // 100 - 2 = 98 and 100 + 65 - 3 = 162. The middle ones lie halfway, at 130. Downwards the same
    // sums from 30 give 28, 60 and 92.
    const QPoint image[8] = {{98, 28}, {130, 28}, {162, 28}, {98, 60}, {162, 60}, {98, 92}, {130, 92}, {162, 92}};
    for (int h = 0; h < 8; ++h)
        EXPECT_EQ(bench.session.ShapeRect(h), QRect(image[h], QSize(6, 6))) << "Shape" << h + 1;
    // The last handle covers 162 to 167 across and 92 to 97 down, so this point hits index 7,
    // which scripts call handle 8. The next point lies on B but between its handles.
    EXPECT_EQ(bench.session.HandleAt(QPoint(165, 95)), 7);
    EXPECT_EQ(bench.session.HandleAt(QPoint(150, 50)), -1);
    bench.Step("clear");
    // The same point as before: with nothing selected there are no handles to hit.
    EXPECT_EQ(bench.session.HandleAt(QPoint(165, 95)), -1);
}

TEST(BuilderRules, ADropOutsideResetsTheGrabPoint)
{
    Bench bench;
    bench.Step("pressObj A 5,6");
    EXPECT_EQ(bench.session.Grab, QPoint(5, 6));
    EXPECT_EQ(bench.session.DragObject(), Base);
    bench.Step("dropOutside 0,0");
    EXPECT_EQ(bench.session.Grab, QPoint(0, 0));
    EXPECT_EQ(bench.session.DragObject(), -1);
    // The drag is over, but the undo record still names A, so an undo can bring it back.
    EXPECT_EQ(bench.session.UndoIndex(), Base);
    // A second drop without a press moves nothing.
    EXPECT_EQ(bench.session.AllDragDrop(DropTarget::Card, -1, QPoint(1, 1)), unsigned(NothingChanged));
}

TEST(BuilderRules, ADoubleClicksPressIsSkippedOnce)
{
    Bench bench;
    // Set by hand here, as for a double click. The first press uses up the flag and neither
    // selects nor starts a drag; the second works as usual.
    bench.session.SkipNextMouseDown = true;
    bench.Step("pressObj A 1,1");
    EXPECT_EQ(bench.session.SelectedObject(), -1);
    EXPECT_EQ(bench.session.DragObject(), -1);
    bench.Step("pressObj A 1,1");
    EXPECT_EQ(bench.session.SelectedObject(), Base);
    EXPECT_EQ(bench.session.DragObject(), Base);
}

TEST(BuilderRules, TheCopyBufferIsAValueThatOutlivesTheCard)
{
    Bench bench;
    CardObject &a = bench.session.EditCard().Object(Base);
    // Longer than a paste keeps: the check below expects 255 characters, so the cut happens
    // between copy and paste.
    a.Caption = QByteArray(300, 'x');
    a.Hint = "http://example.org";
    a.Tag = LinkWWW;
    a.Transparent = true;
    a.Alignment = TextAlignment::Center;
    a.Font.Height = -20;
    bench.Step("sel A");
    bench.Step("copy");
    a.Caption = "changed after the copy";
    // This replaces the card that the reference a points into, so a must not be used from here on.
    bench.session.ReplaceCard(CardModel(Base)); // a card opened
    EXPECT_EQ(bench.session.CopyKind(), Copied::Text);
    bench.Step("paste");
    // The new card was empty, so the pasted object gets the first number.
    const CardObject &pasted = bench.session.Card().Object(Base);
    EXPECT_EQ(pasted.Caption, QByteArray(255, 'x'));
    EXPECT_EQ(pasted.Hint, QByteArray("http://example.org"));
    EXPECT_EQ(pasted.Tag, LinkWWW);
    EXPECT_TRUE(pasted.Transparent);
    EXPECT_EQ(pasted.Alignment, TextAlignment::Center);
    EXPECT_EQ(pasted.Font.Height, -20);
    // The place comes from the buffer too: A stood at (20, 30), plus 8 each way.
    EXPECT_EQ(QPoint(pasted.Left, pasted.Top), QPoint(28, 38));
}

TEST(BuilderRules, PropertyUndoSwapsOnlyTheListedProperties)
{
    Bench bench;
    bench.Step("sel A");
    // Must come before the edits, because this call stores the selected object's current
    // properties as what undo brings back.
    bench.session.Modified(true, Undoable::TextProperties);
    CardObject &a = bench.session.EditCard().Object(Base);
    const std::int32_t oldWidth = a.Width;
    a.Caption = "A much longer text than before";
    a.Font.Style = fsBold;
    a.Hint = "mailto:a@b";
    a.Tag = LinkEmail;
    a.Left = 77; // a move is no property: undo leaves it
    // Setting the fields directly does not resize the object, so the width has to be worked out
    // here before it can be compared.
    bench.session.EditCard().AutoSizeObject(Base);
    ASSERT_GT(a.Width, oldWidth);
    bench.session.Undo();
    EXPECT_EQ(a.Caption, QByteArray("A"));
    EXPECT_EQ(a.Font.Style, 0);
    EXPECT_TRUE(a.Hint.isEmpty());
    EXPECT_EQ(a.Tag, LinkNone);
    EXPECT_EQ(a.Left, 77);
    EXPECT_EQ(a.Width, oldWidth); // sized to the old text again
    EXPECT_EQ(bench.session.SelectedObject(), Base);
    // Undo swapped the stored and current properties, so a second one puts the edits back.
    bench.session.Undo();
    EXPECT_EQ(a.Caption, QByteArray("A much longer text than before"));
    EXPECT_EQ(a.Tag, LinkEmail);
    EXPECT_EQ(bench.session.UndoKind(), Undoable::TextProperties);
}

TEST(BuilderRules, ImageUndoSwapsThePicture)
{
    Bench bench;
    bench.Step("sel B");
    bench.session.Modified(true, Undoable::ImageProperties);
    CardObject &b = bench.session.EditCard().Object(Base + 1);
    const QByteArray before = b.Picture;
    QImage small(10, 20, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "BMP");
    }
    // Taking the picture also sets the object's size from it, here 10 x 20, so undo has to restore
    // the size along with the bytes.
    ASSERT_TRUE(bench.session.EditCard().SetPicture(Base + 1, bytes));
    b.Hint = "http://x";
    ASSERT_EQ(b.Width, 10);
    bench.session.Undo();
    EXPECT_EQ(b.Picture, before);
    EXPECT_EQ(QSize(b.Width, b.Height), QSize(65, 65));
    EXPECT_TRUE(b.Hint.isEmpty());
    bench.session.Undo();
    EXPECT_EQ(QSize(b.Width, b.Height), QSize(10, 20));
}

TEST(BuilderRules, CardColourUndoLeavesTheSelection)
{
    Bench bench;
    bench.Step("sel B");
    bench.session.SetCardColor(clBlack);
    EXPECT_EQ(bench.session.Card().Color, clBlack);
    EXPECT_EQ(bench.session.UndoKind(), Undoable::CardColor);
    // With nothing selected, the check after the undo shows that a colour undo selects nothing,
    // unlike an undo of object properties.
    bench.Step("clear");
    bench.session.Undo();
    EXPECT_EQ(bench.session.Card().Color, clWhite);
    EXPECT_EQ(bench.session.SelectedObject(), -1);
    bench.session.Undo();
    EXPECT_EQ(bench.session.Card().Color, clBlack);
}

TEST(BuilderRules, EnterAndF2AskForTheEditStep)
{
    Bench bench;
    // Starts at the value that is not expected, so the first check proves that the call wrote None
    // and did not merely leave the variable alone.
    KeyRequest request = KeyRequest::EditObject;
    bench.session.FormKeyDown(Qt::Key_F2, Qt::NoModifier, true, &request);
    EXPECT_EQ(request, KeyRequest::None); // nothing selected
    bench.Step("sel C");
    // Return is the main key and Enter the one on the keypad; Qt gives them different codes, so
    // both are tried.
    for (int key : {int(Qt::Key_F2), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        bench.session.FormKeyDown(key, Qt::NoModifier, true, &request);
        EXPECT_EQ(request, KeyRequest::EditObject);
        EXPECT_EQ(bench.session.SelectedObject(), Base + 2);
    }
}

TEST(BuilderRules, ADialogEditIsRecordedFirstAndResizesInPlace)
{
    Bench bench;
    // Selects an object other than the one edited, so that the later check shows the edit itself
    // selecting A.
    bench.Step("sel C");
    // The text dialog's values: a longer text with a link, another font and a background.
    CardObject text = bench.session.Card().Object(Base);
    text.Caption = "A text much longer than the one before";
    text.Hint = "http://example.org";
    text.Tag = LinkWWW;
    text.Font.Height = -20;
    text.Color = 0x00123456;
    text.ParentColor = false;
    text.Transparent = true;
    text.Alignment = TextAlignment::Right;
    text.Left = 999; // the dialog's place is not the object's
    const std::int32_t oldWidth = bench.session.Card().Object(Base).Width;
    // One call does the whole edit: it records the old values, takes over the properties but not
    // the position, sizes the object to its new text and selects it. The caller need not call
    // Modified first.
    const Changes changes = bench.session.EditObjectProperties(Base, text);
    EXPECT_TRUE(changes & ObjectsChanged);
    EXPECT_TRUE(changes & UndoChanged);
    const CardObject &a = bench.session.Card().Object(Base);
    EXPECT_EQ(a.Caption, text.Caption);
    EXPECT_EQ(a.Hint, text.Hint);
    EXPECT_EQ(a.Tag, LinkWWW);
    EXPECT_EQ(a.Font, text.Font);
    EXPECT_EQ(a.Color, ColorValue(0x00123456));
    EXPECT_FALSE(a.ParentColor);
    EXPECT_TRUE(a.Transparent);
    EXPECT_EQ(a.Alignment, TextAlignment::Right);
    EXPECT_EQ(QPoint(a.Left, a.Top), QPoint(20, 30));
    EXPECT_GT(a.Width, oldWidth);
    EXPECT_EQ(bench.session.SelectedObject(), Base);
    EXPECT_EQ(bench.session.UndoKind(), Undoable::TextProperties);
    EXPECT_EQ(bench.session.UndoIndex(), Base);
    EXPECT_EQ(bench.session.OldLabel().Caption, QByteArray("A")); // recorded before the change
    EXPECT_TRUE(bench.session.IsModified());

    // The image dialog's values: a 30 x 12 picture; the object keeps its top-left corner.
    QImage picture(30, 12, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "BMP");
    }
    CardObject image = bench.session.Card().Object(Base + 1);
    image.SetPictureBytes(bytes);
    image.Hint = "mailto:a@b.c";
    image.Tag = LinkEmail;
    bench.session.EditObjectProperties(Base + 1, image);
    const CardObject &b = bench.session.Card().Object(Base + 1);
    // The corner is B's own, while the size follows the 30 x 12 picture.
    EXPECT_EQ(QRect(b.Left, b.Top, b.Width, b.Height), QRect(100, 30, 30, 12));
    EXPECT_EQ(b.Picture, bytes);
    EXPECT_EQ(b.Hint, QByteArray("mailto:a@b.c"));
    EXPECT_EQ(bench.session.UndoKind(), Undoable::ImageProperties);
    EXPECT_EQ(bench.session.OldImage().Picture, DefaultImageBitmap());
    EXPECT_EQ(bench.session.SelectedObject(), Base + 1);
    bench.session.Undo();
    EXPECT_EQ(QSize(b.Width, b.Height), QSize(65, 65));
    EXPECT_TRUE(b.Hint.isEmpty());

    // Values of the other kind change nothing and record nothing.
    EXPECT_EQ(bench.session.EditObjectProperties(Base + 2, image), NothingChanged);
    EXPECT_EQ(bench.session.Card().Object(Base + 2).Caption, QByteArray("C"));
    EXPECT_EQ(bench.session.UndoKind(), Undoable::ImageProperties);
    // No object has this number, as the card's numbers end at Base + 2; the call refuses it
    // instead of reaching past the end.
    EXPECT_EQ(bench.session.EditObjectProperties(Base + 7, text), NothingChanged);
}

} // namespace
