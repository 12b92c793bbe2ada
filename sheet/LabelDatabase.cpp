// The label-template databases of the desktop's label designers: XML files of <Template>
// elements, each a sheet (its paper), the label's shape and size, and the grids of labels on the
// sheet; a template with `equiv` is another maker's or another part number's name for a template
// read before. Only rectangular labels are sheets of cards.

#include "sheet/SheetCatalogue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

// Points in a millimetre: lengths are held in points, 72 to the inch, so 10 mm is about 28.35.
constexpr qreal Mm = 72.0 / 25.4;
// No sheet is larger than this; a length beyond it is a damaged number.
constexpr qreal MaxLength = 2000 * Mm;
// Bounds the rows as well as the columns, through ParseCount.
constexpr int MaxAcross = 100;
// Counts the grids beyond a template's first one, so a template may have 17 different grids in
// all.
constexpr int MaxGrids = 16;

// A length as the format writes it: a number and a unit (pt when none).
bool ParseLength(QStringView text, qreal *points)
{
    // The whole text must match: "3.5in", ".5 cm" and "1e2" do, while "1,5in", an unknown unit and
    // the empty text of an absent attribute do not. The pattern is static so that it is built once
    // and not for each length.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]{1,3})?)\\s*(pt|in|mm|cm|pc)?\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text.toString());
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const double value = m.captured(1).toDouble(&ok);
    const QStringView unit = m.capturedView(2);
    // For example "3.5in" gives 252 points and "2pc" gives 24.
    const double scale = unit == u"in" ? 72.0
        : unit == u"mm"                ? Mm
        : unit == u"cm"                ? 10 * Mm
        : unit == u"pc"                ? 12.0
                                       : 1.0;
    const double result = value * scale;
    // An exponent can still push the number out of range, hence the test for a finite value. Zero
    // passes, so a caller that needs a real extent must check for it. On failure the caller's
    // variable keeps its value.
    if (!ok || !std::isfinite(result) || result < 0 || result > MaxLength)
        return false;
    *points = result;
    return true;
}

// Accepts whole numbers from 1 to MaxAcross and leaves the caller's variable untouched otherwise,
// also when the attribute is absent.
bool ParseCount(QStringView text, int *value)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > MaxAcross)
        return false;
    *value = n;
    return true;
}

// The paper names the databases use, in millimetres unless Qt knows them by their key.
std::optional<QPageSize> PaperNamed(const QString &name)
{
    // Holds the names that differ from Qt's own keys, such as "US-Letter" for Letter, next to the
    // common ones that don't need the search below.
    static const struct {
        const char *Name;
        QPageSize::PageSizeId Id;
    } known[] = {{"A3", QPageSize::A3},
                 {"A4", QPageSize::A4},
                 {"A5", QPageSize::A5},
                 {"A6", QPageSize::A6},
                 {"B4", QPageSize::B4},
                 {"B5", QPageSize::B5},
                 {"US-Letter", QPageSize::Letter},
                 {"US-Legal", QPageSize::Legal},
                 {"US-Executive", QPageSize::Executive}};
    for (const auto &k : known)
        if (name == QLatin1String(k.Name))
            return QPageSize(k.Id);
    if (name == QLatin1String("SRA3"))
        return QPageSize(QSizeF(320, 450), QPageSize::Millimeter, QStringLiteral("SRA3"));
    // Tries the rest of Qt's sizes by key, with exact case. Custom is left out because it stands
    // for no particular paper.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
        if (id != QPageSize::Custom && QPageSize::key(QPageSize::PageSizeId(id)) == name)
            return QPageSize(QPageSize::PageSizeId(id));
    // The caller reports the unknown name and drops the template.
    return std::nullopt;
}

// Says that Part is another name for the template Of of the same Brand. File is where this was
// declared, not where Of came from.
struct Equivalent {
    QString Brand, Part, Of, File;
};

// Collects what several files give before equivalents are resolved, so an equivalent may name a
// template from a file read later.
struct Parsed {
    std::vector<SheetProduct> Products;
    std::vector<Equivalent> Equivalents;
    QStringList Problems;
};

QString Named(const QString &file, qint64 line, const QString &why)
{
    return QStringLiteral("%1:%2: %3").arg(QDir::toNativeSeparators(file)).arg(line).arg(why);
}

