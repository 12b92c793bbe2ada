#pragma once
// The scrambling routine for the short strings a card file keeps out of plain sight: the
// write-reservation password and the reserved header strings. The length is kept; only the
// characters change, and UnscrambleString(ScrambleString(x)) == x for every short string.

#include <QByteArray>

namespace oq {

QByteArray ScrambleString(const QByteArray &plain);
QByteArray UnscrambleString(const QByteArray &scrambled);

} // namespace oq
