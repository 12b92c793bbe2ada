#include "card/CardPanelWidget.h"

#include "card/FontCache.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace oq {

void PaintCard(QPainter &painter, const CardModel &model)
{
    painter.fillRect(QRect(0, 0, model.Width, model.Height), ToQColor(model.Color));
    for (int index : model.LayerOrder(PanelId::Card)) {
        const CardObject &o = model.Object(index);
        const QRect box(o.Left, o.Top, o.Width, o.Height);
        if (o.IsText()) {
            if (!o.Transparent)
                painter.fillRect(box, ToQColor(o.EffectiveColor(model.Color)));
            painter.setFont(CardFonts().Get(o.Font).Font);
            painter.setPen(ToQColor(o.Font.Color));
            QString text = CaptionText(o.Caption);
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            painter.save();
            painter.setClipRect(box);
            painter.drawText(box, CaptionDrawFlags(), text);
            painter.restore();
        } else if (const QImage &image = o.Image(); !image.isNull()) {
            // Pictures are shown at their own size from the top-left corner, clipped to the object.
            painter.save();
            painter.setClipRect(box);
            painter.drawImage(QPoint(o.Left, o.Top), image);
            painter.restore();
        }
    }
}

CardPanelWidget::CardPanelWidget(const CardModel &model, QWidget *parent) : QWidget(parent), Model(model)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SyncFromModel();
}

void CardPanelWidget::SyncFromModel()
{
    if (size() != QSize(Model.Width, Model.Height))
        resize(Model.Width, Model.Height);
    if (underMouse())
        UpdateHover(mapFromGlobal(QCursor::pos()));
    update();
}

void CardPanelWidget::SetPanelCursor(const QCursor &cursor)
{
    Cursor = cursor;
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
        return ToQString(Model.Object(index).Hint);
    return Hint;
}

void CardPanelWidget::UpdateHover(const QPoint &pos)
{
    Hovered = rect().contains(pos) ? Model.ObjectAt(pos.x(), pos.y()) : -1;
    int number = Hovered >= 0 ? Model.Object(Hovered).Cursor : crDefault;
    if (number != crDefault && CursorFor)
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

void CardPanelWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintCard(painter, Model);
}

void CardPanelWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int index = Model.ObjectAt(pos.x(), pos.y());
    QPoint local = pos;
    if (index >= 0)
        local -= QPoint(Model.Object(index).Left, Model.Object(index).Top);
    emit MouseDown(index, event->button(), event->modifiers(), local);
}

void CardPanelWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    UpdateHover(pos);
    emit MouseMove(Hovered, event->buttons(), pos);
}

void CardPanelWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    emit MouseUp(Model.ObjectAt(pos.x(), pos.y()), event->button(), pos);
}

void CardPanelWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    emit DoubleClicked(Model.ObjectAt(pos.x(), pos.y()));
}

void CardPanelWidget::contextMenuEvent(QContextMenuEvent *event)
{
    if (!AutoPopup)
        return;
    const int index = Model.ObjectAt(event->pos().x(), event->pos().y());
    QMenu *menu = index >= 0 ? ObjectMenu : PanelMenu;
    if (menu)
        menu->popup(event->globalPos());
}

} // namespace oq
