/*
 * Builds the preferences dialog control by control and carries values between those controls and
 * an Options value. LoadOptions fills the controls, TextFont and LinkFont from the preferences
 * file; Current gathers them back, and SaveOptions writes what Current returns. Prepare must run
 * before each opening, done does the saving when the dialog is accepted, and the accepted values
 * wait in AcceptedValues afterwards. The font styles travel apart from the rest: LoadOptions
 * leaves them alone, so they come from the constructor, from Prepare or from the font chooser.
 */
#include "settings/TPreferences.h"
#include "platform/HelpTopic.h"
#include "platform/DialogButtons.h"

#include "card/TextMetrics.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace oq {

namespace {
// The box needs its geometry before this call, since the button's width is taken from it. A 160
// pixel box gives a radio 148 wide, from 8 to 156.
QRadioButton *Radio(QGroupBox *box, QButtonGroup *group, int id, const QString &text, int top)
{
    auto *radio = new QRadioButton(text, box);
    radio->setGeometry(8, top, box->width() - 12, 17);
    // The id is the number that goes into the Options value and comes back from it, so renumbering
    // the buttons would change the meaning of files already written.
    group->addButton(radio, id);
    return radio;
}

// Makes a box with two choices, ids 0 and 1, and returns the button group. The box itself is
// reached again as the group's parent.
QButtonGroup *RadioGroup(QWidget *page, const QString &name, const QString &title, const QRect &geometry,
                         const QString &first, const QString &second)
{
    auto *box = new QGroupBox(title, page);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // The box has to stay the group's parent: the constructor casts parent() back to QGroupBox
    // when it widens the boxes.
    auto *group = new QButtonGroup(box);
    Radio(box, group, 0, first, 22);
    Radio(box, group, 1, second, 46);
    return group;
}

// Callers place the field 2 pixels below the top of its button, which centres it: 18 plus half of
// 21 and 16 plus half of 25 both give 28.5.
QLineEdit *DirectoryField(QWidget *box, const QString &name, int top)
{
    auto *field = new QLineEdit(box);
    field->setObjectName(name);
    field->setGeometry(112, top, 377, 21);
    // Read-only stops typing but not setText, through which LoadOptions and ChooseFolderFor fill
    // the field.
    field->setReadOnly(true);
    // Read-only fields on the tooltip background, as the folder is chosen with its button.
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 225));
    field->setPalette(pal);
    return field;
}

QPushButton *DirectoryButton(QWidget *box, const QString &name, const QString &caption, int top)
{
    auto *button = new QPushButton(caption, box);
    button->setObjectName(name);
    button->setGeometry(8, top, 97, 25);
    return button;
}

// Selects the choice a stored number stands for. A number without a button, say 7 in a group of
// two, selects the first choice, so each group passed here must have a button with id 0.
void Check(QButtonGroup *group, int id)
{
    if (auto *button = group->button(id))
        button->setChecked(true);
    else
        group->button(0)->setChecked(true);
}
} // namespace

