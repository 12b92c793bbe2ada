#include "sheet/PrintShop.h"

#include "card/CardRenderer.h"
#include "card/TextMetrics.h"
#include "pictures/PictureImport.h"
#include "sheet/PdfBoxes.h"

#include <QBuffer>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace oq {

namespace {

constexpr qreal MmPerInch = 25.4;
constexpr qreal PointsPerMm = 72.0 / MmPerInch;
// Crop marks keep this far from the trim, so that a cut that strays keeps none of them.
constexpr qreal MarkClearanceMm = 1.0;
constexpr qreal MarkMinimumMm = 0.5;
constexpr qreal MarkWidthMm = 0.1;

// The card's pixels along one edge, as a strip one pixel deep sampled at `perPixel` device pixels
// to a card pixel: what the bleed beyond that edge continues.
QImage EdgeStrip(const CardModel &card, qreal perPixel, Qt::Edge edge)
{
    const bool across = edge == Qt::TopEdge || edge == Qt::BottomEdge;
    // Whole device pixels only: a last pixel the card covers in part would show what lies beyond it.
    const int along = std::max(1, int(std::floor((across ? card.Width : card.Height) * perPixel)));
    QImage strip(across ? QSize(along, 1) : QSize(1, along), QImage::Format_RGB32);
    if (strip.isNull())
        throw std::bad_alloc();
    strip.fill(ToQColor(card.Color));
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The last device pixel of the card on the right and bottom edges is the one drawn there.
    const qreal farX = card.Width * perPixel - 1;
    const qreal farY = card.Height * perPixel - 1;
    if (edge == Qt::RightEdge)
        painter.translate(-farX, 0);
    else if (edge == Qt::BottomEdge)
        painter.translate(0, -farY);
    painter.scale(perPixel, perPixel);
    const QRect exposed = edge == Qt::LeftEdge ? QRect(0, 0, 1, card.Height)
        : edge == Qt::RightEdge                ? QRect(card.Width - 1, 0, 1, card.Height)
        : edge == Qt::TopEdge                  ? QRect(0, 0, card.Width, 1)
                                               : QRect(0, card.Height - 1, card.Width, 1);
    PaintCard(painter, card, QRegion(exposed));
    painter.end();
    return strip;
}

} // namespace

std::optional<QSizeF> ParseTrimSize(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*[xX×]\\s*(\\d+(?:\\.\\d+)?)\\s*(mm|in)?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qreal unit = match.captured(3) == QLatin1String("in") ? MmPerInch : 1.0;
    const QSizeF mm(match.captured(1).toDouble() * unit, match.captured(2).toDouble() * unit);
    const auto within = [](qreal v) { return v >= MinTrimMm && v <= MaxTrimMm; };
    if (!within(mm.width()) || !within(mm.height()))
        return std::nullopt;
    return mm;
}

const std::vector<TrimChoice> &StockTrimSizes()
{
    static const std::vector<TrimChoice> sizes = {
        {"85x55mm", QSizeF(85, 55)},
        {"90x50mm", QSizeF(90, 50)},
        {"90x55mm", QSizeF(90, 55)},
        {"3.5x2in", QSizeF(3.5 * MmPerInch, 2 * MmPerInch)},
    };
    return sizes;
}

QSizeF PrintShopTrimMm(const CardModel &card)
{
    const QSizeF own(std::max(card.Width, 1) * MmPerInch / CardPixelsPerInch,
                     std::max(card.Height, 1) * MmPerInch / CardPixelsPerInch);
    for (const TrimChoice &stock : StockTrimSizes()) {
        for (const QSizeF &turned : {stock.Mm, stock.Mm.transposed()})
            if (std::abs(turned.width() - own.width()) <= 0.5 && std::abs(turned.height() - own.height()) <= 0.5)
                return turned;
    }
    return own.boundedTo(QSizeF(MaxTrimMm, MaxTrimMm)).expandedTo(QSizeF(MinTrimMm, MinTrimMm));
}

QRectF PrintShopTrimRect(const QSizeF &trimMm, qreal bleedMm)
{
    return QRectF(QPointF(bleedMm, bleedMm), trimMm);
}

