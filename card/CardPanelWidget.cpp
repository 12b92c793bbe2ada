/*
 * Shows a card with its drag and selection overlays, and turns mouse events into signals. Painting
 * draws the model first, then the marks, the drag outline and the guides, so the overlays lie on
 * top. The setters for overlays ask for a repaint of both the old and the new pixels, which is why
 * they compare and invalidate before storing. Cursor and hint are settled in UpdateHover, which
 * leaves the cursor alone from ShowDrag until EndDrag.
 */
#include "card/CardPanelWidget.h"

#include "card/LinkTarget.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace oq {

// The model is held by reference and must outlive the widget.
CardPanelWidget::CardPanelWidget(const CardModel &model, QWidget *parent) : QWidget(parent), Model(model)
{
    // Without tracking, Qt reports moves only while a button is held, and the hover cursor and
    // hint would stand still.
    setMouseTracking(true);
    // Qt no longer erases the background, so PaintCard's surface fill has to cover the old pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SyncFromModel();
}

void CardPanelWidget::SyncFromModel()
{
    if (size() != QSize(Model.Width, Model.Height))
        resize(Model.Width, Model.Height);
    // The objects may have changed under a resting pointer, and no mouse event would tell.
    if (underMouse())
        UpdateHover(mapFromGlobal(QCursor::pos()));
    update();
}

void CardPanelWidget::SetPanelCursor(const QCursor &cursor)
{
    Cursor = cursor;
    // (-1, -1) lies outside the widget, so no object is hovered and no hint is reported.
    UpdateHover(underMouse() ? mapFromGlobal(QCursor::pos()) : QPoint(-1, -1));
}

void CardPanelWidget::SetPanelHint(const QString &hint)
{
    Hint = hint;
    if (underMouse())
        UpdateHover(mapFromGlobal(QCursor::pos()));
}

QString CardPanelWidget::HintAt(const QPoint &pos) const
{
    const int index = Model.ObjectAt(pos.x(), pos.y());
    if (index >= 0 && !Model.Object(index).Hint.isEmpty())
        return ToQString(LinkTextOf(Model.Object(index)));
    return Hint;
}

// The cursor is chosen in order: a running drag keeps its own, then CursorOver's answer, then the
// object's number through CursorFor, then the panel's cursor. Hovered is updated even during a
// drag.
void CardPanelWidget::UpdateHover(const QPoint &pos)
{
    Hovered = rect().contains(pos) ? Model.ObjectAt(pos.x(), pos.y()) : -1;
    int number = Hovered >= 0 ? Model.Object(Hovered).Cursor : crDefault;
    std::optional<QCursor> own;
    if (!DragActive && CursorOver && rect().contains(pos))
        own = CursorOver(pos);
    if (DragActive)
        ; // the move's cursor stays until the move ends
    else if (own)
        setCursor(*own);
    else if (number != crDefault && CursorFor)
        setCursor(CursorFor(number));
    else
        setCursor(Cursor);
    if (rect().contains(pos)) {
        const QString hint = HintAt(pos);
        if (hint != LastHint) {
            LastHint = hint;
            emit HintChanged(hint);
        }
    }
}

void CardPanelWidget::enterEvent(QEnterEvent *event)
{
    LastHint = QStringLiteral("\x01"); // report the hint on entering, whatever it was before
    UpdateHover(event->position().toPoint());
}

void CardPanelWidget::leaveEvent(QEvent *)
{
    Hovered = -1;
    LastHint.clear();
}

namespace {
// The pixels an outline's frame covers: its four edges.
QRegion FrameRegion(const QRect &outline)
{
    if (outline.isEmpty())
        return {};
    QRegion frame(outline);
    // A 10 x 6 outline loses its 8 x 4 inside and leaves 28 pixels; one at most 2 wide or high has
    // no inside to remove.
    if (outline.width() > 2 && outline.height() > 2)
        frame -= QRegion(outline.adjusted(1, 1, -1, -1));
    return frame;
}
} // namespace

void CardPanelWidget::ShowDrag(const QRect &outline, bool accepted)
{
    // A refused place has an empty outline, so only the old frame is repainted.
    const QRect shown = accepted ? outline : QRect();
    if (!DragActive || shown != Outline) {
        // Only the two frames need painting again, not the objects inside them.
        update(FrameRegion(Outline) + FrameRegion(shown));
    }
    DragActive = true;
    Outline = shown;
    setCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void CardPanelWidget::EndDrag()
{
    if (!DragActive)
        return;
    update(FrameRegion(Outline));
    SetGuides({});
    // Cleared before UpdateHover, which would otherwise keep the drag cursor.
    DragActive = false;
    Outline = QRect();
    UpdateHover(underMouse() ? mapFromGlobal(QCursor::pos()) : QPoint(-1, -1));
}

void CardPanelWidget::SetGuides(const std::vector<QLine> &guides)
{
    if (guides == GuideLines)
        return;
    // Normalized because a line may run backwards. From (10, 20) to (50, 20) the box is 41 x 1,
    // with the margin 43 x 3.
    for (const QLine &line : GuideLines)
        update(QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1));
    GuideLines = guides;
    for (const QLine &line : GuideLines)
        update(QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1));
}

void CardPanelWidget::SetMarks(const std::vector<QRect> &marks, const QColor &color)
{
    if (marks == MarkRects && color == MarkColor)
        return;
    for (const QRect &mark : MarkRects)
        update(mark);
    MarkRects = marks;
    MarkColor = color;
    for (const QRect &mark : MarkRects)
        update(mark);
}

void CardPanelWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    PaintCard(painter, Model, event->region());
    for (const QRect &mark : MarkRects)
        painter.fillRect(mark, MarkColor);
    if (DragActive)
        PaintDragOutline(painter, Outline);
    if (!GuideLines.empty()) {
        // A colour no card uses for its text, so that a guide reads as the editor's, not the card's.
        painter.setPen(QPen(QColor(255, 0, 170), 1));
        for (const QLine &line : GuideLines)
            painter.drawLine(line);
    }
}

void CardPanelWidget::mousePressEvent(QMouseEvent *event)
{
    // Stored before the signal, so that a slot calling LastModifiers gets this event's keys.
    Modifiers = event->modifiers();
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void CardPanelWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    Modifiers = event->modifiers();
    // Hover comes first, so that a MouseMove slot reads the object at this position from
    // HoveredObject.
    UpdateHover(pos);
    emit MouseMove(event->buttons(), pos);
}

void CardPanelWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Modifiers = event->modifiers();
    emit MouseUp(event->button(), event->position().toPoint());
}

// Qt sends this event in place of the second press; without MouseDown, listeners would get a
// release with no press.
void CardPanelWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(pos);
    // The press that comes with the double click.
    emit MouseDown(event->button(), event->modifiers(), pos);
}

void CardPanelWidget::contextMenuEvent(QContextMenuEvent *event)
{
    if (AutoPopup)
        emit ContextMenu(event->pos(), event->globalPos());
}

} // namespace oq
