#pragma once
// The sheet dialog: the product, the options and a live preview of the first page, then Print,
// Save as PDF or a print preview of the whole job. It takes the cards and the last choice and
// gives back the choice it printed with; it never reaches into the window that opened it. Its
// questions (the print dialog, the file dialog, an error) go through the platform object.

#include "sheet/SheetDialogInput.h"
#include "sheet/SheetPrint.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

class QPrinter;

namespace oq {

class TSheetDialog : public QDialog {
    Q_OBJECT
public:
    TSheetDialog(QWidget *parent, const SheetDialogInput &input);

    // What the dialog was opened with.
    const SheetDialogInput &Given() const { return Input; }
    // The choice as the dialog shows it now.
    SheetOptions Chosen() const;
    // The job the dialog would print now.
    SheetJob Job() const;
    // The preview on show (the first page).
    QImage PreviewImage() const { return Preview; }
    // The choice the job was printed or saved with; nothing after Cancel.
    const std::optional<SheetOptions> &Accepted() const { return AcceptedValue; }

    QComboBox *Product = nullptr;
    QComboBox *Paper = nullptr, *Unit = nullptr;
    QDoubleSpinBox *CardWidth = nullptr, *CardHeight = nullptr, *Left = nullptr, *Top = nullptr, *PitchX = nullptr,
                   *PitchY = nullptr;
    QSpinBox *Columns = nullptr, *Rows = nullptr;
    QRadioButton *CardShown = nullptr, *WholeGroup = nullptr;
    QSpinBox *Copies = nullptr, *Start = nullptr;
    QCheckBox *CropMarks = nullptr, *Outline = nullptr, *Fit = nullptr;
    QDoubleSpinBox *OffsetX = nullptr, *OffsetY = nullptr, *Bleed = nullptr;
    QLabel *PreviewLabel = nullptr, *PageCount = nullptr, *ProblemLabel = nullptr;
    QPushButton *PrintButton = nullptr, *PdfButton = nullptr, *PreviewButton = nullptr, *CancelButton = nullptr;

private:
    // The printer for the job: its name, the page from the paper's corner, the sheet's paper.
    void SetUpPrinter(QPrinter &printer, const SheetJob &job) const;
    void PrintClick();
    void SavePdfClick();
    void PreviewClick();
    // Brings the custom fields, the limits and the preview up to date with the choice.
    void Refresh();
    void ShowCustom(const SheetLayout &layout);
    void UnitChanged();
    SheetLayout CustomLayout() const;

    SheetDialogInput Input;
    SheetLayout LastCustom;
    bool Filling = false;
    QImage Preview;
    std::optional<SheetOptions> AcceptedValue;
};

// The dialog run modally through the platform object's dialog seam; the choice the sheet was
// printed or saved with, or nothing when it was cancelled.
std::optional<SheetOptions> RunSheetDialog(QWidget *parent, const SheetDialogInput &input);

} // namespace oq
