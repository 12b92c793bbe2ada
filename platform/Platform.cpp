#include "platform/Platform.h"

#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <memory>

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
    if (message.Buttons & BtnYes)
        buttons |= QMessageBox::Yes;
    if (message.Buttons & BtnNo)
        buttons |= QMessageBox::No;
    if (message.Buttons & BtnCancel)
        buttons |= QMessageBox::Cancel;
    if (message.Buttons & BtnOK)
        buttons |= QMessageBox::Ok;
    box->setStandardButtons(buttons);
    if (message.Buttons & BtnYes)
        box->setDefaultButton(QMessageBox::Yes);
    if (auto *yes = box->button(QMessageBox::Yes))
        yes->setText(QCoreApplication::translate("Platform", "&Yes"));
    if (auto *no = box->button(QMessageBox::No))
        no->setText(QCoreApplication::translate("Platform", "&No"));
    if (message.DismissCancels && !(message.Buttons & BtnCancel)) {
        // Esc and the close box click an unseen Cancel instead of No.
        QPushButton *leave = box->addButton(QMessageBox::Cancel);
        leave->hide();
        box->setEscapeButton(leave);
    }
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

// Qt's font dialog itself, with a colour button added to its row of buttons, as card fonts carry
// their colour. The dialog lists the families installed here, so it is preset with the family the
// asked-for face resolves to (Arial shows as its metric twin); the caller decides what an
// unchanged family means for the name it keeps.
// Qt's dialog puts a family picked in its list on that family's first style ("Condensed Italic"
// for DejaVu Serif): the face stays the one it was, as near as the new family has it. The dialog
// names none of its lists; the style list is the one that lists the shown family's styles.
void KeepStyleAcrossFamilies(QFontDialog &dialog, const QString &family, const QFont &face)
{
    const QStringList styles = QFontDatabase::styles(family);
    QListView *styleList = nullptr;
    for (QListView *list : dialog.findChildren<QListView *>()) {
        QStringList rows;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            rows << list->model()->index(r, 0).data().toString();
        if (!styles.isEmpty() && rows == styles)
            styleList = list;
    }
    if (!styleList)
        return;
    struct Kept {
        QString Family;
        QFont Face;
        bool Adjusting = false;
    };
    auto kept = std::make_shared<Kept>(Kept{family, face});
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, styleList, [styleList, kept](const QFont &font) {
        if (kept->Adjusting)
            return;
        const QString now = font.families().value(0, font.family());
        if (now.compare(kept->Family, Qt::CaseInsensitive) == 0) {
            kept->Face = font;
            return;
        }
        kept->Family = now;
        const QString style = ListedStyleFor(now, kept->Face);
        const QAbstractItemModel *model = styleList->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            if (index.data().toString() != style)
                continue;
            // The face wanted is kept through a walk over several families.
            kept->Adjusting = true;
            styleList->setCurrentIndex(index);
            styleList->scrollTo(index);
            kept->Adjusting = false;
            break;
        }
    });
}

