#pragma once
// The geometry of editing by hand: resizing a box by one of its handles, snapping a dragged or
// resized box to the card and to the other objects, and lining several boxes up. Plain functions
// of rectangles in card pixels; the session applies them to objects and records them.

#include "card/CardModel.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace oq {

// The eight handles, numbered as the selection shows them: the top row left to right, the two
// middles of the sides, the bottom row left to right.
enum Handle : int {
    HandleTopLeft = 0,
    HandleTop = 1,
    HandleTopRight = 2,
    HandleLeft = 3,
    HandleRight = 4,
    HandleBottomLeft = 5,
    HandleBottom = 6,
    HandleBottomRight = 7,
};

// Which sides a handle moves: -1 the left (top) side, +1 the right (bottom) side, 0 neither.
int HandleSideX(int handle);
int HandleSideY(int handle);

// The box `start` resized by dragging `handle` by `delta`: the sides the handle moves follow the
// pointer, the others stay; a side dragged past the opposite one stops one pixel from it. With
// `keepProportions` the box keeps its width-to-height ratio: a corner follows whichever way the
// pointer went further, a side's middle scales the other dimension about the box's centre line.
QRect ResizeByHandle(const QRect &start, int handle, QPoint delta, bool keepProportions);

// The font height (negative: character height in pixels, as fonts are stored) that makes a text
// in `font` as tall as it can be within `height` pixels, as `measure` sizes it; at least one pixel.
std::int32_t FontHeightFilling(const QByteArray &caption, const FontSpec &font, std::int32_t height,
                               const TextMeasure &measure);

// A guide line shown while a box snaps: vertical at x = Position (from Start to End down), or
// horizontal at y = Position.
struct SnapGuide {
    Qt::Orientation Orientation = Qt::Vertical;
    int Position = 0;
    int Start = 0;
    int End = 0;

    bool operator==(const SnapGuide &) const = default;
};

struct SnapResult {
    QRect Box;
    std::vector<SnapGuide> Guides;
};

// Which of a box's lines may snap: a moved box snaps its two edges and its centre line in each
// direction; a resized one only the sides its handle moves (SnapForHandle).
struct SnapLines {
    bool Left = true, CenterX = true, Right = true;
    bool Top = true, CenterY = true, Bottom = true;
};
SnapLines SnapForHandle(int handle);

// Snaps `box` to the card's edges and centre lines (a card of `card`'s size) and to the edges and
// centres of `others`: in each direction the line of the box nearest to a target, within
// `tolerance` card pixels, moves onto it (the nearest wins; a tie goes to the first line of the
// box, left before centre before right). A moved box keeps its size; a resized one moves only the
// snapping side. The guides show each target snapped to, spanning the box and what it met.
SnapResult SnapBox(const QRect &box, const std::vector<QRect> &others, QSize card, double tolerance,
                   const SnapLines &lines = {});

// Lining boxes up. To the card: each box against the card's edge or centre; else against the
// boxes' common bounds (left edge of the left-most, and so on).
enum class AlignTo { Left, Center, Right, Top, Middle, Bottom };
std::vector<QRect> AlignBoxes(const std::vector<QRect> &boxes, AlignTo to, bool toCard, QSize card);
// Equal gaps between three or more boxes across (Horizontal) or down: the outermost boxes stay,
// the ones between are placed in the order of their left (top) edges. Fewer than three boxes stay.
std::vector<QRect> DistributeBoxes(const std::vector<QRect> &boxes, Qt::Orientation orientation);

} // namespace oq
