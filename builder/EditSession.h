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

#include <cstdint>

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
    AllChanged = 31,
};
using Changes = unsigned;

// The copy buffer's kinds.
constexpr int CopyNone = 0;
constexpr int CopyText = 1;
constexpr int CopyPicture = 2;

class EditSession {
public:
    explicit EditSession(std::int32_t baseIndex = 0, TextMeasure measure = {});

    const CardModel &Card() const { return m_card; }
    // The document for edits the session has no rule of its own for (an object's properties
    // from a dialog, a read card's surface); structural changes go through the operations.
    CardModel &EditCard() { return m_card; }

    // -- The document as a whole
    // A card read from a file takes the place of the current one: the selection and the undo
    // record go, the mark is cleared; the copy buffer stays.
    Changes ReplaceCard(CardModel &&card);
    // Destroys the objects on a panel, keeping the selection on the same object. Clearing the
    // surface also hides the handles and records Modified(false, 0).
    Changes ClearPanel(PanelId panel);

    // -- Creating objects
    // False when the card already holds MaxObjects objects (those in the trash count).
    bool CanAddItem() const { return !m_card.IsFull(); }
    int CreateLabel(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &caption,
                    const FontSpec &font);
    int CreateImage(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &bitmapFile);

    // -- The selection handles: visible while an object is selected; their tag holds its index
    // and keeps its last value while hidden.
    bool ShapesVisible() const { return m_shapesVisible; }
    int ShapeTag() const { return m_shapeTag; }
    int SelectedObject() const { return m_shapesVisible ? m_shapeTag : -1; }
    // Selects the object (shows the handles around it); an object in the trash clears the
    // selection instead.
    Changes SetShapes(int index);
    Changes ClearShapes();

    // -- The tool and the pointer
    ObjectTool CurrentTool = ObjectTool::Arrow;
    QPoint Grab;                    // where in the object a move took hold of it
    bool SkipNextMouseDown = false; // a double click's second press is not a new press

    // -- The copy buffer: plain object values, not card objects.
    int CopyKind() const { return m_copyKind; }
    const CardObject &CopyLabel() const { return m_copyLabel; }
    const CardObject &CopyImage() const { return m_copyImage; }

    // -- Modification and the undo record
    bool IsModified() const { return m_isModified; }
    int UndoKind() const { return m_undoKind; }
    int UndoIndex() const { return m_undoIndex; }
    QPoint UndoPlace() const { return QPoint(m_undoLeft, m_undoTop); }
    ColorValue UndoColor() const { return m_undoColor; }
    int UndoLayer() const { return m_undoLayer; }
    // Records a change of the given kind (0 nothing to undo, 1 created, 2 dragged, 3 text
    // properties, 4 image properties, 5 arrow keys, 6 deleted, 7 card colour, 8 layer, 9 a change
    // with nothing to undo) and sets the mark to flag. Kinds 2-5, 7 and 8 are recorded before the
    // change, 1 and 6 after it; `object` is the object concerned (the selection by default).
    Changes Modified(bool flag, int kind, int object = -1);
    // Drops the mark and keeps the record (the user chose not to save the changes).
    void MarkUnmodified() { m_isModified = false; }

private:
    CardModel m_card;
    bool m_shapesVisible = false;
    int m_shapeTag = -1;
    int m_copyKind = CopyNone;
    CardObject m_copyLabel;
    CardObject m_copyImage;
    bool m_isModified = false;
    int m_undoKind = 0;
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

} // namespace oq
