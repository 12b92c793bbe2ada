#pragma once
// What the user chose for printing sheets, kept in the preferences file ([Sheet]) so that the
// next sheet starts from the last choice: the product, a layout of their own, the options and
// the printer's offset.

#include "platform/Result.h"
#include "sheet/SheetLayout.h"

#include <QPointF>
#include <QString>

#include <vector>

namespace oq {

class IniFile;
class SheetCatalogue;

inline constexpr const char *CustomSheetId = "custom";
inline constexpr int MaxSavedSheetLayouts = 100;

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
    // Layouts of one's own kept under a name ([SheetLayouts]); the name is the layout's id.
    std::vector<SheetLayout> Saved;

    // The layout chosen: the product, the custom layout, or this machine's default product.
    SheetLayout Layout() const;
    static SheetLayout DefaultCustomLayout();
    // The saved layout of this name (any letter case), or nothing.
    const SheetLayout *SavedLayout(const QString &name) const;
    // Why a layout cannot be saved under `name` (empty, too long, the id or name of a product of
    // `known`), or empty.
    static QString SaveNameProblem(const QString &name, const SheetCatalogue &known);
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
// Only the saved layouts ([SheetLayouts]), in the file as it is now.
Result WriteSavedSheetLayoutsFile(const QString &optionsFile, const std::vector<SheetLayout> &saved);

} // namespace oq
