#include "card/CardTextFields.h"

#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QLineEdit>

namespace oq {

bool RefuseUnrepresentable(QWidget *dialog, QLineEdit *field, const char *label)
{
    const QString refused = Unrepresentable(field->text());
    if (refused.isEmpty())
        return false;
    AppMessage message;
    message.Kind = BoxKind::Warning;
    message.Buttons = BtnOK;
    message.Caption = "Warning";
    message.Text = QByteArray("The ") + label + " holds characters an OQCard cannot store.";
    message.Detail = refused;
    ThePlatform().MessageBox(dialog, message);
    field->selectAll();
    field->setFocus();
    return true;
}

} // namespace oq
