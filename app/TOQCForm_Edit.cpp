// The Edit menu and the object menus: undo, the copy buffer, the trash and the layers.
#include "app/TOQCForm_p.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "card/CardPanelWidget.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace oq {

using namespace form;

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
    d->Paste2->setShortcutContext(Qt::WidgetShortcut);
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
}

void TOQCForm::EnableEditActions(bool builder)
{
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
    for (QAction *a : {d->Cut2, d->Copy2, d->Replicate2, d->Delete2})
        a->setEnabled(selected);
    for (QToolButton *button : {d->CutBtn1, d->CopyBtn1, d->ReplicateBtn1, d->DeleteBtn1})
        button->setEnabled(selected);
    const bool copied = d->Session.CanPaste();
    for (QAction *a : {d->Paste1, d->Paste2, d->Paste3})
        a->setEnabled(copied);
    d->PasteBtn1->setEnabled(copied);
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

} // namespace oq
