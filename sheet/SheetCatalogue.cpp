/*
 * Merges the program's own sheets, the known stock, the saved layouts and the label databases into
 * one ordered list, then answers look-ups and word searches over it. The constructor does all the
 * merging; Find and Search only read the list and hand out pointers into it, so the catalogue must
 * outlive what they return. Lengths stay in points and turn into inches or millimetres only in the
 * texts. Some of those texts also feed the search, so a change to their wording changes what a
 * search finds.
 */
#include "sheet/SheetCatalogue.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

constexpr qreal Inch = 72.0;
constexpr qreal Mm = 72.0 / 25.4;

// The tolerance is in points, about 0.05 mm: 88.9 mm and 3.5 in both give 252 points and agree,
// while 89 mm gives 252.28 and counts as another size.
bool Near(qreal a, qreal b)
{
    // Makers round their figures to 0.01 mm or to 1/100 in, and the databases to other places.
    return std::abs(a - b) < 0.15;
}

bool SameGeometry(const SheetLayout &a, const SheetLayout &b)
{
    if (a.Columns != b.Columns || a.Rows != b.Rows || a.MoreGrids.size() != b.MoreGrids.size())
        return false;
    const QSizeF pa = a.PaperSize(), pb = b.PaperSize();
    if (!Near(pa.width(), pb.width()) || !Near(pa.height(), pb.height()) || !Near(a.Card.width(), b.Card.width()) ||
        !Near(a.Card.height(), b.Card.height()))
        return false;
    // With equal counts, the first and the last slot of a single grid also settle its pitch. A
    // pitch that is never used, as across a single column, makes no difference this way.
    for (int slot : {0, a.CardsPerSheet() - 1}) {
        const QRectF ra = a.SlotRect(slot), rb = b.SlotRect(slot);
        if (!Near(ra.x(), rb.x()) || !Near(ra.y(), rb.y()))
            return false;
    }
    // The bounds also take in the further grids, of which the two slots above touch only the last.
    return a.Bounds().size().isValid() && Near(a.Bounds().width(), b.Bounds().width()) &&
        Near(a.Bounds().height(), b.Bounds().height());
}

bool InInches(const SheetLayout &layout)
{
    return layout.Paper.id() == QPageSize::Letter || layout.Paper.id() == QPageSize::Legal;
}

QString Number(qreal value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Zeros go only from behind a decimal point, so "3.500" becomes "3.5" and "2.000" becomes "2",
    // while a number written without decimals, such as "90", keeps its zero.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString CardSize(const SheetLayout &layout)
{
    const QSizeF c = layout.Card;
    if (InInches(layout))
        return QStringLiteral("%1 x %2 in").arg(Number(c.width() / Inch, 3), Number(c.height() / Inch, 3));
    return QStringLiteral("%1 x %2 mm").arg(Number(c.width() / Mm, 1), Number(c.height() / Mm, 1));
}

QString PaperName(const SheetLayout &layout)
{
    if (layout.Paper.id() != QPageSize::Custom)
        return layout.Paper.name();
    const QSizeF p = layout.PaperSize();
    return QStringLiteral("%1 x %2 mm").arg(Number(p.width() / Mm, 1), Number(p.height() / Mm, 1));
}

// Where a product's group lies in the list: the makers by name, then plain paper, then the
// layouts of one's own.
int GroupRank(const SheetProduct &p)
{
    // The saved layouts are tested first because they have no brand either and would otherwise
    // rank as plain paper.
    return p.Source == SheetSource::Saved ? 2 : p.Brand.isEmpty() ? 1 : 0;
}

// "85 x 55", "85x55", "3.5 × 2": one word "85x55" for the search.
QString JoinSizes(const QString &text)
{
    // A digit, point or comma must stand before the sign and a digit or point after it, so an "x"
    // inside a name stays as it is. A unit after a blank remains a word of its own: "85 x 55 mm"
    // becomes "85x55 mm", two words for the search.
    static const QRegularExpression by(QStringLiteral("([0-9.,])\\s*[x\u00d7*]\\s*([0-9.])"));
    QString joined = text.toLower();
    joined.replace(by, QStringLiteral("\\1x\\2"));
    return joined;
}

// A word such as "85x55" or "3.5x2": true and the card's size in points (inches for numbers
// below 20, millimetres above).
bool SizeWord(const QString &word, QSizeF *points)
{
    static const QRegularExpression size(QStringLiteral("^([0-9]+(?:[.,][0-9]+)?)x([0-9]+(?:[.,][0-9]+)?)(mm|in)?$"));
    const QRegularExpressionMatch m = size.match(word);
    if (!m.hasMatch())
        return false;
    const double a = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const double b = m.captured(2).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // A written unit decides. Without one, both numbers must be below 20 to be inches: "3.5x2"
    // gives 252 x 144 points, but "25x15" is read as millimetres.
    const bool inches = m.captured(3) == QLatin1String("in") || (m.captured(3).isEmpty() && a < 20 && b < 20);
    const qreal unit = inches ? Inch : Mm;
    *points = QSizeF(a * unit, b * unit);
    return true;
}

// Expects the word and the haystack in lower case, as JoinSizes leaves both. A size is compared
// with the card, never with the paper; other words may match any part of the text, so "l74" is
// enough for "avery-l7414".
bool Matches(const SheetProduct &p, const QString &word, const QString &haystack)
{
    QSizeF size;
    if (SizeWord(word, &size)) {
        // Within half a millimetre, either way round: "85 x 55" finds the cards of 85 x 55 mm.
        constexpr qreal Slack = 0.5 * Mm;
        const QSizeF c = p.Layout.Card;
        if ((std::abs(c.width() - size.width()) <= Slack && std::abs(c.height() - size.height()) <= Slack) ||
            (std::abs(c.width() - size.height()) <= Slack && std::abs(c.height() - size.width()) <= Slack))
            return true;
        // A part number may look like a size: "5x9".
    }
    return haystack.contains(word);
}

// Holds the description both as stored and as translated, so that either wording finds the
// product. The sizes go through the same JoinSizes as the typed text, which lets a plain substring
// test compare them.
QString Haystack(const SheetProduct &p)
{
    QStringList words{p.Layout.Id,
                      p.Brand,
                      p.Part,
                      p.Layout.Description,
                      p.Layout.DescriptionText(),
                      SheetBrandText(p),
                      SheetSourceText(p.Source),
                      CardSize(p.Layout),
                      PaperName(p.Layout)};
    words += p.OtherIds;
    return JoinSizes(words.join(QLatin1Char(' ')));
}

} // namespace

