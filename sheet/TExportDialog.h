#pragma once
// The Export dialog: what kind of file the card's picture goes into (the bitmap beside the card
// file, a PNG, a PDF, or a print shop's PDF with its trim size and bleed). It takes the card's
// trim size and gives back the choice; the window asks where and writes the file.

#include "sheet/CardExport.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QWidget;

namespace oq {

class TExportDialog : public QDialog {
    Q_OBJECT
public:
    // `cardTrimMm`: the trim size the card asks for by its own size.
    TExportDialog(QWidget *parent, const QSizeF &cardTrimMm);

    // The choice as the dialog shows it now.
    ExportRequest Chosen() const;

    QComboBox *Kind = nullptr;
    QComboBox *Trim = nullptr;
    QDoubleSpinBox *Bleed = nullptr;
    QLabel *PageSize = nullptr;

private:
    void Refresh();

    QSizeF CardTrim;
    QWidget *PrintShopPart = nullptr;
};

// The dialog run modally through the platform object's dialog seam; the choice, or nothing when
// it was cancelled.
std::optional<ExportRequest> RunExportDialog(QWidget *parent, const QSizeF &cardTrimMm);

} // namespace oq
