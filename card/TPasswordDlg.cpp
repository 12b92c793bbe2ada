#include "card/TPasswordDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace oq {

TPasswordDlg::TPasswordDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setFixedSize(270, 93);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 9, 254, 16);
    CheckPassword = new QLineEdit(this);
    CheckPassword->setObjectName(QStringLiteral("CheckPassword"));
    CheckPassword->setGeometry(8, 27, 254, 21);
    CheckPassword->setEchoMode(QLineEdit::Password);
    CheckPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // shown as "*"
    Label1->setBuddy(CheckPassword);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(54, 60, 75, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(140, 60, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Prepare(false);
}

QString TPasswordDlg::TypedPassword() const
{
    return CheckPassword->text();
}

void TPasswordDlg::Prepare(bool confirming)
{
    CheckPassword->clear();
    if (confirming) {
        setWindowTitle(tr("Confirm Password"));
        Label1->setText(tr("Reenter the Write Reservation Password:"));
    } else {
        setWindowTitle(QStringLiteral("Password"));
        Label1->setText(tr("Enter the Write Reservation Password:"));
    }
}

void TPasswordDlg::showEvent(QShowEvent *event)
{
    CheckPassword->setFocus();
    QDialog::showEvent(event);
}

} // namespace oq
