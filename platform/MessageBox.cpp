/*
 * Derives the answer code for a box left unanswered, with DismissCancels overriding its kind.
 */
#include "platform/MessageBox.h"

namespace oq {

int AnswerWhenDismissed(const AppMessage &message)
{
    if (message.DismissCancels)
        return mrCancel;
    switch (message.Kind) {
    // Buttons 3 (Yes, No) gives mrNo; 7, with Cancel added, gives mrCancel.
    case BoxKind::Confirmation: return (message.Buttons & BtnCancel) ? mrCancel : mrNo;
    case BoxKind::Warning: return mrOk;
    case BoxKind::Plain: return mrNone;
    }
    return mrNone;
}

} // namespace oq
