#include "card/TCardInfo.h"
#include "platform/HelpTopic.h"
#include "platform/DialogButtons.h"

#include "card/CardTextFields.h"
#include "card/TPasswordDlg.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QLabel>

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace oq {

namespace {
QLineEdit *Field(QWidget *parent, const QString &name, const QString &label, const QRect &geometry)
{
    auto *caption = new QLabel(label, parent);
    caption->setGeometry(geometry.left(), geometry.top() - 16, geometry.width() + 40, 14);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    caption->setBuddy(edit);
    return edit;
}

// A name as stored: trailing blanks removed, cut to a short string.
QByteArray Stored(const QLineEdit *field)
{
    QString text = field->text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return ShortFromQString(text);
}

void ShowMessage(QWidget *parent, int number)
{
    if (const auto message = ComposeAppMessage(number, {}))
        ThePlatform().MessageBox(parent, *message);
}

} // namespace

TCardInfo::TCardInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CardInfo"));
    setWindowTitle(tr("OQCard Filing Information"));
    setFixedSize(264, 182);
    setProperty("helpContext", HelpContext(HelpTopic::FilingInformation));
    FName = Field(this, QStringLiteral("FName"), tr("&First Name:"), QRect(8, 24, 120, 21));
    LName = Field(this, QStringLiteral("LName"), tr("&Last Name:"), QRect(136, 24, 120, 21));
    Affiliation = Field(this, QStringLiteral("Affiliation"), tr("&Affiliation:"),
                        QRect(8, 68, 248, 21));
    Password = Field(this, QStringLiteral("Password"),
                     tr("Write Reservation &Password: (optional)"), QRect(8, 112, 248, 21));
    // A language whose captions are longer than the English ones widens the dialog and its long
    // fields so that no caption is cut off; the English ones fit as they are.
    int needed = width();
    for (QLabel *caption : findChildren<QLabel *>())
        needed = std::max(needed, caption->x() + caption->sizeHint().width() + 8);
    if (needed > width()) {
        setFixedSize(needed, height());
        for (QLineEdit *field : {Affiliation, Password})
            field->resize(needed - 16, field->height());
        for (QLabel *caption : findChildren<QLabel *>())
            caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());
    }
    Password->setEchoMode(QLineEdit::Password);
    Password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // shown as "*"
    const OkCancelHelp row = MakeOkCancelHelp(*this, {"OKBtn1", tr("&OK"), QRect(8, 148, 75, 25)},
                                              {"BitBtn2", tr("&Cancel"), QRect(94, 148, 75, 25)},
                                              {"HelpBtn", tr("&Help"), QRect(181, 148, 75, 25)},
                                              [this] { emit HelpRequested(HelpContext(HelpTopic::FilingInformation)); });
    OKBtn1 = row.Ok;
    BitBtn2 = row.Cancel;
    HelpBtn = row.Help;
    setTabOrder(FName, LName);
    setTabOrder(LName, Affiliation);
    setTabOrder(Affiliation, Password);
    setTabOrder(Password, OKBtn1);
}

bool TCardInfo::ValidFields() const
{
    return !FName->text().isEmpty() && !LName->text().isEmpty() && !Affiliation->text().isEmpty();
}

void TCardInfo::Prepare(const CardInfoValues &values)
{
    AcceptedValues.reset();
    FName->setText(ToQString(values.FName));
    LName->setText(ToQString(values.LName));
    Affiliation->setText(ToQString(values.Affil));
    Password->setText(ToQString(values.Password));
    // The dialog is made once and shown again: it would open in the field left last time.
    FName->setFocus(Qt::OtherFocusReason);
}

void TCardInfo::done(int result)
{
    if (result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }
    if (!ValidFields()) {
        ShowMessage(this, 10);
        return;
    }
    if (RefuseUnrepresentable(this, FName, QT_TRANSLATE_NOOP("CardTextFields", "First Name")) || RefuseUnrepresentable(this, LName, QT_TRANSLATE_NOOP("CardTextFields", "Last Name"))
        || RefuseUnrepresentable(this, Affiliation, QT_TRANSLATE_NOOP("CardTextFields", "Affiliation"))
        || RefuseUnrepresentable(this, Password, QT_TRANSLATE_NOOP("CardTextFields", "Password")))
        return;
    if (!Password->text().isEmpty() && Confirm) {
        Confirm->Prepare(true); // the confirmation of the password typed here
        if (ThePlatform().ExecDialog(*Confirm) != mrOk)
            return;
        if (Confirm->TypedPassword() != Password->text()) {
            ShowMessage(this, 12);
            return;
        }
    }
    AcceptedValues = CardInfoValues{Stored(FName), Stored(LName), Stored(Affiliation), Stored(Password)};
    QDialog::done(result);
}

} // namespace oq
