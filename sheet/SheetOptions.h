#pragma once
// What the user chose for printing sheets, kept in the preferences file ([Sheet]) so that the
// next sheet starts from the last choice: the product, a layout of their own, the options and
// the printer's offset.

#include "platform/Result.h"
#include "sheet/SheetLayout.h"

#include <QPointF>
#include <QString>

namespace oq {

class IniFile;

inline constexpr const char *CustomSheetId = "custom";

struct SheetOptions {
    QString ProductId; // a shipped product's id, "custom", or empty for this machine's default
    SheetLayout Custom = DefaultCustomLayout();
    bool CustomInches = false; // the unit the custom layout is shown and kept in
    int Copies = 0;            // of each card; 0 fills the sheet with one card, once each for several
    int Start = 1;             // the first card's place on the first sheet, row by row from 1
    bool CropMarks = false;
    bool Outline = false;
    bool Fit = false;        // each card in its own proportions, white paper beside it
    QPointF OffsetMm;        // moves everything on the page, for a printer that places it off
    qreal BleedMm = 0;       // around each card of plain paper to cut
    bool WholeGroup = false; // the Filer's choice: every card of the open group

    // The layout chosen: the product, the custom layout, or this machine's default product.
    SheetLayout Layout() const;
    static SheetLayout DefaultCustomLayout();
    bool operator==(const SheetOptions &) const = default;
};

// Reads the [Sheet] keys; what is missing or unreadable keeps the default. Writing and reading
// change together: every key written here is read there.
SheetOptions ReadSheetOptions(const IniFile &ini);
void WriteSheetOptions(IniFile &ini, const SheetOptions &options);
// The same on the preferences file itself, read fresh each time: the preferences dialog writes
// its own keys, this only the [Sheet] section, so neither undoes the other's last change.
SheetOptions ReadSheetOptionsFile(const QString &optionsFile);
Result WriteSheetOptionsFile(const QString &optionsFile, const SheetOptions &options);

} // namespace oq
