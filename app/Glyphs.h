#pragma once
// The program's own pictures, all drawn in code: the toolbar and tool-button glyphs, the window
// icon and the two screen cursors (link hand and image tool).

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace oq {

enum class Glyph {
    View,
    New,
    Open,
    Save,
    Information,
    Print,
    Undo,
    Cut,
    Copy,
    Paste,
    Replicate,
    Delete,
    HelpCursor,
    AddCard,
    RemoveCard,
    ArrowTool,
    ImageTool,
    ModifyGroups,
    DirectoryFolder,
};

// A flat, outlined icon for a 16 x 16 button face, with 16, 24 and 32 pixel versions for high
// density screens and a soft grey version for disabled buttons.
QIcon GlyphIcon(Glyph g);

// The main window's icon: a business card, 16, 32, 48 and 64 pixels.
QIcon WindowIcon();
// The same picture at any size, for the desktop's icon theme.
QImage WindowIconImage(int size);

// Screen cursor 5: a 32 x 32 monochrome hand with raised index finger, hot spot at the fingertip
// in the top-left pixel. Shown over linked card objects in Filer mode.
QCursor LinkCursor();

// Screen cursor 6: a 32 x 32 monochrome arrow with a small picture beside it, hot spot at the
// arrow's tip in the top-left pixel. The card panel's cursor while the image tool is current.
QCursor ImageToolCursor();

} // namespace oq
