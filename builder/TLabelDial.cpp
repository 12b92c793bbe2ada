#include "builder/TLabelDial.h"

namespace oq {
TLabelDial::TLabelDial(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LabelDial"));
    setWindowTitle(QStringLiteral("Text Object Properties"));
    setProperty("helpContext", 204);
}
} // namespace oq
