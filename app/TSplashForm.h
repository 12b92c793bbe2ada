#pragma once
#include <QDialog>

class QLabel;
class QTimer;
class QToolButton;

namespace oq {

// The borderless window shown once at start while the main window comes up. It closes by itself
// four seconds after it was created, or at once on its button.
class TSplashForm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QToolButton *VersionBtn = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void VersionBtnClick();
    void Timer1Timer();
};

// The splash picture, 340 x 202.
QImage SplashPicture();

} // namespace oq