// One file's templates. A file that breaks a bound, is not well-formed or declares a document
// type (whose entities would be expanded) gives nothing: its templates may be cut anywhere.
QString TooLargeText(const QString &file)
{
    return SheetCatalogue::tr("%1: larger than %2 MB, not read")
        .arg(QDir::toNativeSeparators(file))
        .arg(MaxLabelDatabaseBytes / (1024 * 1024));
}

// Reads in one pass, with the flags holding the state of the template being read; its end tag
// decides whether it is kept. Results gather in a local Parsed and reach the caller's after the
// last token, which is how a file that fails halfway gives no templates.
void ParseFile(const QByteArray &xml, const QString &file, SheetSource source, Parsed &out)
{
    if (xml.size() > MaxLabelDatabaseBytes) {
        out.Problems.append(TooLargeText(file));
        return;
    }
    Parsed mine;
    QXmlStreamReader reader(xml);
    int elements = 0;
    bool rootSeen = false;
    SheetProduct current;
    bool inTemplate = false, templateBad = false, labelSeen = false, rectangle = false;
    qint64 templateLine = 0;
    QString equivOf;
    // Marks the template bad and reports the first reason alone, at the line of its start tag; its
    // remaining elements are then passed over.
    auto skipTemplate = [&](const QString &why) {
        if (!templateBad)
            mine.Problems.append(Named(file, templateLine, why));
        templateBad = true;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            out.Problems.append(
                Named(file, reader.lineNumber(), SheetCatalogue::tr("declares a document type, not read")));
            // Leaves without merging, so templates completed earlier in this file are dropped too.
            return;
        }
        if (token == QXmlStreamReader::EndElement && reader.name() == u"Template" && inTemplate) {
            inTemplate = false;
            if (templateBad)
                continue;
            // Tested before label and layout, as an equivalent has neither of its own and would be
            // reported for lacking them.
            if (!equivOf.isEmpty()) {
                mine.Equivalents.push_back({current.Brand, current.Part, equivOf, file});
                continue;
            }
            if (!labelSeen) {
                skipTemplate(SheetCatalogue::tr("template %1 %2 has no label").arg(current.Brand, current.Part));
                continue;
            }
            if (!rectangle)
                continue; // round labels, CDs and the like: not a sheet of cards
            // Zero columns is the mark set at the start tag, which the first accepted layout
            // replaces.
            if (current.Layout.Columns == 0) {
                skipTemplate(SheetCatalogue::tr("template %1 %2 has no layout").arg(current.Brand, current.Part));
                continue;
            }
            if (const QString problem = current.Layout.FitProblem(); !problem.isEmpty()) {
                skipTemplate(SheetCatalogue::tr("template %1 %2: %3").arg(current.Brand, current.Part, problem));
                continue;
            }
            mine.Products.push_back(current);
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Counts all start tags, also those inside templates being skipped, so the bound holds for
        // the file as a whole.
        if (++elements > MaxLabelDatabaseElements) {
            out.Problems.append(SheetCatalogue::tr("%1: more than %2 elements, not read")
                                    .arg(QDir::toNativeSeparators(file))
                                    .arg(MaxLabelDatabaseElements));
            return;
        }
        const QStringView name = reader.name();
        const QXmlStreamAttributes a = reader.attributes();
        // The root element alone tells whether this is a template file; one with another root is
        // passed over without a problem being reported.
        if (!rootSeen) {
            rootSeen = true;
            if (name != u"Glabels-templates")
                return; // the paper sizes, the makers, the categories: other files of the folder
            continue;
        }
        if (name == u"Template") {
            inTemplate = true;
            // Clears what the previous template left behind; a stale labelSeen would make this one
            // ignore its own label.
            templateBad = labelSeen = rectangle = false;
            templateLine = reader.lineNumber();
            current = SheetProduct{};
            current.Source = source;
            current.File = file;
            // Whitespace runs are collapsed and the length is capped, since these texts go into
            // ids and messages.
            current.Brand = a.value(QLatin1String("brand")).toString().simplified().left(60);
            current.Part = a.value(QLatin1String("part")).toString().simplified().left(60);
            current.Layout.Description = a.value(QLatin1String("_description")).toString().simplified().left(200);
            current.Layout.Columns = 0; // no layout yet
            equivOf = a.value(QLatin1String("equiv")).toString().simplified();
            if (current.Brand.isEmpty() || current.Part.isEmpty()) {
                skipTemplate(SheetCatalogue::tr("a template without a brand or a part number"));
                continue;
            }
            // Made by the same function Resolve uses for its lookups, so both sides agree on
            // spelling.
            current.Layout.Id = SheetProductId(current.Brand, current.Part);
            // An equivalent takes its paper from the template it names, so its own size attributes
            // are not asked for.
            if (!equivOf.isEmpty())
                continue;
            const QString size = a.value(QLatin1String("size")).toString();
            if (size == QLatin1String("Other")) {
                qreal w = 0, h = 0;
                // ParseLength lets zero through, so the paper's sides are also required to be at
                // least 1 point.
                if (!ParseLength(a.value(QLatin1String("width")), &w) ||
                    !ParseLength(a.value(QLatin1String("height")), &h) || w < 1 || h < 1) {
                    skipTemplate(SheetCatalogue::tr("template %1 %2: the paper's size is not a length")
                                     .arg(current.Brand, current.Part));
                    continue;
                }
                // ExactMatch keeps the given size; Qt's default fuzzy matching could replace it
                // with a standard paper of nearly the same size.
                current.Layout.Paper = QPageSize(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::ExactMatch);
            } else if (std::optional<QPageSize> paper = PaperNamed(size)) {
                current.Layout.Paper = *paper;
            } else {
                skipTemplate(SheetCatalogue::tr("template %1 %2: unknown paper %3")
                                 .arg(current.Brand, current.Part, size.left(40)));
            }
            continue;
        }
        if (!inTemplate || templateBad || !equivOf.isEmpty())
            continue;
        if (name.startsWith(u"Label-")) {
            if (labelSeen)
                continue; // a second label: only the first one is printed on
            // Set before the shape is known: when a round label comes first and a rectangle
            // second, the second is ignored and the template is passed over at its end tag.
            labelSeen = true;
            rectangle = name == u"Label-rectangle";
            if (!rectangle)
                continue;
            qreal w = 0, h = 0;
            if (!ParseLength(a.value(QLatin1String("width")), &w) ||
                !ParseLength(a.value(QLatin1String("height")), &h)) {
                skipTemplate(SheetCatalogue::tr("template %1 %2: the label's size is not a length")
                                 .arg(current.Brand, current.Part));
                continue;
            }
            current.Layout.Card = QSizeF(w, h);
            continue;
        }
        // Counts only once a rectangular label has been seen, as rectangle is false until then.
        if (name == u"Layout" && rectangle) {
            int nx = 0, ny = 0;
            qreal x0 = 0, y0 = 0, dx = 0, dy = 0;
            // The distances dx and dy may be absent and then stay 0, but one that is present has
            // to be a valid length. The other four values are required.
            if (!ParseCount(a.value(QLatin1String("nx")), &nx) || !ParseCount(a.value(QLatin1String("ny")), &ny) ||
                !ParseLength(a.value(QLatin1String("x0")), &x0) || !ParseLength(a.value(QLatin1String("y0")), &y0) ||
                (a.hasAttribute(QLatin1String("dx")) && !ParseLength(a.value(QLatin1String("dx")), &dx)) ||
                (a.hasAttribute(QLatin1String("dy")) && !ParseLength(a.value(QLatin1String("dy")), &dy))) {
                skipTemplate(SheetCatalogue::tr(
                                 "template %1 %2: a layout's counts or lengths are not usable (1 to %3 labels across "
                                 "and down)")
                                 .arg(current.Brand, current.Part)
                                 .arg(MaxAcross));
                continue;
            }
            SheetLayout &l = current.Layout;
            const SheetGrid grid{nx, ny, QPointF(x0, y0), QSizeF(dx, dy)};
            // The same layout again is the back of a sheet printed on both sides: the same places.
            if (l.Columns != 0 &&
                (SheetGrid{l.Columns, l.Rows, l.First, l.Pitch} == grid ||
                 std::find(l.MoreGrids.begin(), l.MoreGrids.end(), grid) != l.MoreGrids.end()))
                continue;
            // The first grid goes into the layout's own fields and further ones into MoreGrids.
            // The comparison above therefore looks in both places, and repeated grids don't count
            // towards the limit.
            if (l.Columns == 0) {
                l.Columns = nx;
                l.Rows = ny;
                l.First = QPointF(x0, y0);
                l.Pitch = QSizeF(dx, dy);
            } else if (int(l.MoreGrids.size()) < MaxGrids) {
                l.MoreGrids.push_back(grid);
            } else {
                // Says 17 rather than 16, because the first grid lies outside MoreGrids.
                skipTemplate(SheetCatalogue::tr("template %1 %2: more than %3 layouts")
                                 .arg(current.Brand, current.Part)
                                 .arg(MaxGrids + 1));
            }
        }
    }
    // The reader is also at its end after an error, so the loop alone can't tell a complete file
    // from a broken one; a file cut short counts as an error too.
    if (reader.hasError()) {
        out.Problems.append(
            Named(file, reader.lineNumber(),
                  SheetCatalogue::tr("not a well-formed template file (%1), not read").arg(reader.errorString())));
        return;
    }
    // The one place where templates leave the local Parsed, reached when the whole file was read.
    out.Products.insert(out.Products.end(), mine.Products.begin(), mine.Products.end());
    out.Equivalents.insert(out.Equivalents.end(), mine.Equivalents.begin(), mine.Equivalents.end());
    out.Problems.append(mine.Problems);
}

