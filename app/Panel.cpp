/*
 * Draws a container's background colour and up to two nested edges, and reports a left click
 * through Clicked().
 */
#include "app/Panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace oq {

Panel::Panel(QWidget *parent) : QWidget(parent)
{
    // Qt then fills the palette's Window colour before paintEvent runs; SetFill relies on this,
    // and paintEvent has only the edges to draw.
    setAutoFillBackground(true);
}

void Panel::SetBevels(Bevel outer, Bevel inner, int bevelWidth)
{
    OuterBevel = outer;
    InnerBevel = inner;
    Width = bevelWidth;
    update();
}

void Panel::SetFill(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect r = rect();
    // Each pass draws a one-pixel frame and shrinks r, so the inner edge starts where the outer
    // one ended. Raised, Lowered and a width of 2 take 1 + 2 = 3 pixels; None takes no room.
    auto edge = [&](Bevel bevel, int width) {
        if (bevel == Bevel::None)
            return;
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Mid);
        const QColor topLeft = bevel == Bevel::Raised ? light : dark;
        const QColor bottomRight = bevel == Bevel::Raised ? dark : light;
        for (int i = 0; i < width; ++i) {
            painter.setPen(topLeft);
            painter.drawLine(r.left(), r.top(), r.right(), r.top());
            painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
            painter.setPen(bottomRight);
            painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
            r.adjust(1, 1, -1, -1);
        }
    };
    edge(OuterBevel, 1);
    edge(InnerBevel, Width);
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    // The widget that took the press also gets the release, even outside its area, so the rect
    // test drops a press dragged off the panel.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace oq