std::vector<QLineF> PrintShopMarks(const QSizeF &trimMm, qreal bleedMm)
{
    const qreal length = bleedMm - MarkClearanceMm;
    if (length < MarkMinimumMm)
        return {};
    const QRectF trim = PrintShopTrimRect(trimMm, bleedMm);
    const QSizeF page = trimMm + QSizeF(2 * bleedMm, 2 * bleedMm);
    std::vector<QLineF> marks;
    for (qreal x : {trim.left(), trim.right()}) {
        marks.emplace_back(x, 0, x, length);
        marks.emplace_back(x, page.height() - length, x, page.height());
    }
    for (qreal y : {trim.top(), trim.bottom()}) {
        marks.emplace_back(0, y, length, y);
        marks.emplace_back(page.width() - length, y, page.width(), y);
    }
    return marks;
}

void PaintPrintShopPage(QPainter &painter, const CardModel &card, const QSizeF &trimMm, qreal bleedMm, bool marks)
{
    const QRectF trim = PrintShopTrimRect(trimMm, bleedMm);
    const QRectF page(QPointF(0, 0), trimMm + QSizeF(2 * bleedMm, 2 * bleedMm));
    painter.save();
    painter.fillRect(page, ToQColor(card.Color));
    if (card.Width > 0 && card.Height > 0) {
        // Millimetres to a card pixel, the card centred in the trim with its proportions kept.
        const qreal scale = std::min(trim.width() / card.Width, trim.height() / card.Height);
        const QSizeF shown(card.Width * scale, card.Height * scale);
        const QRectF face(trim.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
        // The edges at the bleed sample's density; the strips are stretched outward, one device
        // pixel deep, so the bleed continues whatever touches the edge: surface, text boxes, pictures.
        const qreal perPixel = scale * BleedSampleDpi / MmPerInch;
        const QImage left = EdgeStrip(card, perPixel, Qt::LeftEdge);
        const QImage right = EdgeStrip(card, perPixel, Qt::RightEdge);
        const QImage top = EdgeStrip(card, perPixel, Qt::TopEdge);
        const QImage bottom = EdgeStrip(card, perPixel, Qt::BottomEdge);
        const qreal l = face.left(), r = face.right(), t = face.top(), b = face.bottom();
        const qreal w = page.width(), h = page.height();
        // Each strip reaches a little under the face, so that the face's edge blends into the
        // same colour instead of leaving a hairline.
        const qreal under = std::min({0.1, face.width() / 2, face.height() / 2});
        painter.drawImage(QRectF(0, t, l + under, face.height()), left);
        painter.drawImage(QRectF(r - under, t, w - r + under, face.height()), right);
        painter.drawImage(QRectF(l, 0, face.width(), t + under), top);
        painter.drawImage(QRectF(l, b - under, face.width(), h - b + under), bottom);
        painter.fillRect(QRectF(0, 0, l, t), left.pixelColor(0, 0));
        painter.fillRect(QRectF(0, b, l, h - b), left.pixelColor(0, left.height() - 1));
        painter.fillRect(QRectF(r, 0, w - r, t), right.pixelColor(0, 0));
        painter.fillRect(QRectF(r, b, w - r, h - b), right.pixelColor(0, right.height() - 1));

        painter.save();
        painter.setClipRect(face, Qt::IntersectClip);
        painter.translate(face.topLeft());
        painter.scale(scale, scale);
        PaintCard(painter, card);
        painter.restore();
    }
    // Black on a white line, so that they show on a dark card too.
    for (const QPen &pen : {QPen(Qt::white, 3 * MarkWidthMm, Qt::SolidLine, Qt::FlatCap),
                            QPen(Qt::black, MarkWidthMm, Qt::SolidLine, Qt::FlatCap)}) {
        painter.setPen(pen);
        for (const QLineF &mark : marks ? PrintShopMarks(trimMm, bleedMm) : std::vector<QLineF>())
            painter.drawLine(mark);
    }
    painter.restore();
}

QString PrintShopPdf::OptionsProblem(const PrintShopOptions &options)
{
    if (!(options.BleedMm >= 0 && options.BleedMm <= MaxBleedMm))
        return tr("the bleed is from 0 to %1 mm").arg(MaxBleedMm);
    if (!options.TrimMm.isEmpty()) {
        const auto within = [](qreal v) { return v >= MinTrimMm && v <= MaxTrimMm; };
        if (!within(options.TrimMm.width()) || !within(options.TrimMm.height()))
            return tr("the trim size is from %1 to %2 mm on a side").arg(MinTrimMm).arg(MaxTrimMm);
    }
    return {};
}

QByteArray PrintShopPdf::Make(const std::vector<const CardModel *> &cards, const PrintShopOptions &options,
                              QString *error)
{
    QString problem = OptionsProblem(options);
    if (problem.isEmpty() && cards.empty())
        problem = tr("there is no card to print");
    // The card's pictures are scaled on Qt's thread pool, whose threads must be able to start.
    if (problem.isEmpty() && !ImageThreadsCanStart())
        problem = tr("there is not enough memory to make the PDF");
    QByteArray bytes;
    std::vector<PdfPageBoxes> boxes;
    auto owned = std::make_unique<QPainter>();
    if (problem.isEmpty()) {
        try {
            const auto trimOf = [&](const CardModel &card) {
                return options.TrimMm.isEmpty() ? PrintShopTrimMm(card) : options.TrimMm;
            };
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            pdf.setCreator(QStringLiteral("OQCards"));
            pdf.setTitle(tr("Business cards"));
            pdf.setResolution(1200);
            QPainter &painter = *owned;
            for (std::size_t i = 0; i < cards.size() && problem.isEmpty(); ++i) {
                const CardModel &card = *cards[i];
                const QSizeF trim = trimOf(card);
                const qreal bleed = options.BleedMm;
                const QSizeF pageMm = trim + QSizeF(2 * bleed, 2 * bleed);
                // Qt writes whole points; the exact page is set with the boxes afterwards.
                const QPageLayout layout(QPageSize(pageMm, QPageSize::Millimeter, {}, QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF());
                if (i == 0) {
                    pdf.setPageLayout(layout);
                    if (!painter.begin(&pdf)) {
                        problem = tr("The PDF could not be made.");
                        break;
                    }
                    painter.setRenderHint(QPainter::LosslessImageRendering);
                    painter.setRenderHint(QPainter::TextAntialiasing);
                    painter.setRenderHint(QPainter::Antialiasing);
                } else {
                    pdf.setPageLayout(layout);
                    if (!pdf.newPage()) {
                        problem = tr("A new page could not be started.");
                        break;
                    }
                }
                painter.save();
                painter.scale(pdf.logicalDpiX() / MmPerInch, pdf.logicalDpiY() / MmPerInch);
                PaintPrintShopPage(painter, card, trim, bleed);
                painter.restore();
                const auto points = [](const QRectF &mm) {
                    return QRectF(mm.topLeft() * PointsPerMm, mm.size() * PointsPerMm);
                };
                boxes.push_back({points(QRectF(QPointF(0, 0), pageMm)), points(QRectF(QPointF(0, 0), pageMm)),
                                 points(PrintShopTrimRect(trim, bleed))});
            }
            if (painter.isActive() && !painter.end() && problem.isEmpty())
                problem = tr("The PDF could not be made.");
        } catch (const std::bad_alloc &) {
            // A painter still active would finish the document when destroyed, needing memory
            // again in a destructor: it is left as it is, and the document thrown away.
            if (owned->isActive())
                (void)owned.release();
            problem = tr("there is not enough memory to make the PDF");
        }
    }
    if (problem.isEmpty()) {
        bytes = SetPdfPageBoxes(bytes, boxes, &problem);
        if (bytes.isEmpty() && problem.isEmpty())
            problem = tr("The PDF could not be made.");
    }
    if (!problem.isEmpty())
        bytes = QByteArray();
    if (error)
        *error = problem;
    return bytes;
}

} // namespace oq
