/*
 * Keeps a dialog from taking text a card cannot store. The short overload hands the field's
 * visible text to the long one, which warns and leads the user back to the field.
 */
#include "card/CardTextFields.h"

#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace oq {

bool RefuseUnrepresentable(QWidget *dialog, QLineEdit *field, const char *label)
{
    return RefuseUnrepresentable(dialog, field, label, field->text());
}

bool RefuseUnrepresentable(QWidget *dialog, QLineEdit *field, const char *label, const QString &stored)
{
    const QString refused = Unrepresentable(stored);
    // Nothing refused means no message, and the field's selection and focus stay untouched.
    if (refused.isEmpty())
        return false;
    AppMessage message;
    message.Kind = BoxKind::Warning;
    message.Buttons = BtnOK;
    message.Caption = FromQString(QCoreApplication::translate("AppMessages", "Warning"));
    message.Text =
        FromQString(QCoreApplication::translate("CardTextFields", "The %1 holds characters an OQCard cannot store.")
                        .arg(QCoreApplication::translate("CardTextFields", label)));
    message.Detail = refused;
    ThePlatform().MessageBox(dialog, message);
    // With everything selected, typing replaces the refused text.
    field->selectAll();
    field->setFocus();
    return true;
}

} // namespace oq