TPreferences::TPreferences(const QString &optionsFile, const QString &programPath, QWidget *parent)
    : QDialog(parent), OptionsFile(optionsFile), ProgramPath(programPath)
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(tr("Preferences"));
    setFixedSize(539, 288);
    setProperty("helpContext", HelpContext(HelpTopic::Preferences));
    QFont font(QStringLiteral("MS Sans Serif"));
    // A size in pixels, not points, keeps the text in step with the fixed pixel geometry whatever
    // the screen's resolution.
    font.setPixelSize(11);
    setFont(font);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 521, 241);

    // The pages start without a parent; addTab below hands them to the tab widget, which then owns
    // them and the controls on them.
    auto *appearance = new QWidget;
    auto *startBox = new QGroupBox(tr("Startup View"), appearance);
    startBox->setObjectName(QStringLiteral("StartView"));
    startBox->setGeometry(16, 8, 113, 73);
    StartView = new QButtonGroup(startBox);
    // RadioGroup would hand back the group alone, while these two buttons are also kept as
    // members.
    StartViewBuilder = Radio(startBox, StartView, 0, tr("OQCard &Builder"), 22);
    StartViewFiler = Radio(startBox, StartView, 1, tr("OQCard &Filer"), 46);
    auto *bevel = new QFrame(appearance);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(144, 13, 97, 33);
    ShowHints = new QCheckBox(tr("Show Hints"), appearance);
    ShowHints->setObjectName(QStringLiteral("ShowHints"));
    ShowHints->setGeometry(152, 22, 81, 17);

    auto *builder = new QWidget;
    auto *styles = new QGroupBox(tr("Default Text Object Styles"), builder);
    styles->setObjectName(QStringLiteral("DefTextGroup"));
    styles->setGeometry(8, 8, 160, 80);
    DefTextStyle = new QToolButton(styles);
    DefTextStyle->setObjectName(QStringLiteral("DefTextStyle"));
    DefTextStyle->setText(tr("&Normal"));
    DefTextStyle->setGeometry(20, 16, 113, 25);
    DefTextStyle->setAutoRaise(true);
    DefLinkStyle = new QToolButton(styles);
    DefLinkStyle->setObjectName(QStringLiteral("DefLinkStyle"));
    DefLinkStyle->setText(tr("&HyperLink"));
    DefLinkStyle->setGeometry(20, 48, 113, 25);
    DefLinkStyle->setAutoRaise(true);
    NewLaunch = RadioGroup(builder, QStringLiteral("NewLaunch"), tr("On New File Launch"), QRect(176, 8, 160, 80),
                           tr("Use OQCard T&emplates"), tr("Use a &Blank OQCard"));
    PasteOffset = RadioGroup(builder, QStringLiteral("PasteOffset"), tr("Paste / Replicate"), QRect(8, 104, 160, 80),
                             tr("&Offset copy from original"), tr("&Place copy on original"));
    ObjectTools = RadioGroup(builder, QStringLiteral("ObjectTools"), tr("On Object Creation"), QRect(176, 104, 160, 80),
                             tr("&Revert to pointer"), tr("Create &Multiple Objects"));
    UndoSteps = RadioGroup(builder, QStringLiteral("UndoSteps"), tr("Undo"), QRect(344, 8, 160, 80), tr("One &step"),
                           tr("Man&y steps"));

    auto *directories = new QWidget;
    auto *filer = new QGroupBox(tr("Filer"), directories);
    filer->setGeometry(8, 0, 497, 53);
    CardDirBtn = DirectoryButton(filer, QStringLiteral("CardDirBtn"), tr("&Cards     "), 16);
    CardDir = DirectoryField(filer, QStringLiteral("CardDir"), 18);
    auto *build = new QGroupBox(tr("Builder"), directories);
    build->setObjectName(QStringLiteral("BuildDirGroup"));
    build->setGeometry(8, 54, 497, 104);
    WorkDirBtn = DirectoryButton(build, QStringLiteral("WorkDirBtn"), tr("&Work      "), 16);
    WorkDir = DirectoryField(build, QStringLiteral("WorkDir"), 18);
    TempDirBtn = DirectoryButton(build, QStringLiteral("TempDirBtn"), tr("&Template"), 44);
    TempDir = DirectoryField(build, QStringLiteral("TempDir"), 46);
    ImagDirBtn = DirectoryButton(build, QStringLiteral("ImagDirBtn"), tr("&Images   "), 72);
    ImagDir = DirectoryField(build, QStringLiteral("ImagDir"), 74);

    PageControl1->addTab(appearance, tr("Appearance"));
    PageControl1->addTab(builder, tr("Builder"));
    PageControl1->addTab(directories, tr("Directories"));
    // The first opening shows the folders; later ones the page last shown.
    PageControl1->setCurrentIndex(2);

    QFont bold = font;
    bold.setBold(true);
    Restore = new QPushButton(tr("Restore Defaults"), this);
    Restore->setObjectName(QStringLiteral("Restore"));
    Restore->setGeometry(8, 256, 97, 25);
    const OkCancelHelp row = MakeOkCancelHelp(*this, {"OKBtn", tr("OK"), QRect(248, 256, 89, 25)},
                                              {"CancelBtn", tr("Cancel"), QRect(344, 256, 89, 25)},
                                              {"BitBtn1", tr("Help"), QRect(440, 255, 89, 25)},
                                              [this] { emit HelpRequested(HelpContext(HelpTopic::Preferences)); });
    OKBtn = row.Ok;
    CancelBtn = row.Cancel;
    BitBtn1 = row.Help;
    for (QPushButton *button : {OKBtn, CancelBtn, BitBtn1})
        button->setFont(bold);

    // Captions longer than the English ones (another language) widen their boxes and buttons, the
    // boxes to their right moving along; the English captions fit the sizes as they are.
    auto boxNeeds = [](QGroupBox *box) {
        int needed = box->fontMetrics().horizontalAdvance(box->title()) + 24;
        // The widest radio decides: its left edge, its hint and the 1 pixel setBoxWidth leaves
        // free at the right. A hint of 170 at x 8 asks for 179.
        for (QRadioButton *radio : box->findChildren<QRadioButton *>())
            needed = std::max(needed, radio->x() + radio->sizeHint().width() + 1);
        // The present width is the lower bound, so a box can grow but not shrink.
        return std::max(needed, box->width());
    };
    auto setBoxWidth = [](QGroupBox *box, int width) {
        // An unchanged box keeps its radios at the width Radio gave them; a box widened to 200
        // stretches them to 191, up to 1 pixel from its edge.
        if (width == box->width())
            return;
        box->resize(width, box->height());
        for (QRadioButton *radio : box->findChildren<QRadioButton *>())
            radio->resize(width - radio->x() - 1, radio->height());
    };
    const int startWidth = boxNeeds(startBox);
    setBoxWidth(startBox, startWidth);
    ShowHints->resize(std::max(ShowHints->width(), ShowHints->sizeHint().width()), ShowHints->height());
    // The 113 is the starting width of the startup box, so the bevel moves by exactly what that
    // box grew: at a width of 140 it goes from 144 to 171.
    bevel->setGeometry(bevel->x() + startWidth - 113, bevel->y(), std::max(bevel->width(), ShowHints->width() + 16),
                       bevel->height());
    // The check box sits 8 pixels inside the bevel on both sides, which is why the bevel asks for
    // its width plus 16.
    ShowHints->move(bevel->x() + 8, ShowHints->y());
    auto *newLaunch = static_cast<QGroupBox *>(NewLaunch->parent());
    auto *pasteOffset = static_cast<QGroupBox *>(PasteOffset->parent());
    auto *objectTools = static_cast<QGroupBox *>(ObjectTools->parent());
    // Boxes standing above each other share the larger of their two needs, so that both columns
    // keep straight edges.
    const int left = std::max(boxNeeds(styles), boxNeeds(pasteOffset));
    const int right = std::max(boxNeeds(newLaunch), boxNeeds(objectTools));
    for (QGroupBox *box : {styles, pasteOffset})
        setBoxWidth(box, left);
    for (QGroupBox *box : {newLaunch, objectTools}) {
        setBoxWidth(box, right);
        // Margin, left column and gap: with the starting width of 160 this is 176, the place the
        // boxes were created at.
        box->move(8 + left + 8, box->y());
    }
    auto *undoSteps = static_cast<QGroupBox *>(UndoSteps->parent());
    setBoxWidth(undoSteps, boxNeeds(undoSteps));
    // Counts on newLaunch having been moved already. With the starting widths 176 + 160 + 8 gives
    // the original 344.
    undoSteps->move(newLaunch->x() + right + 8, undoSteps->y());
    Restore->resize(std::max(Restore->width(), Restore->sizeHint().width()), Restore->height());

    connect(Restore, &QPushButton::clicked, this, &TPreferences::RestoreClick);
    connect(DefTextStyle, &QToolButton::clicked, this, &TPreferences::DefTextStyleClick);
    connect(DefLinkStyle, &QToolButton::clicked, this, &TPreferences::DefLinkStyleClick);
    for (QPushButton *button : {CardDirBtn, WorkDirBtn, TempDirBtn, ImagDirBtn})
        connect(button, &QPushButton::clicked, this, &TPreferences::DirBtnClick);
    // The filter lets eventFilter see a double click before the field handles it.
    for (QLineEdit *field : {CardDir, WorkDir, TempDir, ImagDir})
        field->installEventFilter(this);

    // The styles' font style is not kept in the file: every run starts plain and underlined.
    TextFont.Style = 0;
    LinkFont.Style = fsUnderline;
    // Comes last because it fills the controls made above and draws both style buttons, for which
    // the Style members must be set.
    LoadOptions();
}

