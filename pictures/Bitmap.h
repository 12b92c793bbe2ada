#pragma once
// The structure check of a Windows bitmap file, made when a picture enters a card (read from a
// card file or set as an object's picture). It answers whether the image reader will be able to
// decode the bytes and what size the picture has, without decoding the pixels: a card keeps its
// pictures as bytes and decodes each one once, when it is first painted.
//
// What passes here is what QImageReader's BMP reader decodes: the file header "BM"; the
// information headers of 12 (the old core header), 40, 52, 56 (with colour masks), 64 (the later
// OS/2 header), 108 and 124 bytes; one plane; 1, 4, 8, 16, 24 or 32 bits per pixel; no
// compression, RLE4 with 4 bits, RLE8 with 8 bits or bit fields with 16 and 32 bits (not in the
// 64-byte header, where compression 3 means another thing, and with masks that take some colour); at most the
// reader's allocation limit counted at 32 bits per pixel, as the reader counts it for every
// depth. It is
// stricter than that reader where the reader would make up pixels: the colour table must be in
// the file whole, the pixel rows of an uncompressed bitmap must all be there (rows x stride
// bytes), and a compressed one must decode without running out of bytes, walked as the reader
// walks it.

#include <QByteArray>
#include <QString>
#include <QByteArrayView>
#include <QImage>

#include <cstdint>

namespace oq {

// The largest bitmap file a card holds: 8 MiB, a 1920 x 1080 picture at 32 bits or more than
// 2000 x 1300 at 24, many times the card surface (394 x 225 at start). It bounds the size of a
// card file (CardFile.h: MaxCardFileBytes).
inline constexpr qsizetype MaxBitmapFileBytes = qsizetype(8) << 20;

enum class BitmapProblem {
    None,
    NotABitmap, // the bytes are not a bitmap file the image reader decodes whole
    TooLarge,   // a bitmap, but larger than a card's picture may be or the image reader allocates
};

struct BitmapCheck {
    BitmapProblem Problem = BitmapProblem::NotABitmap;
    // The picture's size in pixels (the height as a positive number, also for top-down rows);
    // known whenever the headers could be read, also for a picture that is too large.
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    int BitCount = 0;
    // Why a bitmap was refused, in a few words ("the pixel rows are cut short").
    QByteArray Reason;

    bool Ok() const { return Problem == BitmapProblem::None; }
};

BitmapCheck CheckBitmap(QByteArrayView bitmapFile);

// The bytes QImageReader decodes for a bitmap that passed CheckBitmap: the same file, except
// that a 52- or 56-byte information header (which the reader does not know) is given as the
// 40-byte one followed by the colour masks, as the reader expects them.
QByteArray BitmapForImageReader(const QByteArray &bitmapFile);

// A check's reason (its English text) in the language of the program.
QString BitmapReasonText(const QByteArray &reason);

} // namespace oq
