/*
 * Computes new rectangles, guide lines and a font height purely from the arguments, with no state
 * kept between calls. Edges are handled as x and x + width, because QRect::right() is one pixel
 * less than that sum. The handle-side functions feed both resizing and the choice of lines that
 * may snap; SnapBox then runs the same nearest-target search once for each direction. Aligning and
 * distributing return the boxes in the order they came in, so results can be matched to their
 * sources by position.
 */
#include "builder/Geometry.h"

#include "card/CardFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace oq {

namespace {

// Integer division rounding down, for offsets that may be negative.
int FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division truncates toward zero, so a negative inexact quotient needs one step down: -25
    // / 2 gives -12 here and becomes -13.
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return int(q);
}

} // namespace

int HandleSideX(int handle)
{
    switch (handle) {
    case HandleTopLeft:
    case HandleLeft:
    case HandleBottomLeft: return -1;
    case HandleTopRight:
    case HandleRight:
    case HandleBottomRight: return 1;
    // The middles of the top and bottom sides land here, and so does a number outside 0..7.
    // HandleSideY gives 0 for such a number as well, which makes ResizeByHandle return the box
    // unchanged.
    default: return 0;
    }
}

int HandleSideY(int handle)
{
    switch (handle) {
    case HandleTopLeft:
    case HandleTop:
    case HandleTopRight: return -1;
    case HandleBottomLeft:
    case HandleBottom:
    case HandleBottomRight: return 1;
    default: return 0;
    }
}

QRect ResizeByHandle(const QRect &start, int handle, QPoint delta, bool keepProportions)
{
    const int sx = HandleSideX(handle);
    const int sy = HandleSideY(handle);
    if (sx == 0 && sy == 0)
        return start;
    // Edges as the card stores them: left and top, and one past the right and bottom.
    const int x0 = start.x(), y0 = start.y();
    const int x1 = x0 + start.width(), y1 = y0 + start.height();
    int left = x0, top = y0, right = x1, bottom = y1;
    // The limit keeps the box at least one pixel wide and stops it from flipping over. With x 10
    // and width 30, dragging the left side by 50 gives min(60, 39) = 39.
    if (sx < 0)
        left = std::min(x0 + delta.x(), x1 - 1);
    else if (sx > 0)
        right = std::max(x1 + delta.x(), x0 + 1);
    if (sy < 0)
        top = std::min(y0 + delta.y(), y1 - 1);
    else if (sy > 0)
        bottom = std::max(y1 + delta.y(), y0 + 1);

    const int w0 = start.width(), h0 = start.height();
    // An empty start box has no ratio to keep, and the test also keeps the divisions below from
    // dividing by zero.
    if (keepProportions && w0 > 0 && h0 > 0) {
        if (sx != 0 && sy != 0) {
            // A corner: the dimension the pointer changed more sets the scale; the opposite
            // corner stays.
            const double fx = double(right - left) / w0;
            const double fy = double(bottom - top) / h0;
            // Distance from 1 is compared so that shrinking counts as much as growing; a tie
            // follows the width. A 100 x 50 box dragged by (20, 5) has factors 1.2 and 1.1, so it
            // becomes 120 x 60.
            const double f = std::abs(fx - 1) >= std::abs(fy - 1) ? fx : fy;
            const int w = std::max(1, int(std::lround(w0 * f)));
            const int h = std::max(1, int(std::lround(h0 * f)));
            if (sx < 0)
                left = x1 - w;
            else
                right = x0 + w;
            if (sy < 0)
                top = y1 - h;
            else
                bottom = y0 + h;
        } else if (sx != 0) {
            // Width leads and height follows, centred on the old box. A 100 x 50 box at y 10
            // widened to 150 gets height 75, and its top goes to 10 + floor(-25 / 2) = -3.
            const int w = right - left;
            const int h = std::max(1, int(std::lround(double(w) * h0 / w0)));
            top = y0 + FloorDiv(h0 - h, 2);
            bottom = top + h;
        } else {
            const int h = bottom - top;
            const int w = std::max(1, int(std::lround(double(h) * w0 / h0)));
            left = x0 + FloorDiv(w0 - w, 2);
            right = left + w;
        }
    }
    return QRect(left, top, right - left, bottom - top);
}

