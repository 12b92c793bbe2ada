#include "app/Glyphs.h"

#include <QBitmap>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <map>
#include <functional>
#include <string_view>

namespace oq {

namespace {

// One small palette for every glyph: dark slate outlines, white and pale blue fills, one blue
// accent; green, red and amber only where they carry a meaning (add, remove, delete, the sun).
const QColor Ink(0x33, 0x47, 0x5b);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Tint(0xdd, 0xea, 0xf8);
const QColor TintDeep(0xb4, 0xcf, 0xef);
const QColor Accent(0x23, 0x72, 0xd2);
const QColor Rule(0x9a, 0xae, 0xc4);
const QColor Green(0x2b, 0x9a, 0x4b);
const QColor Red(0xd8, 0x43, 0x3e);
const QColor Amber(0xf2, 0xae, 0x22);

// Glyphs are drawn on a 16 x 16 grid. Outlines are one grid unit wide on half-unit coordinates,
// so at 16 pixels they fall on whole pixels and stay sharp; larger sizes scale the same drawing.
QPen InkPen(qreal width = 1.0, const QColor &colour = Ink)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Outlined(QPainter &p, const QColor &fill)
{
    p.setPen(InkPen());
    p.setBrush(fill);
}

void Rules(QPainter &p, qreal x1, qreal x2, std::initializer_list<qreal> ys, const QColor &colour = Rule)
{
    p.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap));
    for (qreal y : ys)
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

void Card(QPainter &p, const QRectF &r, const QColor &fill = Paper)
{
    Outlined(p, fill);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// A round badge in the lower right corner, ringed with white so it reads over any outline.
void Badge(QPainter &p, const QColor &colour, bool plus)
{
    const QPointF c(11.5, 11.5);
    p.setPen(QPen(Paper, 1.0));
    p.setBrush(colour);
    p.drawEllipse(c, 4.0, 4.0);
    p.setPen(QPen(Paper, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9.2, 11.5), QPointF(13.8, 11.5));
    if (plus)
        p.drawLine(QPointF(11.5, 9.2), QPointF(11.5, 13.8));
}

void ClosedFolder(QPainter &p, const QRectF &r)
{
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top());
    back.lineTo(r.left() + r.width() * 0.38, r.top());
    back.lineTo(r.left() + r.width() * 0.38 + 1.5, r.top() + 1.5);
    back.lineTo(r.right(), r.top() + 1.5);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    Outlined(p, TintDeep);
    p.drawPath(back);
    p.setBrush(Tint);
    p.drawRect(QRectF(r.left(), r.top() + 3.0, r.width(), r.height() - 3.0));
}

// The mouse pointer shape with its tip at `tip`, `s` grid units from tip to the foot.
void Pointer(QPainter &p, QPointF tip, qreal s)
{
    const std::array<QPointF, 7> pts{{
        {0.0, 0.0}, {0.0, 1.0}, {0.235, 0.785}, {0.40, 1.12}, {0.56, 1.05}, {0.40, 0.72}, {0.71, 0.72},
    }};
    QPolygonF poly;
    for (const QPointF &pt : pts)
        poly << tip + pt * s;
    p.setPen(QPen(Ink, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Paper);
    p.drawPolygon(poly);
}

void DrawView(QPainter &p)
{
    Card(p, QRectF(1.5, 2.5, 13, 11));
    QPainterPath eye;
    eye.moveTo(3.5, 8.0);
    eye.quadTo(8.0, 2.5, 12.5, 8.0);
    eye.quadTo(8.0, 13.5, 3.5, 8.0);
    p.setPen(InkPen());
    p.setBrush(Tint);
    p.drawPath(eye);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawEllipse(QPointF(8.0, 8.0), 2.2, 2.2);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(8.0, 8.0), 0.9, 0.9);
}

void Sparkle(QPainter &p, QPointF c, qreal r)
{
    QPainterPath star;
    const qreal k = r * 0.28;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c.x() + k, c.y() - k, c.x() + r, c.y());
    star.quadTo(c.x() + k, c.y() + k, c.x(), c.y() + r);
    star.quadTo(c.x() - k, c.y() + k, c.x() - r, c.y());
    star.quadTo(c.x() - k, c.y() - k, c.x(), c.y() - r);
    p.setPen(QPen(Paper, 1.0));
    p.setBrush(Amber);
    p.drawPath(star);
}