// The equivalents as products of their own, with the geometry of the template they name (of the
// same brand, as the label designers look them up); the first product of an id wins.
LabelDatabaseRead Resolve(Parsed &parsed)
{
    LabelDatabaseRead read;
    read.Problems = parsed.Problems;
    // Maps an id to an index rather than a pointer, as the vector may move its elements while it
    // grows.
    QHash<QString, std::size_t> byId;
    // Keeps the earliest of several products with one id. ReadLabelFolders reads the user's
    // folders first, so a user's template takes the place of an installed one with the same id.
    for (const SheetProduct &p : parsed.Products)
        if (!byId.contains(p.Layout.Id)) {
            byId.insert(p.Layout.Id, read.Products.size());
            read.Products.push_back(p);
        }
    // Runs after all real products are in, so a template with its own geometry wins over an
    // equivalent of the same id. An added equivalent can itself be the base of one further down
    // the list, but not of one before it.
    for (const Equivalent &e : parsed.Equivalents) {
        const QString id = SheetProductId(e.Brand, e.Part);
        if (byId.contains(id))
            continue;
        const auto base = byId.constFind(SheetProductId(e.Brand, e.Of));
        if (base == byId.constEnd())
            continue; // the equivalent of a round label, or of nothing read
        // A copy, not a reference: push_back below may reallocate the vector. Paper, grids,
        // description and Source stay those of the base.
        SheetProduct p = read.Products[*base];
        p.Brand = e.Brand;
        p.Part = e.Part;
        p.Layout.Id = id;
        p.File = e.File;
        byId.insert(id, read.Products.size());
        read.Products.push_back(p);
    }
    return read;
}

} // namespace

