#pragma once
// The editing session around the one card the window holds: the selection, the current object
// tool, the grab point of a move, the copy buffer, the one-step undo record and the modified
// mark. The card itself is the CardModel document inside it.
//
// Every operation applies its rule and reports what it changed, so the window brings its view up
// to date in one place (TOQCForm::Sync). A load replaces the document through ReplaceCard; the
// copy buffer is the session's and survives it.

#include "card/CardModel.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <utility>
#include <functional>
#include <optional>

namespace oq {

enum class ObjectTool { Arrow, Text, Image };

// What an operation changed, as bits.
enum Change : unsigned {
    NothingChanged = 0,
    ObjectsChanged = 1,   // objects created, destroyed, moved, edited or re-stacked
    SelectionChanged = 2, // the handles moved, appeared or disappeared
    SurfaceChanged = 4,   // the card's size or colour
    UndoChanged = 8,      // the undo record (the Undo command's availability)
    DocumentChanged = 16, // the file name or password (the caption)
    ToolChanged = 32,     // the current object tool (its button and the panel's cursor and hint)
    PasteChanged = 64,    // the copy buffer got its first content: Paste is offered from now on
    AllChanged = 127,
};
using Changes = unsigned;

// What the copy buffer holds.
enum class Copied { None = 0, Text = 1, Picture = 2 };

// The kinds of change the one-step undo record can hold, by their numbers. Kinds 2-5, 7 and 8
// are recorded before the change, 1 and 6 after it.
enum class Undoable : int {
    Nothing = 0,         // nothing to undo
    Created = 1,         // an object made (undone: it goes into the trash)
    Dragged = 2,         // an object moved with the mouse
    TextProperties = 3,  // a text object's dialog
    ImageProperties = 4, // an image object's dialog
    ArrowKeys = 5,       // an object moved with the arrow keys
    Deleted = 6,         // an object put into the trash (undone: it comes back)
    CardColor = 7,       // the card's colour
    Layer = 8,           // an object moved to another layer
    NotUndoable = 9,     // a change with nothing to undo (the filing information)
};

// What a creation takes from the preferences.
struct CreationSettings {
    bool RevertTool = true; // the Arrow tool comes back at every press that tries to create
    FontSpec TextFont;      // the default text style
    QByteArray Picture;     // the placeholder picture of new image objects (a bitmap file)
};

// Where a dragged object is let go: the empty card (a point in card coordinates), a card object
// (a point in its coordinates), a selection handle (in its coordinates) or the window's own
// background outside the card.
enum class DropTarget { Card, Object, Handle, Background };

// What lies under a card point: a selection handle (they lie in front of every object), else the
// front-most object, else the empty card. `Local` is the point in the handle's or the object's
// coordinates (the card's for the card); `Which` the handle 0..7 or the object's index.
struct CardHit {
    DropTarget Kind = DropTarget::Card;
    int Which = -1;
    QPoint Local;
};

// The index of the first object of the session's card; its objects follow it in creation order.
// The session numbers them itself, whatever shows the card. An index only names an object for the
// selection, the undo record and the layer list: nothing shown or stored is made from it (a new
// object's caption counts the objects, "Label" + TextCount + 1, and a card file keeps its objects
// in layer order). Not 0, so that an index taken for a position in the object list shows.
inline constexpr std::int32_t FirstObjectIndex = 1;

// What a key asked of the window beyond the session's own changes.
enum class KeyRequest { None, EditObject };

class EditSession {
public:
    explicit EditSession(TextMeasure measure = {}) : EditSession(FirstObjectIndex, std::move(measure)) {}
    // A session whose objects start at another index (the tests' way to show nothing depends on it).
    EditSession(std::int32_t baseIndex, TextMeasure measure);

    const CardModel &Card() const { return m_card; }
    // The document for edits the session has no rule of its own for (an object's properties
    // from a dialog, a read card's surface); structural changes go through the operations.
    CardModel &EditCard() { return m_card; }

