// The business-card stock sold in shops that the program knows by its part number, beyond its
// own five sheets. The figures are the makers' published layouts: the card's size, the count and
// where the first card lies, with the pitch from one card to the next. Stock of one family shares
// one layout; each part number is a product of its own, so that the number on the pack finds it.

#include "sheet/SheetCatalogue.h"

namespace oq {

namespace {

constexpr qreal Inch = 72.0;
constexpr qreal Mm = 72.0 / 25.4;

struct Family {
    const char *Description;
    QPageSize::PageSizeId Paper;
    QSizeF Card;
    int Columns, Rows;
    QPointF First;
    QSizeF Pitch;
};

// 3.5 x 2 in, 2 x 5 touching, 3/4 in from the sides and 1/2 in from the top.
const Family LetterTen = {QT_TRANSLATE_NOOP("SheetLayout", "Business cards 3.5 x 2 in, US Letter, 10 a sheet"),
                          QPageSize::Letter,
                          QSizeF(3.5 * Inch, 2 * Inch),
                          2,
                          5,
                          QPointF(0.75 * Inch, 0.5 * Inch),
                          QSizeF(3.5 * Inch, 2 * Inch)};
// Clean-edge 3.5 x 2 in: the cards are cut free of a frame, so they lie apart: 2 x 4, half an inch
// between them across and down.
const Family LetterEightApart = {
    QT_TRANSLATE_NOOP("SheetLayout", "Clean-edge business cards 3.5 x 2 in, US Letter, 8 a sheet"),
    QPageSize::Letter,
    QSizeF(3.5 * Inch, 2 * Inch),
    2,
    4,
    QPointF(0.5 * Inch, 0.75 * Inch),
    QSizeF(4 * Inch, 2.5 * Inch)};
// 85 x 54 mm clean-edge cards on A4: 2 x 5, 10 mm apart across, touching down.
const Family A4QuickClean = {QT_TRANSLATE_NOOP("SheetLayout", "Clean-edge business cards 85 x 54 mm, A4, 10 a sheet"),
                             QPageSize::A4,
                             QSizeF(85 * Mm, 54 * Mm),
                             2,
                             5,
                             QPointF(15 * Mm, 13.5 * Mm),
                             QSizeF(95 * Mm, 54 * Mm)};
// 85 x 55 mm micro-perforated cards on A4: 2 x 5 touching, centred on the sheet.
const Family A4Perforated = {
    QT_TRANSLATE_NOOP("SheetLayout", "Micro-perforated business cards 85 x 55 mm, A4, 10 a sheet"),
    QPageSize::A4,
    QSizeF(85 * Mm, 55 * Mm),
    2,
    5,
    QPointF(20 * Mm, 11 * Mm),
    QSizeF(85 * Mm, 55 * Mm)};
// 91 x 55 mm (the size of Japan) on A4: 2 x 5 touching, centred.
const Family A4Meishi = {QT_TRANSLATE_NOOP("SheetLayout", "Micro-perforated business cards 91 x 55 mm, A4, 10 a sheet"),
                         QPageSize::A4,
                         QSizeF(91 * Mm, 55 * Mm),
                         2,
                         5,
                         QPointF(14 * Mm, 11 * Mm),
                         QSizeF(91 * Mm, 55 * Mm)};

SheetProduct Make(const char *brand, const char *part, const Family &f)
{
    SheetProduct p;
    p.Brand = QLatin1String(brand);
    p.Part = QLatin1String(part);
    p.Source = SheetSource::Stock;
    SheetLayout &l = p.Layout;
    l.Id = SheetProductId(p.Brand, p.Part);
    l.Description = QLatin1String(f.Description);
    l.Paper = QPageSize(f.Paper);
    l.Card = f.Card;
    l.Columns = f.Columns;
    l.Rows = f.Rows;
    l.First = f.First;
    l.Pitch = f.Pitch;
    return p;
}

} // namespace

const std::vector<SheetProduct> &StockSheetProducts()
{
    static const std::vector<SheetProduct> products = {
        // North America, 3.5 x 2 in.
        Make("Avery", "5870", LetterTen),
        Make("Avery", "8870", LetterTen),
        Make("Avery", "8859", LetterTen),
        Make("Avery", "5911", LetterTen),
        Make("Avery", "8371", LetterTen),
        Make("Avery", "8471", LetterTen),
        Make("Avery", "8877", LetterTen),
        Make("Avery", "5376", LetterTen),
        Make("Avery", "8376", LetterTen),
        Make("Avery", "5881", LetterEightApart),
        Make("Avery", "8869", LetterEightApart),
        Make("Avery", "28373", LetterEightApart),
        // Europe, 85 x 54 mm and 85 x 55 mm.
        Make("Zweckform", "C32010-25", A4QuickClean),
        Make("Zweckform", "C32011-25", A4QuickClean),
        Make("Zweckform", "C32016-25", A4QuickClean),
        Make("Zweckform", "C32096-10", A4QuickClean),
        Make("Avery", "C32011-25", A4QuickClean),
        Make("Avery", "C32016-10", A4QuickClean),
        Make("Avery", "C32016-25", A4QuickClean),
        Make("Sigel", "LP790", A4Perforated),
        // Japan's size, sold in Europe too.
        Make("A-One", "51002", A4Meishi),
    };
    return products;
}

} // namespace oq
