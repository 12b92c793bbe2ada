// The card surface and its objects: the object tools, presses and double-clicks.
#include "app/TOQCForm_p.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "card/CardPanelWidget.h"
#include "card/LinkTarget.h"

#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "card/TextMetrics.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace oq {

using namespace form;

void TOQCForm::SetupCardActions()
{
    d->ObjectPanel = Own(new Panel(d->ClientArea), "ObjectPanel");
    d->ObjectPanel->resize(65, 89);
    SetHelpContext(d->ObjectPanel, HelpTopic::ObjectPanel);
    d->ArrowButton = Own(new QToolButton(d->ObjectPanel), "ArrowButton");
    d->ArrowButton->setGeometry(8, 6, 50, 25);
    d->ArrowButton->setIcon(GlyphIcon(Glyph::ArrowTool));
    d->ArrowButton->setProperty("hint", tr("Arrow Tool|Click here for the Arrow Tool."));
    d->Label1 = Own(new QLabel(tr("Objects"), d->ObjectPanel), "Label1");
    QFont heading = FormFace(QStringLiteral("MS Sans Serif"));
    heading.setPixelSize(13);
    heading.setBold(true);
    heading.setUnderline(true);
    d->Label1->setFont(heading);
    d->Label1->move(5, 36);
    d->Label1->adjustSize();
    d->TextButton = Own(new QToolButton(d->ObjectPanel), "TextButton");
    d->TextButton->setGeometry(8, 56, 25, 25);
    QFont times = FormFace(QStringLiteral("Times New Roman"));
    times.setPixelSize(24);
    times.setBold(true);
    d->TextButton->setFont(times);
    d->TextButton->setText(QStringLiteral("A"));
    d->TextButton->setProperty("hint", tr("Text Tool|Click here then on the OQCard Panel to Add a Text Object."));
    d->ImageButton = Own(new QToolButton(d->ObjectPanel), "ImageButton");
    d->ImageButton->setGeometry(33, 56, 25, 25);
    d->ImageButton->setIcon(GlyphIcon(Glyph::ImageTool));
    d->ImageButton->setIconSize(QSize(16, 16));
    d->ImageButton->setProperty("hint", tr("Image Tool|Click here then on the OQCard Panel to Add an Image Object."));
    d->ObjectTools = new QButtonGroup(d->ObjectPanel);
    d->ObjectTools->setExclusive(true);
    for (QToolButton *button : {d->ArrowButton, d->TextButton, d->ImageButton}) {
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(ShortHint(button->property("hint").toString()));
        d->ObjectTools->addButton(button);
        connect(button, &QToolButton::clicked, this, &TOQCForm::ObjectButtonClick);
    }
    d->ArrowButton->setChecked(true);

    connect(d->CardPanel, &CardPanelWidget::MouseDown, this, &TOQCForm::CardPanelPress);
    connect(d->CardPanel, &CardPanelWidget::MouseMove, this, &TOQCForm::CardPanelMove);
    connect(d->CardPanel, &CardPanelWidget::MouseUp, this, &TOQCForm::CardPanelRelease);
    connect(d->CardPanel, &CardPanelWidget::DoubleClicked, this, &TOQCForm::CardPanelDoubleClick);
    connect(d->CardPanel, &CardPanelWidget::ContextMenu, this, &TOQCForm::CardPanelContextMenu);
    connect(d->CardPanel, &CardPanelWidget::HintChanged, this, &TOQCForm::DisplayHint);
}

void TOQCForm::ApplyToolCursor()
{
    if (d->CurrentMode != ModeBuilder || d->Session.CurrentTool == ObjectTool::Arrow) {
        d->CardPanel->SetPanelCursor(QCursor(Qt::ArrowCursor));
        d->CardPanel->SetPanelHint(QString());
    } else if (d->Session.CurrentTool == ObjectTool::Text) {
        d->CardPanel->SetPanelCursor(QCursor(Qt::IBeamCursor));
        d->CardPanel->SetPanelHint(tr("Click to Add a Text Object"));
    } else {
        d->CardPanel->SetPanelCursor(ImageToolCursor());
        d->CardPanel->SetPanelHint(tr("Click to Add an Image Object"));
    }
}

CreationSettings TOQCForm::Creation() const
{
    return CreationSettings{d->Prefs.ObjectTools == 0, d->Prefs.TextFont(), d->DefaultPicture};
}

