#include "card/CardRenderer.h"

#include "card/FontCache.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace oq {

CardFrameStyle CardFrameStyle::FromPalette(const QPalette &palette)
{
    return {palette.color(QPalette::Window), palette.color(QPalette::Light), palette.color(QPalette::Mid)};
}

namespace {

// Coordinates painting works with: far beyond any picture drawn (MaxRenderSide at the smallest
// scale) and far from where QRect's own arithmetic and a scaled painter overflow.
constexpr std::int64_t Reach = std::int64_t(1) << 24;

// A box from a card file's 32-bit numbers, in 64 bits and then within Reach; empty when nothing
// of it lies there.
QRect BoxWithinReach(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    const auto within = [](std::int64_t v) { return std::clamp(v, -Reach, Reach); };
    const std::int64_t x1 = within(left);
    const std::int64_t y1 = within(top);
    const std::int64_t x2 = within(left + std::max<std::int64_t>(width, 0));
    const std::int64_t y2 = within(top + std::max<std::int64_t>(height, 0));
    if (x2 <= x1 || y2 <= y1)
        return {};
    return QRect(int(x1), int(y1), int(x2 - x1), int(y2 - y1));
}

QRect SurfaceBox(const CardModel &model)
{
    return BoxWithinReach(0, 0, model.Width, model.Height);
}

// Whether a picture is drawn smoothly: one kept at more pixels than its object shows, and every
// picture on a screen of more than one device pixel per pixel, where nearest-neighbour scaling
// would blur or jag it. An export or a page at a chosen scale draws a picture of the object's own
// size as it always did.
bool SmoothPicture(const QPainter &painter, const CardObject &o, const QImage &image)
{
    if (o.IsStretched() && (image.width() != o.Width || image.height() != o.Height))
        return true;
    const QPaintDevice *device = painter.device();
    return device && device->devicePixelRatioF() > 1;
}

// The pixels a stretched picture is drawn from. A page (a PDF, a printer) gets them all. A screen
// or a bitmap that shows the object with far fewer device pixels gets the picture reduced once to
// them, averaging every pixel: drawing scales by sampling, which would drop fine lines.
const QImage &ReducedForDevice(const QPainter &painter, const CardObject &o, const QImage &image)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !o.PictureCache)
        return image;
    const QTransform t = painter.deviceTransform();
    const double across = std::hypot(t.m11(), t.m12()) * o.Width;
    const double down = std::hypot(t.m21(), t.m22()) * o.Height;
    // A picture with less than twice the pixels shown is drawn from all of them.
    if (!(across >= 1 && down >= 1) || image.width() < 2 * across || image.height() < 2 * down)
        return image;
    const QSize size(int(std::ceil(across)), int(std::ceil(down)));
    QImage &reduced = o.PictureCache->Reduced;
    if (reduced.size() != size) {
        reduced = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (reduced.isNull())
            return image; // its memory could not be had
    }
    return reduced;
}

} // namespace

void PaintCard(QPainter &painter, const CardModel &model)
{
    PaintCard(painter, model, QRegion(SurfaceBox(model)));
}

void PaintCard(QPainter &painter, const CardModel &model, const QRegion &exposed)
{
    const QRect surface = SurfaceBox(model);
    const QRegion shown = exposed & surface;
    for (const QRect &part : shown)
        painter.fillRect(part, ToQColor(model.Color));
    const QRect shownBounds = shown.boundingRect();
    for (int index : model.LayerOrder(PanelId::Card)) {
        const CardObject &o = model.Object(index);
        const QRect box = BoxWithinReach(o.Left, o.Top, o.Width, o.Height);
        if (box.isEmpty() || !shown.intersects(box))
            continue;
        // What of the object can be seen: from its top-left corner (where its text and picture
        // begin) to the end of the part painted.
        const QRect seen = box.intersected(shownBounds);
        const QSize reach(seen.right() - box.left() + 1, seen.bottom() - box.top() + 1);
        if (o.IsText()) {
            if (!o.Transparent)
                painter.fillRect(box, ToQColor(o.EffectiveColor(model.Color)));
            const FontCache::Entry &font = CardFonts().Get(o.Font);
            painter.setPen(ToQColor(o.Font.Color));
            // Only what can show is laid out: a caption of millions of lines costs its visible
            // lines, and the caption itself stays as it is.
            const QSize textReach = reach.boundedTo(QSize(CaptionVisibleExtent, CaptionVisibleExtent));
            QString text = CaptionText(VisibleCaption(o.Caption, font.Font, textReach, false));
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
            DrawCaption(painter, box, font.Font, font.Raw, text);
            painter.restore();
        } else if (const QImage &image = o.Image(); !image.isNull()) {
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
            if (SmoothPicture(painter, o, image))
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
            if (o.IsStretched()) {
                // The picture fills the object, scaled from all its pixels; only the part that
                // shows is drawn. Computed from the object's own numbers, in 64 bits: its box is
                // cut to Reach.
                const QImage &pixels = ReducedForDevice(painter, o, image);
                const double sx = double(pixels.width()) / double(o.Width);
                const double sy = double(pixels.height()) / double(o.Height);
                const QRectF source(double(std::int64_t(seen.left()) - o.Left) * sx,
                                    double(std::int64_t(seen.top()) - o.Top) * sy, seen.width() * sx,
                                    seen.height() * sy);
                painter.drawImage(QRectF(seen), pixels, source);
            } else {
                // Pictures are shown at their own size from the top-left corner, clipped to the
                // object; only the part that shows is drawn (and converted for drawing).
                const QRect part = QRect(QPoint(0, 0), reach).intersected(image.rect());
                if (!part.isEmpty())
                    painter.drawImage(box.topLeft(), image, part);
            }
            painter.restore();
        }
    }
}

