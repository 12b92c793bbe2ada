/*
 * Shows the editor's entries in a list box and turns button clicks into calls on the editor. The
 * constructor supplies the input and message callbacks; the caller must set the store callbacks
 * before a rename or removal, and call FormShow to fill the list. Row i of ListBox1 must always
 * stand for Editor.Entries[i], because row numbers are passed to the editor as indexes. Each
 * handler that changes the entries therefore brings the list back in step before it returns.
 */
#include "filer/TGroupForm.h"
#include "platform/HelpTopic.h"
#include "platform/DialogButtons.h"

#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace oq {

namespace {

// Builds one button of the right-hand column; the parent owns it.
QPushButton *FlatButton(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    // A button in a dialog is auto-default unless told otherwise, and would take the Enter key
    // from Close while it has the focus.
    button->setAutoDefault(false);
    // The column ends at 176 + 101 = 277, which leaves a margin of 8 in the form's width of 285.
    button->setGeometry(176, top, 101, 25);
    return button;
}

} // namespace

TGroupForm::TGroupForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GroupForm"));
    setWindowTitle(tr("OQCard Filer Groups"));
    setProperty("helpContext", HelpContext(HelpTopic::Groups));
    setFixedSize(285, 253);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 8, 161, 237);
    // Several rows can be selected for Remove, while Rename and the moves work on the current row
    // alone.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    AddBtn = FlatButton(this, "AddBtn", tr("&Add..."), 8);
    ModifyBtn = FlatButton(this, "ModifyBtn", tr("Re&name..."), 36);
    RemoveBtn = FlatButton(this, "RemoveBtn", tr("&Remove"), 64);
    SortBtn = FlatButton(this, "SortBtn", tr("&Sort"), 92);
    UpBtn = FlatButton(this, "UpBtn", tr("Move &Up    "), 128);
    UpBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    DownBtn = FlatButton(this, "DownBtn", tr("Move &Down"), 156);
    DownBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    CloseBtn = new QPushButton(tr("&Close"), this);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setGeometry(176, 192, 101, 25);
    CloseBtn->setDefault(true);
    HelpBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), tr("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setAutoDefault(false);
    HelpBtn->setGeometry(176, 220, 101, 25);

    Ask.Input = [this](const QString &caption, const QString &prompt, const QString &text) -> std::optional<QString> {
        bool ok = false;
        const QString typed = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &ok);
        // The flag is needed because getText returns an empty string on cancel, just as it does
        // for an empty text that was confirmed.
        return ok ? std::optional<QString>(typed) : std::nullopt;
    };
    Ask.Message = [this](int number, const QString &text) {
        const auto message = ComposeAppMessage(number, FromQString(text));
        // A number without a message shows no box and gives mrNone, which Remove takes as a
        // refusal.
        return message ? ThePlatform().MessageBox(this, *message) : mrNone;
    };

    // The text arrives ready to show, so the message is built here instead of being looked up by
    // number.
    Ask.Refuse = [this](const QString &text) {
        ThePlatform().MessageBox(this,
                                 AppMessage{0,
                                            BoxKind::Warning,
                                            BtnOK,
                                            FromQString(QCoreApplication::translate("AppMessages", "Warning")),
                                            FromQString(text),
                                            {}});
    };

    connect(AddBtn, &QPushButton::clicked, this, &TGroupForm::AddBtnClick);
    connect(ModifyBtn, &QPushButton::clicked, this, &TGroupForm::ModifyBtnClick);
    connect(RemoveBtn, &QPushButton::clicked, this, &TGroupForm::RemoveBtnClick);
    connect(SortBtn, &QPushButton::clicked, this, &TGroupForm::SortBtnClick);
    connect(UpBtn, &QPushButton::clicked, this, &TGroupForm::UpBtnClick);
    connect(DownBtn, &QPushButton::clicked, this, &TGroupForm::DownBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TGroupForm::CloseBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TGroupForm::HelpBtnClick);
    BindHelpKey(*this, HelpBtn);
}

