// The card surface and its objects: the object tools, presses and double-clicks.
#include "app/TOQCForm.h"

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
    ObjectPanel = Own(new Panel(ClientArea), "ObjectPanel");
    ObjectPanel->resize(65, 89);
    SetHelpContext(ObjectPanel, 202);
    ArrowButton = Own(new QToolButton(ObjectPanel), "ArrowButton");
    ArrowButton->setGeometry(8, 6, 50, 25);
    ArrowButton->setIcon(GlyphIcon(Glyph::ArrowTool));
    ArrowButton->setProperty("hint", QStringLiteral("Arrow Tool|Click here for the Arrow Tool."));
    Label1 = Own(new QLabel(QStringLiteral("Objects"), ObjectPanel), "Label1");
    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setPixelSize(13);
    heading.setBold(true);
    heading.setUnderline(true);
    Label1->setFont(heading);
    Label1->move(5, 36);
    Label1->adjustSize();
    TextButton = Own(new QToolButton(ObjectPanel), "TextButton");
    TextButton->setGeometry(8, 56, 25, 25);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(24);
    times.setBold(true);
    TextButton->setFont(times);
    TextButton->setText(QStringLiteral("A"));
    TextButton->setProperty("hint", QStringLiteral("Text Tool|Click here then on the OQCard Panel to Add a Text Object."));
    ImageButton = Own(new QToolButton(ObjectPanel), "ImageButton");
    ImageButton->setGeometry(33, 56, 25, 25);
    ImageButton->setIcon(GlyphIcon(Glyph::ImageTool));
    ImageButton->setIconSize(QSize(16, 16));
    ImageButton->setProperty("hint", QStringLiteral("Image Tool|Click here then on the OQCard Panel to Add an Image Object."));
    ObjectTools = new QButtonGroup(ObjectPanel);
    ObjectTools->setExclusive(true);
    for (QToolButton *button : {ArrowButton, TextButton, ImageButton}) {
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(ShortHint(button->property("hint").toString()));
        ObjectTools->addButton(button);
        connect(button, &QToolButton::clicked, this, &TOQCForm::ObjectButtonClick);
    }
    ArrowButton->setChecked(true);

    connect(CardPanel, &CardPanelWidget::MouseDown, this, &TOQCForm::CardPanelPress);
    connect(CardPanel, &CardPanelWidget::MouseMove, this, &TOQCForm::CardPanelMove);
    connect(CardPanel, &CardPanelWidget::MouseUp, this, &TOQCForm::CardPanelRelease);
    connect(CardPanel, &CardPanelWidget::DoubleClicked, this, &TOQCForm::CardPanelDoubleClick);
    connect(CardPanel, &CardPanelWidget::ContextMenu, this, &TOQCForm::CardPanelContextMenu);
    connect(CardPanel, &CardPanelWidget::HintChanged, this, &TOQCForm::DisplayHint);
}

void TOQCForm::ApplyToolCursor()
{
    if (CurrentMode != ModeBuilder || Session.CurrentTool == ObjectTool::Arrow) {
        CardPanel->SetPanelCursor(QCursor(Qt::ArrowCursor));
        CardPanel->SetPanelHint(QString());
    } else if (Session.CurrentTool == ObjectTool::Text) {
        CardPanel->SetPanelCursor(QCursor(Qt::IBeamCursor));
        CardPanel->SetPanelHint(QStringLiteral("Click to Add a Text Object"));
    } else {
        CardPanel->SetPanelCursor(ImageToolCursor());
        CardPanel->SetPanelHint(QStringLiteral("Click to Add an Image Object"));
    }
}

CreationSettings TOQCForm::Creation() const
{
    return CreationSettings{Prefs.ObjectTools == 0, Prefs.TextFont(), DefaultPicture};
}

void TOQCForm::ObjectButtonClick()
{
    // The tool buttons show their help and still switch the tool.
    if (HelpCursorMode)
        HelpMenuClick();
    Session.CurrentTool = TextButton->isChecked()    ? ObjectTool::Text
                          : ImageButton->isChecked() ? ObjectTool::Image
                                                     : ObjectTool::Arrow;
    ApplyToolCursor();
}

// ---- the mouse on the card ----

void TOQCForm::CardPanelPress(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    // The handles lie in front of every object; then the front-most object under the point.
    MoveStarted = false;
    PressPoint = pos;
    const int handle = Session.HandleAt(pos);
    const int object = handle >= 0 ? -1 : Session.Card().ObjectAt(pos.x(), pos.y());
    if (handle >= 0)
        ItemMouseDown(-1, handle, button, shift, pos - Session.ShapeRect(handle).topLeft());
    else if (object >= 0)
        ItemMouseDown(object, -1, button, shift,
                      pos - QPoint(Session.Card().Object(object).Left, Session.Card().Object(object).Top));
    else
        CardPanelMouseDown(button, shift, pos);
}

void TOQCForm::CardPanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (HelpCursorMode)
        return;
    Sync(Session.CardPanelMouseDown(pos, button == Qt::LeftButton, CurrentMode == ModeBuilder, Creation()));
}

void TOQCForm::ItemMouseDown(int object, int handle, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint local)
{
    if (HelpCursorMode)
        return;
    Sync(Session.ItemMouseDown(object, handle, local, button == Qt::LeftButton, CurrentMode == ModeBuilder,
                               Creation()));
}

QWidget *TOQCForm::DropTargetAt(QPoint cardPos) const
{
    return childAt(CardPanel->mapTo(this, cardPos));
}

