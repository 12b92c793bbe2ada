#pragma once
// Card pixels and millimetres at the card's real size: a card 394 pixels wide is a business card
// of 3.5 inches, so a pixel is 88.9 / 394 mm.

#include <cmath>

namespace oq {

inline constexpr double MmPerCardPixel = 3.5 * 25.4 / 394.0;

inline double CardPixelsToMm(int pixels)
{
    return pixels * MmPerCardPixel;
}
// The nearest whole pixel to a length in millimetres (a pixel is the finest a card places).
inline int MmToCardPixels(double mm)
{
    return int(std::lround(mm / MmPerCardPixel));
}

} // namespace oq