// Works on a copy of the spec, so shrinking affects the button's look alone and the chosen size is
// kept for saving.
void TPreferences::ShowStyle(QToolButton *button, const FontSpec &spec)
{
    // Each style button shows its caption in the style it stands for, in the style's own size as
    // far as the button allows: a line of the caption never grows taller than the button, and
    // the caption never shrinks below a readable 8 pixels.
    constexpr int Smallest = 8;
    FontSpec shown = spec;
    // The first guess is cut to the button's height: on a 25 pixel button a 40 pixel font starts
    // at 25 and a 4 pixel one at 8.
    int pixels = std::max(Smallest, std::min(FontFromSpec(spec).pixelSize(), button->height()));
    shown.Height = -pixels;
    QFont font = FontFromSpec(shown);
    // A line's height includes ascent and descent and can exceed the font's pixel size, so the
    // first guess may still be too tall. The loop steps down one pixel at a time and ends at
    // Smallest at the latest.
    while (pixels > Smallest && QFontMetrics(font).height() > button->height()) {
        --pixels;
        shown.Height = -pixels;
        font = FontFromSpec(shown);
    }
    button->setFont(font);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, ToQColor(spec.Color));
    button->setPalette(pal);
}

// Reads the file afresh on each call and overwrites unsaved edits in the controls. The Style
// members keep their values.
void TPreferences::LoadOptions()
{
    const Options o = ReadOptions(OptionsFile, ProgramPath);
    Check(StartView, o.StartView);
    ShowHints->setChecked(o.ShowHints);
    TextFont.Name = o.DefTextFont;
    // The file holds points and FontSpec a height; Current converts back with PointsFromHeight.
    TextFont.Height = HeightFromPoints(o.DefTextSize);
    TextFont.Color = o.DefTextColor;
    LinkFont.Name = o.DefLinkFont;
    LinkFont.Height = HeightFromPoints(o.DefLinkSize);
    LinkFont.Color = o.DefLinkColor;
    // The buttons are drawn after name, height and colour are set, since ShowStyle takes its look
    // from the whole spec.
    ShowStyle(DefTextStyle, TextFont);
    ShowStyle(DefLinkStyle, LinkFont);
    Check(PasteOffset, o.PasteOffset);
    Check(ObjectTools, o.ObjectTools);
    Check(NewLaunch, o.NewLaunch);
    Check(UndoSteps, o.UndoSteps);
    WorkDir->setText(o.WorkDir);
    TempDir->setText(o.TempDir);
    ImagDir->setText(o.ImagDir);
    CardDir->setText(o.CardDir);
}

