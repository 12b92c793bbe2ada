// The View and Tools menus: the mode switch between Builder and Filer, and the preferences.
#include "app/TOQCForm_p.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "card/CardPanelWidget.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"
#include "settings/TPreferences.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace oq {

using namespace form;

void TOQCForm::SetupViewActions()
{
    d->View1 = TopMenu("View1", tr("&View"));
    d->OQCardBuilder1 = Item(d->View1, "OQCardBuilder1", tr("OQCard &Builder"), QKeySequence(Qt::CTRL | Qt::Key_M));
    d->OQCardFiler1 = Item(d->View1, "OQCardFiler1", tr("OQCard &Filer"), QKeySequence(Qt::CTRL | Qt::Key_M));
    d->Tools1 = TopMenu("Tools1", tr("&Tools"));
    SetHelpContext(d->Tools1, HelpTopic::Preferences);
    SetHelpContext(d->Tools1->menuAction(), HelpTopic::Preferences);
    d->Options1 = Item(d->Tools1, "Options1", tr("&Options..."));

    d->ViewBtn1 = ToolButton(d->Toolbar1, "ViewBtn1", 2, tr("View"), int(Glyph::View));
    d->ViewBtn2 = ToolButton(d->ToolBar2, "ViewBtn2", 2, tr("View"), int(Glyph::View));

    connect(d->OQCardBuilder1, &QAction::triggered, this, &TOQCForm::ClickToggleMode);
    connect(d->OQCardFiler1, &QAction::triggered, this, &TOQCForm::ClickToggleMode);
    connect(d->Options1, &QAction::triggered, this, &TOQCForm::Options1Click);
    connect(d->ViewBtn1, &QToolButton::clicked, this, &TOQCForm::ClickToggleMode);
    connect(d->ViewBtn2, &QToolButton::clicked, this, &TOQCForm::ClickToggleMode);
}

void TOQCForm::EnableViewActions(bool builder)
{
    d->OQCardBuilder1->setVisible(!builder);
    d->OQCardFiler1->setVisible(builder);
    d->ObjectPanel->setVisible(builder);
    d->Toolbar1->setVisible(builder);
    d->CardBorder->setVisible(true);
}

void TOQCForm::SetMode(WindowMode requested)
{
    if (requested == ModeFiler) {
        switch (ConfirmSaveChanges()) {
        case SaveChoice::NotSaved:
        case SaveChoice::Cancel: return;
        case SaveChoice::Discard: {
            // Reading the file again drops the changes; a card that never had a file, or whose
            // file is no card, becomes empty. A record that cannot be read ends the switch.
            const LoadOutcome reloaded = LoadCard(d->Session.Card().CardFileName);
            if (reloaded == LoadOutcome::RecordError)
                return;
            if (reloaded != LoadOutcome::Loaded)
                ClearPanel(PanelId::Card);
            break;
        }
        case SaveChoice::Unmodified:
        case SaveChoice::Saved: break;
        }
    }
    if (requested == ModeBuilder && !d->Session.Card().CardPassword.isEmpty() && !ProvePassword())
        requested = ModeFiler;
    ApplyMode(requested);
}

bool TOQCForm::ProvePassword()
{
    return d->Document.ProvePassword();
}

void TOQCForm::ApplyMode(WindowMode mode)
{
    d->CurrentMode = mode;
    const bool builder = mode == ModeBuilder;
    EnableViewActions(builder);
    EnableFileActions(builder);
    EnableFilerActions(builder);
    EnableEditActions(builder);

    ClearShapes();
    ApplyToolCursor();
    d->Session.EditCard().SetCursorsForMode(builder);
    d->CardPanel->SyncFromModel();

    UpdateCaption(builder);
    FormResize();
    // Hiding a panel hands the keyboard to the next widget Qt finds, which may be one of the
    // hidden mode's own (the Filer's search field): the Builder's keys, and letters typed, would
    // go there unseen. The window takes them back.
    QWidget *focus = focusWidget();
    const auto otherMode = [&](const QWidget *panel) { return panel && panel->isAncestorOf(focus); };
    if (!focus || !focus->isVisible() ||
        (builder && (otherMode(d->ToolBar2) || otherMode(d->GroupPanel) || otherMode(d->FilerPanel))) ||
        (!builder && (otherMode(d->ObjectPanel) || otherMode(d->Toolbar1))))
        setFocus(Qt::OtherFocusReason);
}

void TOQCForm::ClickToggleMode()
{
    if (HelpInstead())
        return;
    SetMode(d->CurrentMode == ModeBuilder ? ModeFiler : ModeBuilder);
}

void TOQCForm::Options1Click()
{
    if (HelpInstead())
        return;
    TPreferences &dialog = Preferences();
    dialog.Prepare(d->Prefs);
    ThePlatform().ExecDialog(dialog);
    // OK wrote the file; Cancel leaves the values as they were. Either way the hints follow.
    if (const std::optional<Options> accepted = dialog.Accepted()) {
        d->Prefs = *accepted;
        ApplyPreferences();
        EnableEditActions(d->CurrentMode == ModeBuilder);
    }
    ApplyShowHints(d->Prefs.ShowHints);
}

} // namespace oq
