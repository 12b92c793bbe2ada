#include "settings/TPreferences.h"

#include "card/TextMetrics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace oq {

namespace {
QRadioButton *Radio(QGroupBox *box, QButtonGroup *group, int id, const QString &text, int top)
{
    auto *radio = new QRadioButton(text, box);
    radio->setGeometry(8, top, box->width() - 16, 17);
    group->addButton(radio, id);
    return radio;
}

QButtonGroup *RadioGroup(QWidget *page, const QString &name, const QString &title, const QRect &geometry,
                         const QString &first, const QString &second)
{
    auto *box = new QGroupBox(title, page);
    box->setObjectName(name);
    box->setGeometry(geometry);
    auto *group = new QButtonGroup(box);
    Radio(box, group, 0, first, 20);
    Radio(box, group, 1, second, 44);
    return group;
}

QLineEdit *DirectoryRow(QWidget *box, const QString &buttonName, const QString &caption,
                        const QString &fieldName, int top)
{
    auto *button = new QPushButton(caption, box);
    button->setObjectName(buttonName);
    button->setGeometry(8, top, 97, 25);
    auto *field = new QLineEdit(box);
    field->setObjectName(fieldName);
    field->setGeometry(112, top + 2, 377, 21);
    field->setReadOnly(true);
    return field;
}
} // namespace

TPreferences::TPreferences(const QString &programPath, QWidget *parent)
    : QDialog(parent), ProgramPath(programPath)
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(539, 288);
    setProperty("helpContext", 303);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 521, 241);

    auto *appearance = new QWidget;
    auto *startBox = new QGroupBox(QStringLiteral("Startup View"), appearance);
    startBox->setObjectName(QStringLiteral("StartView"));
    startBox->setGeometry(16, 8, 113, 73);
    StartView = new QButtonGroup(startBox);
    StartViewBuilder = Radio(startBox, StartView, 0, QStringLiteral("OQCard &Builder"), 20);
    StartViewFiler = Radio(startBox, StartView, 1, QStringLiteral("OQCard &Filer"), 44);
    ShowHints = new QCheckBox(QStringLiteral("Show Hints"), appearance);
    ShowHints->setObjectName(QStringLiteral("ShowHints"));
    ShowHints->setGeometry(152, 22, 81, 17);

    auto *builder = new QWidget;
    auto *styles = new QGroupBox(QStringLiteral("Default Text Object Styles"), builder);
    styles->setObjectName(QStringLiteral("DefTextGroup"));
    styles->setGeometry(8, 8, 160, 80);
    DefTextStyle = new QToolButton(styles);
    DefTextStyle->setObjectName(QStringLiteral("DefTextStyle"));
    DefTextStyle->setText(QStringLiteral("&Normal"));
    DefTextStyle->setGeometry(20, 16, 113, 25);
    DefTextStyle->setAutoRaise(true);
    DefLinkStyle = new QToolButton(styles);
    DefLinkStyle->setObjectName(QStringLiteral("DefLinkStyle"));
    DefLinkStyle->setText(QStringLiteral("&HyperLink"));
    DefLinkStyle->setGeometry(20, 48, 113, 25);
    DefLinkStyle->setAutoRaise(true);
    NewLaunch = RadioGroup(builder, QStringLiteral("NewLaunch"), QStringLiteral("On New File Launch"),
                           QRect(176, 8, 160, 80), QStringLiteral("Use OQCard T&emplates"),
                           QStringLiteral("Use a &Blank OQCard"));
    PasteOffset = RadioGroup(builder, QStringLiteral("PasteOffset"), QStringLiteral("Paste / Replicate"),
                             QRect(8, 104, 160, 80), QStringLiteral("&Offset copy from original"),
                             QStringLiteral("&Place copy on original"));
    ObjectTools = RadioGroup(builder, QStringLiteral("ObjectTools"), QStringLiteral("On Object Creation"),
                             QRect(176, 104, 160, 80), QStringLiteral("&Revert to pointer"),
                             QStringLiteral("Create &Multiple Objects"));

    auto *directories = new QWidget;
    auto *filer = new QGroupBox(QStringLiteral("Filer"), directories);
    filer->setGeometry(8, 0, 497, 53);
    CardDir = DirectoryRow(filer, QStringLiteral("CardDirBtn"), QStringLiteral("&Cards     "),
                           QStringLiteral("CardDir"), 16);
    auto *build = new QGroupBox(QStringLiteral("Builder"), directories);
    build->setObjectName(QStringLiteral("BuildDirGroup"));
    build->setGeometry(8, 54, 497, 104);
    WorkDir = DirectoryRow(build, QStringLiteral("WorkDirBtn"), QStringLiteral("&Work      "),
                           QStringLiteral("WorkDir"), 16);
    TempDir = DirectoryRow(build, QStringLiteral("TempDirBtn"), QStringLiteral("&Template"),
                           QStringLiteral("TempDir"), 44);
    ImagDir = DirectoryRow(build, QStringLiteral("ImagDirBtn"), QStringLiteral("&Images   "),
                           QStringLiteral("ImagDir"), 72);

    PageControl1->addTab(appearance, QStringLiteral("Appearance"));
    PageControl1->addTab(builder, QStringLiteral("Builder"));
    PageControl1->addTab(directories, QStringLiteral("Directories"));
    PageControl1->setCurrentIndex(2);

    auto *restore = new QPushButton(QStringLiteral("Restore Defaults"), this);
    restore->setObjectName(QStringLiteral("Restore"));
    restore->setGeometry(8, 256, 97, 25);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(248, 256, 89, 25);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(344, 256, 89, 25);
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("BitBtn1"));
    help->setGeometry(440, 255, 89, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(restore, &QPushButton::clicked, this, &TPreferences::LoadOptions);

    LoadOptions();
}

void TPreferences::LoadOptions()
{
    // The preferences file arrives with the INI layer; until then every key takes its default.
    StartView->button(0)->setChecked(true);
    ShowHints->setChecked(true);
    TextFont = FontSpec{};
    TextFont.Name = "Arial";
    TextFont.Height = -13;
    TextFont.Color = clBlack;
    LinkFont = TextFont;
    LinkFont.Color = clBlue;
    LinkFont.Style = fsUnderline;
    DefTextStyle->setFont(FontFromSpec(TextFont));
    DefLinkStyle->setFont(FontFromSpec(LinkFont));
    NewLaunch->button(0)->setChecked(true);
    PasteOffset->button(0)->setChecked(true);
    ObjectTools->button(0)->setChecked(true);
    WorkDir->setText(ProgramPath + QStringLiteral("Work"));
    TempDir->setText(ProgramPath + QStringLiteral("Template"));
    ImagDir->setText(ProgramPath + QStringLiteral("Images"));
    CardDir->setText(ProgramPath + QStringLiteral("Cards"));
}

int TPreferences::StartViewIndex() const { return StartView->checkedId() < 0 ? 0 : StartView->checkedId(); }
bool TPreferences::ShowHintsOn() const { return ShowHints->isChecked(); }
FontSpec TPreferences::DefTextFont() const { return TextFont; }

} // namespace oq