// Moves the form before the base handler runs. The available area leaves out space reserved by the
// desktop, such as a taskbar.
void TGroupForm::showEvent(QShowEvent *event)
{
    // Centred on the screen, not on the main window.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TGroupForm::FormShow(const QList<QByteArray> &groups, int filerGroupIndex)
{
    Editor.Start(groups);
    ShowEntries(-1);
    // The group list box counts "All" as its row 0, so its index 3 is entry 2 here. An index of -1
    // gives -2, which the range test below rejects, and no row is selected.
    const int entry = filerGroupIndex - 1;
    if (filerGroupIndex == 0) {
        // A current row is set even with everything selected, so that CurrentEntry() gives 0 for a
        // filled list. NoUpdate moves the current row without touching the selection.
        ListBox1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        ListBox1->selectAll();
    } else if (entry >= 0 && entry < ListBox1->count()) {
        ListBox1->setCurrentRow(entry);
    }
    SetButtons();
}

int TGroupForm::CurrentEntry() const
{
    return ListBox1->currentRow();
}

void TGroupForm::ShowEntries(int current)
{
    // Clearing also drops the selection and the current row, so a negative `current` leaves the
    // list with neither.
    ListBox1->clear();
    for (const QByteArray &name : Editor.Entries)
        ListBox1->addItem(QString::fromUtf8(name));
    if (current >= 0 && current < ListBox1->count())
        ListBox1->setCurrentRow(current);
}

// These states depend only on the number of entries, so it is enough to call this after filling,
// adding and removing; renaming, sorting and moving keep the number.
void TGroupForm::SetButtons()
{
    AddBtn->setEnabled(Editor.CanAdd());
    ModifyBtn->setEnabled(Editor.CanModify());
    RemoveBtn->setEnabled(Editor.CanRemove());
}

void TGroupForm::AddBtnClick()
{
    // Add reports no result, so the size shows whether a name was appended. Adding just that row
    // keeps the present selection, which a call to ShowEntries would lose.
    const qsizetype before = Editor.Entries.size();
    Editor.Add(Ask);
    if (Editor.Entries.size() != before)
        ListBox1->addItem(QString::fromUtf8(Editor.Entries.back()));
    SetButtons();
}

void TGroupForm::ModifyBtnClick()
{
    const int current = CurrentEntry();
    Editor.Rename(current, !ListBox1->selectedItems().isEmpty(), Ask);
    // Rename does not say whether it succeeded, so the row is rewritten either way; after a
    // refusal it gets the same text again.
    if (current >= 0 && current < ListBox1->count())
        ListBox1->item(current)->setText(QString::fromUtf8(Editor.Entries[current]));
}

void TGroupForm::RemoveBtnClick()
{
    // The row numbers are gathered before the editor runs, since it needs indexes into Entries as
    // they are now.
    QList<int> selected;
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected())
            selected.append(i);
    const qsizetype before = Editor.Entries.size();
    Editor.Remove(selected, Ask);
    // If the user declined, the selection stays for another try; otherwise the list is rebuilt
    // with its first row selected.
    if (Editor.Entries.size() != before)
        ShowEntries(0);
    SetButtons();
}

void TGroupForm::SortBtnClick()
{
    // Remembered by name because sorting changes the row: with "Beta", "Alpha" and "Beta" current,
    // row 0 becomes row 1. A selection of several rows shrinks to this one.
    const QByteArray current = CurrentEntry() >= 0 ? Editor.Entries[CurrentEntry()] : QByteArray();
    Editor.Sort();
    ShowEntries(int(Editor.Entries.indexOf(current)));
}

void TGroupForm::UpBtnClick()
{
    const int current = CurrentEntry();
    const int moved = Editor.MoveUp(current);
    // At the top nothing moves and the selection is left alone. Otherwise the moved entry becomes
    // current again, so repeated clicks carry the same group further up.
    if (moved != current)
        ShowEntries(moved);
}

void TGroupForm::DownBtnClick()
{
    const int current = CurrentEntry();
    const int moved = Editor.MoveDown(current);
    if (moved != current)
        ShowEntries(moved);
}

void TGroupForm::CloseBtnClick()
{
    // Closing only hides the dialog by default, so the caller can still read Entries() and
    // CurrentEntry() afterwards.
    accept();
}

void TGroupForm::HelpBtnClick()
{
    // The form opens no help itself; whoever is connected to the signal must show the topic.
    emit HelpRequested(HelpContext(HelpTopic::Groups));
}

} // namespace oq
