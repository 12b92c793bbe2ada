#pragma once
// The card surface: draws what the card model says, objects in layer order, and reports the
// mouse on it in card coordinates. It holds no card state of its own.

#include "card/CardModel.h"

#include <QCursor>
#include <QWidget>

#include <functional>

class QMenu;

namespace oq {

class CardPanelWidget : public QWidget {
    Q_OBJECT
public:
    CardPanelWidget(const CardModel &model, QWidget *parent = nullptr);

    // Takes the surface's size and colour from the model and repaints.
    void SyncFromModel();

    // The panel's own cursor and hint, shown over the empty card and over objects that carry
    // none of their own.
    void SetPanelCursor(const QCursor &cursor);
    void SetPanelHint(const QString &hint);
    QString PanelHint() const { return Hint; }

    // Cursor numbers of the objects (the link cursor) to real cursors.
    std::function<QCursor(int cursorNumber)> CursorFor;

    // Context menus: `ObjectMenu` on a card object, `PanelMenu` on the empty card; only while
    // `AutoPopup` holds.
    QMenu *ObjectMenu = nullptr;
    QMenu *PanelMenu = nullptr;
    bool AutoPopup = true;

    // The object under the pointer, or -1.
    int HoveredObject() const { return Hovered; }
    // The hint the status line should show for a point: the object's link, else the panel's.
    QString HintAt(const QPoint &pos) const;

signals:
    // A press on the card: `object` is the front-most object under the point, or -1 for the empty
    // card; `local` is in the pressed object's coordinates (card coordinates for the empty card).
    void MouseDown(int object, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint local);
    void MouseMove(int object, Qt::MouseButtons buttons, QPoint cardPos);
    void MouseUp(int object, Qt::MouseButton button, QPoint cardPos);
    void DoubleClicked(int object);
    // The long hint to show in the status line changed.
    void HintChanged(const QString &hint);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void UpdateHover(const QPoint &pos);

    const CardModel &Model;
    QCursor Cursor;
    QString Hint;
    int Hovered = -1;
    QString LastHint;
};

// Paints the card surface and its objects into a painter at the origin.
void PaintCard(QPainter &painter, const CardModel &model);

} // namespace oq