std::optional<FontChoice> ChooseFontDialog(QWidget *parent, const FontChoice &initial)
{
    QFontDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Qt's dialog finds the style to preset by its name, and falls back to the first one listed
    // when the name is not there ("Normal" against "Book", or a translated name): it is preset
    // with the entry of the family's list that is the font's face instead.
    const QString family = QFontInfo(initial.Font).family();
    const QString style = ListedStyleFor(family, initial.Font);
    QFont shown = initial.Font;
    shown.setFamilies({family});
    if (!style.isEmpty())
        shown.setStyleName(style);
    dialog.setCurrentFont(shown);
    KeepStyleAcrossFamilies(dialog, family, initial.Font);
    QColor colour = initial.Color;
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        auto *colourButton = new QPushButton(QCoreApplication::translate("Platform", "&Colour..."), buttons);
        colourButton->setObjectName(QStringLiteral("ColourBtn"));
        // Enter anywhere in the dialog is OK, never the colour picker.
        colourButton->setAutoDefault(false);
        buttons->addButton(colourButton, QDialogButtonBox::ActionRole);
        // The sample line of Qt's dialog is its one centred field: it shows the text in the colour.
        QLineEdit *sample = nullptr;
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
            if (edit->alignment() & Qt::AlignHCenter)
                sample = edit;
        auto showColour = [colourButton, sample, &colour] {
            QPixmap swatch(16, 16);
            swatch.fill(colour);
            colourButton->setIcon(QIcon(swatch));
            if (sample) {
                QPalette palette = sample->palette();
                palette.setColor(QPalette::Text, colour);
                sample->setPalette(palette);
            }
        };
        showColour();
        QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&dialog, &colour, showColour] {
            const QColor chosen = QColorDialog::getColor(colour, &dialog);
            if (chosen.isValid()) {
                colour = chosen;
                showColour();
            }
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontChoice{AnsweredFont(initial.Font, family, style, dialog.selectedFont()), colour};
}

// The program's help window comes from outside this folder; until it is set, no help shows.
HelpViewer &DefaultHelpViewer()
{
    static HelpViewer viewer = [](QWidget *, const QString &, int) { return false; };
    return viewer;
}

// A name typed without an extension takes the one of the chosen filter when that filter names
// only one ("globe" under "Bitmap files (*.BMP)" is globe.bmp), so the dialog checks and asks
// about that file; the first filter is the chosen one until the user picks another.
void SetDefaultSuffix(QFileDialog &dialog, const QString &filter)
{
    const auto suffixOf = [](const QString &one) {
        static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
        const QRegularExpressionMatch m = single.match(one.trimmed());
        return m.hasMatch() ? m.captured(1).toLower() : QString();
    };
    dialog.setDefaultSuffix(suffixOf(filter.section(QStringLiteral(";;"), 0, 0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString &chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
}

Platform MakeDefault()
{
    Platform p;
    p.MessageBox = ShowMessageBox;
    p.ExecDialog = [](QDialog &dialog) { return dialog.exec() == QDialog::Accepted ? mrOk : mrCancel; };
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
        return QFileDialog::getExistingDirectory(parent, QCoreApplication::translate("Platform", "Choose a Folder"),
                                                 start);
    };
    p.ErrorBox = [](QWidget *parent, const QString &text) {
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok,
                        parent);
        box.exec();
    };
    p.GetOpenFileName = [](QWidget *parent, const QString &title, const QString &folder, const QString &fileName,
                           const QString &filter) {
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        SetDefaultSuffix(dialog, filter);
        if (!fileName.contains(QLatin1Char('*')))
            dialog.selectFile(fileName);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    p.GetSaveFileName = [](QWidget *parent, const QString &title, const QString &folder, const QString &fileName,
                           const QString &filter) {
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        SetDefaultSuffix(dialog, filter);
        if (!fileName.isEmpty())
            dialog.selectFile(fileName);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    p.GetOpenFileNames = [](QWidget *parent, const QString &title, const QString &folder, const QString &filter) {
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    };
    p.Ask = [](QWidget *parent, const QString &title, const QString &text, const QString &detail,
               const QStringList &buttons) {
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setIcon(buttons.size() > 1 ? QMessageBox::Question : QMessageBox::Information);
        box.setText(text);
        box.setInformativeText(detail);
        QList<QAbstractButton *> added;
        for (const QString &caption : buttons)
            added.append(box.addButton(caption, added.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::ActionRole));
        if (!added.isEmpty())
            box.setDefaultButton(qobject_cast<QPushButton *>(added.front()));
        // Escape and the close box answer "none of these" rather than a button.
        QAbstractButton *none = box.addButton(QMessageBox::Cancel);
        none->hide();
        box.setEscapeButton(none);
        box.exec();
        return int(added.indexOf(box.clickedButton()));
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
