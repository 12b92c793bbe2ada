#include "card/TCardInfo.h"

#include "app/Globals.h"
#include "app/TOQCForm.h"
#include "card/TPasswordDlg.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
} // namespace

TCardInfo::TCardInfo(TOQCForm *form, QWidget *parent) : QDialog(parent), Form(form)
{
    setObjectName(QStringLiteral("CardInfo"));
    setWindowTitle(QStringLiteral("OQCard Filing Information"));
    setFixedSize(264, 182);
    setProperty("helpContext", 207);
    FName = Field(this, QStringLiteral("FName"), QStringLiteral("&First Name:"), QRect(8, 24, 120, 21));
    LName = Field(this, QStringLiteral("LName"), QStringLiteral("&Last Name:"), QRect(136, 24, 120, 21));
    Affiliation = Field(this, QStringLiteral("Affiliation"), QStringLiteral("&Affiliation:"),
                        QRect(8, 68, 248, 21));
    Password = Field(this, QStringLiteral("Password"),
                     QStringLiteral("Write Reservation &Password: (optional)"), QRect(8, 112, 248, 21));
    Password->setEchoMode(QLineEdit::Password);
    Password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // shown as "*"
    OKBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn1->setObjectName(QStringLiteral("OKBtn1"));
    OKBtn1->setGeometry(8, 148, 75, 25);
    OKBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(94, 148, 75, 25);
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(181, 148, 75, 25);
    setTabOrder(FName, LName);
    setTabOrder(LName, Affiliation);
    setTabOrder(Affiliation, Password);
    setTabOrder(Password, OKBtn1);
    setTabOrder(OKBtn1, BitBtn2);
    setTabOrder(BitBtn2, HelpBtn);
    connect(OKBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        if (Form)
            Form->ShowHelpTopic(207);
    });
    FormShow();
}

bool TCardInfo::ValidFields() const
{
    return !FName->text().isEmpty() && !LName->text().isEmpty() && !Affiliation->text().isEmpty();
}

void TCardInfo::FormShow()
{
    if (!Form || !Form->Settings)
        return;
    TOQCreg &s = *Form->Settings;
    // Names the card lacks take the builder's own; that stays even when the dialog is cancelled.
    if (s.CardFName.isEmpty())
        s.CardFName = s.BuilderFName;
    if (s.CardLName.isEmpty())
        s.CardLName = s.BuilderLName;
    if (s.CardAffil.isEmpty())
        s.CardAffil = s.BuilderAffil;
    FName->setText(ToQString(s.CardFName));
    LName->setText(ToQString(s.CardLName));
    Affiliation->setText(ToQString(s.CardAffil));
    Password->setText(ToQString(Form->Card.CardPassword));
}

void TCardInfo::showEvent(QShowEvent *event)
{
    Showing = true;
    QDialog::showEvent(event);
}

void TCardInfo::hideEvent(QHideEvent *event)
{
    Showing = false;
    QDialog::hideEvent(event);
}

void TCardInfo::done(int result)
{
    if (result != QDialog::Accepted || !Form || !Form->Settings) {
        QDialog::done(result);
        return;
    }
    if (!ValidFields()) {
        Form->ShowAppMessage(10);
        return;
    }
    if (!Password->text().isEmpty() && PasswordDlg) {
        const bool wasShowing = Showing;
        Showing = true; // the password dialog confirms the one typed here
        PasswordDlg->Prepare(true);
        const int answer = ThePlatform().ExecDialog(*PasswordDlg);
        Showing = wasShowing;
        if (answer != mrOk)
            return;
        if (PasswordDlg->CheckPassword->text() != Password->text()) {
            Form->ShowAppMessage(12);
            return;
        }
    }
    TOQCreg &s = *Form->Settings;
    s.CardFName = Stored(FName);
    s.CardLName = Stored(LName);
    s.CardAffil = Stored(Affiliation);
    s.BuilderFName = s.CardFName;
    s.BuilderLName = s.CardLName;
    s.BuilderAffil = s.CardAffil;
    Form->Card.CardPassword = Stored(Password);
    Form->UpdateCaption(true);
    QDialog::done(result);
}

} // namespace oq
