/*
 * Asks for one masked line of text, with wording that Prepare switches between asking and
 * confirming. The same dialog can be opened many times: Prepare comes before each opening, and
 * TypedPassword is read after it closes, while the field still holds the text.
 */
#include "card/TPasswordDlg.h"

#include <QLabel>

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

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
    // Prepare finds both buttons by their object names, so a name changed here must change there
    // too.
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(54, 60, 75, 25);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(140, 60, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last, since it uses the label, the field and both buttons.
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
        setWindowTitle(tr("Password"));
        Label1->setText(tr("Enter the Write Reservation Password:"));
    }
    // A caption longer than the English ones widens the dialog, its field, and keeps the buttons
    // in the middle; the English captions fit in the dialog's own width.
    const int wide = std::max(270, Label1->sizeHint().width() + 16);
    // Compared with the present width, not with 270, so a shorter caption also brings a widened
    // dialog back.
    if (wide != width()) {
        setFixedSize(wide, 93);
        Label1->resize(wide - 16, Label1->height());
        CheckPassword->resize(wide - 16, CheckPassword->height());
        // A caption 300 wide gives a dialog of 316 and a shift of 23: OK moves to 77 and Cancel to
        // 163.
        const int shift = (wide - 270) / 2;
        findChild<QPushButton *>(QStringLiteral("OKBtn"))->move(54 + shift, 60);
        findChild<QPushButton *>(QStringLiteral("CancelBtn"))->move(140 + shift, 60);
    }
}

void TPasswordDlg::showEvent(QShowEvent *event)
{
    // On a second opening the focus could still be on the button that closed the first.
    CheckPassword->setFocus();
    QDialog::showEvent(event);
}

} // namespace oq
