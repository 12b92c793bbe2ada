/*
 * Works out where each card lies on a sheet, checks whether a layout fits its paper, holds the
 * program's own sheets and spreads a job's cards over pages. Positions rest on SlotRect: Bounds
 * joins its rectangles, and the checks compare Bounds with the paper. Slots count from 0, row by
 * row through the main grid and then through each further grid, and SheetPlan deals its cards out
 * by the same number of places per sheet. Lengths are points from the paper's top-left corner;
 * millimetres and inches appear only in offsets, texts and the fields' values.
 */
#include "sheet/SheetLayout.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

namespace oq {

namespace {

constexpr qreal Inch = 72.0;
constexpr qreal Mm = 72.0 / 25.4;

SheetLayout Stock(const char *id, const char *description, QPageSize::PageSizeId paper, QSizeF card, int columns,
                  int rows, QPointF first, QSizeF pitch)
{
    SheetLayout l;
    l.Id = QLatin1String(id);
    l.Description = QLatin1String(description);
    l.Paper = QPageSize(paper);
    l.Card = card;
    l.Columns = columns;
    l.Rows = rows;
    l.First = first;
    l.Pitch = pitch;
    return l;
}

// The first position stays empty because a centred layout takes its origin from the paper in
// Origin. The pitch is the card plus the gap, so a gap of 0 makes the cards touch.
SheetLayout Cut(const char *id, const char *description, QPageSize::PageSizeId paper, QSizeF card, int columns,
                int rows, qreal gap)
{
    SheetLayout l =
        Stock(id, description, paper, card, columns, rows, {}, QSizeF(card.width() + gap, card.height() + gap));
    l.Centred = true;
    return l;
}

// A length as the product list writes it: in the unit the product is sold in.
QString Length(qreal points, bool inches)
{
    // The precision counts significant digits, not decimals: 255.1 points are 89.99 mm and come
    // out as "90".
    return inches ? QString::number(points / Inch, 'g', 4) : QString::number(points / Mm, 'g', 3);
}

} // namespace

// The last card adds its own size but no further pitch, hence one pitch fewer than there are
// columns or rows. Two touching cards of 85 mm make 170 mm and leave 20 mm on each side of A4's
// 210 mm. Further grids take no part in the centring; they keep their own first positions.
QPointF SheetLayout::Origin() const
{
    if (!Centred)
        return First;
    const QSizeF paper = PaperSize();
    const qreal width = (Columns - 1) * Pitch.width() + Card.width();
    const qreal height = (Rows - 1) * Pitch.height() + Card.height();
    return QPointF((paper.width() - width) / 2, (paper.height() - height) / 2);
}

int SheetLayout::CardsPerSheet() const
{
    int n = Columns * Rows;
    for (const SheetGrid &g : MoreGrids)
        n += g.Columns * g.Rows;
    return n;
}

// The remainder by the columns gives the column and the quotient the row. On avery-5371, with two
// columns, slot 3 is column 1 of row 1: x = 54 + 252 = 306 and y = 36 + 144 = 180 points.
QRectF SheetLayout::SlotRect(int slot) const
{
    const int first = Columns * Rows;
    if (slot >= first && !MoreGrids.empty()) {
        slot -= first;
        for (const SheetGrid &g : MoreGrids) {
            // Keeps a grid without columns from dividing by zero, since a layout may be asked for
            // its slots before it is checked.
            const int columns = std::max(g.Columns, 1);
            // The last grid takes whatever is left, so a slot past the end continues its rows
            // below the sheet's last card instead of failing.
            if (slot < g.Columns * g.Rows || &g == &MoreGrids.back())
                return QRectF(g.First.x() + (slot % columns) * g.Pitch.width(),
                              g.First.y() + (slot / columns) * g.Pitch.height(), Card.width(), Card.height());
            slot -= g.Columns * g.Rows;
        }
    }
    const int columns = std::max(Columns, 1);
    const QPointF origin = Origin();
    return QRectF(origin.x() + (slot % columns) * Pitch.width(), origin.y() + (slot / columns) * Pitch.height(),
                  Card.width(), Card.height());
}

// The first and last slots of a grid are opposite corners, so their union covers the cards between
// them. Each grid needs at least one card, which FitProblem makes sure of before it calls this.
QRectF SheetLayout::Bounds() const
{
    QRectF bounds = SlotRect(0).united(SlotRect(Columns * Rows - 1));
    int end = Columns * Rows;
    for (const SheetGrid &g : MoreGrids) {
        bounds = bounds.united(SlotRect(end)).united(SlotRect(end + g.Columns * g.Rows - 1));
        end += g.Columns * g.Rows;
    }
    return bounds;
}

// Adds the printer's margin to what FitProblem asks. A layout can therefore pass FitProblem and
// still be refused here.
QString SheetLayout::Problem() const
{
    if (QString problem = FitProblem(); !problem.isEmpty())
        return problem;
    const QRectF paper(QPointF(0, 0), PaperSize());
    // The hundredth of a point lets cards that lie exactly on the margin pass despite rounding.
    constexpr qreal m = SheetPrintableMargin - 0.01;
    if (!paper.adjusted(m, m, -m, -m).contains(Bounds()))
        return tr("The cards come nearer than %1 mm to the paper's edge, where most printers cannot print.")
            .arg(qRound(SheetPrintableMargin / Mm));
    return {};
}

// The order of the checks matters: the counts are bounded first, so that the products of columns
// and rows below stay small and no grid is empty when its slots are asked for.
QString SheetLayout::FitProblem() const
{
    constexpr int MaxAcross = 100;
    // A few groups at most: the label makers' sheets have one to four.
    constexpr std::size_t MaxGrids = 16;
    const auto badCount = [](int columns, int rows) {
        return columns < 1 || rows < 1 || columns > MaxAcross || rows > MaxAcross;
    };
    if (badCount(Columns, Rows) || MoreGrids.size() > MaxGrids ||
        std::any_of(MoreGrids.begin(), MoreGrids.end(),
                    [&](const SheetGrid &g) { return badCount(g.Columns, g.Rows); }))
        return tr("The sheet needs 1 to %1 columns and rows.").arg(MaxAcross);
    if (!Paper.isValid())
        return tr("The paper size is not known.");
    // NaN fails every comparison, so the tests are written to pass only for good numbers.
    if (!(Card.width() >= 1 && Card.height() >= 1))
        return tr("The card needs a width and a height.");
    // Makers and the label databases round their figures to 0.01 mm or so, and Qt's A4 is 842
    // points high where 297 mm are 841.9: a card that overlaps or overhangs by less than this
    // (0.1 mm) is a rounding, not a fault.
    constexpr qreal Slack = 0.3;
    // A pitch counts only where there is a second card in that direction, so a single column or
    // row may leave it at 0.
    const auto overlaps = [this](int columns, int rows, QSizeF pitch) {
        return (columns > 1 && !(pitch.width() >= Card.width() - Slack)) ||
            (rows > 1 && !(pitch.height() >= Card.height() - Slack));
    };
    if (overlaps(Columns, Rows, Pitch) || std::any_of(MoreGrids.begin(), MoreGrids.end(), [&](const SheetGrid &g) {
            return overlaps(g.Columns, g.Rows, g.Pitch);
        }))
        return tr("The cards would overlap: the pitch is smaller than the card.");
    // The groups' own rectangles, which must not cover one another.
    std::vector<QRectF> groups;
    int end = 0;
    // Group 0 is the main grid and group i the further grid i - 1; `end` carries the slot number
    // at which each one starts.
    for (int i = 0; i <= int(MoreGrids.size()); ++i) {
        const int count =
            i == 0 ? Columns * Rows : MoreGrids[std::size_t(i - 1)].Columns * MoreGrids[std::size_t(i - 1)].Rows;
        groups.push_back(SlotRect(end).united(SlotRect(end + count - 1)));
        end += count;
    }
    // One rectangle of each pair is shrunk by the slack, so groups that merely touch, or overlap
    // by a rounding, pass.
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (std::size_t j = i + 1; j < groups.size(); ++j)
            if (groups[i].adjusted(Slack, Slack, -Slack, -Slack).intersects(groups[j]))
                return tr("The cards would overlap: the pitch is smaller than the card.");
    const QRectF paper(QPointF(0, 0), PaperSize());
    const QRectF grid = Bounds();
    // An infinite pitch is large enough for the overlap test, so bounds that are not finite have
    // to be refused here.
    if (!std::isfinite(grid.width()) || !std::isfinite(grid.height()) ||
        !paper.adjusted(-Slack, -Slack, Slack, Slack).contains(grid))
        return tr("The cards do not fit on the paper.");
    return {};
}

QString SheetLayout::OffsetProblem(const QPointF &offsetMm) const
{
    if (!std::isfinite(offsetMm.x()) || !std::isfinite(offsetMm.y()))
        return tr("The printer offset must be a number of millimetres.");
    // A sheet without cards has nothing to move off the paper; FitProblem is what refuses it.
    if (CardsPerSheet() < 1)
        return {};
    const QRectF paper(QPointF(0, 0), PaperSize());
    const QRectF grid = Bounds();
    // A card that overhangs by less than this is the paper's own edge: the bounds the message
    // gives, rounded to 0.1 mm, are allowed.
    constexpr qreal Slack = 0.06 * Mm;
    // The cards of avery-l7414 start 42.51 points from the left, 14.996 mm, and the message gives
    // -15.0. Rounding to 0.1 mm shifts a bound by at most 0.05 mm, so the slack of 0.06 mm accepts
    // the very figures the message names.
    if (paper.adjusted(-Slack, -Slack, Slack, Slack).contains(grid.translated(offsetMm * Mm)))
        return {};
    const auto mm = [](qreal points) { return QString::number(qRound(points / Mm * 10) / 10.0, 'f', 1); };
    return tr("The printer offset %1, %2 mm moves cards off the paper: this sheet can be moved from %3 to %4 mm "
              "across and from %5 to %6 mm down.")
        .arg(QString::number(offsetMm.x()), QString::number(offsetMm.y()), mm(-grid.left()),
             mm(paper.right() - grid.right()), mm(-grid.top()), mm(paper.bottom() - grid.bottom()));
}

std::optional<SheetLayout> LayoutOnPaper(const SheetLayout &layout, const QPageSize &paper)
{
    if (!paper.isValid())
        return std::nullopt;
    // Equivalent means the same size, so paper that differs only in name gives the layout back
    // unchanged.
    if (paper.isEquivalentTo(layout.Paper))
        return layout;
    // Only a grid placed from the paper's middle can move to other paper: the stock's cards lie
    // where its maker cut them.
    if (!layout.Centred)
        return std::nullopt;
    // The origin follows the new paper by itself, but the cards keep their size and number.
    // a4-85x55 moved to Letter has 275 mm of cards on 279.4 mm, about 2.2 mm at the top and the
    // bottom, and Problem weighs that against the printable margin.
    SheetLayout moved = layout;
    moved.Paper = paper;
    if (!moved.Problem().isEmpty())
        return std::nullopt;
    return moved;
}

QString PaperMismatchText(const SheetLayout &layout, const QPageSize &chosen)
{
    const QString sheet = layout.Id == QLatin1String("custom") ? SheetLayout::tr("Your own layout") : layout.Id;
    return SheetLayout::tr("%1 needs %2 paper, and the print dialog was set to %3. Print on %2?")
        .arg(sheet, layout.Paper.name(), chosen.name());
}

int ShownDecimals(bool inches)
{
    return inches ? 3 : 1;
}

double ShownLength(qreal points, bool inches)
{
    const double scale = std::pow(10.0, ShownDecimals(inches));
    return std::round(points / (inches ? Inch : Mm) * scale) / scale;
}

// Keeps a length from drifting when a field is only shown and read back. A card 255.1 points wide
// shows as 90.0 mm; if the field still says 90.0, the 255.1 stays, where converting it back would
// give 255.118. A changed value is converted.
qreal KeptLength(double shown, qreal exactPoints, bool inches)
{
    // The fields compare equal to what they were set to: both are rounded the same way.
    if (std::abs(shown - ShownLength(exactPoints, inches)) < 1e-9)
        return exactPoints;
    return shown * (inches ? Inch : Mm);
}

// The stored description is itself the key for the translation; one without a translation comes
// back as it stands.
QString SheetLayout::DescriptionText() const
{
    return tr(Description.toUtf8().constData());
}

const std::vector<SheetLayout> &SheetProducts()
{
    // The ids are more than labels: SheetCatalogue reads the brand and the part from the "avery-"
    // prefix, and DefaultSheetProductId names two of these entries. The catalogue also keeps this
    // order at the head of its list.
    static const std::vector<SheetLayout> products = {
        Stock("avery-5371",
              QT_TRANSLATE_NOOP("SheetLayout", "Business cards, US Letter, 10 a sheet (and stock of the same layout)"),
              QPageSize::Letter, QSizeF(3.5 * Inch, 2 * Inch), 2, 5, QPointF(0.75 * Inch, 0.5 * Inch),
              QSizeF(3.5 * Inch, 2 * Inch)),
        Stock("avery-l7414", QT_TRANSLATE_NOOP("SheetLayout", "Business cards 90 x 52 mm, A4, 10 a sheet"),
              QPageSize::A4, QSizeF(255.1, 147.4), 2, 5, QPointF(42.51, 52.44), QSizeF(255.1, 147.4)),
        Stock("avery-j8414", QT_TRANSLATE_NOOP("SheetLayout", "Business cards 87 x 50.8 mm, A4, 10 a sheet"),
              QPageSize::A4, QSizeF(246.6, 144), 2, 5, QPointF(42, 57.89), QSizeF(264, 144)),
        // The cards touch, so that one cut parts two of them; five rows leave 11 mm at the top and
        // the bottom for the crop marks, inside what printers can print.
        Cut("a4-85x55", QT_TRANSLATE_NOOP("SheetLayout", "Plain A4 paper to cut, 85 x 55 mm cards"), QPageSize::A4,
            QSizeF(85 * Mm, 55 * Mm), 2, 5, 0),
        Cut("letter-3.5x2", QT_TRANSLATE_NOOP("SheetLayout", "Plain US Letter paper to cut, 3.5 x 2 in cards"),
            QPageSize::Letter, QSizeF(3.5 * Inch, 2 * Inch), 2, 4, 0.25 * Inch),
    };
    return products;
}

std::optional<SheetLayout> FindSheetProduct(const QString &id)
{
    for (const SheetLayout &layout : SheetProducts())
        if (layout.Id == id)
            return layout;
    return std::nullopt;
}

QString ProductSummary(const SheetLayout &layout)
{
    const bool inches = layout.Paper.id() == QPageSize::Letter;
    const QString unit = inches ? QStringLiteral("in") : QStringLiteral("mm");
    const QPointF origin = layout.Origin();
    // Each arg call fills the lowest numbers still open, so the calls must follow the numbering:
    // the first one fills %1 to %5, the columns and rows %6 and %7, and the last %8 to %12.
    return SheetLayout::tr("%1  %2  card %3 x %4 %5  %6 x %7  first at %8, %9 %5  pitch %10, %11 %5%12")
        .arg(layout.Id, QPageSize::key(layout.Paper.id()), Length(layout.Card.width(), inches),
             Length(layout.Card.height(), inches), unit)
        .arg(layout.Columns)
        .arg(layout.Rows)
        .arg(Length(origin.x(), inches), Length(origin.y(), inches), Length(layout.Pitch.width(), inches),
             Length(layout.Pitch.height(), inches),
             layout.Centred ? SheetLayout::tr("  (centred, to cut)") : QString());
}

bool LocalePaperIsLetter()
{
#if defined(__GLIBC__)
    // glibc hands the paper's size in millimetres through the pointer's bits (LC_PAPER).
    union {
        char *string;
        unsigned int word;
    } width{}, height{};
    width.string = nl_langinfo(_NL_PAPER_WIDTH);
    height.string = nl_langinfo(_NL_PAPER_HEIGHT);
    // 216 x 279 mm is US Letter. Any other size that is set, such as 210 x 297, answers no at
    // once; the territory is asked only when a figure is 0 or the library is not glibc.
    if (width.word != 0 && height.word != 0)
        return width.word == 216 && height.word == 279;
#endif
    const QLocale::Territory t = QLocale::system().territory();
    return t == QLocale::UnitedStates || t == QLocale::Canada || t == QLocale::Mexico || t == QLocale::Chile ||
        t == QLocale::Colombia || t == QLocale::Venezuela || t == QLocale::Philippines;
}

QString DefaultSheetProductId()
{
    return LocalePaperIsLetter() ? QStringLiteral("avery-5371") : QStringLiteral("avery-l7414");
}

// The place is checked first because the automatic number of copies depends on it. The copies and
// the total are set only when every check has passed; otherwise the problem text says why.
SheetPlan::SheetPlan(const SheetLayout &layout, int cardCount, int copies, int start)
    : m_perSheet(std::max(layout.CardsPerSheet(), 1)), m_start(start)
{
    if (start < 1 || start > m_perSheet) {
        m_problem = tr("The first card's place must be from 1 to %1.").arg(m_perSheet);
        return;
    }
    if (cardCount < 1) {
        m_problem = tr("There is no card to print.");
        return;
    }
    if (copies < 0) {
        m_problem = tr("The number of copies cannot be negative.");
        return;
    }
    // Zero copies means automatic: a single card fills the rest of its first sheet, so with 10
    // places and a start at 4 it is printed 7 times. Several cards are printed once each.
    if (copies == 0)
        copies = cardCount == 1 ? m_perSheet - (start - 1) : 1;
    // Counted in 64 bits: a count that would overflow is one more job beyond the limit.
    const qint64 places = qint64(start - 1) + qint64(cardCount) * copies;
    // The places skipped before the start count too, as they take up room on the first page.
    if (places > qint64(MaxSheetPages) * m_perSheet) {
        m_problem = tr("The job would take more than %1 pages.").arg(MaxSheetPages);
        return;
    }
    m_copies = copies;
    m_total = cardCount * copies;
}

// Divides the last card's position by the places per sheet. With 10 places and a start at 4, 17
// cards end at position 19 and take 2 pages; an 18th needs a third. Without the test for 0, an
// empty plan would still count a page.
int SheetPlan::Pages() const
{
    if (m_total == 0)
        return 0;
    return (m_start - 1 + m_total - 1) / m_perSheet + 1;
}

// Counts cards, pages and slots from 0, unlike the start, which counts from 1. With 10 places and
// a start at 4, card 7 is the first on page 1.
SheetPlace SheetPlan::Place(int n) const
{
    const int position = m_start - 1 + n;
    return {position / m_perSheet, position % m_perSheet};
}

// Gives the first card and the one after the last. With 10 places, a start at 4 and 17 cards, page
// 0 has 0 to 7 and page 1 has 7 to 17. The clamping turns a page beyond the job into an empty
// range.
std::pair<int, int> SheetPlan::RangeOnPage(int page) const
{
    const int first = page == 0 ? 0 : page * m_perSheet - (m_start - 1);
    const int end = std::min(m_total, (page + 1) * m_perSheet - (m_start - 1));
    return {std::clamp(first, 0, m_total), std::clamp(end, 0, m_total)};
}

} // namespace oq
