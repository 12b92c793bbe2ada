#include "card/CardRenderer.h"

#include "card/FontCache.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QBuffer>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

namespace oq {

CardFrameStyle CardFrameStyle::FromPalette(const QPalette &palette)
{
    return {palette.color(QPalette::Window), palette.color(QPalette::Light), palette.color(QPalette::Mid)};
}

void PaintCard(QPainter &painter, const CardModel &model)
{
    PaintCard(painter, model, QRegion(0, 0, model.Width, model.Height));
}

void PaintCard(QPainter &painter, const CardModel &model, const QRegion &exposed)
{
    const QRect surface(0, 0, model.Width, model.Height);
    for (const QRect &part : exposed & surface)
        painter.fillRect(part, ToQColor(model.Color));
    for (int index : model.LayerOrder(PanelId::Card)) {
        const CardObject &o = model.Object(index);
        const QRect box(o.Left, o.Top, o.Width, o.Height);
        if (!exposed.intersects(box))
            continue;
        if (o.IsText()) {
            if (!o.Transparent)
                painter.fillRect(box, ToQColor(o.EffectiveColor(model.Color)));
            const FontCache::Entry &font = CardFonts().Get(o.Font);
            painter.setPen(ToQColor(o.Font.Color));
            QString text = CaptionText(o.Caption);
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
            DrawCaption(painter, box, font.Font, font.Raw, text);
            painter.restore();
        } else if (const QImage &image = o.Image(); !image.isNull()) {
            // Pictures are shown at their own size from the top-left corner, clipped to the object.
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
            painter.drawImage(QPoint(o.Left, o.Top), image);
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
    const QRect shown = QRect(QPoint(0, 0), CardFrameSize)
                            .intersected(QRect(CardSurfaceOrigin, QSize(model.Width, model.Height)));
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.translate(CardSurfaceOrigin);
    PaintCard(painter, model);
    painter.restore();
}

QImage RenderCardPicture(const CardModel &model, const CardFrameStyle &style, qreal scale, bool cardOnly)
{
    const QSize base = cardOnly ? QSize(std::max(model.Width, 1), std::max(model.Height, 1)) : CardFrameSize;
    QImage image((QSizeF(base) * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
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
    const qsizetype slash = std::max(cardFileName.lastIndexOf(QLatin1Char('/')),
                                     cardFileName.lastIndexOf(QLatin1Char('\\')));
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
