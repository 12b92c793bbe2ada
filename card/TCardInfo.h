#pragma once
#include <QDialog>

class QLineEdit;

namespace oq {

// The filing information of a card: first name, last name, affiliation and the optional
// write-reservation password.
class TCardInfo : public QDialog {
    Q_OBJECT
public:
    explicit TCardInfo(QWidget *parent = nullptr);

    QLineEdit *FName = nullptr;
    QLineEdit *LName = nullptr;
    QLineEdit *Affiliation = nullptr;
    QLineEdit *Password = nullptr;
};

} // namespace oq