void PaintDragOutline(QPainter &painter, const QRect &outline)
{
    if (outline.isEmpty())
        return;
    const QRect frame = outline.adjusted(0, 0, -1, -1);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}

void PaintCardFrame(QPainter &painter, const CardFrameStyle &style)
{
    painter.save();
    QRect r(QPoint(0, 0), CardFrameSize);
    painter.fillRect(r, style.Face);
    // One raised pixel outside, two lowered inside. Each edge line is filled as a one-pixel
    // rectangle, so it stays one device-independent pixel wide on a scaled painter.
    auto edge = [&](bool raised, int width) {
        const QColor topLeft = raised ? style.Light : style.Dark;
        const QColor bottomRight = raised ? style.Dark : style.Light;
        for (int i = 0; i < width; ++i) {
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
            painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
            painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
            r.adjust(1, 1, -1, -1);
        }
    };
    edge(true, 1);
    edge(false, 2);
    painter.restore();
}

void PaintCardPicture(QPainter &painter, const CardModel &model, const CardFrameStyle &style)
{
    PaintCardFrame(painter, style);
    painter.save();
    const QRect shown =
        QRect(QPoint(0, 0), CardFrameSize)
            .intersected(BoxWithinReach(CardSurfaceOrigin.x(), CardSurfaceOrigin.y(), model.Width, model.Height));
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.translate(CardSurfaceOrigin);
    PaintCard(painter, model);
    painter.restore();
}

PictureSize CardPictureSize(const CardModel &model, qreal scale, bool cardOnly)
{
    const std::int64_t width = cardOnly ? std::max<std::int64_t>(model.Width, 1) : CardFrameSize.width();
    const std::int64_t height = cardOnly ? std::max<std::int64_t>(model.Height, 1) : CardFrameSize.height();
    // Rounded as QSizeF::toSize rounds, but without its wrap beyond 2^31.
    const auto scaled = [scale](std::int64_t v) {
        return std::max<std::int64_t>(1, std::llround(double(v) * double(scale)));
    };
    return {scaled(width), scaled(height)};
}

QString PictureSizeProblem(const PictureSize &size)
{
    return QStringLiteral("the picture would be %1 x %2 pixels; a picture may have at most %3 pixels "
                          "on a side and %4 pixels in all")
        .arg(size.Width)
        .arg(size.Height)
        .arg(MaxRenderSide)
        .arg(MaxRenderPixels);
}

QImage RenderCardPicture(const CardModel &model, const CardFrameStyle &style, qreal scale, bool cardOnly)
{
    const PictureSize size = CardPictureSize(model, scale, cardOnly);
    if (!size.Drawable())
        return {};
    QImage image(int(size.Width), int(size.Height), QImage::Format_RGB32);
    if (image.isNull())
        return {}; // its memory could not be had
    image.fill(style.Face);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.scale(scale, scale);
    if (cardOnly)
        PaintCard(painter, model);
    else
        PaintCardPicture(painter, model, style);
    painter.end();
    return image;
}

bool PaintCardPage(QPaintDevice &device, const CardModel &model, const CardFrameStyle &style, qreal scale,
                   bool cardOnly)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal factor = scale * device.logicalDpiX() / 96.0;
    painter.scale(factor, scale * device.logicalDpiY() / 96.0);
    if (cardOnly)
        PaintCard(painter, model);
    else
        PaintCardPicture(painter, model, style);
    return painter.end();
}

QString BitmapFileName(const QString &cardFileName)
{
    const qsizetype slash =
        std::max(cardFileName.lastIndexOf(QLatin1Char('/')), cardFileName.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = cardFileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > slash ? cardFileName.left(dot) : cardFileName;
    return base + QStringLiteral(".bmp");
}

QByteArray CardPictureBmp(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes a 24-bit bitmap for an RGB888 image.
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

} // namespace oq
