#include "filer/TGroupForm.h"

namespace oq {
TGroupForm::TGroupForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GroupForm"));
    setWindowTitle(QStringLiteral("OQCard Groups"));
    setProperty("helpContext", 403);
}
} // namespace oq
