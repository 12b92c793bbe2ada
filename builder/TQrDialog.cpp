/*
 * Lets the user choose a text for a QR code, previews it and makes the final picture on OK.
 * Prepare loads the candidate texts and starting values, then selects a source; SourceChange fills
 * the editor for that source and ShowPreview draws it. Free text is kept apart from the editor, so
 * it survives a switch to the link or contact and back. Prepare must run before each opening,
 * because it alone clears the previous result.
 */
#include "builder/TQrDialog.h"

#include "builder/ObjectDialogParts.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

namespace oq {

using namespace dialog;

namespace {
constexpr int PreviewSide = 150;
}

TQrDialog::TQrDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QrDialog"));
    setWindowTitle(tr("Insert QR Code"));
    setFont(DialogFont());

    // The three radio buttons share this parent, which makes them mutually exclusive without a
    // button group. None is checked until Prepare selects one.
    auto *holds = new QGroupBox(tr("The code holds"), this);
    LinkChoice = new QRadioButton(tr("The selected object's &link"), holds);
    LinkChoice->setObjectName(QStringLiteral("LinkChoice"));
    ContactChoice = new QRadioButton(tr("The card as a &contact (vCard)"), holds);
    ContactChoice->setObjectName(QStringLiteral("ContactChoice"));
    TextChoice = new QRadioButton(tr("&Free text"), holds);
    TextChoice->setObjectName(QStringLiteral("TextChoice"));
    CodeText = new QPlainTextEdit(holds);
    CodeText->setObjectName(QStringLiteral("CodeText"));
    // Tab moves to the next control instead of putting a tab character into the code's text.
    CodeText->setTabChangesFocus(true);
    auto *holdsLayout = new QVBoxLayout(holds);
    for (QWidget *w : {static_cast<QWidget *>(LinkChoice), static_cast<QWidget *>(ContactChoice),
                       static_cast<QWidget *>(TextChoice), static_cast<QWidget *>(CodeText)})
        holdsLayout->addWidget(w);

    ModuleSize = new QSpinBox(this);
    ModuleSize->setObjectName(QStringLiteral("ModuleSize"));
    ModuleSize->setRange(MinQrModulePixels, MaxQrModulePixels);
    ModuleSize->setSuffix(QStringLiteral(" px"));
    ModuleSize->setValue(DefaultQrModulePixels);
    Level = new QComboBox(this);
    Level->setObjectName(QStringLiteral("Level"));
    // The entries must stand in the order of the QrLevel values, because the index is converted to
    // and from the enum directly.
    Level->addItems({QStringLiteral("L (7 %)"), QStringLiteral("M (15 %)"), QStringLiteral("Q (25 %)"),
                     QStringLiteral("H (30 %)")});
    Level->setCurrentIndex(int(QrLevel::M));
    auto *form = new QFormLayout;
    form->addRow(tr("&Module size:"), ModuleSize);
    form->addRow(tr("&Error correction:"), Level);

    Preview = new QLabel(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setFixedSize(PreviewSide, PreviewSide);
    Preview->setAlignment(Qt::AlignCenter);
    Preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto *buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    auto *side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(Preview, 0, Qt::AlignHCenter);
    side->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(holds, 1);
    top->addLayout(side);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buttons);
    resize(520, 300);

    for (QRadioButton *choice : {LinkChoice, ContactChoice, TextChoice})
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            // A switch sends two toggled signals, one from the button going off and one from the
            // button going on. Acting on the second alone fills the editor once, when the new
            // choice is already in force.
            if (on)
                SourceChange();
        });
    connect(CodeText, &QPlainTextEdit::textChanged, this, [this] {
        // The editor also displays the link and the contact, so its content counts as the user's
        // own text only while that choice is checked.
        if (TextChoice->isChecked())
            FreeText = CodeText->toPlainText();
        ShowPreview();
    });
    connect(ModuleSize, &QSpinBox::valueChanged, this, &TQrDialog::ShowPreview);
    connect(Level, &QComboBox::currentIndexChanged, this, &TQrDialog::ShowPreview);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TQrDialog::Prepare(const QString &link, const QString &contact, const QrValues &last)
{
    AcceptedValues.reset();
    AcceptedCode = QrPicture{};
    LinkValue = link;
    ContactValue = contact;
    FreeText = last.FreeText;
    LinkChoice->setEnabled(!link.isEmpty());
    ModuleSize->setValue(last.ModulePixels);
    Level->setCurrentIndex(int(last.Level));
    // A selected object with a link is what the user most likely means.
    QrSource source = last.Source;
    // A link wins over the source used last time. Without one, a remembered Link falls back to
    // Contact, since the link button has just been disabled; a remembered Contact or Text stays.
    if (!link.isEmpty())
        source = QrSource::Link;
    else if (source == QrSource::Link)
        source = QrSource::Contact;
    QRadioButton *choice = source == QrSource::Link ? LinkChoice
        : source == QrSource::Contact               ? ContactChoice
                                                    : TextChoice;
    // Checking a button that is already checked emits no toggled signal, so the editor would keep
    // the previous opening's text. In that case the refresh is called directly.
    if (choice->isChecked())
        SourceChange();
    else
        choice->setChecked(true);
}

