// The Edit menu and the object menus: undo, the copy buffer, the trash and the layers.
#include "app/TOQCForm.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "card/CardPanelWidget.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace oq {

using namespace form;

// Builds the Edit menu, the two popup menus and the toolbar's edit buttons, and carries their
// commands to Session. The menu item, popup item and button for one command share a slot. Most
// slots let HelpInstead stop them first, then hand what Session returns to Sync, which brings the
// window up to date. EnableEditActions later sets what is available from the session's state. It
// uses the menu and button pointers made here without checking them, so this setup must run first.
void TOQCForm::SetupEditActions()
{
    Edit2 = TopMenu("Edit2", tr("&Edit"));
    Undo1 = Item(Edit2, "Undo1", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Edit2->addSeparator();
    Cut2 = Item(Edit2, "Cut2", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy2 = Item(Edit2, "Copy2", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste3 = Item(Edit2, "Paste3", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Replicate2 = Item(Edit2, "Replicate2", tr("&Replicate"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Delete2 = Item(Edit2, "Delete2", tr("&Delete"), QKeySequence(Qt::Key_Delete));

    PopupMenu1 = Own(new QMenu(this), "PopupMenu1");
    SetHelpContext(PopupMenu1, HelpTopic::PopupMenus);
    Edit1 = Item(PopupMenu1, "Edit1", tr("&Edit..."), QKeySequence(Qt::Key_F2));
    PopupMenu1->addSeparator();
    Cut1 = Item(PopupMenu1, "Cut1", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = Item(PopupMenu1, "Copy1", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = Item(PopupMenu1, "Paste1", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Replicate1 = Item(PopupMenu1, "Replicate1", tr("&Replicate"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Delete1 = Item(PopupMenu1, "Delete1", tr("&Delete"), QKeySequence(Qt::Key_Delete));
    PopupMenu1->addSeparator();
    BringToFront1 = Item(PopupMenu1, "BringToFront1", tr("Bring To &Front"));
    SendToBack1 = Item(PopupMenu1, "SendToBack1", tr("Send To &Back"));
    PopupMenu2 = Own(new QMenu(this), "PopupMenu2");
    SetHelpContext(PopupMenu2, HelpTopic::PopupMenus);
    Paste2 = Item(PopupMenu2, "Paste2", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    // The popup menus show the Edit menu's shortcuts; only the Edit menu's items answer the keys
    // (F2 reaches the window's key handler).
    for (QAction *a : PopupMenu1->actions())
        a->setShortcutContext(Qt::WidgetShortcut);
    // Paste2 sits in PopupMenu2, so the loop above does not reach it. Left with the default window
    // context, its Ctrl+V would clash with Paste3's, and Qt triggers neither action when a
    // shortcut is ambiguous.
    Paste2->setShortcutContext(Qt::WidgetShortcut);
    // Paste starts disabled in all three menus; EnableEditActions turns it on once
    // Session.CanPaste() says so.
    for (QAction *a : {Paste1, Paste2, Paste3})
        a->setEnabled(false);

    UndoBtn1 = ToolButton(Toolbar1, "UndoBtn1", 178, tr("Undo"), int(Glyph::Undo));
    CutBtn1 = ToolButton(Toolbar1, "CutBtn1", 203, tr("Cut"), int(Glyph::Cut));
    CopyBtn1 = ToolButton(Toolbar1, "CopyBtn1", 228, tr("Copy"), int(Glyph::Copy));
    PasteBtn1 = ToolButton(Toolbar1, "PasteBtn1", 253, tr("Paste"), int(Glyph::Paste));
    PasteBtn1->setEnabled(false);
    ReplicateBtn1 = ToolButton(Toolbar1, "ReplicateBtn1", 278, tr("Replicate"), int(Glyph::Replicate));
    DeleteBtn1 = ToolButton(Toolbar1, "DeleteBtn1", 303, tr("Delete"), int(Glyph::Delete));

    // aboutToShow fires just before the menu appears, so Edit2Click can refresh the items in time.
    connect(Edit2, &QMenu::aboutToShow, this, &TOQCForm::Edit2Click);
    connect(Undo1, &QAction::triggered, this, &TOQCForm::Undo1Click);
    connect(Edit1, &QAction::triggered, this, &TOQCForm::Edit1Click);
    // The slot does not look at its sender, so the popup item, the menu item and the button below
    // all do the same thing.
    for (QAction *a : {Cut1, Cut2})
        connect(a, &QAction::triggered, this, &TOQCForm::Cut1Click);
    for (QAction *a : {Copy1, Copy2})
        connect(a, &QAction::triggered, this, &TOQCForm::Copy1Click);
    for (QAction *a : {Paste1, Paste2, Paste3})
        connect(a, &QAction::triggered, this, &TOQCForm::Paste1Click);
    for (QAction *a : {Replicate1, Replicate2})
        connect(a, &QAction::triggered, this, &TOQCForm::Replicate1Click);
    for (QAction *a : {Delete1, Delete2})
        connect(a, &QAction::triggered, this, &TOQCForm::Delete1Click);
    connect(BringToFront1, &QAction::triggered, this, &TOQCForm::BringToFront1Click);
    connect(SendToBack1, &QAction::triggered, this, &TOQCForm::SendToBack1Click);
    connect(UndoBtn1, &QToolButton::clicked, this, &TOQCForm::Undo1Click);
    connect(CutBtn1, &QToolButton::clicked, this, &TOQCForm::Cut1Click);
    connect(CopyBtn1, &QToolButton::clicked, this, &TOQCForm::Copy1Click);
    connect(PasteBtn1, &QToolButton::clicked, this, &TOQCForm::Paste1Click);
    connect(ReplicateBtn1, &QToolButton::clicked, this, &TOQCForm::Replicate1Click);
    connect(DeleteBtn1, &QToolButton::clicked, this, &TOQCForm::Delete1Click);
}

// Recomputes the state from Session on each call and keeps nothing between calls, so it can be
// repeated freely after a change of mode, selection or copy buffer.
void TOQCForm::EnableEditActions(bool builder)
{
    Edit2->menuAction()->setEnabled(builder);
    Edit2->menuAction()->setVisible(builder);
    // The Edit commands' keys belong to Builder mode, with their menu.
    for (QAction *a : Edit2->actions())
        a->setShortcutContext(builder ? Qt::WindowShortcut : Qt::WidgetShortcut);
    CardPanel->AutoPopup = builder;
    // The Edit menu's items are kept as the menu would show them at every moment, so a shortcut
    // acts exactly when its command is available: Undo with a record, the object commands with a
    // selection, Paste once something was copied. The buttons follow the same rules.
    const bool selected = Session.SelectedObject() >= 0;
    Undo1->setEnabled(Session.CanUndo(builder));
    UndoBtn1->setEnabled(Session.UndoKind() != Undoable::Nothing);
    // Object 0 is a valid selection, hence the test for >= 0 above; a negative index means none.
    // The PopupMenu1 counterparts are not touched here.
    for (QAction *a : {Cut2, Copy2, Replicate2, Delete2})
        a->setEnabled(selected);
    for (QToolButton *button : {CutBtn1, CopyBtn1, ReplicateBtn1, DeleteBtn1})
        button->setEnabled(selected);
    const bool copied = Session.CanPaste();
    // One reading of CanPaste serves the three items and the button, so they cannot disagree.
    for (QAction *a : {Paste1, Paste2, Paste3})
        a->setEnabled(copied);
    PasteBtn1->setEnabled(copied);
}

void TOQCForm::Edit2Click()
{
    // A true result means the click was used up as a request for help, so the command must not run
    // as well. The other slots here begin with the same test.
    if (HelpInstead())
        return;
    EnableEditActions(CurrentMode == ModeBuilder);
}

void TOQCForm::Undo1Click()
{
    if (HelpInstead())
        return;
    Sync(Session.Undo());
}

void TOQCForm::Cut1Click()
{
    if (HelpInstead())
        return;
    Sync(Session.Cut());
}

void TOQCForm::Copy1Click()
{
    if (HelpInstead())
        return;
    Sync(Session.Copy());
}

void TOQCForm::Paste1Click()
{
    if (HelpInstead())
        return;
    // Only a PasteOffset of 0 passes true; 1 or any other value passes false. Replicate1Click uses
    // the same test, so one preference governs both commands.
    Sync(Session.Paste(Prefs.PasteOffset == 0));
}

void TOQCForm::Replicate1Click()
{
    if (HelpInstead())
        return;
    Sync(Session.Replicate(Prefs.PasteOffset == 0));
}

void TOQCForm::Delete1Click()
{
    if (HelpInstead())
        return;
    Sync(Session.Delete());
}

void TOQCForm::Edit1Click()
{
    if (HelpInstead())
        return;
    // Editing takes the index of the selected object and goes through EditObject, not through a
    // Session command and Sync as its neighbours do.
    EditObject(Session.SelectedObject());
}

void TOQCForm::BringToFront1Click()
{
    if (HelpInstead())
        return;
    Sync(Session.BringToFront());
}

void TOQCForm::SendToBack1Click()
{
    if (HelpInstead())
        return;
    Sync(Session.SendToBack());
}

} // namespace oq
