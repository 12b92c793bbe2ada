/*
 * Builds the list of sizes offered for a new card, each with a fixed id, a translated name and its
 * pixels. Both the common sizes and the sheet products go through points, so SizeText and
 * CardPixelsForPoints serve them alike. FindNewCardSize builds the list anew for each lookup.
 */
#include "usecases/NewCardSize.h"

#include "card/CardModel.h"
#include "sheet/SheetLayout.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double PointsPerMm = 72.0 / 25.4;

// A length as the menu shows it: to 0.1 of its unit, without trailing zeros.
QString Length(double points, bool inches)
{
    const double value = points / (inches ? PointsPerInch : PointsPerMm);
    // Millimetres are rounded to 0.1 and inches to 0.01, so 252 points read as 3.5 in; the 'g'
    // format then drops trailing zeros.
    return QLocale().toString(std::round(value * (inches ? 100 : 10)) / (inches ? 100 : 10), 'g', 6);
}

QString SizeText(QSizeF points, bool inches)
{
    return (inches ? NewCardSize::tr("%1 × %2 in") : NewCardSize::tr("%1 × %2 mm"))
        .arg(Length(points.width(), inches), Length(points.height(), inches));
}

NewCardSize Common(const char *id, double width, double height, bool inches)
{
    const double unit = inches ? PointsPerInch : PointsPerMm;
    const QSizeF points(width * unit, height * unit);
    return {QString::fromLatin1(id), SizeText(points, inches), CardPixelsForPoints(points)};
}

} // namespace

QSize CardPixelsForPoints(QSizeF points)
{
    const auto pixels = [](double length) {
        // Clamped while still a long long, so the narrowing to int cannot overflow; a length of
        // zero gives 1 pixel. A card of 252 x 144 points (3.5 x 2 in) comes to 394 x 225 pixels.
        return int(std::clamp<long long>(std::llround(length / PointsPerInch * CardPixelsPerInch), 1, 1 << 16));
    };
    return QSize(pixels(points.width()), pixels(points.height()));
}

std::vector<NewCardSize> NewCardSizes()
{
    std::vector<NewCardSize> sizes = {
        Common("85x55mm", 85, 55, false),
        Common("90x50mm", 90, 50, false),
        Common("90x55mm", 90, 55, false),
        Common("3.5x2in", 3.5, 2, true),
    };
    // The sheet products are asked each time: the list may grow while the program runs.
    for (const SheetLayout &product : SheetProducts()) {
        // Products on Letter paper are named in inches, those on any other paper in millimetres.
        const bool inches = product.Paper.id() == QPageSize::Letter;
        sizes.push_back({QStringLiteral("sheet:") + product.Id,
                         NewCardSize::tr("Sheet %1 (%2)").arg(product.Id, SizeText(product.Card, inches)),
                         CardPixelsForPoints(product.Card)});
    }
    return sizes;
}

NewCardSize FindNewCardSize(const QString &id)
{
    const std::vector<NewCardSize> sizes = NewCardSizes();
    for (const NewCardSize &size : sizes)
        if (size.Id == id)
            return size;
    // An unknown id ends here. The list must keep an entry whose id equals DefaultNewCardSizeId,
    // or the caller gets an empty id and an invalid QSize.
    for (const NewCardSize &size : sizes)
        if (size.Id == DefaultNewCardSizeId)
            return size;
    return {};
}

} // namespace oq
