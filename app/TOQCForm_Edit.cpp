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

void TOQCForm::SetupEditActions()
{
    Edit2 = TopMenu("Edit2", QStringLiteral("&Edit"));
    Undo1 = Item(Edit2, "Undo1", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Edit2->addSeparator();
    Cut1 = Item(Edit2, "Cut1", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = Item(Edit2, "Copy1", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = Item(Edit2, "Paste1", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Paste1->setEnabled(false);
    Replicate1 = Item(Edit2, "Replicate1", QStringLiteral("&Replicate"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Delete1 = Item(Edit2, "Delete1", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));

    PopupMenu1 = Own(new QMenu(this), "PopupMenu1");
    SetHelpContext(PopupMenu1, 209);
    Edit1 = Item(PopupMenu1, "Edit1", QStringLiteral("&Edit..."), QKeySequence(Qt::Key_F2));
    PopupMenu1->addSeparator();
    Cut2 = Item(PopupMenu1, "Cut2", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy2 = Item(PopupMenu1, "Copy2", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste2 = Item(PopupMenu1, "Paste2", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Paste2->setEnabled(false);
    Replicate2 = Item(PopupMenu1, "Replicate2", QStringLiteral("&Replicate"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Delete2 = Item(PopupMenu1, "Delete2", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    PopupMenu1->addSeparator();
    BringToFront1 = Item(PopupMenu1, "BringToFront1", QStringLiteral("Bring To &Front"));
    SendToBack1 = Item(PopupMenu1, "SendToBack1", QStringLiteral("Send To &Back"));
    PopupMenu2 = Own(new QMenu(this), "PopupMenu2");
    SetHelpContext(PopupMenu2, 209);
    Paste3 = Item(PopupMenu2, "Paste3", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Paste3->setEnabled(false);
    // The popup menus' shortcuts are the Edit menu's; only the menu bar's items answer the keys.
    for (QAction *a : PopupMenu1->actions())
        a->setShortcutContext(Qt::WidgetShortcut);
    Paste3->setShortcutContext(Qt::WidgetShortcut);
    CardPanel->ObjectMenu = PopupMenu1;
    CardPanel->PanelMenu = PopupMenu2;

    UndoBtn1 = ToolButton(Toolbar1, "UndoBtn1", 178, QStringLiteral("Undo"), int(Glyph::Undo));
    CutBtn1 = ToolButton(Toolbar1, "CutBtn1", 203, QStringLiteral("Cut"), int(Glyph::Cut));
    CopyBtn1 = ToolButton(Toolbar1, "CopyBtn1", 228, QStringLiteral("Copy"), int(Glyph::Copy));
    PasteBtn1 = ToolButton(Toolbar1, "PasteBtn1", 253, QStringLiteral("Paste"), int(Glyph::Paste));
    PasteBtn1->setEnabled(false);
    ReplicateBtn1 = ToolButton(Toolbar1, "ReplicateBtn1", 278, QStringLiteral("Replicate"), int(Glyph::Replicate));
    DeleteBtn1 = ToolButton(Toolbar1, "DeleteBtn1", 303, QStringLiteral("Delete"), int(Glyph::Delete));

    connect(Edit2, &QMenu::aboutToShow, this, &TOQCForm::Edit2Click);
    connect(Undo1, &QAction::triggered, this, &TOQCForm::Undo1Click);
    connect(Cut1, &QAction::triggered, this, &TOQCForm::Cut1Click);
    connect(Copy1, &QAction::triggered, this, &TOQCForm::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &TOQCForm::Paste1Click);
    connect(Replicate1, &QAction::triggered, this, &TOQCForm::Replicate1Click);
    connect(Delete1, &QAction::triggered, this, &TOQCForm::Delete1Click);
    connect(Edit1, &QAction::triggered, this, &TOQCForm::Edit1Click);
    connect(Cut2, &QAction::triggered, this, &TOQCForm::Cut1Click);
    connect(Copy2, &QAction::triggered, this, &TOQCForm::Copy1Click);
    connect(Paste2, &QAction::triggered, this, &TOQCForm::Paste1Click);
    connect(Replicate2, &QAction::triggered, this, &TOQCForm::Replicate1Click);
    connect(Delete2, &QAction::triggered, this, &TOQCForm::Delete1Click);
    connect(BringToFront1, &QAction::triggered, this, &TOQCForm::BringToFront1Click);
    connect(SendToBack1, &QAction::triggered, this, &TOQCForm::SendToBack1Click);
    connect(Paste3, &QAction::triggered, this, &TOQCForm::Paste1Click);
    connect(UndoBtn1, &QToolButton::clicked, this, &TOQCForm::Undo1Click);
    connect(CutBtn1, &QToolButton::clicked, this, &TOQCForm::Cut1Click);
    connect(CopyBtn1, &QToolButton::clicked, this, &TOQCForm::Copy1Click);
    connect(PasteBtn1, &QToolButton::clicked, this, &TOQCForm::Paste1Click);
    connect(ReplicateBtn1, &QToolButton::clicked, this, &TOQCForm::Replicate1Click);
    connect(DeleteBtn1, &QToolButton::clicked, this, &TOQCForm::Delete1Click);
}

void TOQCForm::EnableEditActions(bool builder)
{
    Edit2->menuAction()->setEnabled(builder);
    Edit2->menuAction()->setVisible(builder);
    // The Edit commands' keys belong to Builder mode, with their menu.
    for (QAction *a : Edit2->actions())
        a->setShortcutContext(builder ? Qt::WindowShortcut : Qt::WidgetShortcut);
    CardPanel->AutoPopup = builder;
    // The Undo button follows the undo record; the object buttons follow the selection.
    UndoBtn1->setEnabled(Session.UndoKind() != 0);
    const bool selected = Session.SelectedObject() >= 0;
    for (QToolButton *button : {CutBtn1, CopyBtn1, ReplicateBtn1, DeleteBtn1})
        button->setEnabled(selected);
}

void TOQCForm::Edit2Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Undo1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Cut1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Copy1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Paste1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Replicate1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Delete1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Edit1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::BringToFront1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::SendToBack1Click()
{
    if (HelpInstead())
        return;
}

} // namespace oq
