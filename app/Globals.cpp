#include "app/Globals.h"

#include "app/TAboutForm.h"
#include "app/TOQCForm.h"
#include "app/TSplashForm.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "filer/TGroupForm.h"
#include "settings/TPreferences.h"

#include <QStringList>

namespace oq {

TOQCForm *OQCForm = nullptr;
TPreferences *Preferences = nullptr;
TLabelDial *LabelDial = nullptr;
TImageDial *ImageDial = nullptr;
TCardInfo *CardInfo = nullptr;
TAboutForm *AboutForm = nullptr;
TPasswordDlg *PasswordDlg = nullptr;
TGroupForm *GroupForm = nullptr;
TSplashForm *SplashForm = nullptr;

void CreateWindows(const QString &programFile, const QStringList &arguments)
{
    OQCForm = new TOQCForm(programFile, arguments);
    // The dialogs are owned by the main window, so they centre on it and die with it.
    Preferences = new TPreferences(OQCForm->Settings()->Home.OptionsFile, OQCForm->Settings()->ProgramPath, OQCForm);
    LabelDial = new TLabelDial(OQCForm);
    ImageDial = new TImageDial(OQCForm);
    CardInfo = new TCardInfo(OQCForm);
    AboutForm = new TAboutForm(OQCForm);
    PasswordDlg = new TPasswordDlg(OQCForm);
    GroupForm = new TGroupForm(OQCForm);
    SplashForm = new TSplashForm(OQCForm);
    // The dialogs ask the main window for help topics; the filing information confirms a new
    // password with the password dialog.
    QObject::connect(Preferences, &TPreferences::HelpRequested, OQCForm, &TOQCForm::ShowDialogHelp);
    QObject::connect(CardInfo, &TCardInfo::HelpRequested, OQCForm, &TOQCForm::ShowDialogHelp);
    QObject::connect(LabelDial, &TLabelDial::HelpRequested, OQCForm, &TOQCForm::ShowDialogHelp);
    QObject::connect(ImageDial, &TImageDial::HelpRequested, OQCForm, &TOQCForm::ShowDialogHelp);
    CardInfo->SetPasswordDialog(PasswordDlg);
    // The about box's addresses open as every document of the program does.
    QObject::connect(AboutForm, &TAboutForm::OpenDocumentRequested, OQCForm, [](const QString &document) {
        if (OQCForm)
            OQCForm->OpenLink(document);
    });
}

void DestroyWindows()
{
    delete OQCForm;
    OQCForm = nullptr;
    Preferences = nullptr;
    LabelDial = nullptr;
    ImageDial = nullptr;
    CardInfo = nullptr;
    AboutForm = nullptr;
    PasswordDlg = nullptr;
    GroupForm = nullptr;
    SplashForm = nullptr;
}

} // namespace oq
