#pragma once
// The sizes a card made from nothing can take: the business-card sizes of the stock people buy
// and the card of every sheet product, each at the pixel density of the program's own card
// (CardPixelsPerInch), so that a picture and a caption keep their printed size on all of them.
// A card file stores them as it stores any size; a template keeps its own.

#include <QCoreApplication>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <vector>

namespace oq {

struct NewCardSize {
    QString Id;   // "85x55mm", "3.5x2in", or "sheet:" and a sheet product's id
    QString Name; // as the menu shows it, in the user's language
    QSize Pixels;

    Q_DECLARE_TR_FUNCTIONS(NewCardSize)
};

// The size of a new card unless another is chosen: 3.5 x 2 in, 394 x 225 pixels.
inline const QString DefaultNewCardSizeId = QStringLiteral("3.5x2in");

// The card's pixels for a printed size in points (1/72 inch), each side rounded.
QSize CardPixelsForPoints(QSizeF points);
// The choices in the order the menu offers them: the four common sizes, then each sheet product.
std::vector<NewCardSize> NewCardSizes();
// The choice of this id; the default one for an id that names none (a product gone, a file
// edited by hand).
NewCardSize FindNewCardSize(const QString &id);

} // namespace oq