void TOQCForm::ObjectButtonClick()
{
    // The tool buttons show their help and still switch the tool.
    if (d->HelpCursorMode)
        HelpMenuClick();
    d->Session.CurrentTool = d->TextButton->isChecked() ? ObjectTool::Text
        : d->ImageButton->isChecked()                   ? ObjectTool::Image
                                                        : ObjectTool::Arrow;
    ApplyToolCursor();
}

// ---- the mouse on the card ----

void TOQCForm::CardPanelPress(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    d->Session.PressAt(pos);
    const CardHit hit = d->Session.HitAt(pos);
    if (ToggleByShiftClick(button, shift, hit))
        return;
    switch (hit.Kind) {
    case DropTarget::Handle: ItemMouseDown(-1, hit.Which, button, shift, hit.Local); break;
    case DropTarget::Object: ItemMouseDown(hit.Which, -1, button, shift, hit.Local); break;
    default: CardPanelMouseDown(button, shift, pos); break;
    }
    if (hit.Kind == DropTarget::Handle)
        BeginHandleResize(hit.Which, pos);
}

void TOQCForm::CardPanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (d->HelpCursorMode)
        return;
    Sync(d->Session.CardPanelMouseDown(pos, button == Qt::LeftButton, d->CurrentMode == ModeBuilder, Creation()));
}

void TOQCForm::ItemMouseDown(int object, int handle, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint local)
{
    if (d->HelpCursorMode)
        return;
    Sync(d->Session.ItemMouseDown(object, handle, local, button == Qt::LeftButton, d->CurrentMode == ModeBuilder,
                                  Creation()));
}

QWidget *TOQCForm::DropTargetAt(QPoint cardPos) const
{
    return childAt(d->CardPanel->mapTo(this, cardPos));
}

bool TOQCForm::AllDragOver(QPoint cardPos)
{
    // The card, its handles and objects, and the window's own background take a dragged object;
    // the frame around the card, the toolbars, the object tools and the status line refuse it.
    QWidget *target = DropTargetAt(cardPos);
    return target && (target == d->ClientArea || target == d->CardPanel || target->parentWidget() == d->CardPanel);
}

void TOQCForm::AllDragDrop(QPoint cardPos)
{
    if (DropTargetAt(cardPos) == d->ClientArea) {
        Sync(d->Session.AllDragDrop(DropTarget::Background, -1, cardPos));
        return;
    }
    const CardHit hit = d->Session.HitAt(cardPos);
    Sync(d->Session.AllDragDrop(hit.Kind, hit.Which, hit.Local));
}

void TOQCForm::CardPanelMove(Qt::MouseButtons buttons, QPoint pos)
{
    if (d->Session.Resizing()) {
        HandleResizeMove(buttons, pos);
        return;
    }
    // A move ends with the Builder: a mode switch by key while the button is held lets go.
    if (d->Session.DragObject() < 0 || !(buttons & Qt::LeftButton) || d->CurrentMode != ModeBuilder) {
        d->CardPanel->EndDrag();
        return;
    }
    if (const std::optional<QRect> outline = d->Session.MoveOutline(pos, QApplication::startDragDistance()))
        d->CardPanel->ShowDrag(*outline, AllDragOver(pos));
}

void TOQCForm::CardPanelRelease(Qt::MouseButton button, QPoint pos)
{
    if (button != Qt::LeftButton)
        return;
    if (d->Session.Resizing()) {
        EndHandleResize(pos);
        return;
    }
    const bool moved = d->Session.MoveStarted();
    d->CardPanel->EndDrag();
    // The object may have gone meanwhile (a key loaded, cleared or saved the card).
    if (d->Session.DragObject() < 0)
        return;
    // A click without a move only selects; a release over a refusing place does nothing.
    if (moved && d->CurrentMode == ModeBuilder && AllDragOver(pos))
        AllDragDrop(pos);
    else
        d->Session.CancelDrag();
}

void TOQCForm::CardPanelDoubleClick(QPoint pos)
{
    // The handles have no double click of their own.
    const CardHit hit = d->Session.HitAt(pos);
    if (hit.Kind == DropTarget::Object)
        ItemDblClick(hit.Which);
    else if (hit.Kind == DropTarget::Card)
        CallAs(d->CardPanel, &TOQCForm::CardPanelDblClick);
}

void TOQCForm::CardPanelContextMenu(QPoint pos, QPoint globalPos)
{
    if (d->CurrentMode != ModeBuilder)
        return;
    (d->Session.HitAt(pos).Kind == DropTarget::Card ? d->PopupMenu2 : d->PopupMenu1)->popup(globalPos);
}

