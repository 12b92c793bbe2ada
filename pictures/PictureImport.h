#pragma once
// Pictures of the kinds people have (PNG, JPEG, GIF, WebP, SVG) made into the Windows bitmap a
// card holds. A card file only ever carries bitmaps, so every program that reads cards keeps
// reading them: the conversion happens once, when the picture enters the card, and a .bmp file
// is taken as it is, byte for byte.
//
// Everything read here comes from outside and is checked before the work: the file size before
// reading, the pixel count the header claims before decoding, the structure of an SVG (no outside
// files, bounded nesting and reuse) before rendering, and the size of the bitmap to make before
// allocating it. An SVG never makes the import open another file: its <image>s may only hold
// pictures as data: URIs (PNG, JPEG, GIF, WebP, or an SVG checked as the outer one), and the pixels
// of all of them together count against the one picture's budget.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace oq {

enum class PictureFormat { None, Bitmap, Png, Jpeg, Gif, WebP, Svg };

// The largest picture file (other than a bitmap, which Bitmap.h bounds) that is read at all.
inline constexpr qint64 MaxPictureFileBytes = qint64(32) << 20;
// The most pixels a picture may claim before it is decoded: a 24-megapixel photograph passes, the
// 30000 x 30000 "bomb" does not.
inline constexpr qint64 MaxPicturePixels = 25'000'000;
// What the image reader may allocate for one picture, in MiB (QImageReader::setAllocationLimit);
// it also covers pictures embedded in an SVG as data.
inline constexpr int PictureAllocationLimitMiB = 128;
// An SVG's structure: elements nested at most this deep, at most this many elements, and at most
// this many drawn once every <use> is followed.
inline constexpr int MaxSvgDepth = 64;
inline constexpr int MaxSvgElements = 50'000;
inline constexpr qint64 MaxSvgExpandedElements = 200'000;
// An SVG embedded in an SVG (as a data: URI) is checked as the outer one, down to this depth; the
// element and pixel budgets count everything one import holds, at every depth.
inline constexpr int MaxSvgNesting = 4;
// The largest side of a picture made for a card.
inline constexpr int MaxPictureSide = 4000;

// Qt spreads the scaling and conversion of a large image over its global thread pool and waits
// for the parts; a pool thread that cannot start (the address space used up) is a wait without
// end. The pool's threads get small stacks, and this says whether as many threads as the pool
// may use can start now: large image work is refused, not begun, when they cannot.
bool ImageThreadsCanStart();

// The kind a file's name says it is (by its extension, letter case aside); None for any other.
PictureFormat PictureFormatForName(const QString &path);
// The file dialog's filter: the bitmap filter first, then every kind read here.
QString PictureFileFilter();
// "PNG", "JPEG", ... for messages.
QString PictureFormatName(PictureFormat format);

// A picture read and checked, ready to be made into a card's bitmap at a size.
struct PictureSource {
    PictureFormat Format = PictureFormat::None;
    QByteArray Bytes;  // the file as read; for a bitmap, the picture the card keeps
    QSize NaturalSize; // the picture's own size in pixels (an SVG's default size)
    // Some pixels are not opaque (always assumed of an SVG): they are filled with the card colour.
    bool HasTransparency = false;
    // Only a bitmap is taken as it is; the others are made at the size asked for.
    bool KeptAsIs() const { return Format == PictureFormat::Bitmap; }
};

struct PictureRead {
    bool Ok = false;
    // Why the picture was refused, in words that follow "Cannot load the picture FILE: ".
    QString Reason;
    PictureSource Source;
};

// Reads the file at `path` as the kind its name says; a file that is not that kind, cannot be
// decoded or breaks a budget above is refused with the reason.
PictureRead ReadPictureFile(const QString &path);
// The same for bytes already in memory, said to be of `claimed` kind.
PictureRead ReadPictureBytes(const QByteArray &bytes, PictureFormat claimed);

// The size a picture is first offered at on a card of `card` size: its own, or when that is
// larger than the card, the largest that fits the card with the picture's proportions.
QSize OfferedPictureSize(QSize natural, QSize card);
// The other side for one side of a picture with `natural` proportions (at least 1).
int ProportionalSide(QSize natural, int side, bool sideIsWidth);

// A picture made for a card keeps up to this many times the pixels of the object that shows it:
// a 3.5 x 2 in card shown at 112.6 pixels an inch then holds its pictures at 338 ppi, enough for
// print, and a HiDPI screen draws them from their pixels.
inline constexpr int KeptPictureScale = 3;

// The size a picture of `natural` pixels is kept at for an object of `shown` pixels: up to
// KeptPictureScale times `shown` as far as the picture has the pixels (a `drawn` picture, an SVG,
// has them at every size), never fewer than `shown`, and within the budgets of a card's picture
// (MaxPictureSide, MaxBitmapFileBytes): a picture beyond them is kept smaller.
QSize KeptPictureSize(QSize natural, QSize shown, bool drawn);

struct PictureBitmap {
    bool Ok = false;
    QString Reason;
    QByteArray BitmapFile;
    // The size the object shows the picture at; the bitmap may hold more pixels (MakeCardPicture).
    QSize Shown;
};

// The card's bitmap of a picture: a bitmap source as it is; any other rendered at `size`
// (an SVG drawn at that size, a raster picture decoded to it), with its transparent parts blended
// over `background`.
PictureBitmap MakeCardBitmap(const PictureSource &source, QSize size, QColor background);
// The card's bitmap of a picture for an object shown at `shown`, kept at KeptPictureSize; a
// bitmap source is taken as it is and shown at its own size.
PictureBitmap MakeCardPicture(const PictureSource &source, QSize shown, QColor background);
// The card's bitmap of a decoded image at its own size (the clipboard's picture), blended over
// `background`.
PictureBitmap CardBitmapFromImage(const QImage &image, QColor background);
// A picture without transparency as a bitmap file: with a colour table when it has 256 colours or
// fewer (exactly those colours), else 24 bits a pixel.
QByteArray EncodeOpaqueBitmap(const QImage &image);

} // namespace oq
