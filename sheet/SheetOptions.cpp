#include "sheet/SheetOptions.h"

#include "platform/FileLock.h"
#include "platform/IniFile.h"
#include "sheet/SheetCatalogue.h"
#include "sheet/SheetPrint.h"

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

constexpr const char *Section = "Sheet";
constexpr const char *SavedSection = "SheetLayouts";
constexpr int MaxNameLength = 60;
constexpr qreal Mm = 72.0 / 25.4;

// Lengths are kept as decimal text in millimetres, whatever unit the user sees.
qreal ReadLength(const IniFile &ini, const char *key, qreal defaultPoints)
{
    bool ok = false;
    const qreal mm = ini.ReadText(Section, key).toDouble(&ok);
    return ok && std::isfinite(mm) && std::abs(mm) < 10000 ? mm * Mm : defaultPoints;
}

void WriteLength(IniFile &ini, const char *key, qreal points)
{
    ini.WriteText(Section, key, QString::number(points / Mm, 'g', 15));
}

} // namespace

SheetLayout SheetOptions::DefaultCustomLayout()
{
    SheetLayout l = *FindSheetProduct(QStringLiteral("a4-85x55"));
    l.Id = QLatin1String(CustomSheetId);
    l.Description = QLatin1String(QT_TRANSLATE_NOOP("SheetLayout", "A layout of your own"));
    // The same cards, their first corner where the centred grid puts it, as a start to edit.
    l.First = l.Origin();
    l.Centred = false;
    return l;
}

SheetLayout SheetOptions::Layout() const
{
    if (ProductId == QLatin1String(CustomSheetId))
        return Custom;
    if (std::optional<SheetLayout> product = FindSheetProduct(ProductId))
        return *product;
    if (const SheetLayout *saved = SavedLayout(ProductId))
        return *saved;
    if (const SheetProduct *known = InstalledSheetCatalogue().Find(ProductId))
        return known->Layout;
    return *FindSheetProduct(DefaultSheetProductId());
}