    // -- The document as a whole
    // A card read from a file takes the place of the current one: the selection and the undo
    // record go, the mark is cleared; the copy buffer stays.
    Changes ReplaceCard(CardModel &&card);
    // Destroys the objects on a panel, keeping the selection on the same object. Clearing the
    // surface also hides the handles and records Modified(false, Undoable::Nothing).
    Changes ClearPanel(PanelId panel);

    // -- Creating objects
    // False when the card already holds MaxObjects objects (those in the trash count); the
    // limit notice is shown then.
    bool CanAddItem();
    // Shows the object-limit notice (message 13); the window supplies it.
    std::function<void()> LimitNotice;
    int CreateLabel(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &caption, const FontSpec &font);
    int CreateImage(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &bitmapFile);
    // A new image object on the card with this picture (a bitmap a card holds), made as the image
    // tool makes one: the object limit first (LimitNotice), then selected and recorded for undo.
    // Returns its index, or -1 when the card is full or the picture is not a card's bitmap.
    // With `shown` the object shows the picture at that size (ShowPictureAt).
    int AddPicture(QPoint pos, const QByteArray &bitmapFile, Changes &changes, QSize shown = {});

    // -- The selection handles: visible while an object is selected; their tag holds its index
    // and keeps its last value while hidden.
    bool ShapesVisible() const { return m_shapesVisible; }
    int ShapeTag() const { return m_shapeTag; }
    int SelectedObject() const { return m_shapesVisible ? m_shapeTag : -1; }
    // Selects the object (shows the handles around it); an object in the trash clears the
    // selection instead.
    Changes SetShapes(int index);
    Changes ClearShapes();
    // Where handle 0..7 (Shape1..Shape8) sits around the selected object, 6 x 6 pixels.
    QRect ShapeRect(int handle) const;
    // The handle at a card point while the handles show (they lie in front of every object), or -1.
    int HandleAt(QPoint cardPos) const;
    // The one hit test of the card: presses, double clicks, the menus and drops all ask it.
    CardHit HitAt(QPoint cardPos) const;
    // The next object on the card after `start` in object-index order, wrapping around and
    // skipping the trash; -1 for a card without objects. Coming back to `start` clears the
    // selection (added to `changes`).
    int NextSelection(int start, int step, Changes *changes = nullptr);

    // -- Presses on the card
    // A press on the empty card at a card point: clears the selection and, with a creation
    // tool, creates an object there (left button, Builder mode).
    Changes CardPanelMouseDown(QPoint pos, bool leftButton, bool builder, const CreationSettings &settings);
    // A press on an object (handle < 0, `local` in the object's coordinates) or on a selection
    // handle (handle 0..7, `local` in the handle's): selects it and, with the Arrow tool, takes
    // hold of it for a move that starts once the pointer moves; with a creation tool it creates.
    Changes ItemMouseDown(int object, int handle, QPoint local, bool leftButton, bool builder,
                          const CreationSettings &settings);
    // The object a press took hold of for a move, or -1.
    int DragObject() const { return m_dragObject; }
    // The press ended without a move, or over a place that refuses the object.
    void CancelDrag() { m_dragObject = -1; }

    // -- The move gesture. A press (at a card point) that takes hold of an object becomes a move
    // once the pointer, the button held, has gone `threshold` pixels from the press point; from
    // then on the object's outline follows the pointer by the grab point.
    void PressAt(QPoint cardPos)
    {
        m_pressPoint = cardPos;
        m_moveStarted = false;
    }
    // Where the held object's outline goes for the pointer at a card point; nothing while no
    // object is held or the move has not started.
    std::optional<QRect> MoveOutline(QPoint cardPos, int threshold);
    bool MoveStarted() const { return m_dragObject >= 0 && m_moveStarted; }
    // Lets the held object go. Records the move, then places it by the grab point on the card,
    // or puts it into the trash for a drop on the window's background.
    Changes AllDragDrop(DropTarget target, int which, QPoint point);
    // A key in Builder mode (Qt key code and modifiers); `pasteOffset` is the paste preference.
    Changes FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool pasteOffset, KeyRequest *request);

