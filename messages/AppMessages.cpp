#include "messages/AppMessages.h"

#include "platform/ShortString.h"

namespace oq {

namespace {
const QByteArray AppTitle = "OQCards";

// Appends as much of `part` as still fits in a short string.
void AppendShort(QByteArray &buffer, const QByteArray &part)
{
    const qsizetype room = ShortStringMax - buffer.size();
    if (room > 0)
        buffer.append(part.left(room));
}

QByteArray Composed(const QByteArray &first, const QByteArray &text, const QByteArray &second)
{
    QByteArray buffer;
    AppendShort(buffer, first);
    AppendShort(buffer, text);
    AppendShort(buffer, second);
    return buffer;
}

AppMessage Confirm(int n, unsigned buttons, QByteArray text)
{
    return {n, BoxKind::Confirmation, buttons, "Confirm", std::move(text), {}};
}
AppMessage Plain(int n, QByteArray text) { return {n, BoxKind::Plain, BtnOK, AppTitle, std::move(text), {}}; }
} // namespace

std::optional<AppMessage> ComposeAppMessage(int number, const QByteArray &callerText)
{
    // The caller's text is a short string; anything beyond 255 characters is not seen.
    const QByteArray text = CutShort(callerText);
    switch (number) {
    case 1:
        return Confirm(1, BtnYes | BtnNo | BtnCancel,
                       "The OQCard has been modified.\r\rWould you like to save changes before closing?");
    case 2: return Confirm(2, BtnYes | BtnNo, "Filer Information out of date.  Update?");
    case 3:
        return Confirm(3, BtnYes | BtnNo,
                       Composed("The OQCard, {", text, "}, was not found.  Browse for the file?"));
    case 4:
        return Confirm(4, BtnYes | BtnNo,
                       Composed("Remove OQCard, {", text, "}, reference from the OQCard Filer?"));
    case 5: return Confirm(5, BtnYes | BtnNo, "Remove selected group(s)?");
    case 7: return AppMessage{7, BoxKind::Warning, BtnOK, "Warning", "Not a valid OQCard.", {}};
    case 9:
        return Plain(9, "Help Files Missing!  Check the Help Directory in [Tools || Options || Directories].");
    case 10: return Plain(10, "Please fill in the required fields.");
    case 11: return Plain(11, "Incorrect Password");
    case 12: return Plain(12, "The Password confirmation does not match.");
    case 13: return Plain(13, "Maximum number of objects reached.");
    case 14: return Plain(14, "Maximum number of OQCards reached.");
    case 16: return Plain(16, "Maximum number of Groups reached.");
    case 17: return Plain(17, "Image file must be a Bitmap!");
    case 18: return Plain(18, Composed("The group, \"", text, "\", already exists!"));
    case 19: return Plain(19, "The group name \"All\" is reserved.");
    case 20: return Plain(20, "Select a group first!");
    case 21: return Plain(21, Composed("The OQCard has been saved as ", text, {}));
    default: return std::nullopt;
    }
}

} // namespace oq