void TOQCForm::CardPanelDblClick()
{
    if (HelpInstead())
        return;
    if (d->CurrentMode != ModeBuilder)
        return;
    const std::optional<QColor> chosen = ThePlatform().ChooseColor(this, ToQColor(d->Session.Card().Color));
    if (chosen)
        Sync(d->Session.SetCardColor(FromQColor(*chosen)));
}

void TOQCForm::ItemDblClick(int object)
{
    if (!d->Session.Card().IsObjectIndex(object))
        return;
    if (d->HelpCursorMode) {
        ToggleHelpCursor(false);
        ShowHelpTopic(
            HelpContext(d->Session.Card().Object(object).IsText() ? HelpTopic::TextObjects : HelpTopic::ImageObjects));
        return;
    }
    // The press that belongs to the double click must neither select nor start a move.
    d->Session.SkipNextMouseDown = true;
    EditObject(object);
}

void TOQCForm::EditObject(int index)
{
    if (!d->Session.Card().IsObjectIndex(index))
        return;
    const CardObject &o = d->Session.Card().Object(index);
    if (d->CurrentMode == ModeBuilder) {
        // The dialog works on a copy of the object's values; OK hands back the edited ones,
        // which the object takes (recorded for undo), and the handles go round its new size.
        std::optional<CardObject> accepted;
        if (o.IsText()) {
            TLabelDial &dialog = LabelDial();
            dialog.Prepare(o, d->Session.Card().Color, d->Prefs.TextFont(), d->Prefs.LinkFont());
            if (ThePlatform().ExecDialog(dialog) == mrOk)
                accepted = dialog.Accepted();
        } else if (o.IsImage()) {
            TImageDial &dialog = ImageDial();
            dialog.Prepare(o, d->Prefs.ImagDir);
            dialog.SetCardSurface(QSize(d->Session.Card().Width, d->Session.Card().Height), d->Session.Card().Color);
            if (ThePlatform().ExecDialog(dialog) == mrOk)
                accepted = dialog.Accepted();
        }
        if (accepted)
            Sync(d->Session.EditObjectProperties(index, *accepted));
        return;
    }
    // Filer mode: only a web link with its preface and an e-mail link with its own are opened.
    if (const std::optional<QString> link = LinkToOpen(o))
        OpenLink(*link);
}

// ---- the keyboard ----

void TOQCForm::keyPressEvent(QKeyEvent *event)
{
    FormKeyDown(event->key(), event->modifiers());
}

void TOQCForm::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    // In Filer mode Insert and Delete are the filer's keys (InsertKey, DeleteKey): nothing here.
    if (d->CurrentMode != ModeBuilder)
        return;
    if (d->Session.Resizing() && key == Qt::Key_Escape) {
        d->Session.CancelResize();
        d->CardPanel->EndDrag();
        return;
    }
    if (SeveralKeyDown(key, shift))
        return;
    KeyRequest request = KeyRequest::None;
    Sync(d->Session.FormKeyDown(key, shift, d->Prefs.PasteOffset == 0, &request));
    // A key may have let go of the held object (Escape): its outline goes at once.
    if (d->Session.DragObject() < 0 && d->CardPanel->Dragging())
        d->CardPanel->EndDrag();
    if (request == KeyRequest::EditObject)
        EditObject(d->Session.SelectedObject());
}

// ---- resizing by the handles ----

namespace {
// Screen pixels within which an outline's edge snaps to a guide.
constexpr double SnapDistance = 4.0;

std::vector<QLine> GuideLines(const std::vector<SnapGuide> &guides)
{
    std::vector<QLine> lines;
    lines.reserve(guides.size());
    for (const SnapGuide &g : guides)
        lines.push_back(g.Orientation == Qt::Vertical ? QLine(g.Position, g.Start, g.Position, g.End)
                                                      : QLine(g.Start, g.Position, g.End, g.Position));
    return lines;
}

Qt::CursorShape ResizeCursor(int handle)
{
    const int sx = HandleSideX(handle);
    const int sy = HandleSideY(handle);
    if (sx == 0)
        return Qt::SizeVerCursor;
    if (sy == 0)
        return Qt::SizeHorCursor;
    return sx == sy ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}
} // namespace

