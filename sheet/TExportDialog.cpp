/*
 * Builds the form where the user picks an export kind, a trim size and a bleed, and turns the
 * state of its widgets into an ExportRequest. Chosen reads the widgets anew at each call. Refresh
 * runs at the end of the constructor and again on every change, and uses Chosen to update the page
 * size shown. RunExportDialog reads the choice only after the dialog was accepted.
 */
#include "sheet/TExportDialog.h"

#include "platform/Platform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace oq {

namespace {

QString MmText(const QSizeF &mm)
{
    return TExportDialog::tr("%1 x %2 mm").arg(mm.width(), 0, 'f', 1).arg(mm.height(), 0, 'f', 1);
}

} // namespace

TExportDialog::TExportDialog(QWidget *parent, const QSizeF &cardTrimMm) : QDialog(parent), CardTrim(cardTrimMm)
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(tr("Export"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    Kind = new QComboBox(this);
    Kind->setObjectName(QStringLiteral("Kind"));
    // In the order of ExportKind.
    Kind->addItem(tr("Bitmap beside the card file (.bmp)"));
    Kind->addItem(tr("PNG picture (.png)"));
    Kind->addItem(tr("PDF of the picture (.pdf)"));
    Kind->addItem(tr("PDF for a print shop, with bleed and crop marks (.pdf)"));
    form->addRow(tr("&Kind:"), Kind);

    PrintShopPart = new QWidget(this);
    auto *shop = new QFormLayout(PrintShopPart);
    shop->setContentsMargins(0, 0, 0, 0);
    Trim = new QComboBox(PrintShopPart);
    Trim->setObjectName(QStringLiteral("Trim"));
    // Each entry carries its size in millimetres as data, which Chosen reads back, so the text can
    // show other units. The card's own size is added first and is therefore selected at the start.
    Trim->addItem(tr("The card's own size (%1)").arg(MmText(cardTrimMm)), cardTrimMm);
    for (const TrimChoice &stock : StockTrimSizes()) {
        // A name ending in "in" is shown in inches with up to three significant digits: 88.9 mm /
        // 25.4 gives 3.5.
        const QString name = QString::fromLatin1(stock.Name);
        const QString shown = name.endsWith(QLatin1String("in"))
            ? tr("%1 x %2 in").arg(stock.Mm.width() / 25.4, 0, 'g', 3).arg(stock.Mm.height() / 25.4, 0, 'g', 3)
            : MmText(stock.Mm);
        Trim->addItem(shown, stock.Mm);
    }
    shop->addRow(tr("&Trim size:"), Trim);
    Bleed = new QDoubleSpinBox(PrintShopPart);
    Bleed->setObjectName(QStringLiteral("Bleed"));
    Bleed->setRange(0, MaxBleedMm);
    Bleed->setDecimals(1);
    Bleed->setSingleStep(0.5);
    Bleed->setValue(DefaultBleedMm);
    Bleed->setSuffix(tr(" mm"));
    shop->addRow(tr("&Bleed on every side:"), Bleed);
    PageSize = new QLabel(PrintShopPart);
    PageSize->setObjectName(QStringLiteral("PageSize"));
    shop->addRow(tr("Page:"), PageSize);
    layout->addWidget(PrintShopPart);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Export..."));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only once the widgets are filled: adding a first item already signals a change of
    // index, and Refresh needs PageSize and Bleed to exist.
    connect(Kind, &QComboBox::currentIndexChanged, this, &TExportDialog::Refresh);
    connect(Trim, &QComboBox::currentIndexChanged, this, &TExportDialog::Refresh);
    connect(Bleed, &QDoubleSpinBox::valueChanged, this, &TExportDialog::Refresh);
    Refresh();
}

ExportRequest TExportDialog::Chosen() const
{
    ExportRequest request;
    // The index is cast straight to ExportKind, so the entries of Kind and the enum must change
    // together.
    request.Kind = ExportKind(Kind->currentIndex());
    request.PrintShop.TrimMm = Trim->currentData().toSizeF();
    request.PrintShop.BleedMm = Bleed->value();
    return request;
}

void TExportDialog::Refresh()
{
    const ExportRequest request = Chosen();
    PrintShopPart->setEnabled(request.Kind == ExportKind::PrintShopPdf);
    const qreal bleed = request.PrintShop.BleedMm;
    // The bleed counts on both sides: a trim of 85 x 54 mm with 3 mm of bleed shows 91.0 x 60.0
    // mm.
    PageSize->setText(
        tr("%1, cut to %2")
            .arg(MmText(request.PrintShop.TrimMm + QSizeF(2 * bleed, 2 * bleed)), MmText(request.PrintShop.TrimMm)));
}

std::optional<ExportRequest> RunExportDialog(QWidget *parent, const QSizeF &cardTrimMm)
{
    TExportDialog dialog(parent, cardTrimMm);
    if (ThePlatform().ExecDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

} // namespace oq