std::int32_t FontHeightFilling(const QByteArray &caption, const FontSpec &font, std::int32_t height,
                               const TextMeasure &measure)
{
    // With nothing to measure by, the font keeps the height it has.
    if (!measure)
        return font.Height;
    const auto heightAt = [&](std::int32_t pixels) {
        FontSpec sized = font;
        sized.Height = -pixels;
        std::int32_t w = 0, h = 0;
        measure(caption, sized, w, h);
        return h;
    };
    // The measured height grows with the font's: the largest font whose text fits.
    std::int32_t low = 1, high = LargestFontHeight;
    // Handles a height too small for the search, zero and negative ones included. Past this point
    // a one-pixel font is known to fit, which the loop relies on.
    if (heightAt(low) >= height)
        return -low;
    // Invariant: the text fits at low and is too tall at every size above high.
    while (low < high) {
        // Rounds up so that the range shrinks each time. With low 4 and high 5, rounding down
        // would test 4 again and never end.
        const std::int32_t mid = low + (high - low + 1) / 2;
        if (heightAt(mid) <= height)
            low = mid;
        else
            high = mid - 1;
    }
    return -low;
}

SnapLines SnapForHandle(int handle)
{
    const int sx = HandleSideX(handle);
    const int sy = HandleSideY(handle);
    SnapLines lines;
    lines.Left = sx < 0;
    lines.Right = sx > 0;
    lines.Top = sy < 0;
    lines.Bottom = sy > 0;
    // Both centre lines off is how SnapBox recognises a resize, so these must stay false for a
    // handle.
    lines.CenterX = lines.CenterY = false;
    return lines;
}

