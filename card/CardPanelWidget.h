#pragma once
// The card surface: draws what the card model says, objects in layer order, and reports the
// mouse on it in card coordinates. It holds no card state of its own.

#include "card/CardModel.h"
#include "card/CardRenderer.h"

#include <QCursor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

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

    // Context menus are asked for (ContextMenu) only while `AutoPopup` holds.
    bool AutoPopup = true;

    // A move in progress: the outline where the object would land, in card coordinates, and
    // whether the place under the pointer takes it (the move cursor) or refuses it (the refusal
    // cursor, no outline). EndDrag gives the pointer back to the tool and the objects.
    void ShowDrag(const QRect &outline, bool accepted);
    void EndDrag();
    bool Dragging() const { return DragActive; }
    QRect DragOutline() const { return Outline; }

    // Lines showing what a moved or resized outline snapped to (card coordinates); they go with
    // the outline at EndDrag.
    void SetGuides(const std::vector<QLine> &guides);
    const std::vector<QLine> &Guides() const { return GuideLines; }
    // Handles drawn for the further objects of a selection of several (card coordinates).
    void SetMarks(const std::vector<QRect> &marks, const QColor &color);
    const std::vector<QRect> &Marks() const { return MarkRects; }
    // A cursor of the window's own for a point (a resize handle's), in front of the objects'.
    std::function<std::optional<QCursor>(QPoint cardPos)> CursorOver;
    // The keys held at the last mouse event on the panel.
    Qt::KeyboardModifiers LastModifiers() const { return Modifiers; }

    // The object under the pointer, or -1.
    int HoveredObject() const { return Hovered; }
    // The hint the status line should show for a point: the object's link, else the panel's.
    QString HintAt(const QPoint &pos) const;

signals:
    // The mouse on the card, in card coordinates. While a button is held the panel keeps the
    // mouse, so moves and the release arrive here wherever the pointer is. The second press of a
    // double click follows DoubleClicked as a press of its own.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint cardPos);
    void MouseMove(Qt::MouseButtons buttons, QPoint cardPos);
    void MouseUp(Qt::MouseButton button, QPoint cardPos);
    void DoubleClicked(QPoint cardPos);
    void ContextMenu(QPoint cardPos, QPoint globalPos);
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
    bool DragActive = false;
    QRect Outline;
    std::vector<QLine> GuideLines;
    std::vector<QRect> MarkRects;
    QColor MarkColor;
    Qt::KeyboardModifiers Modifiers;
};

} // namespace oq
