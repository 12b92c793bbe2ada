#pragma once
#include <QDialog>

namespace oq {

// The about box with its credits.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);
};

} // namespace oq
