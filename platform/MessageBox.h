#pragma once
// A standard message box as the program asks it: its kind, buttons, caption and text, and the
// answer codes it returns. The message catalogue composes them; the platform shows them.

#include <QByteArray>
#include <QString>

namespace oq {

enum class BoxKind { Confirmation, Warning, Plain };

// Buttons as bits.
enum BoxButton : unsigned {
    BtnYes = 1,
    BtnNo = 2,
    BtnCancel = 4,
    BtnOK = 8,
};

// Answer codes of the boxes.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

struct AppMessage {
    int Number = 0;
    BoxKind Kind = BoxKind::Plain;
    unsigned Buttons = BtnOK;
    QByteArray Caption; // "Confirm", "Warning" or the application title
    QByteArray Text;    // Windows-1252, composed, at most 255 characters where built from parts
    // Shown under the text, in any script: the file a message is about, the characters a
    // field cannot hold. Empty for most messages.
    QString Detail;
    // A Yes/No question that Esc or the close box leave unanswered: the answer is then mrCancel,
    // not No (where No starts something the user may not want, such as a removal).
    bool DismissCancels = false;
};

// What an answer from the shown box means: the code a box of that kind returns when the user
// leaves it without choosing (Esc or the close box).
int AnswerWhenDismissed(const AppMessage &message);

} // namespace oq