Options TPreferences::Current() const
{
    Options o;
    o.StartView = StartViewIndex();
    o.ShowHints = ShowHints->isChecked();
    o.DefTextColor = TextFont.Color;
    o.DefTextFont = TextFont.Name;
    o.DefTextSize = PointsFromHeight(TextFont.Height);
    o.DefLinkColor = LinkFont.Color;
    o.DefLinkFont = LinkFont.Name;
    o.DefLinkSize = PointsFromHeight(LinkFont.Height);
    // checkedId is -1 while no button is checked; that counts as the first choice, 0.
    o.PasteOffset = std::max(0, PasteOffset->checkedId());
    o.ObjectTools = std::max(0, ObjectTools->checkedId());
    o.NewLaunch = std::max(0, NewLaunch->checkedId());
    o.UndoSteps = std::max(0, UndoSteps->checkedId());
    o.WorkDir = WorkDir->text();
    o.TempDir = TempDir->text();
    o.ImagDir = ImagDir->text();
    o.CardDir = CardDir->text();
    // The styles go out with the value so that a later Prepare can take them back from it.
    o.DefTextStyle = TextFont.Style;
    o.DefLinkStyle = LinkFont.Style;
    return o;
}

// Shows the error itself and returns false, which done uses to keep the dialog open.
bool TPreferences::SaveOptions()
{
    const Result result = WriteOptions(OptionsFile, Current());
    if (!result.ok)
        ThePlatform().ErrorBox(this, result.error);
    return result.ok;
}

