// The Edit menu and the object menus: undo, the copy buffer, the trash and the layers.
#include "app/TOQCForm_p.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "builder/NewObjectPlace.h"
#include "builder/TPositionDialog.h"
#include "card/CardPanelWidget.h"
#include "platform/Platform.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace oq {

using namespace form;

// Builds the editing commands as menu items, pop-up items and toolbar buttons, and carries them
// out. Nearly every slot first asks HelpInstead and stops if it returns true, then has d->Session
// do the work and hands the changes it reports to Sync. EnableEditActions derives what is
// available from the mode, the selection, the undo state and the copy buffer, and Edit2Click runs
// it again just before the Edit menu opens. Toolbar1 must exist before the set-up, and
// SetupKeyboardCommands has to come last in it because it inserts Redo into the finished Edit
// menu.
void TOQCForm::SetupEditActions()
{
    d->Edit2 = TopMenu("Edit2", tr("&Edit"));
    d->Undo1 = Item(d->Edit2, "Undo1", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    d->Edit2->addSeparator();
    d->Cut2 = Item(d->Edit2, "Cut2", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    d->Copy2 = Item(d->Edit2, "Copy2", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    d->Paste3 = Item(d->Edit2, "Paste3", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    d->Replicate2 = Item(d->Edit2, "Replicate2", tr("&Replicate"), QKeySequence(Qt::CTRL | Qt::Key_R));
    d->Delete2 = Item(d->Edit2, "Delete2", tr("&Delete"), QKeySequence(Qt::Key_Delete));

    d->PopupMenu1 = Own(new QMenu(this), "PopupMenu1");
    SetHelpContext(d->PopupMenu1, HelpTopic::PopupMenus);
    d->Edit1 = Item(d->PopupMenu1, "Edit1", tr("&Edit..."), QKeySequence(Qt::Key_F2));
    d->PopupMenu1->addSeparator();
    d->Cut1 = Item(d->PopupMenu1, "Cut1", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    d->Copy1 = Item(d->PopupMenu1, "Copy1", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    d->Paste1 = Item(d->PopupMenu1, "Paste1", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    d->Replicate1 = Item(d->PopupMenu1, "Replicate1", tr("&Replicate"), QKeySequence(Qt::CTRL | Qt::Key_R));
    d->Delete1 = Item(d->PopupMenu1, "Delete1", tr("&Delete"), QKeySequence(Qt::Key_Delete));
    d->PopupMenu1->addSeparator();
    d->BringToFront1 = Item(d->PopupMenu1, "BringToFront1", tr("Bring To &Front"));
    d->SendToBack1 = Item(d->PopupMenu1, "SendToBack1", tr("Send To &Back"));
    d->PopupMenu2 = Own(new QMenu(this), "PopupMenu2");
    SetHelpContext(d->PopupMenu2, HelpTopic::PopupMenus);
    d->Paste2 = Item(d->PopupMenu2, "Paste2", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    // The popup menus show the Edit menu's shortcuts; only the Edit menu's items answer the keys
    // (F2 reaches the window's key handler).
    for (QAction *a : d->PopupMenu1->actions())
        a->setShortcutContext(Qt::WidgetShortcut);
    // Ctrl+V sits on three actions. Qt treats a key shared by several active actions as ambiguous
    // and triggers none of them, so just one of the three may keep the window-wide context.
    d->Paste2->setShortcutContext(Qt::WidgetShortcut);
    // Nothing has been copied yet; EnableEditActions switches these on once the Session reports
    // that it can paste.
    for (QAction *a : {d->Paste1, d->Paste2, d->Paste3})
        a->setEnabled(false);

    d->UndoBtn1 = ToolButton(d->Toolbar1, "UndoBtn1", 178, tr("Undo"), int(Glyph::Undo));
    d->CutBtn1 = ToolButton(d->Toolbar1, "CutBtn1", 203, tr("Cut"), int(Glyph::Cut));
    d->CopyBtn1 = ToolButton(d->Toolbar1, "CopyBtn1", 228, tr("Copy"), int(Glyph::Copy));
    d->PasteBtn1 = ToolButton(d->Toolbar1, "PasteBtn1", 253, tr("Paste"), int(Glyph::Paste));
    d->PasteBtn1->setEnabled(false);
    d->ReplicateBtn1 = ToolButton(d->Toolbar1, "ReplicateBtn1", 278, tr("Replicate"), int(Glyph::Replicate));
    d->DeleteBtn1 = ToolButton(d->Toolbar1, "DeleteBtn1", 303, tr("Delete"), int(Glyph::Delete));

    connect(d->Edit2, &QMenu::aboutToShow, this, &TOQCForm::Edit2Click);
    connect(d->Undo1, &QAction::triggered, this, &TOQCForm::Undo1Click);
    connect(d->Edit1, &QAction::triggered, this, &TOQCForm::Edit1Click);
    // The pop-up item, the Edit menu item and the toolbar button of a command all end in the same
    // slot, so a change to the slot reaches all three.
    for (QAction *a : {d->Cut1, d->Cut2})
        connect(a, &QAction::triggered, this, &TOQCForm::Cut1Click);
    for (QAction *a : {d->Copy1, d->Copy2})
        connect(a, &QAction::triggered, this, &TOQCForm::Copy1Click);
    for (QAction *a : {d->Paste1, d->Paste2, d->Paste3})
        connect(a, &QAction::triggered, this, &TOQCForm::Paste1Click);
    for (QAction *a : {d->Replicate1, d->Replicate2})
        connect(a, &QAction::triggered, this, &TOQCForm::Replicate1Click);
    for (QAction *a : {d->Delete1, d->Delete2})
        connect(a, &QAction::triggered, this, &TOQCForm::Delete1Click);
    connect(d->BringToFront1, &QAction::triggered, this, &TOQCForm::BringToFront1Click);
    connect(d->SendToBack1, &QAction::triggered, this, &TOQCForm::SendToBack1Click);
    connect(d->UndoBtn1, &QToolButton::clicked, this, &TOQCForm::Undo1Click);
    connect(d->CutBtn1, &QToolButton::clicked, this, &TOQCForm::Cut1Click);
    connect(d->CopyBtn1, &QToolButton::clicked, this, &TOQCForm::Copy1Click);
    connect(d->PasteBtn1, &QToolButton::clicked, this, &TOQCForm::Paste1Click);
    connect(d->ReplicateBtn1, &QToolButton::clicked, this, &TOQCForm::Replicate1Click);
    connect(d->DeleteBtn1, &QToolButton::clicked, this, &TOQCForm::Delete1Click);
    SetupKeyboardCommands();
}

// Adds Redo, the Insert, Card and Object menus and the pop-up keys. It relies on Edit2 already
// holding Undo and the separator after it.
void TOQCForm::SetupKeyboardCommands()
{
    d->Redo1 = Own(new QAction(tr("R&edo"), this), "Redo1");
    d->Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Index 0 is Undo and index 1 the separator, so Redo lands between them. Anything put ahead of
    // the separator in SetupEditActions shifts this place. With fewer than two entries value(1) is
    // null, and Qt then appends at the end.
    d->Edit2->insertAction(d->Edit2->actions().value(1), d->Redo1);

    d->Insert1 = TopMenu("Insert1", tr("&Insert"));
    d->InsertText1 = Item(d->Insert1, "InsertText1", tr("&Text"), {}, HelpTopic::TextObjects);
    d->InsertPicture1 = Item(d->Insert1, "InsertPicture1", tr("&Picture..."), {}, HelpTopic::ImageObjects);
    d->Card1 = TopMenu("Card1", tr("Car&d"));
    d->CardColour1 = Item(d->Card1, "CardColour1", tr("&Colour..."));
    d->Object1 = TopMenu("Object1", tr("&Object"));
    d->PositionSize1 = Item(d->Object1, "PositionSize1", tr("&Position and Size..."));

    // The keys of a pop-up menu: for the selected object, else for the card.
    d->PopupKey = Own(new QAction(this), "PopupKey");
    d->PopupKey->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    // This action is in no menu, and Qt listens for a shortcut only when its action belongs to a
    // widget, so without this line the two keys would do nothing.
    addAction(d->PopupKey);

    connect(d->Redo1, &QAction::triggered, this, &TOQCForm::Redo1Click);
    connect(d->InsertText1, &QAction::triggered, this, &TOQCForm::InsertText1Click);
    connect(d->InsertPicture1, &QAction::triggered, this, &TOQCForm::InsertPicture1Click);
    connect(d->CardColour1, &QAction::triggered, this, &TOQCForm::CardPanelDblClick);
    connect(d->PositionSize1, &QAction::triggered, this, &TOQCForm::PositionSize1Click);
    connect(d->PopupKey, &QAction::triggered, this, &TOQCForm::PopupKeyClick);
}

// Brings the commands in line with the mode and the Session. It only reads the Session, so it can
// be run as often as needed.
void TOQCForm::EnableEditActions(bool builder)
{
    // The menu action is the menu's own entry in the menu bar: outside Builder mode the whole menu
    // disappears, not just its items.
    d->Edit2->menuAction()->setEnabled(builder);
    d->Edit2->menuAction()->setVisible(builder);
    // The Edit commands' keys belong to Builder mode, with their menu.
    for (QAction *a : d->Edit2->actions())
        a->setShortcutContext(builder ? Qt::WindowShortcut : Qt::WidgetShortcut);
    d->CardPanel->AutoPopup = builder;
    // The Edit menu's items are kept as the menu would show them at every moment, so a shortcut
    // acts exactly when its command is available: Undo with a record, the object commands with a
    // selection, Paste once something was copied. The buttons follow the same rules.
    const bool selected = d->Session.SelectedObject() >= 0;
    d->Undo1->setEnabled(d->Session.CanUndo(builder));
    d->UndoBtn1->setEnabled(d->Session.UndoKind() != Undoable::Nothing);
    // An index of 0 is a real object, which is why the test above is >= 0 and not > 0.
    for (QAction *a : {d->Cut2, d->Copy2, d->Replicate2, d->Delete2})
        a->setEnabled(selected);
    for (QToolButton *button : {d->CutBtn1, d->CopyBtn1, d->ReplicateBtn1, d->DeleteBtn1})
        button->setEnabled(selected);
    // The Paste items of both pop-up menus are set here as well, since pasting depends on the copy
    // buffer and not on a selection.
    const bool copied = d->Session.CanPaste();
    for (QAction *a : {d->Paste1, d->Paste2, d->Paste3})
        a->setEnabled(copied);
    d->PasteBtn1->setEnabled(copied);

    // These menus follow the Edit menu's rule: gone outside the Builder, with their items'
    // shortcuts narrowed so that they no longer answer window-wide.
    for (QMenu *menu : {d->Insert1, d->Card1, d->Object1}) {
        menu->menuAction()->setEnabled(builder);
        menu->menuAction()->setVisible(builder);
        for (QAction *a : menu->actions())
            a->setShortcutContext(builder ? Qt::WindowShortcut : Qt::WidgetShortcut);
    }
    d->PositionSize1->setEnabled(selected);
    // Redo shows only while the Session keeps a history, which ApplyPreferences switches by the
    // UndoSteps preference; without one the menu has Undo alone.
    d->Redo1->setVisible(d->Session.UndoHistory());
    d->Redo1->setEnabled(d->Session.CanRedo(builder));
    d->PopupKey->setEnabled(builder);
}

void TOQCForm::Edit2Click()
{
    if (HelpInstead())
        return;
    EnableEditActions(d->CurrentMode == ModeBuilder);
}

void TOQCForm::Undo1Click()
{
    if (HelpInstead())
        return;
    Sync(d->Session.Undo());
}

// With two or more objects selected the command goes to CutSelected, otherwise to Cut: three
// selected gives 3 > 1 and the group call, one selected gives the single call. Copy, Delete and
// the two layer commands choose in the same way.
void TOQCForm::Cut1Click()
{
    if (HelpInstead())
        return;
    Sync(d->Session.SelectedObjects().size() > 1 ? d->Session.CutSelected() : d->Session.Cut());
}

void TOQCForm::Copy1Click()
{
    if (HelpInstead())
        return;
    Sync(d->Session.SelectedObjects().size() > 1 ? d->Session.CopySelected() : d->Session.Copy());
}

void TOQCForm::Paste1Click()
{
    if (HelpInstead())
        return;
    // A PasteOffset of 0 passes true, any other value false. Replicate1Click passes the same flag,
    // so both commands follow one preference.
    Sync(d->Session.Paste(d->Prefs.PasteOffset == 0));
}

void TOQCForm::Replicate1Click()
{
    if (HelpInstead())
        return;
    Sync(d->Session.Replicate(d->Prefs.PasteOffset == 0));
}

void TOQCForm::Delete1Click()
{
    if (HelpInstead())
        return;
    Sync(d->Session.SelectedObjects().size() > 1 ? d->Session.DeleteSelected() : d->Session.Delete());
}

void TOQCForm::Edit1Click()
{
    if (HelpInstead())
        return;
    // Editing takes the single SelectedObject index even while several objects are selected.
    EditObject(d->Session.SelectedObject());
}

void TOQCForm::BringToFront1Click()
{
    if (HelpInstead())
        return;
    Sync(d->Session.SelectedObjects().size() > 1 ? d->Session.BringSelectedToFront() : d->Session.BringToFront());
}

void TOQCForm::SendToBack1Click()
{
    if (HelpInstead())
        return;
    Sync(d->Session.SelectedObjects().size() > 1 ? d->Session.SendSelectedToBack() : d->Session.SendToBack());
}

void TOQCForm::Redo1Click()
{
    if (HelpInstead())
        return;
    Sync(d->Session.Redo());
}

// Returns the index selected after the insertion, which InsertPicture1Click takes as the new
// object; a negative value means there is none to edit.
int TOQCForm::InsertObject(ObjectTool tool)
{
    // The command makes the object the tool would make at a click, and leaves the tool as it was.
    const ObjectTool current = d->Session.CurrentTool;
    // The Session reads its current tool when it handles the mouse press, so the wanted tool must
    // be in place before that call and the user's tool put back after it.
    d->Session.CurrentTool = tool;
    const QPoint place = FreePlace(d->Session.Card(), QPoint(NewObjectStep, NewObjectStep), {});
    const Changes changes = d->Session.CardPanelMouseDown(place, true, true, Creation());
    d->Session.CurrentTool = current;
    // ToolChanged is added by hand because the tool was put back after the Session had reported
    // its changes. Sync runs last so that it sees the user's own tool again.
    Sync(changes | ToolChanged);
    return d->Session.SelectedObject();
}

void TOQCForm::InsertText1Click()
{
    // The mode is tested here too, so a trigger that gets past the hidden menu still adds nothing
    // to the card.
    if (HelpInstead() || d->CurrentMode != ModeBuilder)
        return;
    InsertObject(ObjectTool::Text);
}

void TOQCForm::InsertPicture1Click()
{
    if (HelpInstead() || d->CurrentMode != ModeBuilder)
        return;
    // The new object starts with the placeholder picture; its dialog chooses the real one.
    const int index = InsertObject(ObjectTool::Image);
    // The dialog opens only for an object that was really made.
    if (index >= 0)
        EditObject(index);
}

// Moves and sizes the selected object through one dialog. Position and size travel in one
// rectangle, so a single ResizeObject call covers both.
void TOQCForm::PositionSize1Click()
{
    if (HelpInstead() || d->CurrentMode != ModeBuilder)
        return;
    const int index = d->Session.SelectedObject();
    // Also turns away the negative index of an empty selection, which must not reach Object().
    if (!d->Session.Card().IsObjectIndex(index))
        return;
    const CardObject &o = d->Session.Card().Object(index);
    // A copy of the values, so the comparison after the dialog is with the box the dialog was
    // given.
    const QRect box(o.Left, o.Top, o.Width, o.Height);
    // The dialog is made at first use and kept, so Prepare has to load the present box before each
    // showing.
    if (!d->PositionDialog)
        d->PositionDialog = Own(new TPositionDialog(this), "PositionDialog");
    d->PositionDialog->Prepare(box);
    ThePlatform().ExecDialog(*d->PositionDialog);
    // OK with the box unchanged records nothing.
    if (const std::optional<QRect> &accepted = d->PositionDialog->Accepted(); accepted && *accepted != box)
        Sync(d->Session.ResizeObject(index, *accepted));
}

// Opens the object menu when something is selected, else the card menu, at a point in the card
// panel's coordinates that is then mapped to the screen.
void TOQCForm::PopupKeyClick()
{
    if (d->CurrentMode != ModeBuilder)
        return;
    const int index = d->Session.SelectedObject();
    QPoint at(0, 0);
    if (d->Session.Card().IsObjectIndex(index)) {
        const CardObject &o = d->Session.Card().Object(index);
        // The object's lower left corner, so the menu does not cover it: Left 40, Top 30 and
        // Height 20 give (40, 50). With no object the point stays at the panel's top left corner.
        at = QPoint(o.Left, o.Top + o.Height);
    }
    (index >= 0 ? d->PopupMenu1 : d->PopupMenu2)->popup(d->CardPanel->mapToGlobal(at));
}

} // namespace oq
