#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace oq {

class TOQCForm;

// The filing information of a card: first name, last name, affiliation and the optional
// write-reservation password. It works on the main window's card directly: it shows the card's
// names and password, and OK stores them back after its close check.
class TCardInfo : public QDialog {
    Q_OBJECT
public:
    explicit TCardInfo(TOQCForm *form, QWidget *parent = nullptr);

    QLineEdit *FName = nullptr;
    QLineEdit *LName = nullptr;
    QLineEdit *Affiliation = nullptr;
    QLineEdit *Password = nullptr;
    QPushButton *OKBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *HelpBtn = nullptr;

    // True when the three names are filled in (blanks count).
    bool ValidFields() const;
    // The show logic: empty card names take the builder identity, then the fields show the card.
    void FormShow();
    // True while the dialog is open (the password dialog then asks for a confirmation).
    bool IsShowing() const { return Showing; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    TOQCForm *Form;
    bool Showing = false;
};

} // namespace oq