namespace {

struct Target {
    int Position;
    int SpanStart; // what the guide reaches across besides the box: the target's extent
    int SpanEnd;
};

struct AxisSnap {
    bool Found = false;
    int Line = 0; // 0 the near edge, 1 the centre, 2 the far edge
    int Delta = 0;
    Target At{0, 0, 0};
};

// The nearest target of one direction within the tolerance. `lines` are the box's three lines
// (near edge, centre, far edge), `enabled` which of them may snap.
AxisSnap SnapAxis(const int (&lines)[3], const bool (&enabled)[3], const std::vector<Target> &targets, double tolerance)
{
    AxisSnap best;
    double bestDistance = tolerance;
    for (int line = 0; line < 3; ++line) {
        if (!enabled[line])
            continue;
        for (const Target &t : targets) {
            const int delta = t.Position - lines[line];
            const double distance = std::abs(double(delta));
            // The first match may lie exactly at the tolerance; a later one must be strictly
            // nearer. Ties therefore go to the earlier line, and for the same line to the earlier
            // target, which puts the card's lines before those of other objects.
            if (distance <= bestDistance && (!best.Found || distance < bestDistance)) {
                best = AxisSnap{true, line, delta, t};
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace

SnapResult SnapBox(const QRect &box, const std::vector<QRect> &others, QSize card, double tolerance,
                   const SnapLines &lines)
{
    std::vector<Target> xTargets = {
        {0, 0, card.height()}, {card.width() / 2, 0, card.height()}, {card.width(), 0, card.height()}};
    std::vector<Target> yTargets = {
        {0, 0, card.width()}, {card.height() / 2, 0, card.width()}, {card.height(), 0, card.width()}};
    for (const QRect &o : others) {
        const int ox1 = o.x() + o.width(), oy1 = o.y() + o.height();
        for (int x : {o.x(), o.x() + o.width() / 2, ox1})
            xTargets.push_back({x, o.y(), oy1});
        for (int y : {o.y(), o.y() + o.height() / 2, oy1})
            yTargets.push_back({y, o.x(), ox1});
    }
    // Without centre lines the box is being resized: the snapping side moves, the other stays.
    const bool resize = !lines.CenterX && !lines.CenterY;
    SnapResult result{box, {}};
    QRect &out = result.Box;

    const int xl[3] = {box.x(), box.x() + box.width() / 2, box.x() + box.width()};
    const bool xe[3] = {lines.Left, lines.CenterX, lines.Right};
    if (const AxisSnap s = SnapAxis(xl, xe, xTargets, tolerance); s.Found) {
        // A resize has no centre line enabled, so a line other than 0 is the far edge. setLeft
        // keeps the right edge in place and setWidth the left one, each leaving at least one
        // pixel.
        if (!resize)
            out.translate(s.Delta, 0);
        else if (s.Line == 0)
            out.setLeft(std::min(out.left() + s.Delta, box.x() + box.width() - 1));
        else
            out.setWidth(std::max(1, out.width() + s.Delta));
        result.Guides.push_back({Qt::Vertical, s.At.Position, std::min(s.At.SpanStart, out.y()),
                                 std::max(s.At.SpanEnd, out.y() + out.height())});
    }
    const int yl[3] = {box.y(), box.y() + box.height() / 2, box.y() + box.height()};
    const bool ye[3] = {lines.Top, lines.CenterY, lines.Bottom};
    if (const AxisSnap s = SnapAxis(yl, ye, yTargets, tolerance); s.Found) {
        if (!resize)
            out.translate(0, s.Delta);
        else if (s.Line == 0)
            out.setTop(std::min(out.top() + s.Delta, box.y() + box.height() - 1));
        else
            out.setHeight(std::max(1, out.height() + s.Delta));
        result.Guides.push_back({Qt::Horizontal, s.At.Position, std::min(s.At.SpanStart, out.x()),
                                 std::max(s.At.SpanEnd, out.x() + out.width())});
    }
    return result;
}

std::vector<QRect> AlignBoxes(const std::vector<QRect> &boxes, AlignTo to, bool toCard, QSize card)
{
    // The common bounds start from boxes[0], so an empty list must leave first.
    if (boxes.empty())
        return boxes;
    QRect bounds = toCard ? QRect(QPoint(0, 0), card) : QRect();
    if (!toCard) {
        int l = boxes[0].x(), t = boxes[0].y(), r = l + boxes[0].width(), b = t + boxes[0].height();
        for (const QRect &box : boxes) {
            l = std::min(l, box.x());
            t = std::min(t, box.y());
            r = std::max(r, box.x() + box.width());
            b = std::max(b, box.y() + box.height());
        }
        bounds = QRect(l, t, r - l, b - t);
    }
    std::vector<QRect> out = boxes;
    for (QRect &box : out) {
        switch (to) {
        case AlignTo::Left: box.moveLeft(bounds.x()); break;
        // The difference is negative when a box is wider than the card; rounding down keeps the
        // odd pixel on the same side as for a narrower box.
        case AlignTo::Center: box.moveLeft(bounds.x() + FloorDiv(bounds.width() - box.width(), 2)); break;
        case AlignTo::Right: box.moveLeft(bounds.x() + bounds.width() - box.width()); break;
        case AlignTo::Top: box.moveTop(bounds.y()); break;
        case AlignTo::Middle: box.moveTop(bounds.y() + FloorDiv(bounds.height() - box.height(), 2)); break;
        case AlignTo::Bottom: box.moveTop(bounds.y() + bounds.height() - box.height()); break;
        }
    }
    return out;
}

std::vector<QRect> DistributeBoxes(const std::vector<QRect> &boxes, Qt::Orientation orientation)
{
    std::vector<QRect> out = boxes;
    const size_t n = boxes.size();
    // Besides having no gap to even out, a single box would make the divisor n - 1 zero and an
    // empty list would have no front.
    if (n < 3)
        return out;
    const bool across = orientation == Qt::Horizontal;
    const auto start = [&](const QRect &r) { return across ? r.x() : r.y(); };
    const auto extent = [&](const QRect &r) { return across ? r.width() : r.height(); };
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    // Boxes with equal starts keep their input order. Indexes are sorted rather than boxes, so
    // that each result can be written back to its own slot.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return start(boxes[a]) < start(boxes[b]); });
    const QRect &first = boxes[order.front()];
    const QRect &last = boxes[order.back()];
    std::int64_t sizes = 0;
    // Room is negative when the boxes are together longer than the span, and they then overlap
    // evenly instead of being spaced.
    for (const QRect &r : boxes)
        sizes += extent(r);
    // The room the gaps share, spread so that the rounding never adds up.
    const std::int64_t room = std::int64_t(start(last)) + extent(last) - start(first) - sizes;
    std::int64_t at = start(first);
    for (size_t i = 0; i < n; ++i) {
        QRect &r = out[order[i]];
        // The share is taken from the whole room each time, while `at` adds up sizes alone. Four
        // boxes 10 wide, the first at 0 and the last at 71, leave room 41 and shares 0, 13, 27 and
        // 41: they land at 0, 23, 47 and 71, so the last one stays.
        const int place = int(at + FloorDiv(room * std::int64_t(i), std::int64_t(n - 1)));
        if (across)
            r.moveLeft(place);
        else
            r.moveTop(place);
        at += extent(boxes[order[i]]);
    }
    return out;
}

} // namespace oq
