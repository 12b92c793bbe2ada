#include "app/TAboutForm.h"

namespace oq {
TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About OQCards"));
}
} // namespace oq
