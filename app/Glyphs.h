#pragma once
// The program's own pictures: the toolbar and tool-button glyphs and the window icon (SVG files in
// the program's resources, ":/glyphs/"), and the two screen cursors (link hand and image tool).

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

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

// The desktop theme's icon for the command where the freedesktop naming has one, else (and when
// the theme lacks it) the program's own glyph.
QIcon GlyphIcon(Glyph g);
// The program's own glyph: a flat, outlined icon for a 16 x 16 button face, drawn crisp at any
// size, with a soft grey face for disabled buttons.
QIcon OwnGlyphIcon(Glyph g);
// The glyph's SVG file in the resources, and its freedesktop icon name (empty when none).
QString GlyphFile(Glyph g);
QString GlyphThemeName(Glyph g);

// The main window's icon: two business cards, the installed "oqcards" of the theme first.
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
