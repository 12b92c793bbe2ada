/*
 * Edits one card by mouse, keys and commands, and hands back Changes flags that tell the caller
 * what to refresh. The selection is m_shapeTag, which counts while m_shapesVisible is set; a press
 * stores m_dragObject and Grab, which MoveOutline and AllDragDrop then use. Undo holds a single
 * record: Modified fills it through the rule for the kind of change, and Undo runs that rule's
 * reverse. Edits to an existing object or the card call Modified before they change anything, so
 * the old state is still there to record; creations call it after selecting the new object,
 * because Modified falls back on the selection.
 */
#include "builder/EditSession.h"

#include "pictures/Bitmap.h"

#include <algorithm>

namespace oq {

EditSession::EditSession(std::int32_t baseIndex, TextMeasure measure) : m_card(baseIndex)
{
    m_card.Measure = std::move(measure);
    // CopyObjectProperties and SwapObjectProperties do nothing between unlike kinds, so the image
    // record carries its kind from the start.
    m_oldImage.Kind = ObjectKind::Image;
}

bool EditSession::CanAddItem()
{
    if (!m_card.IsFull())
        return true;
    // The notice is optional; without one the refusal is silent and the caller sees just false.
    if (LimitNotice)
        LimitNotice();
    return false;
}

Changes EditSession::ReplaceCard(CardModel &&card)
{
    // Copied before the assignment below overwrites m_card, so a card that arrives without its own
    // measuring function goes on with the present one.
    TextMeasure measure = m_card.Measure;
    m_card = std::move(card);
    if (!m_card.Measure)
        m_card.Measure = std::move(measure);
    // Selection and drag are indexes into the old card and mean nothing in the new one.
    m_shapesVisible = false;
    m_dragObject = -1;
    // A fresh card starts unmodified, and with kind Nothing so that Undo cannot apply an old
    // record to it.
    return Modified(false, Undoable::Nothing) | AllChanged;
}

// Destroys the panel's objects, which renumbers the survivors; for the card panel it also drops
// the selection and the undo record and marks the card unmodified.
Changes EditSession::ClearPanel(PanelId panel)
{
    // One entry for each old object, counted from the base index: its new index, or a negative
    // number when it was destroyed.
    const CardModel::Renumbering renumber = m_card.ClearPanel(panel);
    m_dragObject = -1;
    const int base = m_card.BaseIndex();
    const int n = int(renumber.size());
    // The handles' tag follows its object down; a tag pointing at a destroyed object, or past
    // the old range, moves down by the number of destroyed objects below it.
    if (m_shapeTag >= base) {
        const int old = m_shapeTag - base;
        if (old < n && renumber[size_t(old)] >= 0) {
            // With base 10 and five objects of which 10 and 12 are destroyed, a tag of 14 becomes
            // 12.
            m_shapeTag = renumber[size_t(old)];
        } else {
            // In the same example a tag of 12, itself destroyed, has one destroyed object below it
            // and becomes 11; a tag of 15, past the range, has two and becomes 13.
            int below = 0;
            for (int i = 0; i < std::min(old, n); ++i)
                below += renumber[size_t(i)] < 0;
            m_shapeTag -= below;
        }
    }
    Changes changes = ObjectsChanged;
    if (panel == PanelId::Card) {
        changes |= ClearShapes() | SurfaceChanged | DocumentChanged;
        changes |= Modified(false, Undoable::Nothing);
    }
    return changes;
}

// Passes straight to the card: unlike CreateAtPoint and Paste, it gives no limit notice, selects
// nothing and records no undo.
int EditSession::CreateLabel(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &caption,
                             const FontSpec &font)
{
    return m_card.CreateLabel(x, y, panel, caption, font);
}

int EditSession::CreateImage(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &bitmapFile)
{
    return m_card.CreateImage(x, y, panel, bitmapFile);
}

// Returns the new object's index, or -1 with `changes` untouched. The bitmap is tested before the
// limit, so a bad picture on a full card raises no limit notice.
int EditSession::AddPicture(QPoint pos, const QByteArray &bitmapFile, Changes &changes, QSize shown)
{
    // The picture is checked before anything is made, so a refused one leaves the card as it was.
    if (!CheckBitmap(bitmapFile).Ok() || !CanAddItem())
        return -1;
    const int index = m_card.CreateImage(pos.x(), pos.y(), PanelId::Card, bitmapFile);
    if (index < 0)
        return -1;
    // A default QSize is invalid, which leaves the picture at the size CreateImage gave it.
    if (shown.isValid())
        m_card.Object(index).ShowPictureAt(shown.width(), shown.height());
    // Selected before Modified runs, since Modified is given no object and records the selected
    // one.
    changes |= ObjectsChanged | SetShapes(index);
    changes |= Modified(true, Undoable::Created);
    return index;
}

// Selects an object on the card. An index that does not exist, or an object in the trash, clears
// the selection instead; Undo and FormKeyDown rely on this when their object has just left the
// card.
Changes EditSession::SetShapes(int index)
{
    if (!m_card.IsObjectIndex(index) || m_card.Object(index).Parent != PanelId::Card)
        return ClearShapes();
    m_shapeTag = index;
    m_shapesVisible = true;
    return SelectionChanged;
}

Changes EditSession::ClearShapes()
{
    const bool was = m_shapesVisible;
    // The tag itself stays, so code that reads m_shapeTag must look at m_shapesVisible too.
    m_shapesVisible = false;
    return was ? SelectionChanged : NothingChanged;
}

// The 6 by 6 square of a handle, 0 to 7, in card coordinates; an empty rectangle for another
// number or when the tag names no object.
QRect EditSession::ShapeRect(int handle) const
{
    if (!m_card.IsObjectIndex(m_shapeTag) || handle < 0 || handle > 7)
        return {};
    const CardObject &o = m_card.Object(m_shapeTag);
    // Shape1..Shape8: the corners and edge middles, top row, middle row, bottom row.
    const int left[3] = {o.Left - 2, o.Left + o.Width / 2 - 2, o.Left + o.Width - 3};
    // An object at Left 10 and 100 wide gets handle columns at 8, 58 and 107, so the squares
    // straddle its edges; rows follow the same sums.
    const int top[3] = {o.Top - 2, o.Top + o.Height / 2 - 2, o.Top + o.Height - 3};
    // Column and row for each handle; the centre {1, 1} is left out, so handle 3 is the middle of
    // the left edge and handle 4 the middle of the right.
    static constexpr int place[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    return QRect(left[place[handle][0]], top[place[handle][1]], 6, 6);
}

int EditSession::HandleAt(QPoint cardPos) const
{
    if (!m_shapesVisible)
        return -1;
    // Later handles were brought to the front last.
    for (int handle = 7; handle >= 0; --handle)
        if (ShapeRect(handle).contains(cardPos))
            return handle;
    return -1;
}

// Handles are tried first because they lie over the objects, then the objects, then the bare card.
// The point returned is relative to whatever was hit, the form ItemMouseDown and AllDragDrop take.
CardHit EditSession::HitAt(QPoint cardPos) const
{
    if (const int handle = HandleAt(cardPos); handle >= 0)
        return CardHit{DropTarget::Handle, handle, cardPos - ShapeRect(handle).topLeft()};
    if (const int object = m_card.ObjectAt(cardPos.x(), cardPos.y()); object >= 0) {
        const CardObject &o = m_card.Object(object);
        return CardHit{DropTarget::Object, object, cardPos - QPoint(o.Left, o.Top)};
    }
    return CardHit{DropTarget::Card, -1, cardPos};
}

std::optional<QRect> EditSession::MoveOutline(QPoint cardPos, int threshold)
{
    if (m_dragObject < 0)
        return std::nullopt;
    // The threshold counts until the move has started. With a threshold of 10, a pointer 4 across
    // and 5 down from the press gives 9 and no outline; afterwards even a return to the press
    // point shows one.
    if (!m_moveStarted && (cardPos - m_pressPoint).manhattanLength() < threshold)
        return std::nullopt;
    m_moveStarted = true;
    const CardObject &o = m_card.Object(m_dragObject);
    // Grab is where inside the object it was pressed, so the outline keeps that spot under the
    // pointer.
    return QRect(cardPos - Grab, QSize(o.Width, o.Height));
}

// Walks the indexes by `step`, wrapping at both ends and passing over objects not on the card.
// With objects 10 to 12 and 11 in the trash, a step of +1 from 10 gives 12. When no other object
// qualifies it clears the selection and returns `start`; a card without objects gives -1.
int EditSession::NextSelection(int start, int step, Changes *changes)
{
    const int n = m_card.ObjectCount();
    if (n <= 0)
        return -1;
    const int base = m_card.BaseIndex();
    int cur = start;
    // At most n steps: a start outside the objects would otherwise never come round again.
    for (int steps = 0; steps < n; ++steps) {
        cur += step;
        if (cur >= base + n)
            cur = base;
        else if (cur < base)
            cur = base + n - 1;
        if (cur == start || m_card.Object(cur).Parent == PanelId::Card)
            break;
    }
    if (cur == start || m_card.Object(cur).Parent != PanelId::Card) {
        cur = start;
        const Changes cleared = ClearShapes();
        if (changes)
            *changes |= cleared;
    }
    return cur;
}

int EditSession::CreateAtPoint(QPoint pos, const CreationSettings &settings, Changes &changes)
{
    // Read before the revert below, which would otherwise turn each creation into the Arrow. The
    // revert happens even when the card turns out to be full.
    const ObjectTool tool = CurrentTool;
    if (settings.RevertTool)
        CurrentTool = ObjectTool::Arrow;
    changes |= ToolChanged;
    if (!CanAddItem())
        return -1;
    int index;
    if (tool == ObjectTool::Text)
        index = m_card.CreateLabel(pos.x(), pos.y(), PanelId::Card,
                                   "Label" + QByteArray::number(m_card.TextCount() + 1), settings.TextFont);
    else
        index = m_card.CreateImage(pos.x(), pos.y(), PanelId::Card, settings.Picture);
    if (index < 0)
        return -1;
    changes |= ObjectsChanged | SetShapes(index);
    changes |= Modified(true, Undoable::Created);
    return index;
}

Changes EditSession::CardPanelMouseDown(QPoint pos, bool leftButton, bool builder, const CreationSettings &settings)
{
    // A press on the bare card drops the selection whichever button or mode it was; a creation
    // below then selects its new object.
    Changes changes = ClearShapes();
    if (!leftButton || !builder)
        return changes;
    if (CurrentTool != ObjectTool::Arrow)
        CreateAtPoint(pos, settings, changes);
    return changes;
}

Changes EditSession::ItemMouseDown(int object, int handle, QPoint local, bool leftButton, bool builder,
                                   const CreationSettings &settings)
{
    // Swallows one press and resets itself, so the next press counts again.
    if (SkipNextMouseDown) {
        SkipNextMouseDown = false;
        return NothingChanged;
    }
    if (handle >= 0) {
        // A handle is part of the selected object: the point moves into the object's coordinates.
        if (!m_shapesVisible)
            return NothingChanged;
        object = m_shapeTag;
        const CardObject &o = m_card.Object(object);
        // For an object at (20, 30) handle 0 starts at (18, 28), so a press at (3, 3) in the
        // handle is (1, 1) in the object. Handles overhang the edge, so the result can be
        // negative.
        local += ShapeRect(handle).topLeft() - QPoint(o.Left, o.Top);
    }
    if (!m_card.IsObjectIndex(object))
        return NothingChanged;
    Changes changes = NothingChanged;
    // Comes before the button test, so in the Builder another button selects the object as well,
    // without starting a drag.
    if (builder)
        changes |= SetShapes(object);
    if (!leftButton || !builder)
        return changes;
    const CardObject &o = m_card.Object(object);
    if (CurrentTool != ObjectTool::Arrow) {
        // A creation tool creates on top of the pressed object, at the press point.
        if (o.Parent == PanelId::Card)
            changes |= CardPanelMouseDown(local + QPoint(o.Left, o.Top), leftButton, builder, settings);
    } else {
        m_dragObject = object;
        // The place inside the object that was pressed; the drop subtracts it so the object does
        // not jump to the pointer by its corner.
        Grab = local;
    }
    return changes;
}

// Ends a drag. `point` comes relative to the target and is brought to card coordinates before the
// object is placed.
Changes EditSession::AllDragDrop(DropTarget target, int which, QPoint point)
{
    const int dragged = m_dragObject;
    // Cleared before any return, so the drag is over whatever comes of the drop.
    m_dragObject = -1;
    if (!m_card.IsObjectIndex(dragged))
        return NothingChanged;
    // Must precede the move: it records the old Left and Top, unless a run of arrow keys on this
    // object already holds an earlier place.
    Changes changes = Modified(true, Undoable::Dragged, dragged) | ObjectsChanged;
    if (target == DropTarget::Handle) {
        if (!m_shapesVisible)
            return changes;
        const CardObject &o = m_card.Object(m_shapeTag);
        point += ShapeRect(which).topLeft() - QPoint(o.Left, o.Top);
        target = DropTarget::Object;
        which = m_shapeTag;
    }
    PanelId panel = PanelId::Card;
    CardObject &moved = m_card.Object(dragged);
    switch (target) {
    case DropTarget::Object:
        if (m_card.IsObjectIndex(which)) {
            const CardObject &on = m_card.Object(which);
            panel = on.Parent;
            // The target may be the dragged object itself. At (50, 40), grabbed at (5, 5) and
            // dropped at (15, 12) within itself, it lands at (60, 47).
            point += QPoint(on.Left, on.Top);
        }
        break;
    case DropTarget::Background:
        // Into the trash where it stands, so bringing it back puts it there again.
        panel = PanelId::Trash;
        point = QPoint(moved.Left, moved.Top);
        // Zero, so that the subtraction below leaves the object exactly where it stood.
        Grab = QPoint(0, 0);
        break;
    case DropTarget::Card:
    case DropTarget::Handle: break;
    }
    moved.Parent = panel;
    moved.Left = point.x() - Grab.x();
    moved.Top = point.y() - Grab.y();
    if (target == DropTarget::Background) {
        // Replaces the Dragged kind recorded above: undoing a drag restores just the place, while
        // undoing Deleted puts the object back on the card.
        m_undoKind = Undoable::Deleted;
        changes |= ClearShapes();
    } else {
        changes |= SetShapes(dragged);
    }
    return changes;
}

// Applies a key to the selection, or pages to a first one when nothing is selected. `request` may
// be null; it reports what the caller must do itself, such as open the editor for the object.
Changes EditSession::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool pasteOffset, KeyRequest *request)
{
    if (request)
        *request = KeyRequest::None;
    Changes changes = NothingChanged;
    // Escape while the button still holds an object lets it go where it was: nothing moves,
    // nothing is recorded, the selection stays.
    if (key == Qt::Key_Escape && m_dragObject >= 0) {
        m_dragObject = -1;
        return changes;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    // The flow goes on after a paste: the new object is now the selected one, and Insert matches
    // no case below, so it just stays selected.
    if (key == Qt::Key_Insert && shift)
        changes |= Paste(pasteOffset);
    const bool pageKey = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (!m_shapesVisible) {
        if (pageKey && m_card.ObjectCount() >= 1) {
            // Starting from the last object with a step of +1 wraps to the first index, so paging
            // begins with the lowest object on the card.
            const int first = NextSelection(m_card.BaseIndex() + m_card.ObjectCount() - 1, +1, &changes);
            if (first >= 0)
                changes |= SetShapes(first);
        }
        return changes;
    }
    int index = m_shapeTag;
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    if (arrow) {
        // Recorded even when the bound stops the move.
        changes |= Modified(true, Undoable::ArrowKeys) | ObjectsChanged;
        CardObject &o = m_card.Object(index);
        switch (key) {
        case Qt::Key_Left:
            if (o.Left > 1)
                --o.Left;
            break;
        case Qt::Key_Up:
            if (o.Top > 1)
                --o.Top;
            break;
        case Qt::Key_Right:
            // On a card 394 wide an object 100 wide stops at Left 293, where its right edge
            // reaches 393; the left and top bounds stop at 1.
            if (o.Left + o.Width < m_card.Width - 1)
                ++o.Left;
            break;
        case Qt::Key_Down:
            if (o.Top + o.Height < m_card.Height - 1)
                ++o.Top;
            break;
        }
    } else {
        switch (key) {
        case Qt::Key_PageUp: index = NextSelection(index, -1, &changes); break;
        case Qt::Key_PageDown: index = NextSelection(index, +1, &changes); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            if (request)
                *request = KeyRequest::EditObject;
            break;
        // Returns at once, because the SetShapes at the end would select the object again.
        case Qt::Key_Escape: return changes | ClearShapes();
        case Qt::Key_Delete:
            if (shift)
                changes |= Cut();
            break;
        default: break;
        }
    }
    // Also shows a lone object again after NextSelection cleared it. After Shift+Delete the object
    // is in the trash, so SetShapes leaves it unselected.
    if (index >= 0)
        changes |= SetShapes(index);
    return changes;
}

Changes EditSession::Copy()
{
    const int selected = SelectedObject();
    if (selected < 0)
        return NothingChanged;
    // Paste becomes possible with the first copy and stays so, hence PasteChanged is reported that
    // one time.
    const bool first = m_copyKind == Copied::None;
    const CardObject &o = m_card.Object(selected);
    // The buffer is a plain value apart from the card; it keeps the position too, which the
    // paste offset then steps on.
    if (o.IsText()) {
        m_copyKind = Copied::Text;
        m_copyLabel = o;
        m_copyLabel.Parent = PanelId::Trash;
    } else {
        m_copyKind = Copied::Picture;
        m_copyImage = o;
        m_copyImage.Parent = PanelId::Trash;
    }
    return first ? PasteChanged : NothingChanged;
}

Changes EditSession::Paste(bool offset)
{
    if (!CanAddItem() || m_copyKind == Copied::None)
        return NothingChanged;
    CardObject &buffer = m_copyKind == Copied::Text ? m_copyLabel : m_copyImage;
    if (offset) {
        // The buffer itself moves, so successive pastes step down and to the right.
        buffer.Left += 8;
        buffer.Top += 8;
    }
    int index;
    if (m_copyKind == Copied::Text) {
        // The caption is cut to its first 255 bytes.
        index = m_card.CreateLabel(buffer.Left, buffer.Top, PanelId::Card, buffer.Caption.left(255), buffer.Font);
        if (index < 0)
            return NothingChanged;
        CardObject &o = m_card.Object(index);
        // CreateLabel takes just place, caption and font, so the other text properties are carried
        // over by hand.
        o.AutoSize = buffer.AutoSize;
        o.Color = buffer.Color;
        o.ParentColor = buffer.ParentColor;
        o.Transparent = buffer.Transparent;
    } else {
        index = m_card.CreateImage(buffer.Left, buffer.Top, PanelId::Card, buffer.Picture);
        if (index < 0)
            return NothingChanged;
        // A picture shown at a size of its own keeps that size; others stay as CreateImage made
        // them.
        if (buffer.IsStretched())
            m_card.Object(index).ShowPictureAt(buffer.Width, buffer.Height);
    }
    CardObject &o = m_card.Object(index);
    o.Hint = buffer.Hint;
    o.Tag = buffer.Tag;
    Changes changes = ObjectsChanged | SetShapes(index);
    return changes | Modified(true, Undoable::Created);
}

Changes EditSession::Cut()
{
    if (SelectedObject() < 0)
        return NothingChanged;
    // A statement of its own, because Delete clears the selection that Copy needs and the operands
    // of | have no fixed order.
    const Changes copied = Copy();
    return copied | Delete();
}

Changes EditSession::Replicate(bool offset)
{
    if (SelectedObject() < 0)
        return NothingChanged;
    const Changes copied = Copy();
    return copied | Paste(offset);
}

Changes EditSession::Delete()
{
    const int selected = SelectedObject();
    if (selected < 0)
        return NothingChanged;
    // The object moves to the trash rather than being destroyed, so its index stays valid and Undo
    // can bring it back.
    m_card.Object(selected).Parent = PanelId::Trash;
    Changes changes = ObjectsChanged | Modified(true, Undoable::Deleted);
    return changes | ClearShapes();
}

Changes EditSession::BringToFront()
{
    Changes changes = NothingChanged;
    if (SelectedObject() >= 0)
        MoveToLayer(SelectedObject(), m_card.ObjectCount(), &changes);
    return changes;
}

Changes EditSession::SendToBack()
{
    Changes changes = NothingChanged;
    if (SelectedObject() >= 0)
        MoveToLayer(SelectedObject(), 1, &changes);
    return changes;
}

// Layers run from 1 at the back to ObjectCount at the front, while the object's index stays the
// same. Returns the layer before the move, also when nothing is done: unknown object (0), same
// layer or a layer out of range.
int EditSession::MoveToLayer(int index, int layer, Changes *changes)
{
    const int old = m_card.FindLayer(index);
    if (old == 0 || layer == old || layer < 1 || layer > m_card.ObjectCount())
        return old;
    // Before the move, since the Layer rule records the layer the object has now.
    Changes c = Modified(true, Undoable::Layer, index);
    m_card.MoveToLayer(index, layer);
    c |= ObjectsChanged | SetShapes(index);
    if (changes)
        *changes |= c;
    return old;
}

Changes EditSession::SetCardColor(ColorValue color)
{
    // Recorded first, while m_card.Color is still the old colour.
    const Changes changes = Modified(true, Undoable::CardColor);
    m_card.Color = color;
    return changes | SurfaceChanged;
}

// Takes over the properties of `values` but not its place or panel; values of another kind are
// refused.
Changes EditSession::EditObjectProperties(int index, const CardObject &values)
{
    if (!m_card.IsObjectIndex(index) || m_card.Object(index).Kind != values.Kind)
        return NothingChanged;
    Changes changes =
        Modified(true, values.IsText() ? Undoable::TextProperties : Undoable::ImageProperties, index) | ObjectsChanged;
    CopyObjectProperties(m_card.Object(index), values);
    // The new caption, font or picture may call for another size, so an automatic size is worked
    // out again.
    m_card.AutoSizeObject(index);
    return changes | SetShapes(index);
}

// Each kind of change with what it records before (or after) the change and how it goes back,
// side by side. Record gets the object concerned and whether it exists.
struct EditSession::UndoRule {
    // Modified runs this while m_undoKind still holds the previous kind, which is how a running
    // series of arrow keys is recognised.
    void (*Record)(EditSession &s, int object, bool known);
    // Leaves the record ready for the opposite change, so a second Undo acts as a redo.
    Changes (*Reverse)(EditSession &s, int index);
};

// The table is indexed by the value of Undoable, so its rows must stand in the order of that enum.
// A value outside the table gets the first row, which does nothing.
const EditSession::UndoRule &EditSession::RuleFor(Undoable kind)
{
    static const auto nothing = [](EditSession &, int, bool) {};
    static const auto none = [](EditSession &, int) { return Changes(NothingChanged); };
    static const auto place = [](EditSession &s, int object, bool known) {
        // A run of arrow keys on one object, and a drag of it that follows, is one undo step back
        // to where the run began.
        if (!(s.m_undoKind == Undoable::ArrowKeys && s.m_undoIndex == object) && known) {
            // Three right arrows from Left 50 and then a drag to 80 keep 50 as the place to return
            // to. The drag leaves the kind at Dragged, so the next one records afresh.
            s.m_undoIndex = object;
            s.m_undoLeft = s.m_card.Object(object).Left;
            s.m_undoTop = s.m_card.Object(object).Top;
        }
    };
    static const auto backToPlace = [](EditSession &s, int index) {
        CardObject &o = s.m_card.Object(index);
        // Swapped, not assigned, so the place being left becomes the one the next Undo returns to.
        std::swap(o.Left, s.m_undoLeft);
        std::swap(o.Top, s.m_undoTop);
        return Changes(NothingChanged);
    };
    static const auto properties = [](CardObject &old, EditSession &s, int object, bool known, ObjectKind objectKind) {
        s.m_undoIndex = object;
        if (known) {
            // Started afresh because the copy sets a width and height just for stretched pictures;
            // sizes from an earlier record would linger. The kind must be set before the copy,
            // which refuses unlike kinds.
            old = CardObject{};
            old.Kind = objectKind;
            CopyObjectProperties(old, s.m_card.Object(object));
        }
    };
    static const UndoRule rules[] = {
        /* Nothing */ {nothing, none},
        /* Created: into the trash, which Deleted undoes again */
        {[](EditSession &s, int object, bool) { s.m_undoIndex = object; },
         [](EditSession &s, int index) {
             s.m_card.Object(index).Parent = PanelId::Trash;
             s.m_undoKind = Undoable::Deleted;
             return Changes(NothingChanged);
         }},
        /* Dragged */ {place, backToPlace},
        /* TextProperties */
        {[](EditSession &s, int object, bool known) { properties(s.m_oldLabel, s, object, known, ObjectKind::Text); },
         [](EditSession &s, int index) {
             SwapObjectProperties(s.m_card.Object(index), s.m_oldLabel);
             s.m_card.AutoSizeObject(index);
             return Changes(NothingChanged);
         }},
        /* ImageProperties */
        {[](EditSession &s, int object, bool known) { properties(s.m_oldImage, s, object, known, ObjectKind::Image); },
         [](EditSession &s, int index) {
             SwapObjectProperties(s.m_card.Object(index), s.m_oldImage);
             s.m_card.AutoSizeObject(index);
             return Changes(NothingChanged);
         }},
        /* ArrowKeys */ {place, backToPlace},
        /* Deleted: back on the card in its own layer slot, at its old depth */
        {[](EditSession &s, int object, bool) { s.m_undoIndex = object; },
         [](EditSession &s, int index) {
             s.m_card.Object(index).Parent = PanelId::Card;
             s.m_undoKind = Undoable::Created;
             return Changes(NothingChanged);
         }},
        /* CardColor */
        {[](EditSession &s, int, bool) { s.m_undoColor = s.m_card.Color; },
         [](EditSession &s, int) {
             std::swap(s.m_card.Color, s.m_undoColor);
             return Changes(SurfaceChanged);
         }},
        /* Layer */
        {[](EditSession &s, int object, bool) {
             s.m_undoIndex = object;
             s.m_undoLayer = s.m_card.FindLayer(object);
         },
         [](EditSession &s, int index) {
             Changes changes = NothingChanged;
             // The recorded layer is passed by value, so the Modified inside MoveToLayer cannot
             // disturb it. An object taken from layer 2 to 5 goes back to 2, and 5 is stored for
             // the next Undo.
             s.m_undoLayer = s.MoveToLayer(index, s.m_undoLayer, &changes);
             return changes;
         }},
        /* NotUndoable */ {nothing, none},
    };
    const int k = int(kind);
    return rules[k >= 0 && k < int(std::size(rules)) ? k : 0];
}

Changes EditSession::Undo()
{
    if (m_undoKind == Undoable::Nothing)
        return NothingChanged;
    const int index = m_undoIndex;
    const bool onCard = m_undoKind == Undoable::CardColor;
    // The card's colour belongs to no object; each other kind needs its object to exist still.
    if (!onCard && !m_card.IsObjectIndex(index))
        return NothingChanged;
    Changes changes = ObjectsChanged | UndoChanged | RuleFor(m_undoKind).Reverse(*this, index);
    // Undoing a creation has just put the object in the trash, and SetShapes then clears the
    // selection; in the other cases it selects the object that changed.
    if (!onCard)
        changes |= SetShapes(index);
    return changes;
}

// Sets the modified flag and replaces the undo record. A negative `object` means the selected one.
Changes EditSession::Modified(bool flag, Undoable kind, int object)
{
    m_isModified = flag;
    if (object < 0)
        object = SelectedObject();
    RuleFor(kind).Record(*this, object, m_card.IsObjectIndex(object));
    // Stored after Record, which compares with the previous kind. NotUndoable ends as Nothing, so
    // the card counts as modified but Undo has nothing to do.
    m_undoKind = kind == Undoable::NotUndoable ? Undoable::Nothing : kind;
    return UndoChanged;
}

// Copies what the property editing covers and leaves Parent, Left and Top alone, so the object
// stays where it is. Unlike kinds are left untouched.
void CopyObjectProperties(CardObject &dest, const CardObject &source)
{
    if (dest.Kind != source.Kind)
        return;
    dest.Hint = source.Hint;
    dest.Tag = source.Tag;
    if (source.IsText()) {
        dest.Caption = source.Caption;
        dest.Font = source.Font;
        dest.Color = source.Color;
        dest.ParentColor = source.ParentColor;
        dest.Transparent = source.Transparent;
    } else {
        dest.Picture = source.Picture;
        dest.PictureCache = source.PictureCache; // the decoded picture is shared, not decoded again
        // The size shown belongs to the picture: a picture kept at more pixels brings its own.
        dest.AutoSize = source.AutoSize;
        dest.Stretch = source.Stretch;
        // Without a stretched source the target keeps its own width and height;
        // EditObjectProperties and the undo rules call AutoSizeObject afterwards.
        if (source.IsStretched()) {
            dest.Width = source.Width;
            dest.Height = source.Height;
        }
    }
}

void SwapObjectProperties(CardObject &a, CardObject &b)
{
    if (a.Kind != b.Kind)
        return;
    CardObject temporary;
    // Without the matching kind the first copy would be refused, and `b` would not receive the old
    // values of `a`.
    temporary.Kind = a.Kind;
    CopyObjectProperties(temporary, a);
    CopyObjectProperties(a, b);
    CopyObjectProperties(b, temporary);
}

} // namespace oq
