#pragma once
// The placeholder picture every new image object starts with: a 65 x 65, 16-colour Windows bitmap,
// white with a black frame and the words "Double / Click / To Add / An Image" on four lines.

#include <QByteArray>
#include <QStringList>

namespace oq {

// The complete bytes of the bitmap file (file header, information header, the 16-entry colour
// table and the 4-bit pixel rows). The same bytes on every machine and every run: card files
// carry these bytes for image objects whose picture was never changed.
QByteArray DefaultImageBitmap();

// The same picture with other words, one line each (a translation of the four): at most four
// lines of the letters the picture's pixel font has, each fitting inside the frame. Any other
// text gives the English picture.
QByteArray DefaultImageBitmap(const QStringList &lines);

} // namespace oq
