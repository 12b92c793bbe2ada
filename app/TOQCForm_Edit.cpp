// The Edit menu and the object menu: undo, the copy buffer, the trash and the layers.
#include "app/TOQCForm.h"

namespace oq {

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