void DrawNew(QPainter &p)
{
    QPainterPath page;
    page.moveTo(2.5, 1.5);
    page.lineTo(8.5, 1.5);
    page.lineTo(12.5, 5.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(2.5, 14.5);
    page.closeSubpath();
    Outlined(p, Paper);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(8.5, 1.5);
    fold.lineTo(8.5, 5.5);
    fold.lineTo(12.5, 5.5);
    p.setBrush(Tint);
    p.drawPath(fold);
    Sparkle(p, QPointF(12.0, 11.5), 4.4);
}

void DrawOpen(QPainter &p)
{
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 2.5);
    back.lineTo(5.5, 2.5);
    back.lineTo(7.0, 4.0);
    back.lineTo(12.5, 4.0);
    back.lineTo(12.5, 7.0);
    Outlined(p, TintDeep);
    p.drawPath(back);
    QPolygonF front;
    front << QPointF(1.5, 13.5) << QPointF(4.0, 7.5) << QPointF(15.0, 7.5) << QPointF(12.5, 13.5);
    p.setBrush(Tint);
    p.drawPolygon(front);
}

void DrawSave(QPainter &p)
{
    QPainterPath body;
    body.moveTo(1.5, 2.5);
    body.quadTo(1.5, 1.5, 2.5, 1.5);
    body.lineTo(12.0, 1.5);
    body.lineTo(14.5, 4.0);
    body.lineTo(14.5, 13.5);
    body.quadTo(14.5, 14.5, 13.5, 14.5);
    body.lineTo(2.5, 14.5);
    body.quadTo(1.5, 14.5, 1.5, 13.5);
    body.closeSubpath();
    Outlined(p, Accent);
    p.drawPath(body);
    p.setBrush(Tint);
    p.drawRect(QRectF(4.5, 1.5, 7, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(9.0, 2.5, 1.5, 2.0));
    Outlined(p, Paper);
    p.drawRect(QRectF(3.5, 8.5, 9, 6));
    Rules(p, 5.0, 11.0, {10.5, 12.5});
}

void DrawInformation(QPainter &p)
{
    Card(p, QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawEllipse(QPointF(8.0, 5.5), 1.25, 1.25);
    p.drawRect(QRectF(6.5, 7.5, 2.5, 1.0));
    p.drawRect(QRectF(7.0, 7.5, 2.0, 4.0));
    p.drawRect(QRectF(6.0, 10.5, 4.0, 1.5));
}

void DrawPrint(QPainter &p)
{
    Outlined(p, Paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    Outlined(p, Tint);
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawEllipse(QPointF(12.2, 7.8), 0.8, 0.8);
    Outlined(p, Paper);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    Rules(p, 6.0, 10.0, {11.5, 13.0}, Accent);
}

void DrawUndo(QPainter &p)
{
    QPainterPath tail;
    tail.moveTo(5.0, 6.0);
    tail.lineTo(9.5, 6.0);
    tail.arcTo(QRectF(6.0, 6.0, 7.5, 7.5), 90.0, -180.0);
    tail.lineTo(6.5, 13.5);
    p.setPen(QPen(Accent, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    QPolygonF head;
    head << QPointF(1.0, 6.0) << QPointF(6.0, 1.5) << QPointF(6.0, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawPolygon(head);
}

void DrawCut(QPainter &p)
{
    // Two blades crossing at the pivot, each a thin wedge from its ring to its point.
    p.setPen(InkPen(1.0));
    p.setBrush(Tint);
    QPolygonF left, right;
    left << QPointF(6.4, 10.0) << QPointF(10.8, 1.0) << QPointF(8.6, 9.4);
    right << QPointF(9.6, 10.0) << QPointF(5.2, 1.0) << QPointF(7.4, 9.4);
    p.drawPolygon(right);
    p.drawPolygon(left);
    p.setPen(QPen(Accent, 1.5));
    p.setBrush(Paper);
    p.drawEllipse(QPointF(4.6, 12.4), 2.3, 2.3);
    p.drawEllipse(QPointF(11.4, 12.4), 2.3, 2.3);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(8.0, 7.1), 0.8, 0.8);
}

void DrawCopy(QPainter &p)
{
    Outlined(p, Tint);
    p.drawRect(QRectF(1.5, 1.5, 8, 10));
    Outlined(p, Paper);
    p.drawRect(QRectF(5.5, 4.5, 8, 10));
    Rules(p, 7.5, 11.5, {7.5, 9.5, 11.5}, Accent);
}

void DrawPaste(QPainter &p)
{
    Outlined(p, TintDeep);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12), 1.5, 1.5);
    Outlined(p, Paper);
    p.drawRect(QRectF(4.5, 5.5, 7, 7));
    Rules(p, 6.0, 10.0, {7.5, 9.5}, Accent);
    p.setPen(InkPen());
    p.setBrush(Ink);
    p.drawRoundedRect(QRectF(5.5, 1.5, 5, 2.5), 0.8, 0.8);
}

void DrawReplicate(QPainter &p)
{
    Card(p, QRectF(1.5, 1.5, 10, 7), Tint);
    Card(p, QRectF(4.5, 6.5, 10, 7));
    p.setPen(QPen(Accent, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(7.3, 10.0), QPointF(11.7, 10.0));
    p.drawLine(QPointF(9.5, 7.8), QPointF(9.5, 12.2));
}

void DrawDelete(QPainter &p)
{
    p.setPen(QPen(Red, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void DrawHelpCursor(QPainter &p)
{
    Pointer(p, QPointF(1.5, 1.5), 11.0);
    QPainterPath q;
    q.moveTo(9.2, 4.3);
    q.cubicTo(9.2, 1.4, 14.2, 1.4, 14.2, 4.3);
    q.cubicTo(14.2, 6.2, 11.7, 6.4, 11.7, 8.8);
    p.setPen(QPen(Accent, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawEllipse(QPointF(11.7, 12.0), 1.15, 1.15);
}

void CardWithLines(QPainter &p)
{
    Card(p, QRectF(0.5, 2.5, 13, 9));
    Rules(p, 2.5, 7.0, {5.5, 7.5});
}

void DrawAddCard(QPainter &p)
{
    CardWithLines(p);
    Badge(p, Green, true);
}

void DrawRemoveCard(QPainter &p)
{
    CardWithLines(p);
    Badge(p, Red, false);
}

void DrawArrowTool(QPainter &p)
{
    Pointer(p, QPointF(4.5, 1.5), 12.0);
}

void DrawImageTool(QPainter &p)
{
    const QRectF frame(1.5, 2.5, 13, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(Tint);
    p.drawRect(frame);
    p.save();
    p.setClipRect(frame);
    QPolygonF far, near;
    far << QPointF(6.0, 14.0) << QPointF(10.5, 8.0) << QPointF(15.5, 14.0);
    near << QPointF(0.5, 14.0) << QPointF(5.5, 7.0) << QPointF(11.0, 14.0);
    p.setBrush(TintDeep);
    p.drawPolygon(far);
    p.setBrush(Accent);
    p.drawPolygon(near);
    p.restore();
    p.setBrush(Amber);
    p.drawEllipse(QPointF(10.8, 5.9), 1.6, 1.6);
    p.setPen(InkPen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

void Pencil(QPainter &p, QPointF tip, qreal angle)
{
    p.save();
    p.translate(tip);
    p.rotate(angle);
    // Along +x from the point: the sharpened cone, the body, the ferrule at the far end.
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.lineTo(3.0, -1.6);
    shape.lineTo(10.0, -1.6);
    shape.lineTo(10.0, 1.6);
    shape.lineTo(3.0, 1.6);
    shape.closeSubpath();
    p.setPen(QPen(Paper, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.setPen(InkPen(1.0));
    p.setBrush(Amber);
    p.drawPath(shape);
    QPolygonF cone;
    cone << QPointF(0, 0) << QPointF(3.0, -1.6) << QPointF(3.0, 1.6);
    p.setBrush(Paper);
    p.drawPolygon(cone);
    p.setBrush(Ink);
    p.drawEllipse(QPointF(0.6, 0), 0.5, 0.5);
    p.setBrush(TintDeep);
    p.drawRect(QRectF(8.0, -1.6, 2.0, 3.2));
    p.restore();
}

void DrawModifyGroups(QPainter &p)
{
    ClosedFolder(p, QRectF(1.5, 3.5, 11, 10));
    Pencil(p, QPointF(7.2, 14.2), -45.0);
}

void DrawDirectoryFolder(QPainter &p)
{
    ClosedFolder(p, QRectF(1.5, 2.5, 13, 11));
}

void DrawGlyph(Glyph g, QPainter &p)
{
    switch (g) {
    case Glyph::View: DrawView(p); break;
    case Glyph::New: DrawNew(p); break;
    case Glyph::Open: DrawOpen(p); break;
    case Glyph::Save: DrawSave(p); break;
    case Glyph::Information: DrawInformation(p); break;
    case Glyph::Print: DrawPrint(p); break;
    case Glyph::Undo: DrawUndo(p); break;
    case Glyph::Cut: DrawCut(p); break;
    case Glyph::Copy: DrawCopy(p); break;
    case Glyph::Paste: DrawPaste(p); break;
    case Glyph::Replicate: DrawReplicate(p); break;
    case Glyph::Delete: DrawDelete(p); break;
    case Glyph::HelpCursor: DrawHelpCursor(p); break;
    case Glyph::AddCard: DrawAddCard(p); break;
    case Glyph::RemoveCard: DrawRemoveCard(p); break;
    case Glyph::ArrowTool: DrawArrowTool(p); break;
    case Glyph::ImageTool: DrawImageTool(p); break;
    case Glyph::ModifyGroups: DrawModifyGroups(p); break;
    case Glyph::DirectoryFolder: DrawDirectoryFolder(p); break;
    }
}

QImage RenderGlyph(Glyph g, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    DrawGlyph(g, p);
    p.end();
    return image;
}

// The disabled face: the same drawing in light greys at reduced strength, so the shape is still
// recognisable but clearly inactive on a grey toolbar.
QImage Greyed(const QImage &source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int grey = 120 + qGray(c) * 135 / 255;
            line[x] = qRgba(grey, grey, grey + 4 > 255 ? 255 : grey + 4, qAlpha(c) * 3 / 4);
        }
    }
    return image;
}

QImage RenderWindowIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32 x 32 grid with outlines two units wide on odd coordinates, so the edges fall
    // on whole pixels at 16, 32 and 64 pixels, as the glyphs do.
    p.scale(size / 32.0, size / 32.0);
    const QPen outline(Ink, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);

    // A second card behind, in the accent colour.
    p.setPen(outline);
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(5, 3, 26, 17), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5b, 0x9a, 0xe6));
    p.drawRect(QRectF(20, 6, 8, 2));

    // The front card: a portrait disc, a name, a second line and an accent rule.
    p.setPen(outline);
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(1, 11, 26, 18), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Tint);
    p.drawEllipse(QPointF(8, 19), 4.0, 4.0);
    p.setBrush(Accent);
    p.drawEllipse(QPointF(8, 17.6), 1.6, 1.6);
    QPainterPath shoulders;
    shoulders.moveTo(4.9, 22.2);
    shoulders.quadTo(8.0, 18.6, 11.1, 22.2);
    shoulders.quadTo(8.0, 23.4, 4.9, 22.2);
    p.drawPath(shoulders);
    p.setBrush(Ink);
    p.drawRect(QRectF(14, 16, 10, 2));
    p.setBrush(Rule);
    p.drawRect(QRectF(14, 20, 8, 2));
    p.setBrush(Accent);
    p.drawRect(QRectF(4, 24, 20, 2));
    p.end();
    return image;
}

// Monochrome cursors are drawn pixel by pixel: 'X' black, '.' white, ' ' transparent.
QCursor PatternCursor(const std::string_view *rows, int count, const std::string_view *extra, int extraCount,
                      QPoint extraAt)
{
    constexpr int Size = 32;
    QImage ink(Size, Size, QImage::Format_Mono);
    QImage mask(Size, Size, QImage::Format_Mono);
    ink.fill(0);
    mask.fill(0);
    auto paint = [&](const std::string_view *pattern, int n, QPoint at) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < int(pattern[y].size()); ++x) {
                const int px = at.x() + x, py = at.y() + y;
                if (px >= Size || py >= Size || pattern[y][x] == ' ')
                    continue;
                mask.setPixel(px, py, 1);
                ink.setPixel(px, py, pattern[y][x] == 'X' ? 1 : 0);
            }
    };
    paint(rows, count, QPoint(0, 0));
    if (extra)
        paint(extra, extraCount, extraAt);
    // In a QBitmap colour1 (bit 1) is black; the mask's 1 bits are the opaque pixels.
    ink.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    return QCursor(QBitmap::fromImage(ink), QBitmap::fromImage(mask), 0, 0);
}

} // namespace

namespace {
// Draws a glyph when a size of it is first asked for, not when the button is made: a window
// that shows a dozen buttons at start should not draw six images for each of its twenty-odd.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph) : Which(glyph) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // The drawn size nearest above what is asked for, as an icon of pixmaps answers.
        int drawn = 32;
        for (int s : {16, 24, 32})
            if (s >= std::min(size.width(), size.height())) {
                drawn = s;
                break;
            }
        const bool disabled = mode == QIcon::Disabled;
        QPixmap &cached = Cache[drawn * 2 + (disabled ? 1 : 0)];
        if (cached.isNull()) {
            const QImage image = RenderGlyph(Which, drawn);
            cached = QPixmap::fromImage(disabled ? Greyed(image) : image);
        }
        const int shown = std::min({drawn, size.width(), size.height()});
        return shown == drawn ? cached : cached.scaled(shown, shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({32, size.width(), size.height()});
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32)};
    }

    QIconEngine *clone() const override { return new GlyphEngine(*this); }

private:
    Glyph Which;
    std::map<int, QPixmap> Cache;
};
} // namespace

QIcon GlyphIcon(Glyph g)
{
    return QIcon(new GlyphEngine(g));
}

QIcon WindowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(RenderWindowIcon(size)));
    return icon;
}

