#pragma once
// The tests' one way into the main window's parts beyond the little the program itself calls:
// the card document and its session, the filer core, the dialogs, and the window's own steps.
// A test drives them as a command would; whatever it changes directly it shows with Sync.

#include "app/TAboutForm.h"
#include "app/TOQCForm_p.h"
#include "app/TSplashForm.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "filer/TGroupForm.h"
#include "settings/TPreferences.h"

namespace oq::test {

class FormAccess {
public:
    explicit FormAccess(TOQCForm *w) : W(w) {}

    // The card, its document and editing session.
    const CardModel &Card() const { return W->d->Session.Card(); }
    const EditSession &Edit() const { return W->d->Session; }
    CardDocument &Document() const { return W->d->Document; }
    EditSession &Session() const { return W->d->Session; }
    // An object's or the card's plain values; SyncCard shows such a change.
    CardModel &EditCard() const { return W->d->Session.EditCard(); }
    void SyncCard() const { W->SyncCard(); }
    void Sync(Changes changes) const { W->Sync(changes | W->d->Document.TakeChanges()); }
    int CreateLabel(int x, int y, PanelId panel, const QByteArray &caption) const
    {
        return W->CreateLabel(x, y, panel, caption);
    }
    int CreateImage(int x, int y, PanelId panel, const QByteArray &bitmapFile) const
    {
        return W->CreateImage(x, y, panel, bitmapFile);
    }
    void ClearPanel(PanelId panel) const { W->ClearPanel(panel); }
    // The Filer's panels, which a window that starts in the Builder makes when they first show.
    void MakeFilerPanels() const { W->EnsureFilerPanels(); }
    void SetShapes(int index) const { W->SetShapes(index); }
    void ClearShapes() const { W->ClearShapes(); }
    void Modified(bool flag, Undoable kind) const { W->Modified(flag, kind); }
    LoadOutcome LoadCard(const QString &path) const { return W->LoadCard(path); }
    bool WriteCardFile() const { return W->WriteCardFile(); }

    // The window.
    WindowMode Mode() const { return W->Mode(); }
    void SetMode(WindowMode mode) const { W->SetMode(mode); }
    void UpdateCaption(bool builder) const { W->UpdateCaption(builder); }
    bool HelpCursorOn() const { return W->HelpCursorOn(); }
    void ShowHelpTopic(int context) const { W->ShowHelpTopic(context); }
    void ShowDialogHelp(int context) const { W->ShowDialogHelp(context); }
    int OpenDocument(const QString &document) const { return W->OpenDocument(document, {}, {}, 1); }
    QWidget *Client() const { return W->Client(); }
    TOQCreg *Settings() const { return W->Settings(); }
    const Options &PreferenceValues() const { return W->PreferenceValues(); }
    const FilerCore &Filer() const { return W->d->FilerState; }
    FilerCore &EditFiler() const { return W->d->FilerState; }

    // The window's dialogs, made now when they were not yet.
    TPreferences &Preferences() const { return W->Preferences(); }
    TLabelDial &LabelDial() const { return W->LabelDial(); }
    TImageDial &ImageDial() const { return W->ImageDial(); }
    TCardInfo &CardInfo() const { return W->CardInfo(); }
    TAboutForm &AboutForm() const { return W->AboutForm(); }
    TPasswordDlg &PasswordDlg() const { return W->PasswordDlg(); }
    TGroupForm &GroupForm() const { return W->GroupForm(); }
    TSplashForm &SplashForm() const { return W->SplashForm(); }

private:
    TOQCForm *W;
};

inline FormAccess Parts(TOQCForm *w)
{
    return FormAccess(w);
}

// The card's filing names, as a load or the filing information gives them.
inline void SetCardNames(TOQCForm *w, const CardNames &names)
{
    Parts(w).Document().SetNames(names);
    Parts(w).Sync(DocumentChanged);
}
inline const CardNames &CardNamesOf(TOQCForm *w)
{
    return Parts(w).Document().Names();
}
inline void SetCardName(TOQCForm *w, QByteArray CardNames::*field, const QByteArray &value)
{
    CardNames names = CardNamesOf(w);
    names.*field = value;
    SetCardNames(w, names);
}

} // namespace oq::test

using oq::test::Parts;