void TOQCForm::SetupHandleActions()
{
    // Dragging a handle moves the object, as a handle always did, unless Object > Resize with
    // Handles is switched on.
    d->ResizeHandles1 = new QAction(tr("&Resize with Handles"), this);
    d->ResizeHandles1->setObjectName(QStringLiteral("ResizeHandles1"));
    d->ResizeHandles1->setCheckable(true);
    addAction(d->ResizeHandles1);
    if (d->Object1) {
        d->Object1->addSeparator();
        d->Object1->addAction(d->ResizeHandles1);
    }
    d->CardPanel->CursorOver = [this](QPoint pos) -> std::optional<QCursor> {
        if (!HandlesResize() || d->Session.SelectedObjects().size() != 1)
            return std::nullopt;
        const int handle = d->Session.HandleAt(pos);
        if (handle < 0)
            return std::nullopt;
        return QCursor(ResizeCursor(handle));
    };
    connect(d->ResizeHandles1, &QAction::toggled, this, [this] { d->CardPanel->SyncFromModel(); });
}

bool TOQCForm::HandlesResize() const
{
    return d->ResizeHandles1 && d->ResizeHandles1->isChecked() && d->CurrentMode == ModeBuilder &&
        d->Session.CurrentTool == ObjectTool::Arrow && !d->HelpCursorMode;
}

double TOQCForm::SnapTolerance(Qt::KeyboardModifiers modifiers) const
{
    return (modifiers & Qt::AltModifier) ? 0.0 : SnapDistance;
}

void TOQCForm::BeginHandleResize(int handle, QPoint pos)
{
    // The press took hold of the selected object through its handle: with resizing on, the
    // handle resizes instead of moving it.
    if (!HandlesResize() || d->Session.DragObject() < 0)
        return;
    d->Session.BeginResize(handle, pos);
}

void TOQCForm::HandleResizeMove(Qt::MouseButtons buttons, QPoint pos)
{
    if (!(buttons & Qt::LeftButton) || d->CurrentMode != ModeBuilder) {
        d->Session.CancelResize();
        d->CardPanel->EndDrag();
        return;
    }
    const Qt::KeyboardModifiers keys = d->CardPanel->LastModifiers();
    const SnapResult outline = d->Session.ResizeOutline(pos, keys & Qt::ShiftModifier, SnapTolerance(keys));
    d->CardPanel->ShowDrag(outline.Box, true);
    d->CardPanel->SetGuides(GuideLines(outline.Guides));
    d->CardPanel->setCursor(ResizeCursor(d->Session.ResizeHandle()));
}

void TOQCForm::EndHandleResize(QPoint pos)
{
    const Qt::KeyboardModifiers keys = d->CardPanel->LastModifiers();
    d->CardPanel->EndDrag();
    Sync(d->Session.EndResize(pos, keys & Qt::ShiftModifier, SnapTolerance(keys)));
}

// ---- several objects at once ----

bool TOQCForm::ToggleByShiftClick(Qt::MouseButton button, Qt::KeyboardModifiers keys, const CardHit &hit)
{
    if (!(keys & Qt::ShiftModifier) || button != Qt::LeftButton || hit.Kind != DropTarget::Object ||
        d->CurrentMode != ModeBuilder || d->Session.CurrentTool != ObjectTool::Arrow || d->HelpCursorMode ||
        d->Session.SkipNextMouseDown)
        return false;
    Sync(d->Session.ToggleSelected(hit.Which));
    return true;
}

bool TOQCForm::SeveralKeyDown(int key, Qt::KeyboardModifiers keys)
{
    if (d->Session.SelectedObjects().size() < 2)
        return false;
    const int step = (keys & Qt::ShiftModifier) ? 10 : 1;
    switch (key) {
    case Qt::Key_Left: Sync(d->Session.MoveSelected(QPoint(-step, 0))); return true;
    case Qt::Key_Right: Sync(d->Session.MoveSelected(QPoint(step, 0))); return true;
    case Qt::Key_Up: Sync(d->Session.MoveSelected(QPoint(0, -step))); return true;
    case Qt::Key_Down: Sync(d->Session.MoveSelected(QPoint(0, step))); return true;
    // These act on the handles' object as for one, which ends the selection of several.
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
    case Qt::Key_Delete:
        if (!(keys & Qt::ShiftModifier))
            return false;
        Sync(d->Session.CutSelected());
        return true;
    case Qt::Key_Insert: return false;
    // Any other key (a modifier pressed for a shortcut) keeps the selection.
    default: return true;
    }
}

void TOQCForm::ShowMoreHandles()
{
    std::vector<QRect> marks;
    const std::vector<int> selected = d->Session.SelectedObjects();
    for (std::size_t i = 1; i < selected.size(); ++i)
        for (int handle = 0; handle < 8; ++handle)
            marks.push_back(d->Session.HandleRect(selected[i], handle));
    d->CardPanel->SetMarks(marks, d->Session.Card().Color == clBlack ? Qt::white : Qt::black);
}

} // namespace oq
