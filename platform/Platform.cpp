#include "platform/Platform.h"

#include "platform/ShortString.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace oq {

namespace {

int ShowMessageBox(QWidget *parent, const AppMessage &message)
{
    QMessageBox box(parent);
    box.setWindowTitle(ToQString(message.Caption));
    // The catalogue writes a blank line as two carriage returns.
    QString text = ToQString(message.Text);
    text.replace(QLatin1String("\r\r"), QLatin1String("\n\n"));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    switch (message.Kind) {
    case BoxKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case BoxKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    }
    QMessageBox::StandardButtons buttons;
    if (message.Buttons & BtnYes) buttons |= QMessageBox::Yes;
    if (message.Buttons & BtnNo) buttons |= QMessageBox::No;
    if (message.Buttons & BtnCancel) buttons |= QMessageBox::Cancel;
    if (message.Buttons & BtnOK) buttons |= QMessageBox::Ok;
    box.setStandardButtons(buttons);
    if (message.Buttons & BtnYes)
        box.setDefaultButton(QMessageBox::Yes);
    if (auto *yes = box.button(QMessageBox::Yes)) yes->setText(QObject::tr("&Yes"));
    if (auto *no = box.button(QMessageBox::No)) no->setText(QObject::tr("&No"));
    box.exec();
    auto *clicked = box.clickedButton();
    if (!clicked)
        return AnswerWhenDismissed(message);
    switch (box.standardButton(clicked)) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Cancel: return mrCancel;
    case QMessageBox::Ok: return message.Kind == BoxKind::Plain ? mrNone : mrOk;
    default: return AnswerWhenDismissed(message);
    }
}

Platform MakeDefault()
{
    Platform p;
    p.MessageBox = ShowMessageBox;
    p.ExecDialog = [](QDialog &dialog) {
        return dialog.exec() == QDialog::Accepted ? mrOk : mrCancel;
    };
    p.OpenUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    p.ShowSplash = [](QDialog &splash) { splash.exec(); };
    p.ErrorBox = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                        QMessageBox::Ok, parent);
        box.exec();
    };
    p.GetOpenFileName = [](QWidget *parent, const QString &title, const QString &folder,
                           const QString &fileName, const QString &filter) {
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (!fileName.contains(QLatin1Char('*')))
            dialog.selectFile(fileName);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    };
    p.GetSaveFileName = [](QWidget *parent, const QString &title, const QString &folder,
                           const QString &fileName, const QString &filter) {
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!fileName.isEmpty())
            dialog.selectFile(fileName);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    };
    return p;
}

} // namespace

Platform &ThePlatform()
{
    static Platform platform = MakeDefault();
    return platform;
}

void ResetPlatform()
{
    ThePlatform() = MakeDefault();
}

} // namespace oq
