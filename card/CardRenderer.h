#pragma once
// The one picture of a card: the frame (CardBorder, 404 x 234, its raised edge and lowered bevel)
// with the card surface at (4, 4) and every object on it in layer order, no selection handles. The
// card panel, the exported bitmap, the printed page, oqctool export and thumbnails all draw it from
// here, so the screen, the file and the paper agree. Qt Gui only: any QPaintDevice will do.

#include "card/CardModel.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

#include <cstdint>

class QPaintDevice;
class QPainter;
class QPalette;

namespace oq {

// The size of the frame and where the card surface lies in it.
inline constexpr QSize CardFrameSize(404, 234);
inline constexpr QPoint CardSurfaceOrigin(4, 4);

// The frame's colours: its face and the light and dark edges of its bevels. The defaults are
// those the window shows in its standard style (and oqctool uses).
struct CardFrameStyle {
    QColor Face = QColor(239, 239, 239);
    QColor Light = QColor(255, 255, 255);
    QColor Dark = QColor(184, 184, 184);

    // The colours a panel shows with this palette (Window, Light, Mid).
    static CardFrameStyle FromPalette(const QPalette &palette);
};

// The largest picture drawn into memory: no side longer than MaxRenderSide pixels and no more
// than MaxRenderPixels in all (256 MiB at 32 bits), whatever size and scale a card file asks for.
inline constexpr std::int64_t MaxRenderSide = 32767;
inline constexpr std::int64_t MaxRenderPixels = std::int64_t(64) << 20;

// A picture's size in pixels, computed in 64 bits from the card's.
struct PictureSize {
    std::int64_t Width = 0;
    std::int64_t Height = 0;

    bool Drawable() const
    {
        return Width >= 1 && Height >= 1 && Width <= MaxRenderSide && Height <= MaxRenderSide &&
            Width * Height <= MaxRenderPixels;
    }
};

// The size RenderCardPicture makes: `scale` times the frame, or with `cardOnly` the card's own
// width and height (at least one pixel each), each rounded to the nearest pixel.
PictureSize CardPictureSize(const CardModel &model, qreal scale, bool cardOnly);
// Why a picture of this size is not made, naming the limits ("... 40000 x 40000 pixels ...").
QString PictureSizeProblem(const PictureSize &size);

// Paints the card surface and its objects into a painter at the origin.
void PaintCard(QPainter &painter, const CardModel &model);
// The same for a part of the card: objects outside `exposed` are left out (what they would draw
// lies within their boxes).
void PaintCard(QPainter &painter, const CardModel &model, const QRegion &exposed);
// The outline of a moving object: a dotted frame that shows on any background.
void PaintDragOutline(QPainter &painter, const QRect &outline);

// The frame alone (face and bevels) at the origin, 404 x 234.
void PaintCardFrame(QPainter &painter, const CardFrameStyle &style);

// The whole picture at the painter's origin, in 96-dpi pixels (scale the painter for other
// resolutions): the frame, then the card at (4, 4) cut to the frame. A card larger than the frame
// covers its right and bottom edges, as on screen; a smaller one leaves the face around it.
void PaintCardPicture(QPainter &painter, const CardModel &model, const CardFrameStyle &style);

// The picture as an image, `scale` times 404 x 234. With `cardOnly` the card surface alone
// (the card's own width and height times `scale`). A null image when its size is not Drawable
// or its memory cannot be had.
QImage RenderCardPicture(const CardModel &model, const CardFrameStyle &style, qreal scale = 1.0, bool cardOnly = false);

// The picture on a page (a printer or a PDF writer): its top-left corner at the top-left of the
// page's printable area, scaled by the device's dots per inch / 96 so that it has the size it has
// on a 96-dpi screen. Drawn at the device's own resolution: text as text, pictures without loss.
// With `cardOnly` the card surface alone. `scale` enlarges it further. False when the device
// cannot be painted on.
bool PaintCardPage(QPaintDevice &device, const CardModel &model, const CardFrameStyle &style, qreal scale = 1.0,
                   bool cardOnly = false);

// The export file's name: the card file's name with its extension replaced by ".bmp" (just
// ".bmp" for a card without a file name).
QString BitmapFileName(const QString &cardFileName);

// The picture as a 24-bit Windows bitmap file's bytes.
QByteArray CardPictureBmp(const QImage &picture);

} // namespace oq
