#pragma once
#include "card/CardInfoValues.h"

#include <QByteArray>
#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

namespace oq {

class TPasswordDlg;

// The filing information of a card: first name, last name, affiliation and the optional
// write-reservation password. It shows the values it is given; OK checks them (all three names
// filled in, a new password confirmed) and hands back the values as stored: trailing blanks
// removed, cut to 255.
class TCardInfo : public QDialog {
    Q_OBJECT
public:
    explicit TCardInfo(QWidget *parent = nullptr);

    QLineEdit *FName = nullptr;
    QLineEdit *LName = nullptr;
    QLineEdit *Affiliation = nullptr;
    QLineEdit *Password = nullptr;
    QPushButton *OKBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *HelpBtn = nullptr;

    // The dialog that confirms a password typed here.
    void SetPasswordDialog(TPasswordDlg *dialog) { Confirm = dialog; }
    // Before an opening: the fields show these values.
    void Prepare(const CardInfoValues &values);
    // The values OK accepted, after the dialog closed; nothing after Cancel.
    const std::optional<CardInfoValues> &Accepted() const { return AcceptedValues; }
    // True when the three names are filled in (blanks count).
    bool ValidFields() const;

    void done(int result) override;

signals:
    // The Help button: the topic the main window should show.
    void HelpRequested(int context);

private:
    void FitToTexts();

    TPasswordDlg *Confirm = nullptr;
    std::optional<CardInfoValues> AcceptedValues;
};

} // namespace oq
