// The View and Tools menus: the mode switch between Builder and Filer, and the preferences.
#include "app/TOQCForm.h"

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
    View1 = TopMenu("View1", tr("&View"));
    OQCardBuilder1 = Item(View1, "OQCardBuilder1", tr("OQCard &Builder"), QKeySequence(Qt::CTRL | Qt::Key_M));
    OQCardFiler1 = Item(View1, "OQCardFiler1", tr("OQCard &Filer"), QKeySequence(Qt::CTRL | Qt::Key_M));
    Tools1 = TopMenu("Tools1", tr("&Tools"));
    SetHelpContext(Tools1, HelpTopic::Preferences);
    SetHelpContext(Tools1->menuAction(), HelpTopic::Preferences);
    Options1 = Item(Tools1, "Options1", tr("&Options..."));

    ViewBtn1 = ToolButton(Toolbar1, "ViewBtn1", 2, tr("View"), int(Glyph::View));
    ViewBtn2 = ToolButton(ToolBar2, "ViewBtn2", 2, tr("View"), int(Glyph::View));

    connect(OQCardBuilder1, &QAction::triggered, this, &TOQCForm::ClickToggleMode);
    connect(OQCardFiler1, &QAction::triggered, this, &TOQCForm::ClickToggleMode);
    connect(Options1, &QAction::triggered, this, &TOQCForm::Options1Click);
    connect(ViewBtn1, &QToolButton::clicked, this, &TOQCForm::ClickToggleMode);
    connect(ViewBtn2, &QToolButton::clicked, this, &TOQCForm::ClickToggleMode);
}

void TOQCForm::EnableViewActions(bool builder)
{
    OQCardBuilder1->setVisible(!builder);
    OQCardFiler1->setVisible(builder);
    ObjectPanel->setVisible(builder);
    Toolbar1->setVisible(builder);
    CardBorder->setVisible(true);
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
            const LoadOutcome reloaded = LoadCard(Session.Card().CardFileName);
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
    if (requested == ModeBuilder && !Session.Card().CardPassword.isEmpty() && !ProvePassword())
        requested = ModeFiler;
    ApplyMode(requested);
}

bool TOQCForm::ProvePassword()
{
    return Document.ProvePassword();
}

void TOQCForm::ApplyMode(WindowMode mode)
{
    CurrentMode = mode;
    const bool builder = mode == ModeBuilder;
    EnableViewActions(builder);
    EnableFileActions(builder);
    EnableFilerActions(builder);
    EnableEditActions(builder);

    ClearShapes();
    ApplyToolCursor();
    Session.EditCard().SetCursorsForMode(builder);
    CardPanel->SyncFromModel();

    UpdateCaption(builder);
    FormResize();
    // Hiding a panel hands the keyboard to the next widget Qt finds, which may be one of the
    // hidden mode's own (the Filer's search field): the Builder's keys, and letters typed, would
    // go there unseen. The window takes them back.
    QWidget *focus = focusWidget();
    const auto otherMode = [&](const QWidget *panel) { return panel && panel->isAncestorOf(focus); };
    if (!focus || !focus->isVisible() ||
        (builder && (otherMode(ToolBar2) || otherMode(GroupPanel) || otherMode(FilerPanel))) ||
        (!builder && (otherMode(ObjectPanel) || otherMode(Toolbar1))))
        setFocus(Qt::OtherFocusReason);
}

void TOQCForm::ClickToggleMode()
{
    if (HelpInstead())
        return;
    SetMode(CurrentMode == ModeBuilder ? ModeFiler : ModeBuilder);
}

void TOQCForm::Options1Click()
{
    if (HelpInstead())
        return;
    TPreferences &dialog = Preferences();
    dialog.Prepare(Prefs);
    ThePlatform().ExecDialog(dialog);
    // OK wrote the file; Cancel leaves the values as they were. Either way the hints follow.
    if (const std::optional<Options> accepted = dialog.Accepted()) {
        Prefs = *accepted;
        ApplyPreferences();
    }
    ApplyShowHints(Prefs.ShowHints);
}

} // namespace oq