const SheetLayout *SheetOptions::SavedLayout(const QString &name) const
{
    for (const SheetLayout &l : Saved)
        if (l.Id.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QString SheetOptions::SaveNameProblem(const QString &name, const SheetCatalogue &known)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return SheetLayout::tr("The layout needs a name.");
    if (n.size() > MaxNameLength)
        return SheetLayout::tr("The layout's name may be %1 characters long at most.").arg(MaxNameLength);
    if (n.contains(QLatin1Char(';')) || n.contains(QLatin1Char('=')) || n.startsWith(QLatin1Char('[')) ||
        std::any_of(n.begin(), n.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return SheetLayout::tr("The layout's name may not hold ; or = nor begin with [.");
    if (n.compare(QLatin1String(CustomSheetId), Qt::CaseInsensitive) == 0 || FindSheetProduct(n.toLower()) ||
        known.Find(n))
        return SheetLayout::tr("%1 is the name of a product: choose another one.").arg(n);
    return {};
}

static void WriteSavedLayouts(IniFile &ini, const std::vector<SheetLayout> &saved);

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
    o.OffsetMm = QPointF(ReadLength(ini, "OffsetX", 0) / Mm, ReadLength(ini, "OffsetY", 0) / Mm);
    o.BleedMm = std::clamp(ReadLength(ini, "Bleed", 0) / Mm, qreal(0), MaxSheetBleedMm);
    SheetLayout &c = o.Custom;
    const QString paperKey = ini.ReadText(Section, "CustomPaper");
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        if (id != QPageSize::Custom && QPageSize::key(QPageSize::PageSizeId(id)) == paperKey) {
            c.Paper = QPageSize(QPageSize::PageSizeId(id));
            break;
        }
    }
    o.CustomInches = ini.ReadText(Section, "CustomUnit") == QLatin1String("in");
    c.Card = QSizeF(ReadLength(ini, "CustomCardWidth", d.Card.width()),
                    ReadLength(ini, "CustomCardHeight", d.Card.height()));
    c.Columns = ini.ReadInteger(Section, "CustomColumns", d.Columns);
    c.Rows = ini.ReadInteger(Section, "CustomRows", d.Rows);
    c.First = QPointF(ReadLength(ini, "CustomLeft", d.First.x()), ReadLength(ini, "CustomTop", d.First.y()));
    c.Pitch =
        QSizeF(ReadLength(ini, "CustomPitchX", d.Pitch.width()), ReadLength(ini, "CustomPitchY", d.Pitch.height()));
    // A saved layout is kept whole or not at all: one that is damaged or that no longer fits its
    // paper is left out.
    for (const QByteArray &key : ini.ReadSectionKeys(SavedSection)) {
        if (int(o.Saved.size()) >= MaxSavedSheetLayouts)
            break;
        const QString name = QString::fromUtf8(key).trimmed();
        if (name.isEmpty() || name.size() > MaxNameLength || o.SavedLayout(name))
            continue;
        const QStringList f = ini.ReadText(SavedSection, key).split(QLatin1Char(';'));
        if (f.size() != 9)
            continue;
        SheetLayout l = d;
        l.Id = name;
        l.Description = QString();
        bool paperFound = false;
        for (int id = 0; id <= QPageSize::LastPageSize && !paperFound; ++id)
            if (id != QPageSize::Custom && QPageSize::key(QPageSize::PageSizeId(id)) == f[0]) {
                l.Paper = QPageSize(QPageSize::PageSizeId(id));
                paperFound = true;
            }
        double mm[6] = {};
        bool ok = paperFound;
        const int lengthFields[6] = {1, 2, 5, 6, 7, 8};
        for (int i = 0; i < 6 && ok; ++i) {
            mm[i] = f[lengthFields[i]].toDouble(&ok);
            ok = ok && std::isfinite(mm[i]) && std::abs(mm[i]) < 10000;
        }
        bool okColumns = false, okRows = false;
        l.Columns = f[3].toInt(&okColumns);
        l.Rows = f[4].toInt(&okRows);
        if (!ok || !okColumns || !okRows)
            continue;
        l.Card = QSizeF(mm[0] * Mm, mm[1] * Mm);
        l.First = QPointF(mm[2] * Mm, mm[3] * Mm);
        l.Pitch = QSizeF(mm[4] * Mm, mm[5] * Mm);
        if (!l.FitProblem().isEmpty())
            continue;
        o.Saved.push_back(l);
    }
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
    WriteSavedLayouts(ini, o.Saved);
}

static void WriteSavedLayouts(IniFile &ini, const std::vector<SheetLayout> &saved)
{
    ini.EraseSection(SavedSection);
    const auto mm = [](qreal points) { return QString::number(points / Mm, 'g', 15); };
    for (const SheetLayout &l : saved)
        ini.WriteText(SavedSection, l.Id.toUtf8(),
                      QStringList{QPageSize::key(l.Paper.id()), mm(l.Card.width()), mm(l.Card.height()),
                                  QString::number(l.Columns), QString::number(l.Rows), mm(l.First.x()), mm(l.First.y()),
                                  mm(l.Pitch.width()), mm(l.Pitch.height())}
                          .join(QLatin1Char(';')));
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
    if (Result loaded = ini.Load(); !loaded.ok)
        return loaded;
    WriteSheetOptions(ini, options);
    return ini.Save();
}

Result WriteSavedSheetLayoutsFile(const QString &optionsFile, const std::vector<SheetLayout> &saved)
{
    FileLock lock(optionsFile);
    if (Result locked = lock.Lock(); !locked.ok)
        return locked;
    IniFile ini(optionsFile);
    if (Result loaded = ini.Load(); !loaded.ok)
        return loaded;
    WriteSavedLayouts(ini, saved);
    return ini.Save();
}

} // namespace oq