// Makes the key by which products are found and duplicates recognised. Brand "My Labels" and part
// "C 10/2" give "my-labels-c-10-2"; case, spaces and slashes make no difference, so "C-10/2" gives
// the same id.
QString SheetProductId(const QString &brand, const QString &part)
{
    QString id = (brand.simplified() + QLatin1Char(' ') + part.simplified()).toLower();
    id.replace(QLatin1Char(' '), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
    return id;
}

// Takes the sides by length, so upright and lying cards are treated alike. A card of 252 x 144
// points is 88.9 x 50.8 mm and passes.
bool IsBusinessCardSize(const QSizeF &card)
{
    const qreal longer = std::max(card.width(), card.height()) / Mm;
    const qreal shorter = std::min(card.width(), card.height()) / Mm;
    // The 0.05 mm allows for sizes rounded in points: 80 mm written as 226.77pt comes back as
    // 79.9994.
    return longer >= 80 - 0.05 && longer <= 95 + 0.05 && shorter >= 45 - 0.05 && shorter <= 60 + 0.05;
}

// Resolves within this one file, so an equivalent whose base lies in another file gives no product
// here.
LabelDatabaseRead ReadLabelDatabase(const QByteArray &xml, const QString &file, SheetSource source)
{
    Parsed parsed;
    ParseFile(xml, file, source, parsed);
    return Resolve(parsed);
}

LabelDatabaseRead ReadLabelFolders(const LabelFolders &folders)
{
    Parsed parsed;
    // Both counters run on across all folders, so the limits hold for the whole reading and not
    // for each folder.
    int files = 0;
    qint64 bytes = 0;
    const auto readFolder = [&](const QString &folder, SheetSource source) {
        // Sorted by name because the first product of an id wins; an unsorted listing could change
        // the outcome. A folder that doesn't exist gives an empty list and no problem.
        const QFileInfoList entries =
            QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo &info : entries) {
            if (++files > MaxLabelDatabaseFiles) {
                // The count passes this value once, so the message appears once, though each later
                // folder that has files comes through here too.
                if (files == MaxLabelDatabaseFiles + 1 && bytes <= MaxLabelDatabaseTotalBytes)
                    parsed.Problems.append(SheetCatalogue::tr("%1: more than %2 template files, the rest not read")
                                               .arg(QDir::toNativeSeparators(folder))
                                               .arg(MaxLabelDatabaseFiles));
                return;
            }
            // The size is asked before anything is read: a huge file costs nothing.
            if (info.size() > MaxLabelDatabaseBytes) {
                parsed.Problems.append(TooLargeText(info.filePath()));
                // A file skipped for its size counts as a file but adds nothing to the total of
                // bytes.
                continue;
            }
            bytes += info.size();
            if (bytes > MaxLabelDatabaseTotalBytes) {
                parsed.Problems.append(
                    SheetCatalogue::tr("%1: the template files hold more than %2 MB, the rest not read")
                        .arg(QDir::toNativeSeparators(folder))
                        .arg(MaxLabelDatabaseTotalBytes / (1024 * 1024)));
                // Puts the count past its limit, so later folders stop at their first file; their
                // count starts at the limit plus 2 and adds no second message.
                files = MaxLabelDatabaseFiles + 1;
                return;
            }
            QFile f(info.filePath());
            if (!f.open(QIODevice::ReadOnly)) {
                parsed.Problems.append(SheetCatalogue::tr("%1: cannot be read (%2)")
                                           .arg(QDir::toNativeSeparators(info.filePath()), f.errorString()));
                continue;
            }
            // Asks for one byte more than allowed: if the file has grown since its size was taken,
            // ParseFile sees it is too large and refuses it instead of parsing a cut text.
            ParseFile(f.read(MaxLabelDatabaseBytes + 1), info.filePath(), source, parsed);
        }
    };
    // The user's folders come before the system's, which gives their templates precedence in
    // Resolve.
    for (const QString &folder : folders.User)
        readFolder(folder, SheetSource::User);
    for (const QString &folder : folders.System)
        readFolder(folder, SheetSource::System);
    return Resolve(parsed);
}

// Follows the XDG base directory rules: one configuration folder for the user and a list of data
// folders for the system. The folders need not exist.
LabelFolders DefaultLabelFolders()
{
    LabelFolders folders;
    // An unset variable reads as empty, so unset and empty both lead to the fallback.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    folders.User.append(config + QStringLiteral("/libglabels/templates"));
    QString data = qEnvironmentVariable("XDG_DATA_DIRS");
    if (data.isEmpty())
        data = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : data.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Cleaning the path makes equal folders compare equal: "/usr/share/:/usr/share" gives a
        // single entry, so its files are not read and counted twice.
        const QString folder = QDir::cleanPath(dir + QStringLiteral("/libglabels-3.0/templates"));
        if (!folders.System.contains(folder))
            folders.System.append(folder);
    }
    return folders;
}

const LabelDatabaseRead &InstalledLabelDatabases()
{
    // Read at the first call and kept until the program ends, so template files added meanwhile
    // show up after a restart. The first call bears the cost of all the file reading.
    static const LabelDatabaseRead read = ReadLabelFolders(DefaultLabelFolders());
    return read;
}

} // namespace oq
