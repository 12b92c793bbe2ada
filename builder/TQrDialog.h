#pragma once
// "Insert QR Code": what the code holds (the selected object's link, the card as a contact, or a
// free text), its module size and its error correction level. OK hands back the values and the
// code made from them; a text too long for a code at that level keeps the dialog open with a
// message saying how much fits.

#include "pictures/QrCode.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace oq {

enum class QrSource { Link, Contact, Text };

struct QrValues {
    QrSource Source = QrSource::Contact;
    QString FreeText;
    int ModulePixels = DefaultQrModulePixels;
    QrLevel Level = QrLevel::M;
};

class TQrDialog : public QDialog {
    Q_OBJECT
public:
    explicit TQrDialog(QWidget *parent = nullptr);

    QRadioButton *LinkChoice = nullptr;
    QRadioButton *ContactChoice = nullptr;
    QRadioButton *TextChoice = nullptr;
    QPlainTextEdit *CodeText = nullptr;
    QSpinBox *ModuleSize = nullptr;
    QComboBox *Level = nullptr;
    QLabel *Preview = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // `link`: the selected object's link with its preface (empty when there is none, which
    // leaves that choice off); `contact`: the card as a vCard text; `last`: the values to start from.
    void Prepare(const QString &link, const QString &contact, const QrValues &last);
    // What OK accepted and the code made of it; nothing after Cancel.
    const std::optional<QrValues> &Accepted() const { return AcceptedValues; }
    const QrPicture &Code() const { return AcceptedCode; }
    // The text the code holds with the current choice.
    QString CurrentText() const;

    void done(int result) override;

private:
    QrValues CurrentValues() const;
    void SourceChange();
    void ShowPreview();

    QString LinkValue;
    QString ContactValue;
    QString FreeText;
    std::optional<QrValues> AcceptedValues;
    QrPicture AcceptedCode;
};

} // namespace oq
