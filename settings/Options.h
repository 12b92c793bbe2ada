#pragma once
// The preferences: their values, the file they live in (where it lies, its keys and defaults),
// read and written through the INI stand-in. The preferences dialog edits an Options value; the
// rest of the program reads the one the window holds.
//
// The file is UTF-8 text: the directories are Linux paths (a folder named in Cyrillic or Chinese
// is kept as it is), cut at 255 characters. The font names are a card's font names, Windows-1252
// bytes here, converted on the way in and out.

#include "card/CardModel.h"
#include "platform/Result.h"

#include <QString>

namespace oq {

struct Options {
    int StartView = 0; // 0 Builder, 1 Filer
    bool ShowHints = true;
    ColorValue DefTextColor = clBlack;
    QByteArray DefTextFont = "Arial"; // Windows-1252, as a card's font name
    int DefTextSize = 10;             // points
    ColorValue DefLinkColor = clBlue;
    QByteArray DefLinkFont = "Arial";
    int DefLinkSize = 10;
    int PasteOffset = 0; // 0 offset copies by 8 pixels, 1 place them on the original
    int ObjectTools = 0; // 0 back to the arrow after a creation, 1 keep the tool
    int NewLaunch = 0;   // 0 New offers the templates, 1 New starts a blank card
    int UndoSteps = 0;   // 0 one step that a second Undo takes back, 1 a history with Redo
    QString WorkDir;
    QString TempDir;
    QString ImagDir;
    QString CardDir;

    // The font style of the two default styles is not stored: every run starts plain and
    // underlined, and the font dialog changes it for the rest of the run.
    std::uint8_t DefTextStyle = 0;
    std::uint8_t DefLinkStyle = fsUnderline;

    // The two default styles as card object fonts.
    FontSpec TextFont() const;
    FontSpec LinkFont() const;

    // The defaults of a program in `programPath` (its folder, with the trailing separator).
    static Options Defaults(const QString &programPath);
};

// The preferences file of a program file: its path with the extension replaced by ".INI" (added
// when it has none, as program files on Linux have none).
QString OptionsFileName(const QString &programFile);

// Reads every key; a missing file or key, or a value that is no valid integer, gives the default.
Options ReadOptions(const QString &file, const QString &programPath);
// Writes every key, keeping the rest of the file as it was.
Result WriteOptions(const QString &file, const Options &options);

// The size a card made from nothing takes (an id of NewCardSize.h), chosen in File > New rather
// than in the preferences dialog: kept in the same file under a key of its own, which
// WriteOptions leaves as it is. Empty when none was chosen.
QString ReadNewCardSizeId(const QString &file);
Result WriteNewCardSizeId(const QString &file, const QString &id);

} // namespace oq