    // -- The editing commands; each does nothing without a selection (Paste aside).
    Changes Copy();
    // `offset`: the copy buffer steps 8 pixels right and down before each paste.
    Changes Paste(bool offset);
    Changes Cut();
    Changes Replicate(bool offset);
    Changes Delete();
    Changes BringToFront();
    Changes SendToBack();
    // Moves an object to a layer (1..n), recording the old one; returns the layer it had.
    int MoveToLayer(int index, int layer, Changes *changes = nullptr);
    // The card colour from the colour dialog, recorded for undo.
    Changes SetCardColor(ColorValue color);
    // An object dialog's OK: the object takes the dialog's values (a text object's text, link,
    // link type, font, background and transparency; an image object's picture, link and link
    // type), recorded before as kind 3 or 4. The object then sizes itself to its new text or
    // picture, its top-left corner staying, and is selected. Values of the other kind, or an
    // index that names no object, change nothing.
    Changes EditObjectProperties(int index, const CardObject &values);
    // Reverses the recorded change; a second Undo brings it back.
    Changes Undo();
    bool CanUndo(bool builder) const { return builder && m_undoKind != Undoable::Nothing; }
    bool CanPaste() const { return m_copyKind != Copied::None; }

    // -- The tool and the pointer
    ObjectTool CurrentTool = ObjectTool::Arrow;
    QPoint Grab;                    // where in the object a move took hold of it
    bool SkipNextMouseDown = false; // a double click's second press is not a new press

    // -- The copy buffer: plain object values, not card objects.
    Copied CopyKind() const { return m_copyKind; }
    const CardObject &CopyLabel() const { return m_copyLabel; }
    const CardObject &CopyImage() const { return m_copyImage; }

    // -- Modification and the undo record
    bool IsModified() const { return m_isModified; }
    Undoable UndoKind() const { return m_undoKind; }
    int UndoIndex() const { return m_undoIndex; }
    QPoint UndoPlace() const { return QPoint(m_undoLeft, m_undoTop); }
    ColorValue UndoColor() const { return m_undoColor; }
    int UndoLayer() const { return m_undoLayer; }
    // Records a change of the given kind and sets the mark to flag; `object` is the object
    // concerned (the selection by default).
    Changes Modified(bool flag, Undoable kind, int object = -1);
    // The properties a dialog change replaced (kinds 3 and 4).
    const CardObject &OldLabel() const { return m_oldLabel; }
    const CardObject &OldImage() const { return m_oldImage; }
    // Drops the mark and keeps the record (the user chose not to save the changes).
    void MarkUnmodified() { m_isModified = false; }

private:
    // How each kind of change is recorded and reversed (EditSession.cpp).
    struct UndoRule;
    static const UndoRule &RuleFor(Undoable kind);

    int CreateAtPoint(QPoint pos, const CreationSettings &settings, Changes &changes);

    CardModel m_card;
    int m_dragObject = -1;
    QPoint m_pressPoint;
    bool m_moveStarted = false;
    bool m_shapesVisible = false;
    int m_shapeTag = -1;
    Copied m_copyKind = Copied::None;
    CardObject m_copyLabel;
    CardObject m_copyImage;
    bool m_isModified = false;
    Undoable m_undoKind = Undoable::Nothing;
    int m_undoIndex = -1;
    std::int32_t m_undoLeft = 0;
    std::int32_t m_undoTop = 0;
    int m_undoLayer = 0;
    ColorValue m_undoColor = clWhite;
    CardObject m_oldLabel; // a text object's properties before a dialog change
    CardObject m_oldImage; // an image object's properties before a dialog change
};

// Dest takes Source's text, link, link type, font, background and transparency (text objects)
// or its picture, link and link type (image objects); position, size and auto-size stay.
void CopyObjectProperties(CardObject &dest, const CardObject &source);
// Exchanges those properties between two objects of one kind.
void SwapObjectProperties(CardObject &a, CardObject &b);

} // namespace oq
