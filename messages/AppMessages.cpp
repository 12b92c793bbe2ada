/*
 * Turns a message number and an optional piece of caller text into a box description with its
 * kind, buttons, title and wording. ComposeAppMessage selects the case, Tr or Around produces the
 * translated wording, and Confirm or Plain wraps it for the two common kinds of box. Translations
 * are looked up on every call, so a message follows the translators installed at that moment.
 */
#include "messages/AppMessages.h"

#include "platform/ShortString.h"

#include <QCoreApplication>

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

// The limit applies to the running total, so earlier parts win. With 255 bytes allowed, the 13
// bytes of "The OQCard, {" leave 242 for a long name, and the closing words are dropped.
QByteArray Composed(const QByteArray &first, const QByteArray &text, const QByteArray &second)
{
    QByteArray buffer;
    AppendShort(buffer, first);
    AppendShort(buffer, text);
    AppendShort(buffer, second);
    return buffer;
}

// A text of the catalogue (marked with QT_TRANSLATE_NOOP) in the user's language, as the boxes
// take it.
QByteArray Tr(const char *text)
{
    // translate() hands back the source text when it finds no translation, so each English wording
    // is both lookup key and fallback. Unlike Around, nothing is cut to length here.
    return FromQString(QCoreApplication::translate("AppMessages", text));
}

// A text with the caller's text where %1 stands, each part cut to what a short string holds; the
// translation places %1 where its language wants it.
QByteArray Around(const char *pattern, const QByteArray &text)
{
    const QString whole = QCoreApplication::translate("AppMessages", pattern);
    const qsizetype at = whole.indexOf(QLatin1String("%1"));
    // A translation that lost its %1 still shows the caller's text, at the end.
    if (at < 0)
        return Composed(FromQString(whole), text, {});
    // Splitting instead of using QString::arg leaves any %1 inside the caller's text untouched;
    // the 2 skips the marker itself.
    return Composed(FromQString(whole.left(at)), text, FromQString(whole.mid(at + 2)));
}

// Only the title is translated here; `text` must arrive already translated.
AppMessage Confirm(int n, unsigned buttons, QByteArray text)
{
    return {n, BoxKind::Confirmation, buttons, Tr(QT_TRANSLATE_NOOP("AppMessages", "Confirm")), std::move(text), {}};
}
AppMessage Plain(int n, QByteArray text)
{
    return {n, BoxKind::Plain, BtnOK, AppTitle, std::move(text), {}};
}
} // namespace

std::optional<AppMessage> ComposeAppMessage(int number, const QByteArray &callerText)
{
    // The caller's text is a short string; anything beyond 255 characters is not seen.
    const QByteArray text = CutShort(callerText);
    // Only cases 3, 4, 18 and 21 use the caller's text. The gaps 6, 8 and 15 fall to the default
    // like any unknown number, so callers must test the result before using it.
    switch (number) {
    case 1:
        return Confirm(
            1, BtnYes | BtnNo | BtnCancel,
            Tr(QT_TRANSLATE_NOOP("AppMessages",
                                 "The OQCard has been modified.\r\rWould you like to save changes before closing?")));
    case 2:
        return Confirm(2, BtnYes | BtnNo,
                       Tr(QT_TRANSLATE_NOOP("AppMessages", "Filer Information out of date.  Update?")));
    case 3:
        return Confirm(
            3, BtnYes | BtnNo,
            Around(QT_TRANSLATE_NOOP("AppMessages", "The OQCard, {%1}, was not found.  Browse for the file?"), text));
    case 4:
        return Confirm(
            4, BtnYes | BtnNo,
            Around(QT_TRANSLATE_NOOP("AppMessages", "Remove OQCard, {%1}, reference from the OQCard Filer?"), text));
    case 5: return Confirm(5, BtnYes | BtnNo, Tr(QT_TRANSLATE_NOOP("AppMessages", "Remove selected group(s)?")));
    // Built by hand because neither helper gives a warning box with a translated title.
    case 7:
        return AppMessage{7,
                          BoxKind::Warning,
                          BtnOK,
                          Tr(QT_TRANSLATE_NOOP("AppMessages", "Warning")),
                          Tr(QT_TRANSLATE_NOOP("AppMessages", "Not a valid OQCard.")),
                          {}};
    case 9:
        return Plain(
            9,
            Tr(QT_TRANSLATE_NOOP(
                "AppMessages", "Help Files Missing!  Check the Help Directory in [Tools || Options || Directories].")));
    case 10: return Plain(10, Tr(QT_TRANSLATE_NOOP("AppMessages", "Please fill in the required fields.")));
    case 11: return Plain(11, Tr(QT_TRANSLATE_NOOP("AppMessages", "Incorrect Password")));
    case 12: return Plain(12, Tr(QT_TRANSLATE_NOOP("AppMessages", "The Password confirmation does not match.")));
    case 13: return Plain(13, Tr(QT_TRANSLATE_NOOP("AppMessages", "Maximum number of objects reached.")));
    case 14: return Plain(14, Tr(QT_TRANSLATE_NOOP("AppMessages", "Maximum number of OQCards reached.")));
    case 16: return Plain(16, Tr(QT_TRANSLATE_NOOP("AppMessages", "Maximum number of Groups reached.")));
    case 17: return Plain(17, Tr(QT_TRANSLATE_NOOP("AppMessages", "Image file must be a Bitmap!")));
    // The caller text Work gives: The group, "Work", already exists!
    case 18: return Plain(18, Around(QT_TRANSLATE_NOOP("AppMessages", "The group, \"%1\", already exists!"), text));
    case 19: return Plain(19, Tr(QT_TRANSLATE_NOOP("AppMessages", "The group name \"All\" is reserved.")));
    case 20: return Plain(20, Tr(QT_TRANSLATE_NOOP("AppMessages", "Select a group first!")));
    case 21: return Plain(21, Around(QT_TRANSLATE_NOOP("AppMessages", "The OQCard has been saved as %1"), text));
    default: return std::nullopt;
    }
}

} // namespace oq
