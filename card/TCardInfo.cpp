#include "card/TCardInfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace oq {

namespace {
QLineEdit *Field(QWidget *parent, const QString &name, const QString &label, const QRect &geometry)
{
    auto *caption = new QLabel(label, parent);
    caption->setGeometry(geometry.left(), geometry.top() - 16, geometry.width(), 14);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    caption->setBuddy(edit);
    return edit;
}
} // namespace

TCardInfo::TCardInfo(QWidget *parent) : QDialog(parent)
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
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn1"));
    ok->setGeometry(8, 148, 75, 25);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setGeometry(94, 148, 75, 25);
    auto *help = new QPushButton(QStringLiteral("&Help"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    help->setGeometry(181, 148, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace oq