QString TQrDialog::CurrentText() const
{
    if (LinkChoice->isChecked())
        return LinkValue;
    if (ContactChoice->isChecked())
        return ContactValue;
    return CodeText->toPlainText();
}

QrValues TQrDialog::CurrentValues() const
{
    QrValues values;
    values.Source = LinkChoice->isChecked() ? QrSource::Link
        : ContactChoice->isChecked()        ? QrSource::Contact
                                            : QrSource::Text;
    // The typed text is handed back whichever source is chosen, so a caller can offer it again
    // through the `last` argument of Prepare.
    values.FreeText = FreeText;
    values.ModulePixels = ModuleSize->value();
    // A combo box without a current item reports -1; the clamp keeps the cast within the four
    // levels.
    values.Level = QrLevel(std::clamp(Level->currentIndex(), 0, 3));
    return values;
}

void TQrDialog::SourceChange()
{
    // The link and the contact are shown as the code will hold them; only free text is typed.
    const bool free = TextChoice->isChecked();
    // Filling the editor would raise textChanged and draw the preview an extra time before the
    // call below.
    const QSignalBlocker quiet(CodeText);
    CodeText->setReadOnly(!free);
    // Free text has to come from the stored copy: CurrentText would read the editor, which may
    // still show the link or contact being left.
    CodeText->setPlainText(free ? FreeText : CurrentText());
    ShowPreview();
}

// Draws the code for the current text and level. The module size does not affect the result,
// because the code is made at one pixel per module and then enlarged.
void TQrDialog::ShowPreview()
{
    const QString text = CurrentText();
    if (text.isEmpty()) {
        Preview->setPixmap(QPixmap());
        Preview->setText(QString());
        return;
    }
    // The preview at whole modules, as large as the frame allows; the picture made is at the
    // module size asked for.
    QrPicture one = MakeQrCode(text, CurrentValues().Level, 1);
    // Whatever the failure, only this short notice appears while typing; the full message from
    // MakeQrCode waits until OK is pressed.
    if (!one.Ok) {
        Preview->setPixmap(QPixmap());
        Preview->setText(tr("Too long"));
        return;
    }
    // The division rounds down to a whole factor: an image 29 pixels wide gives 146 / 29 = 5 and
    // is shown 145 wide. One wider than 146 would give 0 and scale to nothing, hence the minimum
    // of 1. The default scaling does not smooth, so module edges stay sharp.
    const int factor = std::max(1, (PreviewSide - 4) / one.Image.width());
    Preview->setPixmap(QPixmap::fromImage(one.Image.scaled(one.Image.size() * factor)));
}

// Accepting makes the code again at the chosen module size, and a failure returns before the base
// call, which is what keeps the dialog open. Values and picture are stored together only on
// success, and before the base call emits its closing signals. Cancelling stores nothing and
// leaves the empty result set by Prepare.
void TQrDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        const QrValues values = CurrentValues();
        QrPicture code = MakeQrCode(CurrentText(), values.Level, values.ModulePixels);
        if (!code.Ok) {
            // The dialog stays open with the user's text, so it can be shortened.
            ThePlatform().ErrorBox(this, code.Error);
            return;
        }
        AcceptedValues = values;
        AcceptedCode = std::move(code);
    }
    QDialog::done(result);
}

} // namespace oq
