#include "platform/Platform.h"

#include "platform/ShortString.h"

#include <QDesktopServices>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace oq {

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, const AppMessage &message)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(ToQString(message.Caption));
    // The catalogue writes a blank line as two carriage returns.
    QString text = ToQString(message.Text);
    text.replace(QLatin1String("\r\r"), QLatin1String("\n\n"));
    box->setText(text);
    box->setTextFormat(Qt::PlainText);
    if (!message.Detail.isEmpty())
        box->setInformativeText(message.Detail);
    switch (message.Kind) {
    case BoxKind::Confirmation: box->setIcon(QMessageBox::Question); break;
    case BoxKind::Warning: box->setIcon(QMessageBox::Warning); break;
    case BoxKind::Plain: box->setIcon(QMessageBox::NoIcon); break;
    }
    QMessageBox::StandardButtons buttons;
    if (message.Buttons & BtnYes) buttons |= QMessageBox::Yes;
    if (message.Buttons & BtnNo) buttons |= QMessageBox::No;
    if (message.Buttons & BtnCancel) buttons |= QMessageBox::Cancel;
    if (message.Buttons & BtnOK) buttons |= QMessageBox::Ok;
    box->setStandardButtons(buttons);
    if (message.Buttons & BtnYes)
        box->setDefaultButton(QMessageBox::Yes);
    if (auto *yes = box->button(QMessageBox::Yes)) yes->setText(QObject::tr("&Yes"));
    if (auto *no = box->button(QMessageBox::No)) no->setText(QObject::tr("&No"));
    return box;
}

namespace {

int ShowMessageBox(QWidget *parent, const AppMessage &message)
{
    const std::unique_ptr<QMessageBox> made = MakeMessageBox(parent, message);
    QMessageBox &box = *made;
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

// The font dialog with a colour choice beside it, as card fonts carry their colour.
std::optional<FontChoice> ChooseFontDialog(QWidget *parent, const FontChoice &initial)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Font"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *fonts = new QFontDialog(&dialog);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setCurrentFont(initial.Font);
    layout->addWidget(fonts);
    auto *row = new QHBoxLayout;
    auto *colourButton = new QPushButton(QObject::tr("&Colour..."), &dialog);
    QColor colour = initial.Color;
    auto showColour = [&] {
        QPixmap swatch(16, 16);
        swatch.fill(colour);
        colourButton->setIcon(QIcon(swatch));
    };
    showColour();
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(colour, &dialog);
        if (chosen.isValid()) {
            colour = chosen;
            showColour();
        }
    });
    row->addWidget(colourButton);
    row->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    row->addWidget(buttons);
    layout->addLayout(row);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontChoice{fonts->currentFont(), colour};
}

// The program's help window comes from outside this folder; until it is set, no help shows.
HelpViewer &DefaultHelpViewer()
{
    static HelpViewer viewer = [](QWidget *, const QString &, int) { return false; };
    return viewer;
}

// A name typed without an extension takes the one of a filter that names only one ("globe"
// under "Bitmap files (*.BMP)" is globe.bmp), so the dialog checks and asks about that file.
void SetDefaultSuffix(QFileDialog &dialog, const QString &filter)
{
    static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    if (const QRegularExpressionMatch m = single.match(filter); m.hasMatch())
        dialog.setDefaultSuffix(m.captured(1).toLower());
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
    p.PrintDialog = [](QWidget *parent, QPrinter &printer) {
        // Qt's own dialog, so "Print to File (PDF)" is there with no printer installed.
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    p.ShowHelp = DefaultHelpViewer();
    p.ChooseFont = ChooseFontDialog;
    p.ChooseColor = [](QWidget *parent, const QColor &initial) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    p.ChooseDirectory = [](QWidget *parent, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, QObject::tr("Choose a Folder"), start);
    };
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
        SetDefaultSuffix(dialog, filter);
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
        SetDefaultSuffix(dialog, filter);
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

void SetDefaultHelpViewer(HelpViewer viewer)
{
    DefaultHelpViewer() = std::move(viewer);
    ThePlatform().ShowHelp = DefaultHelpViewer();
}

void ResetPlatform()
{
    ThePlatform() = MakeDefault();
}

} // namespace oq