void TPreferences::Prepare(const Options &current)
{
    // Without this, a Cancel after an earlier OK would still offer that OK's values through
    // Accepted.
    AcceptedValues.reset();
    TextFont.Style = current.DefTextStyle;
    LinkFont.Style = current.DefLinkStyle;
    // Follows the two styles because it redraws the style buttons with them.
    LoadOptions();
}

// QDialog's accept and reject both end here, so the OK, Cancel and Escape paths share this one
// place.
void TPreferences::done(int result)
{
    // OK writes the preferences; a file that cannot be written keeps the dialog open.
    if (result == QDialog::Accepted) {
        if (!SaveOptions())
            return;
        // Set before the base call, which closes the dialog and emits its signals, so that
        // handlers of those signals already find the values.
        AcceptedValues = Current();
    }
    QDialog::done(result);
}

// Writes nothing; the reloaded values reach the file again only through OK. The two font styles
// stay as they are.
void TPreferences::RestoreClick()
{
    LoadOptions();
}

void TPreferences::DefTextStyleClick()
{
    // An empty answer leaves both the spec and the button unchanged.
    if (auto chosen = ThePlatform().ChooseFont(this, ChoiceFromSpec(TextFont))) {
        TextFont = SpecFromChoice(*chosen, TextFont);
        ShowStyle(DefTextStyle, TextFont);
    }
}

void TPreferences::DefLinkStyleClick()
{
    if (auto chosen = ThePlatform().ChooseFont(this, ChoiceFromSpec(LinkFont))) {
        LinkFont = SpecFromChoice(*chosen, LinkFont);
        ShowStyle(DefLinkStyle, LinkFont);
    }
}

void TPreferences::DirBtnClick()
{
    // One slot serves the four buttons and tells them apart by the sender. Called directly,
    // sender() is null, no field is found and nothing happens.
    QObject *who = sender();
    QLineEdit *field = who == CardDirBtn ? CardDir
        : who == WorkDirBtn              ? WorkDir
        : who == TempDirBtn              ? TempDir
        : who == ImagDirBtn              ? ImagDir
                                         : qobject_cast<QLineEdit *>(who);
    if (field)
        ChooseFolderFor(field);
}

// Starts the chooser in the field's folder, or in the program's folder when the text is empty or
// no longer names an existing one.
void TPreferences::ChooseFolderFor(QLineEdit *field)
{
    QString start = field->text();
    if (!QFileInfo(start).isDir())
        start = ProgramPath;
    const QString chosen = ThePlatform().ChooseDirectory(this, start);
    // An empty answer means no folder was chosen, and the field keeps its text.
    if (!chosen.isEmpty())
        field->setText(QDir::toNativeSeparators(chosen));
}

bool TPreferences::eventFilter(QObject *watched, QEvent *event)
{
    // A double click on a folder field chooses its folder, as its button does.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (QLineEdit *field : {CardDir, WorkDir, TempDir, ImagDir}) {
            if (watched == field) {
                // Queued, so the folder dialog opens from the event loop after this mouse event is
                // finished rather than inside its handling. Returning true keeps the field from
                // also treating the click as a word selection.
                QMetaObject::invokeMethod(
                    this, [this, field] { ChooseFolderFor(field); }, Qt::QueuedConnection);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reports the first choice, 0, when no button is checked, as Current does for the other groups.
int TPreferences::StartViewIndex() const
{
    return StartView->checkedId() < 0 ? 0 : StartView->checkedId();
}
bool TPreferences::ShowHintsOn() const
{
    return ShowHints->isChecked();
}

} // namespace oq
