#pragma once
// A print shop's PDF of cards: one page per card at the trim size with the bleed on every side.
// The card is drawn to the trim size as vectors (text as text, pictures at their full pixels),
// its edges carried out to the paper's edge so that no white line shows where the cut strays,
// crop marks in the bleed outside the trim, and the page's TrimBox and BleedBox set. Qt Gui only.

#include "card/CardModel.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace oq {

inline constexpr qreal DefaultBleedMm = 3.0;
inline constexpr qreal MaxBleedMm = 10.0;
// A trim size from 10 mm to 300 mm on a side: cards, not posters.
inline constexpr qreal MinTrimMm = 10.0;
inline constexpr qreal MaxTrimMm = 300.0;
// Where the card's edges are sampled to carry them into the bleed.
inline constexpr qreal BleedSampleDpi = 300.0;

struct PrintShopOptions {
    QSizeF TrimMm; // empty: each card's own size (PrintShopTrimMm)
    qreal BleedMm = DefaultBleedMm;
};

// "85x55mm", "3.5x2in", "90 x 50 mm", "85x55" (millimetres): the size in millimetres; nothing for
// text that is no size or lies outside MinTrimMm .. MaxTrimMm.
std::optional<QSizeF> ParseTrimSize(const QString &text);

// The trim size a card asks for: its pixels at the density of a new card (394 pixels for 3.5
// inches), or the stock size of business cards it is within half a millimetre of.
QSizeF PrintShopTrimMm(const CardModel &card);

// The stock sizes of business cards, in millimetres, with the names ParseTrimSize reads.
struct TrimChoice {
    const char *Name;
    QSizeF Mm;
};
const std::vector<TrimChoice> &StockTrimSizes();

// The page of one card, in millimetres from the page's top-left corner: the trim's place on it.
QRectF PrintShopTrimRect(const QSizeF &trimMm, qreal bleedMm);

// Draws one card on its page, the painter's units being millimetres from the page's top-left
// corner. The card keeps its proportions, centred in the trim; what lies between its edges and
// the paper's edge continues its edge pixels.
// Without `marks` the page has no crop marks (a sheet draws its own).
void PaintPrintShopPage(QPainter &painter, const CardModel &card, const QSizeF &trimMm, qreal bleedMm,
                        bool marks = true);

// The crop marks of a page: lines on the trim's edges in the bleed, clear of the trim.
std::vector<QLineF> PrintShopMarks(const QSizeF &trimMm, qreal bleedMm);

class PrintShopPdf {
    Q_DECLARE_TR_FUNCTIONS(PrintShopPdf)

public:
    // Why these options cannot be used, or empty.
    static QString OptionsProblem(const PrintShopOptions &options);
    // The PDF of the cards, one page each; empty with `error` set when it could not be made.
    static QByteArray Make(const std::vector<const CardModel *> &cards, const PrintShopOptions &options,
                           QString *error = nullptr);
};

} // namespace oq
