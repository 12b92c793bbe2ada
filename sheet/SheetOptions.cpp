/*
 * Turns the sheet printing choices into keys of one preferences section and back, and finds the
 * layout the chosen product id stands for. ReadLength and WriteLength sit between the millimetres
 * of the file and the points of a layout. Reading checks values one by one, so a bad length costs
 * only itself. The file functions wrap this: one loads and reads, the other locks, loads, replaces
 * the section's keys and saves, in that order.
 */
#include "sheet/SheetOptions.h"

#include "platform/FileLock.h"
#include "platform/IniFile.h"
#include "sheet/SheetPrint.h"

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

constexpr const char *Section = "Sheet";
constexpr qreal Mm = 72.0 / 25.4;

// Lengths are kept as decimal text in millimetres, whatever unit the user sees.
qreal ReadLength(const IniFile &ini, const char *key, qreal defaultPoints)
{
    bool ok = false;
    // Text that is no number, infinite, or 10000 mm and beyond gives the default; negative lengths
    // pass. "85" becomes 85 * 72 / 25.4, about 240.94 points.
    const qreal mm = ini.ReadText(Section, key).toDouble(&ok);
    return ok && std::isfinite(mm) && std::abs(mm) < 10000 ? mm * Mm : defaultPoints;
}

void WriteLength(IniFile &ini, const char *key, qreal points)
{
    // Fifteen significant digits keep the exact length through a save and a load, not the rounded
    // one a dialog shows.
    ini.WriteText(Section, key, QString::number(points / Mm, 'g', 15));
}

} // namespace

SheetLayout SheetOptions::DefaultCustomLayout()
{
    // The result is dereferenced unchecked, so this id must stay among the shipped products.
    SheetLayout l = *FindSheetProduct(QStringLiteral("a4-85x55"));
    l.Id = QLatin1String(CustomSheetId);
    l.Description = QLatin1String(QT_TRANSLATE_NOOP("SheetLayout", "A layout of your own"));
    // The same cards, their first corner where the centred grid puts it, as a start to edit.
    l.First = l.Origin();
    // Cleared only after Origin() was asked: without Centred it would just return First.
    l.Centred = false;
    return l;
}

SheetLayout SheetOptions::Layout() const
{
    if (ProductId == QLatin1String(CustomSheetId))
        return Custom;
    // An empty or unknown id falls through to this machine's default, while ProductId itself stays
    // as it was.
    if (std::optional<SheetLayout> product = FindSheetProduct(ProductId))
        return *product;
    return *FindSheetProduct(DefaultSheetProductId());
}

SheetOptions ReadSheetOptions(const IniFile &ini)
{
    SheetOptions o;
    const SheetLayout d = SheetOptions::DefaultCustomLayout();
    o.ProductId = ini.ReadText(Section, "Product");
    o.Copies = std::max(0, ini.ReadInteger(Section, "Copies", 0));
    o.Start = std::max(1, ini.ReadInteger(Section, "Start", 1));
    o.CropMarks = ini.ReadBool(Section, "CropMarks", false);
    o.Outline = ini.ReadBool(Section, "Outline", false);
    o.Fit = ini.ReadBool(Section, "Fit", false);
    o.WholeGroup = ini.ReadBool(Section, "WholeGroup", false);
    // ReadLength gives points, so dividing by Mm returns to the millimetres OffsetMm holds.
    o.OffsetMm = QPointF(ReadLength(ini, "OffsetX", 0) / Mm, ReadLength(ini, "OffsetY", 0) / Mm);
    // Clamped to the range SheetJob::Problem accepts: a stored -3 becomes 0.
    o.BleedMm = std::clamp(ReadLength(ini, "Bleed", 0) / Mm, qreal(0), MaxSheetBleedMm);
    // Already holds the default custom layout, so what has no key, such as Centred and MoreGrids,
    // comes from there.
    SheetLayout &c = o.Custom;
    const QString paperKey = ini.ReadText(Section, "CustomPaper");
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        // Custom is skipped because that id alone gives no valid size. A key that matches nothing
        // leaves the default paper.
        if (id != QPageSize::Custom && QPageSize::key(QPageSize::PageSizeId(id)) == paperKey) {
            c.Paper = QPageSize(QPageSize::PageSizeId(id));
            break;
        }
    }
    o.CustomInches = ini.ReadText(Section, "CustomUnit") == QLatin1String("in");
    c.Card = QSizeF(ReadLength(ini, "CustomCardWidth", d.Card.width()),
                    ReadLength(ini, "CustomCardHeight", d.Card.height()));
    // Counts are taken as stored, without the lower bounds Copies and Start get; Layout.Problem()
    // judges them before printing.
    c.Columns = ini.ReadInteger(Section, "CustomColumns", d.Columns);
    c.Rows = ini.ReadInteger(Section, "CustomRows", d.Rows);
    c.First = QPointF(ReadLength(ini, "CustomLeft", d.First.x()), ReadLength(ini, "CustomTop", d.First.y()));
    c.Pitch =
        QSizeF(ReadLength(ini, "CustomPitchX", d.Pitch.width()), ReadLength(ini, "CustomPitchY", d.Pitch.height()));
    return o;
}

