#include "builder/TImageDial.h"

namespace oq {
TImageDial::TImageDial(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageDial"));
    setWindowTitle(QStringLiteral("Image Object Properties"));
    setProperty("helpContext", 206);
}
} // namespace oq
