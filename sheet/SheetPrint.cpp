#include "sheet/SheetPrint.h"

#include "card/CardRenderer.h"
#include "pictures/PictureImport.h"
#include "card/TextMetrics.h"
#include "sheet/PdfBoxes.h"
#include "sheet/PrintShop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <new>

namespace oq {

namespace {

constexpr qreal Mm = 72.0 / 25.4;
// Crop marks: how far they keep from any card, how long they are, how thick.
constexpr qreal MarkClearance = 1.0 * Mm;
constexpr qreal MarkLength = 5.0 * Mm;
// Shorter remnants are dropped. The a4-85x55 grid has about 1.02 mm of paper above it, so after
// the 1 mm clearance only a 0.02 mm stub would remain there.
constexpr qreal MarkMinimum = 1.0 * Mm;
constexpr qreal MarkWidth = 0.5;

// Cuts the parts of a segment on a line (from `lo` to `hi` along it) that fall into any of the
// intervals, and returns what is left.
std::vector<std::pair<qreal, qreal>> Subtract(qreal lo, qreal hi, std::vector<std::pair<qreal, qreal>> cuts)
{
    // Sorting lets one pass handle overlapping cuts, with `from` as the end of what has been dealt
    // with. From 0 to 10 with cuts (2, 4) and (3, 6), the pieces left are (0, 2) and (6, 10). If
    // `lo` lies beyond `hi` the result is empty.
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<qreal, qreal>> left;
    qreal from = lo;
    for (const auto &[a, b] : cuts) {
        if (b <= from || a >= hi)
            continue;
        if (a > from)
            left.emplace_back(from, a);
        from = std::max(from, b);
    }
    if (from < hi)
        left.emplace_back(from, hi);
    return left;
}

// A card on its place as the job draws it: in its place, or with a bleed around it.
void PaintPlace(QPainter &painter, const CardModel &card, const QRectF &place, const SheetJob &job)
{
    if (!(job.BleedMm > 0)) {
        PaintCardInPlace(painter, card, place, job.Fit);
        return;
    }
    painter.save();
    painter.translate(place.topLeft() - QPointF(job.BleedMm, job.BleedMm) * Mm);
    painter.scale(Mm, Mm);
    PaintPrintShopPage(painter, card, place.size() / Mm, job.BleedMm, false);
    painter.restore();
}

} // namespace

QString SheetJob::Problem() const
{
    if (!(BleedMm >= 0 && BleedMm <= MaxSheetBleedMm))
        return tr("The bleed is from 0 to %1 mm.").arg(MaxSheetBleedMm);
    if (BleedMm > 0 && !Layout.Centred)
        return tr("A bleed is for plain paper to cut; card stock is cut already.");
    if (QString problem = Layout.Problem(); !problem.isEmpty())
        return problem;
    if (QString problem = Layout.OffsetProblem(OffsetMm); !problem.isEmpty())
        return problem;
    return Plan().Problem();
}

SheetLayout LayoutWithBleed(const SheetLayout &layout, qreal bleedMm)
{
    if (!layout.Centred || !(bleedMm > 0))
        return layout;
    SheetLayout l = layout;
    const qreal bleed = bleedMm * Mm;
    l.Pitch = QSizeF(std::max(l.Pitch.width(), l.Card.width() + 2 * bleed),
                     std::max(l.Pitch.height(), l.Card.height() + 2 * bleed));
    const QSizeF room = l.PaperSize() - QSizeF(2 * SheetPrintableMargin, 2 * SheetPrintableMargin);
    // n cards with their bleeds in the room along one side.
    const auto fits = [bleed](qreal along, qreal card, qreal pitch, int n) {
        return (n - 1) * pitch + card + 2 * bleed <= along + 0.01;
    };
    while (l.Columns > 1 && !fits(room.width(), l.Card.width(), l.Pitch.width(), l.Columns))
        --l.Columns;
    while (l.Rows > 1 && !fits(room.height(), l.Card.height(), l.Pitch.height(), l.Rows))
        --l.Rows;
    return l;
}

void PaintCardFace(QPainter &painter, const CardModel &card, const QRectF &target)
{
    if (card.Width <= 0 || card.Height <= 0 || target.isEmpty())
        return;
    // The smaller ratio keeps the card's proportions and shows it whole, centred in the target. A
    // 350 x 200 card in a 240.9 x 155.9 slot is scaled by 0.688 to 240.9 x 137.7, leaving about
    // 9.1 points free above and below.
    const qreal scale = std::min(target.width() / card.Width, target.height() / card.Height);
    const QSizeF shown(card.Width * scale, card.Height * scale);
    painter.save();
    // The clip is set before the transform because `target` is in page coordinates. The save and
    // restore around it keep clip and scale from reaching the next card.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.center() - QPointF(shown.width() / 2, shown.height() / 2));
    painter.scale(scale, scale);
    PaintCard(painter, card);
    painter.restore();
}

void PaintCardInPlace(QPainter &painter, const CardModel &card, const QRectF &place, bool fit)
{
    if (!fit && !place.isEmpty())
        painter.fillRect(place, ToQColor(card.Color));
    PaintCardFace(painter, card, place);
}

std::vector<QLineF> SheetCropMarks(const SheetLayout &layout, qreal bleedMm)
{
    const qreal clearance = MarkClearance + std::max<qreal>(bleedMm, 0) * Mm;
    std::vector<QRectF> keepOff;
    for (int slot = 0; slot < layout.CardsPerSheet(); ++slot)
        keepOff.push_back(layout.SlotRect(slot).adjusted(-clearance, -clearance, clearance, clearance));
    const QRectF paper =
        QRectF(QPointF(0, 0), layout.PaperSize())
            .adjusted(SheetPrintableMargin, SheetPrintableMargin, -SheetPrintableMargin, -SheetPrintableMargin);
    std::vector<QLineF> marks;
    // A mark along y = at (horizontal) or x = at (vertical), from lo to hi along it.
    auto add = [&](bool horizontal, qreal at, qreal lo, qreal hi) {
        std::vector<std::pair<qreal, qreal>> cuts;
        for (const QRectF &r : keepOff) {
            // Open bands: a line exactly on a kept-off border does not touch the card.
            if (horizontal ? (at > r.top() && at < r.bottom()) : (at > r.left() && at < r.right()))
                cuts.emplace_back(horizontal ? r.left() : r.top(), horizontal ? r.right() : r.bottom());
        }
        lo = std::max(lo, horizontal ? paper.left() : paper.top());
        hi = std::min(hi, horizontal ? paper.right() : paper.bottom());
        for (const auto &[a, b] : Subtract(lo, hi, cuts)) {
            if (b - a < MarkMinimum)
                continue;
            marks.push_back(horizontal ? QLineF(a, at, b, at) : QLineF(at, a, at, b));
        }
    };
    const qreal reach = clearance + MarkLength;
    for (int slot = 0; slot < layout.CardsPerSheet(); ++slot) {
        const QRectF r = layout.SlotRect(slot);
        for (qreal y : {r.top(), r.bottom()}) {
            add(true, y, r.left() - reach, r.left() - clearance);
            add(true, y, r.right() + clearance, r.right() + reach);
        }
        for (qreal x : {r.left(), r.right()}) {
            add(false, x, r.top() - reach, r.top() - clearance);
            add(false, x, r.bottom() + clearance, r.bottom() + reach);
        }
    }
    // Neighbouring cards ask for the same mark in a gap between them: draw it once.
    std::vector<QLineF> unique;
    for (const QLineF &m : marks)
        if (std::none_of(unique.begin(), unique.end(), [&](const QLineF &u) {
                return QLineF(u.p1(), m.p1()).length() < 0.01 && QLineF(u.p2(), m.p2()).length() < 0.01;
            }))
            unique.push_back(m);
    return unique;
}

void PaintSheetPage(QPainter &painter, const SheetJob &job, int page)
{
    const SheetPlan plan = job.Plan();
    if (!plan.Problem().isEmpty())
        return;
    painter.save();
    painter.translate(job.OffsetMm * Mm);
    const auto [first, end] = plan.RangeOnPage(page);
    for (int n = first; n < end; ++n) {
        const CardModel *card = job.Cards[std::size_t(plan.CardOf(n))];
        const QRectF place = job.Layout.SlotRect(plan.Place(n).Slot);
        if (card)
            PaintPlace(painter, *card, place, job);
        if (job.Outline) {
            painter.setPen(QPen(QColor(128, 128, 128), MarkWidth / 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(place);
        }
    }
    if (job.CropMarks) {
        painter.setPen(QPen(Qt::black, MarkWidth, Qt::SolidLine, Qt::FlatCap));
        for (const QLineF &mark : SheetCropMarks(job.Layout, job.BleedMm))
            painter.drawLine(mark);
    }
    painter.restore();
}

QString PrintSheetJob(QPagedPaintDevice &device, const SheetJob &job)
{
    if (QString problem = job.Problem(); !problem.isEmpty())
        return problem;
    // A printer that insists on margins of its own keeps them; the drawing is moved back to the
    // paper's corner below, so the cards still land where the stock has them.
    if (!device.setPageLayout(QPageLayout(job.Layout.Paper, QPageLayout::Portrait, QMarginsF())))
        device.setPageSize(job.Layout.Paper);
    auto owned = std::make_unique<QPainter>();
    QPainter &painter = *owned;
    if (!painter.begin(&device))
        return SheetJob::tr("The page could not be drawn on.");
    try {
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF corner = device.pageLayout().paintRectPoints().topLeft();
        const int pages = job.Plan().Pages();
        for (int page = 0; page < pages; ++page) {
            if (page > 0 && !device.newPage()) {
                painter.end();
                return SheetJob::tr("A new page could not be started.");
            }
            painter.save();
            painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
            painter.translate(-corner);
            PaintSheetPage(painter, job, page);
            painter.restore();
        }
        if (!painter.end())
            return SheetJob::tr("The pages could not be finished.");
    } catch (const std::bad_alloc &) {
        // A painter still active ends itself when destroyed, which finishes the document and needs
        // memory again: an allocation failing there, in a destructor, would end the program. It is
        // left as it is; the device it paints on is thrown away unfinished.
        (void)owned.release();
        return SheetNoMemoryText();
    }
    return {};
}

QString SheetNoMemoryText()
{
    return SheetJob::tr("there is not enough memory to make the sheet");
}

namespace {

// The job's PDF with what repeats made once: each distinct card's place drawn once (its layout
// and its pictures once per document), the crop marks once, the outline once, and every page
// only placing them. Qt draws them as pages of their own, which then become the drawings.
QByteArray SharedSheetPdf(const SheetJob &job, QString &problem)
{
    const SheetPlan plan = job.Plan();
    std::vector<const CardModel *> distinct;
    std::vector<int> drawingOf(job.Cards.size(), -1);
    for (std::size_t i = 0; i < job.Cards.size(); ++i) {
        if (!job.Cards[i])
            continue;
        const auto seen = std::find(distinct.begin(), distinct.end(), job.Cards[i]);
        drawingOf[i] = int(seen - distinct.begin());
        if (seen == distinct.end())
            distinct.push_back(job.Cards[i]);
    }
    const int marksDrawing = int(distinct.size());
    const int outlineDrawing = marksDrawing + 1;
    const QSizeF place = job.Layout.Card;
    const qreal bleed = std::max<qreal>(job.BleedMm, 0) * Mm;
    const QSizeF drawn = place + QSizeF(2 * bleed, 2 * bleed);

    QByteArray drawings;
    {
        QBuffer buffer(&drawings);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("OQCards"));
        pdf.setTitle(SheetJob::tr("Business cards"));
        pdf.setResolution(1200);
        const QPageLayout placeLayout(QPageSize(drawn, QPageSize::Point, {}, QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF());
        const QPageLayout paperLayout(job.Layout.Paper, QPageLayout::Portrait, QMarginsF());
        pdf.setPageLayout(distinct.empty() ? paperLayout : placeLayout);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            problem = SheetJob::tr("The page could not be drawn on.");
            return {};
        }
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal toPoints = pdf.logicalDpiX() / 72.0;
        bool first = true;
        const auto next = [&](const QPageLayout &layout) {
            if (first) {
                first = false;
                return true;
            }
            pdf.setPageLayout(layout);
            return pdf.newPage();
        };
        for (const CardModel *card : distinct) {
            if (!next(placeLayout))
                break;
            painter.save();
            painter.scale(toPoints, toPoints);
            PaintPlace(painter, *card, QRectF(QPointF(bleed, bleed), place), job);
            painter.restore();
        }
        if (next(paperLayout) && job.CropMarks) {
            painter.save();
            painter.scale(toPoints, toPoints);
            painter.translate(job.OffsetMm * Mm);
            painter.setPen(QPen(Qt::black, MarkWidth, Qt::SolidLine, Qt::FlatCap));
            for (const QLineF &mark : SheetCropMarks(job.Layout, job.BleedMm))
                painter.drawLine(mark);
            painter.restore();
        }
        if (next(placeLayout)) {
            painter.save();
            painter.scale(toPoints, toPoints);
            painter.setPen(QPen(QColor(128, 128, 128), MarkWidth / 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(QPointF(bleed, bleed), place));
            painter.restore();
        }
        if (!painter.end()) {
            problem = SheetJob::tr("The pages could not be finished.");
            return {};
        }
    }
    std::vector<std::vector<PdfPlacement>> pages(std::size_t(plan.Pages()));
    for (int page = 0; page < plan.Pages(); ++page) {
        std::vector<PdfPlacement> &on = pages[std::size_t(page)];
        const auto [firstCard, end] = plan.RangeOnPage(page);
        for (int n = firstCard; n < end; ++n) {
            const QPointF corner =
                job.Layout.SlotRect(plan.Place(n).Slot).topLeft() + job.OffsetMm * Mm - QPointF(bleed, bleed);
            if (const int drawing = drawingOf[std::size_t(plan.CardOf(n))]; drawing >= 0)
                on.push_back({drawing, corner});
            if (job.Outline)
                on.push_back({outlineDrawing, corner});
        }
        if (job.CropMarks)
            on.push_back({marksDrawing, QPointF(0, 0)});
    }
    return PlacePdfDrawings(drawings, marksDrawing, pages, &problem);
}

} // namespace

QByteArray SheetPdf(const SheetJob &job, QString *error)
{
    QByteArray bytes;
    QString problem = job.Problem();
    // Many large pictures on many pages may need more memory than there is: the sheet is then
    // refused whole, never ended half made or by the program's end. The pictures are scaled on
    // Qt's thread pool, whose threads must be able to start.
    if (!problem.isEmpty()) {
    } else if (!ImageThreadsCanStart()) {
        problem = SheetNoMemoryText();
    } else {
        try {
            bytes = SharedSheetPdf(job, problem);
            if (problem.isEmpty() && bytes.isEmpty())
                problem = SheetJob::tr("The PDF could not be made.");
        } catch (const std::bad_alloc &) {
            problem = SheetNoMemoryText();
        }
    }
    if (!problem.isEmpty())
        bytes = QByteArray();
    if (error)
        *error = problem;
    return bytes;
}

QImage SheetPreview(const SheetJob &job, int page, int width)
{
    const QSizeF paper = job.Layout.PaperSize();
    if (width < 1 || paper.isEmpty())
        return {};
    const qreal scale = width / paper.width();
    QImage image(QSize(width, std::max(1, qRound(paper.height() * scale))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    // With a broken layout the preview is just blank paper with a frame: CardsPerSheet() could be
    // negative and could not size `used` below.
    if (job.Layout.Problem().isEmpty()) {
        // The places this page leaves free, so that a start further on shows where it begins.
        const SheetPlan plan = job.Plan();
        // A plan with a problem counts as having no cards, so every place appears dashed and
        // PaintSheetPage draws nothing.
        const auto [first, end] = plan.Problem().isEmpty() ? plan.RangeOnPage(page) : std::pair(0, 0);
        std::vector<bool> used(std::size_t(job.Layout.CardsPerSheet()), false);
        for (int n = first; n < end; ++n)
            used[std::size_t(plan.Place(n).Slot)] = true;
        // Width 0 makes a cosmetic pen, one pixel wide whatever the preview's scale.
        QPen dashed(QColor(170, 170, 170), 0, Qt::DashLine);
        painter.setPen(dashed);
        for (int slot = 0; slot < job.Layout.CardsPerSheet(); ++slot)
            if (!used[std::size_t(slot)])
                painter.drawRect(job.Layout.SlotRect(slot).translated(job.OffsetMm * Mm));
        PaintSheetPage(painter, job, page);
    }
    // The frame is measured in pixels, so the scale to points has to go first. One is taken off
    // each side because drawRect's outline reaches one pixel beyond the given width and height.
    painter.resetTransform();
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, image.width() - 1, image.height() - 1));
    painter.end();
    return image;
}

} // namespace oq
