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
    SetHelpContext(ObjectPanel, HelpTopic::ObjectPanel);
    ArrowButton = Own(new QToolButton(ObjectPanel), "ArrowButton");
    ArrowButton->setGeometry(8, 6, 50, 25);
    ArrowButton->setIcon(GlyphIcon(Glyph::ArrowTool));
    ArrowButton->setProperty("hint", tr("Arrow Tool|Click here for the Arrow Tool."));
    Label1 = Own(new QLabel(tr("Objects"), ObjectPanel), "Label1");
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
    TextButton->setProperty("hint", tr("Text Tool|Click here then on the OQCard Panel to Add a Text Object."));
    ImageButton = Own(new QToolButton(ObjectPanel), "ImageButton");
    ImageButton->setGeometry(33, 56, 25, 25);
    ImageButton->setIcon(GlyphIcon(Glyph::ImageTool));
    ImageButton->setIconSize(QSize(16, 16));
    ImageButton->setProperty("hint", tr("Image Tool|Click here then on the OQCard Panel to Add an Image Object."));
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
        CardPanel->SetPanelHint(tr("Click to Add a Text Object"));
    } else {
        CardPanel->SetPanelCursor(ImageToolCursor());
        CardPanel->SetPanelHint(tr("Click to Add an Image Object"));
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
    Session.CurrentTool = TextButton->isChecked() ? ObjectTool::Text
        : ImageButton->isChecked()                ? ObjectTool::Image
                                                  : ObjectTool::Arrow;
    ApplyToolCursor();
}

// ---- the mouse on the card ----

void TOQCForm::CardPanelPress(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    Session.PressAt(pos);
    const CardHit hit = Session.HitAt(pos);
    switch (hit.Kind) {
    case DropTarget::Handle: ItemMouseDown(-1, hit.Which, button, shift, hit.Local); break;
    case DropTarget::Object: ItemMouseDown(hit.Which, -1, button, shift, hit.Local); break;
    default: CardPanelMouseDown(button, shift, pos); break;
    }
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
    Sync(
        Session.ItemMouseDown(object, handle, local, button == Qt::LeftButton, CurrentMode == ModeBuilder, Creation()));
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
    const CardHit hit = Session.HitAt(cardPos);
    Sync(Session.AllDragDrop(hit.Kind, hit.Which, hit.Local));
}

void TOQCForm::CardPanelMove(Qt::MouseButtons buttons, QPoint pos)
{
    // A move ends with the Builder: a mode switch by key while the button is held lets go.
    if (Session.DragObject() < 0 || !(buttons & Qt::LeftButton) || CurrentMode != ModeBuilder) {
        CardPanel->EndDrag();
        return;
    }
    if (const std::optional<QRect> outline = Session.MoveOutline(pos, QApplication::startDragDistance()))
        CardPanel->ShowDrag(*outline, AllDragOver(pos));
}

void TOQCForm::CardPanelRelease(Qt::MouseButton button, QPoint pos)
{
    if (button != Qt::LeftButton)
        return;
    const bool moved = Session.MoveStarted();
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
    const CardHit hit = Session.HitAt(pos);
    if (hit.Kind == DropTarget::Object)
        ItemDblClick(hit.Which);
    else if (hit.Kind == DropTarget::Card)
        CallAs(CardPanel, &TOQCForm::CardPanelDblClick);
}

void TOQCForm::CardPanelContextMenu(QPoint pos, QPoint globalPos)
{
    if (CurrentMode != ModeBuilder)
        return;
    (Session.HitAt(pos).Kind == DropTarget::Card ? PopupMenu2 : PopupMenu1)->popup(globalPos);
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
        ShowHelpTopic(
            HelpContext(Session.Card().Object(object).IsText() ? HelpTopic::TextObjects : HelpTopic::ImageObjects));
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
            dialog.SetCardSurface(QSize(Session.Card().Width, Session.Card().Height), Session.Card().Color);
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
    if (Session.DragObject() < 0 && CardPanel->Dragging())
        CardPanel->EndDrag();
    if (request == KeyRequest::EditObject)
        EditObject(Session.SelectedObject());
}

} // namespace oq
