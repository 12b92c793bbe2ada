// The File menu: New, Open, Templates, Save, Save As, Export, Information, Print.
#include "app/TOQCForm.h"

#include "app/Globals.h"
#include "card/NewCardName.h"
#include "messages/AppMessages.h"
#include "settings/TPreferences.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>
#include <QRadioButton>
#include <QButtonGroup>

namespace oq {

void TOQCForm::New1Click()
{
    if (HelpInstead())
        return;
    QObject *who = Sender();
    if (Card.IsModified) {
        const int answer = ShowAppMessage(1);
        if (answer == mrYes)
            SaveCard(true);
        else if (answer == mrNo)
            Card.IsModified = false;
    }
    if (Card.IsModified)
        return;
    if (who == New1 || who == NewBtn1 || who == NewBtn2) {
        ClearPanel(PanelId::Card);
        SetMode(ModeBuilder);
    }
    const bool fromWindow = who == nullptr || who == this;
    if (!fromWindow && Preferences && Preferences->NewLaunch->checkedId() == 0) {
        CallAs(New1, &TOQCForm::OpenClick);
        return;
    }
    ClearPanel(PanelId::Card);
    ClearPanel(PanelId::Trash);
    Card.CardFileName = NewCardName(Preferences ? Preferences->WorkDir->text() : QString());
    UpdateCaption(Card.Mode == ModeBuilder);
}

void TOQCForm::OpenClick()
{
    if (HelpInstead())
        return;
    // Opening files arrives with the file commands.
}

void TOQCForm::Save1Click()
{
    if (HelpInstead())
        return;
    SaveCard(true);
}

void TOQCForm::SaveAs1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::ExportBitmapClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Info1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Print1Click()
{
    if (HelpInstead())
        return;
}

bool TOQCForm::LoadCard(const QString &path)
{
    // The card reader is not part of the program yet: nothing can be read.
    Q_UNUSED(path);
    return false;
}

bool TOQCForm::SaveCard(bool askInfo)
{
    // The card writer is not part of the program yet: nothing is written, and the card stays
    // modified rather than being reported as saved.
    Q_UNUSED(askInfo);
    return false;
}

} // namespace oq