void WriteSheetOptions(IniFile &ini, const SheetOptions &o)
{
    ini.WriteText(Section, "Product", o.ProductId);
    ini.WriteInteger(Section, "Copies", o.Copies);
    ini.WriteInteger(Section, "Start", o.Start);
    ini.WriteBool(Section, "CropMarks", o.CropMarks);
    ini.WriteBool(Section, "Outline", o.Outline);
    ini.WriteBool(Section, "Fit", o.Fit);
    ini.WriteBool(Section, "WholeGroup", o.WholeGroup);
    // Millimetres go to points here because WriteLength divides by Mm again.
    WriteLength(ini, "OffsetX", o.OffsetMm.x() * Mm);
    WriteLength(ini, "OffsetY", o.OffsetMm.y() * Mm);
    WriteLength(ini, "Bleed", o.BleedMm * Mm);
    const SheetLayout &c = o.Custom;
    ini.WriteText(Section, "CustomPaper", QPageSize::key(c.Paper.id()));
    ini.WriteText(Section, "CustomUnit", o.CustomInches ? QStringLiteral("in") : QStringLiteral("mm"));
    WriteLength(ini, "CustomCardWidth", c.Card.width());
    WriteLength(ini, "CustomCardHeight", c.Card.height());
    ini.WriteInteger(Section, "CustomColumns", c.Columns);
    ini.WriteInteger(Section, "CustomRows", c.Rows);
    WriteLength(ini, "CustomLeft", c.First.x());
    WriteLength(ini, "CustomTop", c.First.y());
    WriteLength(ini, "CustomPitchX", c.Pitch.width());
    WriteLength(ini, "CustomPitchY", c.Pitch.height());
}

SheetOptions ReadSheetOptionsFile(const QString &optionsFile)
{
    IniFile ini(optionsFile);
    // A file that cannot be read gives the defaults, as a missing one does.
    (void)ini.Load();
    return ReadSheetOptions(ini);
}

Result WriteSheetOptionsFile(const QString &optionsFile, const SheetOptions &options)
{
    // The preferences file is shared with the other windows and the tool: the section goes into
    // the file as it is now, under the same lock their writes take.
    FileLock lock(optionsFile);
    if (Result locked = lock.Lock(); !locked.ok)
        return locked;
    IniFile ini(optionsFile);
    // Unlike reading, a failed load stops here, before Save could replace the file with little
    // more than this section.
    if (Result loaded = ini.Load(); !loaded.ok)
        return loaded;
    WriteSheetOptions(ini, options);
    return ini.Save();
}

} // namespace oq
