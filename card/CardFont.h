#pragma once
// The QFont a card font stands for, before any caching: what the font cache builds its fonts
// from and what the text measuring falls back on. Needs a QGuiApplication.

#include "card/CardModel.h"

#include <QFont>

#include <cstdint>

namespace oq {

// The largest character or cell height in pixels a card font is shown with; card files may hold
// any 32-bit height.
constexpr std::int32_t LargestFontHeight = 2048;

// A new QFont for a card font. Measuring and painting the card take theirs from CardFonts().
QFont FontFromSpec(const FontSpec &spec);
// The ratio of character height to cell height of a card font's face, measured at 100 pixels:
// what a positive (cell) height is multiplied by. It depends on the face, the pitch, bold and
// italic only.
double CellRatio(const FontSpec &spec);
// FontFromSpec with the ratio already known (unused for negative heights).
QFont FontFromSpec(const FontSpec &spec, double cellRatio);

} // namespace oq