// The order of the loops decides who keeps an id: the built-in products, then the stock, then the
// saved layouts, then the databases. A later product with an id already taken is left out.
SheetCatalogue::SheetCatalogue(const LabelDatabaseRead &databases, const std::vector<SheetLayout> &saved)
    : m_problems(databases.Problems)
{
    for (const SheetLayout &layout : SheetProducts()) {
        SheetProduct p;
        p.Layout = layout;
        p.Source = SheetSource::BuiltIn;
        // The prefix is six characters long, so "avery-l7414" gives the part "L7414". The other
        // built-in sheets keep an empty brand, which SheetBrandText shows as plain paper.
        if (layout.Id.startsWith(QLatin1String("avery-"))) {
            p.Brand = QStringLiteral("Avery");
            p.Part = layout.Id.mid(6).toUpper();
        }
        m_products.push_back(p);
    }
    // The other sources gather in `rest`, so the built-in products stay in front in their own
    // order and only `rest` is sorted.
    const std::size_t builtIn = m_products.size();
    std::vector<SheetProduct> rest;
    QHash<QString, bool> ids;
    for (const SheetProduct &p : m_products)
        ids.insert(p.Layout.Id, true);
    for (const SheetProduct &p : StockSheetProducts())
        if (!ids.contains(p.Layout.Id)) {
            ids.insert(p.Layout.Id, true);
            rest.push_back(p);
        }
    for (const SheetLayout &layout : saved) {
        // Saved names keep their letter case but are checked in lower case, so "Avery-5371" cannot
        // stand beside the built-in "avery-5371", and of two names that differ only in case the
        // first one wins.
        if (layout.Id.isEmpty() || ids.contains(layout.Id.toLower()))
            continue;
        ids.insert(layout.Id.toLower(), true);
        SheetProduct p;
        p.Layout = layout;
        p.Part = layout.Id;
        p.Source = SheetSource::Saved;
        rest.push_back(p);
    }
    for (const SheetProduct &p : databases.Products) {
        if (ids.contains(p.Layout.Id))
            continue; // the program's own entry of the same product
        ids.insert(p.Layout.Id, true);
        // Only the built-in products are compared by geometry. A match adds the database's id to
        // the first such sheet, by which Find and Search still reach it, instead of listing the
        // same sheet twice.
        const auto same = std::find_if(m_products.begin(), m_products.begin() + std::ptrdiff_t(builtIn),
                                       [&p](const SheetProduct &b) { return SameGeometry(b.Layout, p.Layout); });
        if (same != m_products.begin() + std::ptrdiff_t(builtIn)) {
            same->OtherIds.append(p.Layout.Id);
            continue;
        }
        rest.push_back(p);
    }
    QCollator collator;
    // Digits compare as numbers, so "avery-5371" comes before "avery-28371".
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rest.begin(), rest.end(), [&collator](const SheetProduct &a, const SheetProduct &b) {
        if (GroupRank(a) != GroupRank(b))
            return GroupRank(a) < GroupRank(b);
        if (const int brand = collator.compare(a.Brand, b.Brand); brand != 0)
            return brand < 0;
        return collator.compare(a.Layout.Id, b.Layout.Id) < 0;
    });
    m_products.insert(m_products.end(), rest.begin(), rest.end());
}

