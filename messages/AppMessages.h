#pragma once
// The numbered messages: every question and notice the program puts to the user through a
// standard box. The text is composed here; the forms show it through the platform's message seam.

#include "platform/MessageBox.h"

#include <QByteArray>

#include <optional>

namespace oq {

// The box for message `number` with the caller's text built in; nothing for an unknown number.
std::optional<AppMessage> ComposeAppMessage(int number, const QByteArray &text);

} // namespace oq