bool TOQCForm::AllDragOver(QPoint cardPos)
{
    // The card, its handles and objects, and the window's own background take a dragged object;
    // the frame around the card, the toolbars, the object tools and the status line refuse it.
    QWidget *target = DropTargetAt(cardPos);
    return target && (target == ClientArea || target == CardPanel || target->parentWidget() == CardPanel);
}

void TOQCForm::AllDragDrop(QPoint cardPos)
{
    if (DropTargetAt(cardPos) == ClientArea) {
        Sync(Session.AllDragDrop(DropTarget::Background, -1, cardPos));
        return;
    }
    const int handle = Session.HandleAt(cardPos);
    const int object = handle >= 0 ? -1 : Session.Card().ObjectAt(cardPos.x(), cardPos.y());
    if (handle >= 0)
        Sync(Session.AllDragDrop(DropTarget::Handle, handle, cardPos - Session.ShapeRect(handle).topLeft()));
    else if (object >= 0)
        Sync(Session.AllDragDrop(DropTarget::Object, object,
                                 cardPos - QPoint(Session.Card().Object(object).Left, Session.Card().Object(object).Top)));
    else
        Sync(Session.AllDragDrop(DropTarget::Card, -1, cardPos));
}

void TOQCForm::CardPanelMove(Qt::MouseButtons buttons, QPoint pos)
{
    const int dragged = Session.DragObject();
    // A move ends with the Builder: a mode switch by key while the button is held lets go.
    if (dragged < 0 || !(buttons & Qt::LeftButton) || CurrentMode != ModeBuilder) {
        CardPanel->EndDrag();
        return;
    }
    // The move starts once the pointer has gone the platform's distance with the button held.
    if (!MoveStarted && (pos - PressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    MoveStarted = true;
    const CardObject &o = Session.Card().Object(dragged);
    CardPanel->ShowDrag(QRect(pos - Session.Grab, QSize(o.Width, o.Height)), AllDragOver(pos));
}

void TOQCForm::CardPanelRelease(Qt::MouseButton button, QPoint pos)
{
    if (button != Qt::LeftButton)
        return;
    const bool moved = MoveStarted;
    MoveStarted = false;
    CardPanel->EndDrag();
    // The object may have gone meanwhile (a key loaded, cleared or saved the card).
    if (Session.DragObject() < 0)
        return;
    // A click without a move only selects; a release over a refusing place does nothing.
    if (moved && CurrentMode == ModeBuilder && AllDragOver(pos))
        AllDragDrop(pos);
    else
        Session.CancelDrag();
}

void TOQCForm::CardPanelDoubleClick(QPoint pos)
{
    // The handles have no double click of their own.
    if (Session.HandleAt(pos) >= 0)
        return;
    const int object = Session.Card().ObjectAt(pos.x(), pos.y());
    if (object >= 0)
        ItemDblClick(object);
    else
        CallAs(CardPanel, &TOQCForm::CardPanelDblClick);
}

void TOQCForm::CardPanelContextMenu(QPoint pos, QPoint globalPos)
{
    if (CurrentMode != ModeBuilder)
        return;
    const bool onObject = Session.HandleAt(pos) >= 0 || Session.Card().ObjectAt(pos.x(), pos.y()) >= 0;
    (onObject ? PopupMenu1 : PopupMenu2)->popup(globalPos);
}

void TOQCForm::CardPanelDblClick()
{
    if (HelpInstead())
        return;
    if (CurrentMode != ModeBuilder)
        return;
    const std::optional<QColor> chosen = ThePlatform().ChooseColor(this, ToQColor(Session.Card().Color));
    if (chosen)
        Sync(Session.SetCardColor(FromQColor(*chosen)));
}

void TOQCForm::ItemDblClick(int object)
{
    if (!Session.Card().IsObjectIndex(object))
        return;
    if (HelpCursorMode) {
        ToggleHelpCursor(false);
        ShowHelpTopic(Session.Card().Object(object).IsText() ? 203 : 205);
        return;
    }
    // The press that belongs to the double click must neither select nor start a move.
    Session.SkipNextMouseDown = true;
    EditObject(object);
}

void TOQCForm::EditObject(int index)
{
    if (!Session.Card().IsObjectIndex(index))
        return;
    const CardObject &o = Session.Card().Object(index);
    if (CurrentMode == ModeBuilder) {
        // The dialog works on a copy of the object's values; OK hands back the edited ones,
        // which the object takes (recorded for undo), and the handles go round its new size.
        std::optional<CardObject> accepted;
        if (o.IsText()) {
            TLabelDial &dialog = LabelDial();
            dialog.Prepare(o, Session.Card().Color, Prefs.TextFont(), Prefs.LinkFont());
            if (ThePlatform().ExecDialog(dialog) == mrOk)
                accepted = dialog.Accepted();
        } else if (o.IsImage()) {
            TImageDial &dialog = ImageDial();
            dialog.Prepare(o, Prefs.ImagDir);
            if (ThePlatform().ExecDialog(dialog) == mrOk)
                accepted = dialog.Accepted();
        }
        if (accepted)
            Sync(Session.EditObjectProperties(index, *accepted));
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
    if (CurrentMode != ModeBuilder)
        return;
    KeyRequest request = KeyRequest::None;
    Sync(Session.FormKeyDown(key, shift, Prefs.PasteOffset == 0, &request));
    // A key may have let go of the held object (Escape): its outline goes at once.
    if (Session.DragObject() < 0 && CardPanel->Dragging()) {
        MoveStarted = false;
        CardPanel->EndDrag();
    }
    if (request == KeyRequest::EditObject)
        EditObject(Session.SelectedObject());
}

} // namespace oq