const SheetProduct *SheetCatalogue::Find(const QString &id) const
{
    const QString wanted = id.trimmed();
    if (wanted.isEmpty())
        return nullptr;
    // Exact names are tried over the whole list first, so that a looser match nearer the front
    // cannot hide the product that bears the very name.
    for (const SheetProduct &p : m_products)
        if (p.Layout.Id == wanted || p.OtherIds.contains(wanted))
            return &p;
    // A saved layout's name or a product typed as the pack shows it: "Avery 8373".
    const QString lower = SheetProductId(QString(), wanted).mid(1);
    // SheetProductId, given no brand, leaves a hyphen in front that mid(1) takes off: "Avery 8373"
    // is looked up as "avery-8373".
    for (const SheetProduct &p : m_products)
        if (p.Layout.Id.compare(wanted, Qt::CaseInsensitive) == 0 || p.Layout.Id == lower || p.OtherIds.contains(lower))
            return &p;
    return nullptr;
}

std::vector<const SheetProduct *> SheetCatalogue::Search(const QString &text, bool all) const
{
    const QStringList words = JoinSizes(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::vector<const SheetProduct *> found;
    for (const SheetProduct &p : m_products) {
        // The program's own sheets and the saved layouts are shown whatever their size.
        const bool shown = all || p.Source == SheetSource::BuiltIn || p.Source == SheetSource::Saved ||
            IsBusinessCardSize(p.Layout.Card);
        if (!shown)
            continue;
        // Text without words filters nothing, so an empty search lists all the products shown.
        if (!words.isEmpty()) {
            const QString haystack = Haystack(p);
            if (!std::all_of(words.begin(), words.end(),
                             [&](const QString &word) { return Matches(p, word, haystack); }))
                continue;
        }
        found.push_back(&p);
    }
    return found;
}

const SheetCatalogue &InstalledSheetCatalogue()
{
    static const SheetCatalogue catalogue(InstalledLabelDatabases(), {});
    return catalogue;
}

QString SheetSourceText(SheetSource source)
{
    switch (source) {
    case SheetSource::BuiltIn: return SheetCatalogue::tr("built-in");
    case SheetSource::Stock: return SheetCatalogue::tr("known stock");
    case SheetSource::System: return SheetCatalogue::tr("system database");
    case SheetSource::User: return SheetCatalogue::tr("user database");
    case SheetSource::Saved: return SheetCatalogue::tr("saved layout");
    }
    return {};
}

QString SheetBrandText(const SheetProduct &product)
{
    if (product.Source == SheetSource::Saved)
        return SheetCatalogue::tr("Your layouts");
    if (product.Brand.isEmpty())
        return SheetCatalogue::tr("Plain paper");
    return product.Brand;
}

QString SheetProductDetails(const SheetProduct &product)
{
    const SheetLayout &l = product.Layout;
    QString source = SheetSourceText(product.Source);
    // Both texts go in with one arg call, so a file name that happens to hold "%1" is not filled
    // in itself. For the same reason the source is the last argument below.
    if (!product.File.isEmpty())
        source = SheetCatalogue::tr("%1, %2").arg(source, QFileInfo(product.File).fileName());
    QString text = SheetCatalogue::tr("Paper: %1. Card: %2. %3 a sheet. Source: %4.")
                       .arg(PaperName(l), CardSize(l))
                       .arg(l.CardsPerSheet())
                       .arg(source);
    if (!product.OtherIds.isEmpty())
        text +=
            QLatin1Char(' ') + SheetCatalogue::tr("Also sold as %1.").arg(product.OtherIds.join(QStringLiteral(", ")));
    return text;
}

QString SheetProductLine(const SheetProduct &product)
{
    QString line =
        ProductSummary(product.Layout) + QStringLiteral("  [") + SheetSourceText(product.Source) + QLatin1Char(']');
    if (!product.OtherIds.isEmpty())
        line += QStringLiteral("  ") + SheetCatalogue::tr("also %1").arg(product.OtherIds.join(QLatin1Char(' ')));
    return line;
}

} // namespace oq
