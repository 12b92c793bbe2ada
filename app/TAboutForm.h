#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace oq {

// The about box: a borderless black window with a teal credits strip, of which only the top shows
// until "More Credits" scrolls the rest up.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);

    // The maker's addresses the two fields show.
    static QString WebAddress();
    static QString MailAddress();

    QWidget *CreditsPanel = nullptr; // the viewport
    QWidget *Credits = nullptr;      // the strip it shows a part of
    QFrame *Bevel1 = nullptr;
    QFrame *Bevel3 = nullptr;
    QPushButton *MoreCreditsBtn = nullptr;
    QPushButton *CloseBtn = nullptr;
    QPushButton *CloseBtn2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QTimer *Timer1 = nullptr;

signals:
    // A double click on an address: the document to open ("http://...", "mailto:...").
    void OpenDocumentRequested(const QString &document);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void MoreCreditsBtnClick();
    void CloseCreditsBtnClick();
    void Timer1Timer();
};

} // namespace oq
