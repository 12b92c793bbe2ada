#pragma once
#include <QColor>
#include <QFont>

namespace oq {

// A font as the font dialog shows and returns it: the face, size in points and style, and the
// colour chosen with it.
struct FontChoice {
    QFont Font;
    QColor Color;
};

} // namespace oq
