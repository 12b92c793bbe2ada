#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;

namespace oq {

// Asks for a card's write-reservation password, or for the confirmation of a new one.
class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *CheckPassword = nullptr;

    // Before an opening: empties the field and sets the captions for asking (`confirming` false)
    // or for confirming a new password.
    void Prepare(bool confirming);
    // The text typed, for the caller once the dialog closed with OK.
    QString TypedPassword() const;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace oq
