#pragma once
// The tests' one way into the main window's parts, beyond what the program itself calls: the
// card document and its session, the filer core. A test changes them as a command would, then
// lets the view follow with Sync.

#include "app/TAboutForm.h"
#include "app/TOQCForm.h"
#include "app/TSplashForm.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "filer/TGroupForm.h"
#include "settings/TPreferences.h"

namespace oq::test {

struct FormAccess {
    static CardDocument &Document(TOQCForm *w) { return w->Document; }
    static EditSession &Session(TOQCForm *w) { return w->Session; }
    static FilerCore &Filer(TOQCForm *w) { return w->FilerState; }
    static void Sync(TOQCForm *w, Changes changes) { w->Sync(changes | w->Document.TakeChanges()); }
    // The window's dialogs, made now when they were not yet.
    static TPreferences &Preferences(TOQCForm *w) { return w->Preferences(); }
    static TLabelDial &LabelDial(TOQCForm *w) { return w->LabelDial(); }
    static TImageDial &ImageDial(TOQCForm *w) { return w->ImageDial(); }
    static TCardInfo &CardInfo(TOQCForm *w) { return w->CardInfo(); }
    static TAboutForm &AboutForm(TOQCForm *w) { return w->AboutForm(); }
    static TPasswordDlg &PasswordDlg(TOQCForm *w) { return w->PasswordDlg(); }
    static TGroupForm &GroupForm(TOQCForm *w) { return w->GroupForm(); }
    static TSplashForm &SplashForm(TOQCForm *w) { return w->SplashForm(); }
};

// The card's filing names, as a load or the filing information gives them.
inline void SetCardNames(TOQCForm *w, const CardNames &names)
{
    FormAccess::Document(w).SetNames(names);
    FormAccess::Sync(w, DocumentChanged);
}
inline const CardNames &CardNamesOf(TOQCForm *w) { return FormAccess::Document(w).Names(); }

} // namespace oq::test

namespace oq::test {
inline void SetCardName(TOQCForm *w, QByteArray CardNames::*field, const QByteArray &value)
{
    CardNames names = CardNamesOf(w);
    names.*field = value;
    SetCardNames(w, names);
}
} // namespace oq::test