QCursor LinkCursor()
{
    // The raised index finger runs down the left edge with its tip in the corner, the curled
    // fingers to its right and the thumb folded across them.
    static constexpr std::string_view Hand[] = {
        " XXX",
        "X...X",
        "X...X",
        "X...X",
        "X...X",
        "X...X",
        "X...XXXX",
        "X...X...XXX",
        "X...X...X..XXX",
        "X...X...X..X..X",
        "X...X...X..X..X",
        "X.............X",
        "X.XXXX........X",
        "X.....XX......X",
        "X.......X....X",
        " X...........X",
        " X..........X",
        "  X.........X",
        "  X.........X",
        "  XXXXXXXXXXX",
        "  X.........X",
        "  X.........X",
        "  XXXXXXXXXXX",
    };
    return PatternCursor(Hand, int(std::size(Hand)), nullptr, 0, QPoint());
}

QCursor ImageToolCursor()
{
    static constexpr std::string_view Arrow[] = {
        "X",
        "XX",
        "X.X",
        "X..X",
        "X...X",
        "X....X",
        "X.....X",
        "X......X",
        "X.......X",
        "X........X",
        "X.....XXXXX",
        "X..X..X",
        "X.X X..X",
        "XX  X..X",
        "X    X..X",
        "     X..X",
        "      XX",
    };
    static constexpr std::string_view Picture[] = {
        "XXXXXXXXXXXXXXXX",
        "X..............X",
        "X..........XX..X",
        "X.........XXXX.X",
        "X.........XXXX.X",
        "X....X.....XX..X",
        "X...XXX........X",
        "X..XXXXX...X...X",
        "X.XXXXXXX.XXX..X",
        "XXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXX",
    };
    return PatternCursor(Arrow, int(std::size(Arrow)), Picture, int(std::size(Picture)), QPoint(12, 15));
}

QImage WindowIconImage(int size)
{
    return RenderWindowIcon(size);
}

} // namespace oq
