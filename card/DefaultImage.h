#pragma once
// The placeholder picture every new image object starts with: a 65 x 65, 16-colour Windows bitmap,
// white with a black frame and the words "Double / Click / To Add / An Image" on four lines.

#include <QByteArray>

namespace oq {

// The complete bytes of the bitmap file (file header, information header, the 16-entry colour
// table and the 4-bit pixel rows). The same bytes on every machine and every run: card files
// carry these bytes for image objects whose picture was never changed.
QByteArray DefaultImageBitmap();

} // namespace oq
