/*
 * Keeps four pairs of spin boxes in step and turns the pixel fields into a rectangle when the
 * dialog is accepted. An edit in one field of a pair converts the value and sets its partner, and
 * the shared flag Following stops that partner from answering back. The pixel fields hold the
 * result, since the box is read from them alone. A caller runs Prepare before each opening and
 * reads Accepted after closing.
 */
#include "builder/TPositionDialog.h"

#include "builder/CardUnits.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace oq {

namespace {
// A box may lie partly off the card, as a dragged object may, but not be lost far beyond it.
constexpr int FieldLimit = 10000;
} // namespace

TPositionDialog::TPositionDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PositionDialog"));
    setWindowTitle(tr("Position and Size"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Pixels"), this), 0, 1);
    grid->addWidget(new QLabel(tr("mm"), this), 0, 2);
    const QString captions[4] = {tr("&X:"), tr("&Y:"), tr("&Width:"), tr("&Height:")};
    static const char *const names[4] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        auto *caption = new QLabel(captions[i], this);
        Pixels[i] = new QSpinBox(this);
        Pixels[i]->setObjectName(QString::fromLatin1(names[i]));
        // Indices 0 and 1 are positions and may be negative; 2 and 3 are sizes and start at 1, so
        // an accepted box is never empty. The millimetre limits below are converted from these.
        Pixels[i]->setRange(i < 2 ? -FieldLimit : 1, FieldLimit);
        Millimetres[i] = new QDoubleSpinBox(this);
        Millimetres[i]->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Mm"));
        Millimetres[i]->setDecimals(1);
        Millimetres[i]->setSingleStep(0.5);
        Millimetres[i]->setRange(CardPixelsToMm(Pixels[i]->minimum()), CardPixelsToMm(FieldLimit));
        caption->setBuddy(Pixels[i]);
        grid->addWidget(caption, i + 1, 0);
        grid->addWidget(Pixels[i], i + 1, 1);
        grid->addWidget(Millimetres[i], i + 1, 2);
        connect(Pixels[i], &QSpinBox::valueChanged, this, [this, i] { PixelsChanged(i); });
        connect(Millimetres[i], &QDoubleSpinBox::valueChanged, this, [this, i] { MillimetresChanged(i); });
    }
    auto *buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    grid->addWidget(buttons, 5, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TPositionDialog::Prepare(const QRect &box)
{
    AcceptedBox.reset();
    const int values[4] = {box.x(), box.y(), box.width(), box.height()};
    for (int i = 0; i < 4; ++i)
        Pixels[i]->setValue(values[i]);
    // A spin box sends no valueChanged when it is set to the value it already has. A millimetre
    // figure typed last time could then outlive a reopening with the same pixels, so each one is
    // converted afresh.
    for (int i = 0; i < 4; ++i)
        PixelsChanged(i);
    Pixels[0]->setFocus();
    Pixels[0]->selectAll();
}

QRect TPositionDialog::CurrentBox() const
{
    return QRect(Pixels[0]->value(), Pixels[1]->value(), Pixels[2]->value(), Pixels[3]->value());
}

void TPositionDialog::PixelsChanged(int field)
{
    if (Following)
        return;
    Following = true;
    // This setValue calls MillimetresChanged at once. Without the flag, the figure rounded to one
    // decimal would be converted back and could alter the pixels just entered.
    Millimetres[field]->setValue(CardPixelsToMm(Pixels[field]->value()));
    Following = false;
}

void TPositionDialog::MillimetresChanged(int field)
{
    if (Following)
        return;
    Following = true;
    Pixels[field]->setValue(MmToCardPixels(Millimetres[field]->value()));
    Following = false;
}

void TPositionDialog::done(int result)
{
    AcceptedBox.reset();
    // The box is stored before the base call, which emits the closing signals, so their slots can
    // already read Accepted.
    if (result == QDialog::Accepted)
        AcceptedBox = CurrentBox();
    QDialog::done(result);
}

} // namespace oq
