#pragma once
// The numbered messages: every question and notice the program puts to the user through a
// standard box. The text is composed here; the forms show it through the platform's message seam.

#include <QByteArray>

#include <optional>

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
};

// The box for message `number` with the caller's text built in; nothing for an unknown number.
std::optional<AppMessage> ComposeAppMessage(int number, const QByteArray &text);

// What an answer from the shown box means: the code a box of that kind returns when the user
// leaves it without choosing (Esc or the close box).
int AnswerWhenDismissed(const AppMessage &message);

} // namespace oq
