#pragma once
// Sheets of cards at their real size: the layouts of the card stock sold in shops and of plain
// paper cut by hand, and the arithmetic that places the N-th card of a job on its page. Lengths
// are in points (1/72 inch), measured from the paper's top-left corner. Qt Gui only.

#include <QCoreApplication>
#include <QList>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace oq {

// A further group of places on a sheet whose maker cut cards of the same size in more than one
// grid (a column of cards beside rows of them).
struct SheetGrid {
    int Columns = 1;
    int Rows = 1;
    QPointF First;
    QSizeF Pitch;
    bool operator==(const SheetGrid &) const = default;
};

// One way of laying cards out on a sheet (a "product").
struct SheetLayout {
    QString Id;          // "avery-5371", or "custom"
    QString Description; // what the product is, for the product list
    QPageSize Paper = QPageSize(QPageSize::A4);
    QSizeF Card; // one card's width and height
    int Columns = 1;
    int Rows = 1;
    // The grid is centred on the paper (plain paper to cut); otherwise the first card's corner
    // lies at First.
    bool Centred = false;
    QPointF First;
    QSizeF Pitch; // from one card's corner to the next, across and down
    // The places after the first grid's, group after group (never with Centred).
    std::vector<SheetGrid> MoreGrids;

    int CardsPerSheet() const;
    QSizeF PaperSize() const { return Paper.size(QPageSize::Point); }
    // The first card's corner: First, or where the centred grid puts it.
    QPointF Origin() const;
    // Where the card in `slot` (0 .. CardsPerSheet()-1, counted row by row, group by group) lies on
    // the page.
    QRectF SlotRect(int slot) const;
    // The rectangle around every card.
    QRectF Bounds() const;
    // Why the layout cannot be printed (no cards, cards overlapping one another, a card beyond
    // the paper or within its unprintable margin), or empty when it can.
    QString Problem() const;
    // The same, but for the printable margin: a sheet that is a sheet at all.
    QString FitProblem() const;
    // Why the printer's offset cannot be used with this layout (it would move a card off the
    // paper), or empty.
    QString OffsetProblem(const QPointF &offsetMm) const;
    // The description in the user's language (Description stays the English one).
    QString DescriptionText() const;
    bool operator==(const SheetLayout &) const = default;

    Q_DECLARE_TR_FUNCTIONS(SheetLayout)
};

// Office printers cannot print within 4-5 mm of the paper's edge: no card and no crop mark of a
// layout comes nearer to it than this.
inline constexpr qreal SheetPrintableMargin = 5.0 * 72.0 / 25.4;

// The layout to print on the paper the print dialog was left on: the layout itself on its own
// paper; a layout to cut, centred anew, on other paper it fits inside the margins of; nothing when
// the cards cannot be placed on that paper as the layout places them (stock is sold in one size).
std::optional<SheetLayout> LayoutOnPaper(const SheetLayout &layout, const QPageSize &paper);
// What to tell the user when LayoutOnPaper gives nothing: the layout needs its own paper.
QString PaperMismatchText(const SheetLayout &layout, const QPageSize &chosen);

// Lengths as the sheet dialog shows them: millimetres to 0.1 mm, inches to 0.001 in, while the
// layout keeps its exact points. A field still showing the rounded length stands for the exact one.
int ShownDecimals(bool inches);
double ShownLength(qreal points, bool inches);
qreal KeptLength(double shown, qreal exactPoints, bool inches);

// The products the program ships, in the order the product list shows them.
const std::vector<SheetLayout> &SheetProducts();
// A shipped product by its id; nothing for an unknown id.
std::optional<SheetLayout> FindSheetProduct(const QString &id);
// One line of `oqctool sheet --list-products`: the id, the paper, the card size, the layout.
QString ProductSummary(const SheetLayout &layout);
// The product for this machine's paper: avery-5371 where the locale's paper is US Letter,
// avery-l7414 elsewhere.
QString DefaultSheetProductId();
// True when the locale's paper (LC_PAPER) is US Letter.
bool LocalePaperIsLetter();

// The most pages one job may fill; a job beyond it is refused before any page is drawn.
inline constexpr int MaxSheetPages = 10000;

// Where one card of a job goes.
struct SheetPlace {
    int Page = 0;
    int Slot = 0;
    bool operator==(const SheetPlace &) const = default;
};

// A job's cards placed in order: card after card, each `copies` times, starting at `start`
// (1-based, row by row) on the first sheet and at the first place on every sheet after it.
class SheetPlan {
    Q_DECLARE_TR_FUNCTIONS(SheetPlan)

public:
    // `copies` 0 fills the rest of the first sheet when there is one card and means once each
    // when there are several.
    SheetPlan(const SheetLayout &layout, int cardCount, int copies, int start);

    // Why this plan cannot be printed (a start beyond the sheet, a count below 0, more than
    // MaxSheetPages pages), or empty.
    const QString &Problem() const { return m_problem; }
    int CopiesEach() const { return m_copies; }
    int Total() const { return m_total; }
    int Pages() const;
    // The place of the n-th card of the job (0-based) and which of the cards it is.
    SheetPlace Place(int n) const;
    int CardOf(int n) const { return m_copies > 0 ? n / m_copies : 0; }
    // The job's cards on one page: their indexes n, in order.
    std::pair<int, int> RangeOnPage(int page) const;

private:
    int m_perSheet = 1;
    int m_start = 1;
    int m_copies = 0;
    int m_total = 0;
    QString m_problem;
};

} // namespace oq
