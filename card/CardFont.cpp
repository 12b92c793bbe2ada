#include "card/CardFont.h"

#include "platform/ShortString.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

// The font of a spec before it is sized.
QFont UnsizedFont(const FontSpec &spec)
{
    QFont font(ToQString(spec.Name));
    if (spec.Pitch == FontPitch::Fixed)
        font.setStyleHint(QFont::TypeWriter);
    font.setBold(spec.Style & fsBold);
    font.setItalic(spec.Style & fsItalic);
    font.setUnderline(spec.Style & fsUnderline);
    font.setStrikeOut(spec.Style & fsStrikeOut);
    return font;
}

} // namespace

double CellRatio(const FontSpec &spec)
{
    QFont probe = UnsizedFont(spec);
    probe.setPixelSize(100);
    const QFontMetricsF fm(probe);
    return fm.height() > 0 ? 100.0 / fm.height() : 0.8;
}

QFont FontFromSpec(const FontSpec &spec)
{
    return FontFromSpec(spec, spec.Height >= 0 ? CellRatio(spec) : 0.0);
}

QFont FontFromSpec(const FontSpec &spec, double cellRatio)
{
    QFont font = UnsizedFont(spec);
    // Card files may hold any 32-bit height; the font is kept within sizes a screen can show.
    constexpr std::int64_t Largest = LargestFontHeight;
    if (spec.Height < 0) {
        font.setPixelSize(int(std::min<std::int64_t>(-std::int64_t(spec.Height), Largest)));
    } else {
        // A positive height is the cell height; the character height is the part of it the
        // face's ratio gives.
        const int cell = spec.Height > 0 ? int(std::min<std::int64_t>(spec.Height, Largest)) : 16;
        font.setPixelSize(std::max(1, int(std::lround(cell * cellRatio))));
    }
    return font;
}

} // namespace oq
