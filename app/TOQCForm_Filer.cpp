// The filer: groups, the grid of card references, notes, sorting; the Cards and Groups menus.
#include "app/TOQCForm_p.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "filer/FilerStore.h"
#include "filer/FilerGroupListModel.h"
#include "filer/FilerTableModel.h"
#include "filer/TGroupForm.h"
#include "messages/AppMessages.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

namespace oq {

using namespace form;

namespace {

// The group list's rows are 13 pixels high. A delegate rather than a style sheet: a style sheet
// puts the list under the style-sheet style, whose set-up is a cost of its own at the start.
class GroupRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 13);
    }
};

// The Cards menu's keys act wherever the focus is in the window, the notes memo included: the
// memo would take Ctrl+Insert (copy), Ctrl+Delete (delete a word) and Ctrl+A (select all) for
// itself. The keys the menu does not claim (Delete and Insert among them) stay the memo's.
class MenuKeysFirst : public QObject {
public:
    MenuKeysFirst(QObject *parent, QList<QAction *> actions) : QObject(parent), Actions(std::move(actions)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QKeySequence pressed(key->keyCombination());
            for (const QAction *action : Actions) {
                if (action->isEnabled() && !action->shortcut().isEmpty() &&
                    action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
                    event->ignore(); // not the memo's: the shortcut goes to the menu
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QAction *> Actions;
};

// Calls back when a mouse button goes down on the watched widget, before the widget sees it.
class PressWatcher : public QObject {
public:
    PressWatcher(QObject *parent, std::function<void()> pressed) : QObject(parent), Pressed(std::move(pressed)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            Pressed();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Pressed;
};

// "OQCard files (*.oqc)|*.oqc" to Qt's "OQCard files (*.oqc)".
QString QtFilterOf(const QString &filter)
{
    return filter.section(QLatin1Char('|'), 0, 0);
}

} // namespace

void TOQCForm::SetupFilerActions()
{
    d->Cards1 = TopMenu("Cards1", tr("&Cards"));
    d->Cards1->menuAction()->setEnabled(false);
    d->Add1 = Item(d->Cards1, "Add1", tr("&Add"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    d->Remove1 = Item(d->Cards1, "Remove1", tr("&Remove"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    d->Sort1 = Own(new QMenu(tr("&Sort"), this), "Sort1");
    d->Cards1->addMenu(d->Sort1);
    d->LastName1 = Item(d->Sort1, "LastName1", tr("&Last Name"), QKeySequence(Qt::CTRL | Qt::Key_L));
    d->FirstName1 = Item(d->Sort1, "FirstName1", tr("&First Name"), QKeySequence(Qt::CTRL | Qt::Key_F));
    d->Affiliation1 = Item(d->Sort1, "Affiliation1", tr("&Affiliation"), QKeySequence(Qt::CTRL | Qt::Key_A));
    d->Notes1 = Item(d->Sort1, "Notes1", tr("&Notes"));
    d->Groups1 = TopMenu("Groups1", tr("G&roups"));
    d->Modify1 = Item(d->Groups1, "Modify1", tr("&Modify..."));
    d->Groups1->addSeparator();
    connect(Item(d->Groups1, "LinkAddressBook1", tr("&Link to Address Book...")), &QAction::triggered, this,
            &TOQCForm::LinkAddressBook1Click);
    connect(Item(d->Groups1, "SyncAddressBook1", tr("S&ync with Address Book")), &QAction::triggered, this,
            &TOQCForm::SyncAddressBook1Click);

    d->CardAddBtn = ToolButton(d->ToolBar2, "CardAddBtn", 141, tr("Add an OQCard"), int(Glyph::AddCard));
    d->CardAddBtn->setEnabled(false);
    d->CardRemoveBtn = ToolButton(d->ToolBar2, "CardRemoveBtn", 166, tr("Remove an OQCard"), int(Glyph::RemoveCard));
    d->CardRemoveBtn->setEnabled(false);

    // The views over these are made with the Filer's panels; the models follow the core from the
    // start. The list shows the filer core's groups, the grid its rows: neither keeps a copy.
    d->FilerGroupModel = new FilerGroupListModel(d->FilerState.Groups, this);
    d->FilerHeadModel = new QStandardItemModel(0, 4, this);
    d->FilerHeadModel->setHorizontalHeaderLabels({tr("Last Name"), tr("First Name"), tr("Affiliation"), tr("Notes")});
    d->FilerGridModel = new FilerTableModel(d->FilerState, this);

    // Insert and Delete reach Add and Remove in Filer mode without a modifier, wherever the focus
    // is, except where a control takes the key for itself (the memo edits with them).
    d->InsertKey = new QAction(this);
    d->InsertKey->setObjectName(QStringLiteral("InsertKey"));
    d->InsertKey->setShortcut(QKeySequence(Qt::Key_Insert));
    addAction(d->InsertKey);
    d->DeleteKey = new QAction(this);
    d->DeleteKey->setObjectName(QStringLiteral("DeleteKey"));
    d->DeleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
    addAction(d->DeleteKey);
    for (QAction *a : {d->Add1, d->Remove1, d->LastName1, d->FirstName1, d->Affiliation1, d->Notes1})
        a->setEnabled(false);

    connect(d->InsertKey, &QAction::triggered, this, [this] { CallAs(d->CardAddBtn, &TOQCForm::CardAddBtnClick); });
    connect(d->DeleteKey, &QAction::triggered, this,
            [this] { CallAs(d->CardRemoveBtn, &TOQCForm::CardRemoveBtnClick); });
    connect(d->Add1, &QAction::triggered, this, &TOQCForm::CardAddBtnClick);
    connect(d->Remove1, &QAction::triggered, this, &TOQCForm::CardRemoveBtnClick);
    for (QAction *a : {d->LastName1, d->FirstName1, d->Affiliation1, d->Notes1})
        connect(a, &QAction::triggered, this, &TOQCForm::SortClick);
    connect(d->Modify1, &QAction::triggered, this, &TOQCForm::Modify1Click);
    connect(d->CardAddBtn, &QToolButton::clicked, this, &TOQCForm::CardAddBtnClick);
    connect(d->CardRemoveBtn, &QToolButton::clicked, this, &TOQCForm::CardRemoveBtnClick);
}

void TOQCForm::EnsureFilerPanels()
{
    if (!FilerPanelsBuilt())
        BuildFilerPanels();
}

void TOQCForm::BuildFilerPanels()
{
    d->GroupPanel = Own(new Panel(d->ClientArea), "GroupPanel");
    d->GroupPanel->resize(d->GroupPanelWidth, 233);
    SetHelpContext(d->GroupPanel, HelpTopic::Groups);
    QFont bold = FormFont();
    bold.setBold(true);
    d->Label6 = Own(new QLabel(tr("&Groups"), d->GroupPanel), "Label6");
    d->Label6->setFont(bold);
    d->Label6->move(4, 16);
    d->Label6->adjustSize();
    d->GrpModBtn = Own(new QToolButton(d->GroupPanel), "GrpModBtn");
    d->GrpModBtn->setGeometry(182, 4, 25, 25);
    d->GrpModBtn->setAutoRaise(true);
    d->GrpModBtn->setIcon(GlyphIcon(Glyph::ModifyGroups));
    d->GrpModBtn->setIconSize(QSize(16, 16));
    d->GrpModBtn->setFocusPolicy(Qt::NoFocus);
    d->GrpModBtn->setProperty("hint", tr("Modify the Groups"));
    d->GrpModBtn->setToolTip(tr("Modify the Groups"));
    d->FilerGroup = Own(new QListView(d->GroupPanel), "FilerGroup");
    d->FilerGroup->setModel(d->FilerGroupModel);
    d->FilerGroup->setGeometry(4, 32, 209, 105);
    d->FilerGroup->setUniformItemSizes(true);
    d->FilerGroup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->FilerGroup->setSelectionMode(QAbstractItemView::SingleSelection);
    d->FilerGroup->setItemDelegate(new GroupRowDelegate(d->FilerGroup));
    SetHelpContext(d->FilerGroup, HelpTopic::Groups);
    d->Label6->setBuddy(d->FilerGroup);
    d->Label2 = Own(new QLabel(tr("&Notes"), d->GroupPanel), "Label2");
    d->Label2->setFont(bold);
    d->Label2->move(4, 144);
    d->Label2->adjustSize();
    d->Notes = Own(new QPlainTextEdit(d->GroupPanel), "Notes");
    d->Notes->setGeometry(4, 160, 209, 69);
    d->Notes->setTabChangesFocus(true);
    d->Notes->setFocusPolicy(Qt::ClickFocus);
    d->Notes->setReadOnly(true);        // until a group with cards is open
    d->Notes->installEventFilter(this); // Enter does not break the line
    SetHelpContext(d->Notes, HelpTopic::FilerGrid);
    d->Label2->setBuddy(d->Notes);

    d->FilerPanel = Own(new Panel(d->ClientArea), "FilerPanel");
    d->FilerPanel->resize(632, 152);
    d->FilerPanel->SetBevels(Panel::Bevel::Raised, Panel::Bevel::Lowered, 2);
    SetHelpContext(d->FilerPanel, HelpTopic::FilerGrid);
    d->FilerHead = Own(new QHeaderView(Qt::Horizontal, d->FilerPanel), "FilerHead");
    d->FilerHead->setModel(d->FilerHeadModel);
    d->FilerHead->setGeometry(4, 4, 624, d->FilerHeadHeight);
    d->FilerHead->setMinimumSectionSize(20);
    d->FilerHead->setSectionsClickable(true);
    d->FilerHead->setSectionResizeMode(QHeaderView::Interactive);
    d->FilerHead->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->FilerHead->setStretchLastSection(false);
    d->FilerHead->resizeSection(0, 151);
    d->FilerHead->resizeSection(1, 151);
    d->FilerHead->resizeSection(2, 151);
    d->FilerHead->resizeSection(3, 200);
    SetHelpContext(d->FilerHead, HelpTopic::FilerSorting);
    d->FilerGrid = Own(new QTableView(d->FilerPanel), "FilerGrid");
    d->FilerGrid->setModel(d->FilerGridModel);
    d->FilerGrid->setGeometry(4, 21, 533, 100);
    d->FilerGrid->setFrameShape(QFrame::NoFrame);
    d->FilerGrid->horizontalHeader()->hide();
    d->FilerGrid->verticalHeader()->hide();
    d->FilerGrid->horizontalHeader()->setDefaultSectionSize(150);
    d->FilerGrid->verticalHeader()->setDefaultSectionSize(17);
    d->FilerGrid->verticalHeader()->setMinimumSectionSize(17);
    d->FilerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->FilerGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    d->FilerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->FilerGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d->FilerGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d->FilerGrid->setShowGrid(true);
    SetHelpContext(d->FilerGrid, HelpTopic::FilerGrid);

    d->Notes->installEventFilter(
        new MenuKeysFirst(this, {d->Add1, d->Remove1, d->LastName1, d->FirstName1, d->Affiliation1, d->Notes1}));
    connect(d->GrpModBtn, &QToolButton::clicked, this, &TOQCForm::Modify1Click);
    // A click, or a move with the keys, chooses a group or a row; a click on the chosen one
    // chooses it again. The selection tells, not the current item: taking the focus makes an
    // item current without choosing it. The window's own changes (FilerSyncing) choose nothing.
    connect(d->FilerGroup->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (d->FilerSyncing || d->FilerGroup->selectionModel()->selectedRows().isEmpty())
            return;
        d->GroupRowMoved = true;
        CallAs(d->FilerGroup, &TOQCForm::FilerGroupClick);
    });
    connect(d->FilerGroup, &QListView::clicked, this, [this] {
        if (!d->GroupRowMoved)
            CallAs(d->FilerGroup, &TOQCForm::FilerGroupClick);
    });
    d->FilerGroup->viewport()->installEventFilter(new PressWatcher(this, [this] { d->GroupRowMoved = false; }));
    connect(d->FilerGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = d->FilerGrid->selectionModel()->selectedRows();
        if (d->FilerSyncing || rows.isEmpty())
            return;
        d->GridRowMoved = true;
        d->FilerState.SetCurrentRow(rows.front().row());
        CallAs(d->FilerGrid, &TOQCForm::FilerGridClick);
    });
    d->FilerGrid->viewport()->installEventFilter(new PressWatcher(this, [this] { d->GridRowMoved = false; }));
    connect(d->FilerGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (d->GridRowMoved || !index.isValid())
            return;
        d->FilerState.SetCurrentRow(index.row());
        CallAs(d->FilerGrid, &TOQCForm::FilerGridClick);
    });
    connect(d->FilerHead, &QHeaderView::sectionClicked, this, &TOQCForm::FilerHeadSectionClick);
    connect(d->FilerHead, &QHeaderView::sectionResized, this, &TOQCForm::FilerHeadSectionResize);
    connect(d->Notes, &QPlainTextEdit::textChanged, this, &TOQCForm::NotesChange);
    // Cards dropped on the grid are added to the open group.
    d->FilerGrid->viewport()->setAcceptDrops(true);
    // A click on a panel itself asks for its help in help-cursor mode.
    for (Panel *p : {d->GroupPanel, d->FilerPanel})
        connect(p, &Panel::Clicked, this, &TOQCForm::CallForHelp);
    BuildFilerSearch();
    WatchFilerStore();

    // Where the window placed the others, and what the core shows now.
    if (d->FilerTops) {
        d->GroupPanel->move(d->GroupPanel->x(), d->FilerTops->Group);
        d->FilerPanel->move(4, d->FilerTops->Filer);
    }
    ShowFilerGroups();
    ShowFilerRows();
    if (d->PendingNotes) {
        d->Notes->setReadOnly(d->FilerState.FilerFiles().empty());
        d->Notes->setPlainText(*std::exchange(d->PendingNotes, std::nullopt));
    }
    if (d->Shown)
        FormResize();
}

void TOQCForm::EnableFilerActions(bool builder)
{
    if (!builder)
        EnsureFilerPanels();
    if (FilerPanelsBuilt()) {
        d->GroupPanel->setVisible(!builder);
        d->FilerPanel->setVisible(!builder);
    }
    d->ToolBar2->setVisible(!builder);
    d->Cards1->menuAction()->setVisible(!builder);
    d->Groups1->menuAction()->setVisible(!builder);
    d->InsertKey->setEnabled(!builder);
    d->DeleteKey->setEnabled(!builder);
    EnableContactActions(builder);
    // What changed in the store while the Builder was shown is taken in now.
    if (!builder && d->FilerWatchDelay)
        d->FilerWatchDelay->start();
}

void TOQCForm::WatchFilerStore()
{
    // The store is replaced by a rename on every write, which ends a watch on the file itself:
    // its folder is watched, and the file watched again after each change.
    d->FilerWatch = new QFileSystemWatcher(this);
    d->FilerWatchDelay = new QTimer(this);
    d->FilerWatchDelay->setSingleShot(true);
    d->FilerWatchDelay->setInterval(150);
    const QString storePath = FilerStore::StorePath(d->SettingsStore->ProgramPath);
    const QString folder = QFileInfo(storePath).absolutePath();
    d->FilerWatch->addPath(folder);
    if (QFileInfo::exists(storePath))
        d->FilerWatch->addPath(storePath);
    connect(d->FilerWatch, &QFileSystemWatcher::directoryChanged, d->FilerWatchDelay, qOverload<>(&QTimer::start));
    connect(d->FilerWatch, &QFileSystemWatcher::fileChanged, d->FilerWatchDelay, qOverload<>(&QTimer::start));
    connect(d->FilerWatchDelay, &QTimer::timeout, this, &TOQCForm::FilerStoreChanged);
}

void TOQCForm::FilerStoreChanged()
{
    const QString storePath = FilerStore::StorePath(d->SettingsStore->ProgramPath);
    if (QFileInfo::exists(storePath) && !d->FilerWatch->files().contains(storePath))
        d->FilerWatch->addPath(storePath);
    // In the Builder the card on the panel is the user's, not the grid's; and while a question
    // is open a command of the filer is running. Both wait.
    if (d->CurrentMode != ModeFiler)
        return;
    if (QApplication::activeModalWidget()) {
        d->FilerWatchDelay->start();
        return;
    }
    SyncFiler(d->FilerState.StoreChanged());
}

void TOQCForm::StartFiler()
{
    d->FilerState = FilerCore();
    d->FilerState.ProgramPath = d->SettingsStore->ProgramPath;
    FilerAsk &ask = d->FilerState.Ask;
    ask.Message = [this](int number, const QString &argument, const QString &detail) {
        auto message = ComposeAppMessage(number, FromQString(argument));
        if (!message)
            return mrNone;
        message->Detail = detail;
        // Leaving the question about a missing card goes on without touching its reference.
        message->DismissCancels = number == 3;
        return ThePlatform().MessageBox(this, *message);
    };
    ask.Offer = [this](const QString &question, const QString &detail) {
        const AppMessage message{0, BoxKind::Confirmation, BtnYes | BtnNo, "Confirm", FromQString(question), detail};
        return ThePlatform().MessageBox(this, message) == mrYes;
    };
    ask.ErrorBox = [this](const QByteArray &text) {
        ThePlatform().MessageBox(this, AppMessage{0, BoxKind::Plain, BtnOK, "OQCards", text, {}});
    };
    ask.StoreError = [this](const QString &text) { ThePlatform().ErrorBox(this, text); };
    ask.BrowseCard = [this](const QString &missingPath) {
        // The open dialog as Open or Add last set it up, with a title of its own.
        return ThePlatform().GetOpenFileName(this, tr("Find the Missing OQCard"), d->LastOpen.Folder, missingPath,
                                             QtFilterOf(d->LastOpen.Filter));
    };
    ask.ChooseCardToAdd = [this] {
        const QString title = tr("Add an OQCard to this Group");
        const QString filter = tr("OQCard files (*.oqc)|*.oqc");
        d->LastOpen = {filter, d->Prefs.CardDir};
        // One file or several: several are added as a batch, with one progress and one notice.
        return ThePlatform().GetOpenFileNames(this, title, d->Prefs.CardDir, QtFilterOf(filter));
    };
    ask.Progress = [this](int done, int total) { return BatchStep(done, total); };
    ask.BatchAdded = [this](const AddReport &report) { ReportBatch(report); };
    ask.ClearCard = [this] {
        ClearPanel(PanelId::Card);
        EditCard().CardFileName.clear();
        UpdateCaption(d->CurrentMode == ModeBuilder);
    };
    ask.LoadCard = [this](const QString &path) { return LoadCard(path) == LoadOutcome::Loaded; };
    ask.CardFile = [this] { return Card().CardFileName; };
    ask.CardNamesNow = [this] { return d->Document.Names(); };
    ask.FileExists = [](const QString &path) { return CardFileExists(path); };
    ask.Notice = [this](const QString &text, const QString &detail) {
        ThePlatform().Ask(this, tr("Add"), text, detail, {tr("OK")});
    };
    ask.ShowNotes = [this](const QString &notes) {
        if (!d->Notes) {
            d->PendingNotes = notes;
            return;
        }
        // With no card in the grid (or none found) there is no reference to keep a note: the memo
        // takes none.
        d->Notes->setReadOnly(d->FilerState.FilerFiles().empty() || d->FilerState.ShownCount() == 0);
        d->Notes->setPlainText(notes);
    };
    d->FilerGroupModel->GroupsReset();
    d->FilerGridModel->RowsReset();
}

void TOQCForm::SyncFiler(const FilerChanges &changes)
{
    if (changes.Groups)
        ShowFilerGroups();
    if (changes.Rows)
        ShowFilerRows();
    else if (changes.Row >= 0 && changes.Row < d->FilerGridModel->rowCount())
        d->FilerGridModel->RowChanged(changes.Row);
}

void TOQCForm::ShowFilerGroups()
{
    const bool syncing = std::exchange(d->FilerSyncing, true);
    d->FilerGroupModel->GroupsReset();
    if (!d->FilerGroup) {
        d->FilerSyncing = syncing;
        return;
    }
    const int chosen = d->FilerState.Groups.Selected();
    if (chosen >= 0)
        d->FilerGroup->selectionModel()->setCurrentIndex(d->FilerGroupModel->index(chosen, 0),
                                                         QItemSelectionModel::ClearAndSelect);
    else
        d->FilerGroup->selectionModel()->clearSelection();
    d->FilerSyncing = syncing;
}

void TOQCForm::ShowFilerRows()
{
    // The view follows the core: its rows, then its current row, choosing nothing on the way.
    const bool syncing = std::exchange(d->FilerSyncing, true);
    d->FilerGridModel->RowsReset();
    if (!d->FilerGrid) {
        d->FilerSyncing = syncing;
        return;
    }
    ShowSearchHits();
    // A row the search hides is never the chosen one.
    const QModelIndex current = d->FilerGridModel->index(d->FilerState.CurrentRow(), 0);
    if (d->FilerState.RowShown(d->FilerState.CurrentRow()))
        d->FilerGrid->selectionModel()->setCurrentIndex(
            current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        d->FilerGrid->selectionModel()->clear();
    d->FilerSyncing = syncing;
    SetNotesColSize();
}

void TOQCForm::ShowSearchHits()
{
    const int rows = d->FilerGridModel->rowCount();
    for (int r = 0; r < rows; ++r)
        d->FilerGrid->setRowHidden(r, !d->FilerState.RowShown(r));
    if (!d->FilerHits)
        return;
    const bool searching = d->FilerState.Searching();
    if (searching) {
        const int found = d->FilerState.ShownCount();
        d->FilerHits->setText(tr("%1 of %2").arg(found).arg(d->FilerState.Rows().size()));
        d->FilerHits->setToolTip(found == 1 ? tr("1 card found") : tr("%1 cards found").arg(found));
    }
    d->FilerHits->setVisible(searching && d->FilerSearch && d->FilerSearch->isVisible());
}

void TOQCForm::FilerGroupClick()
{
    if (HelpInstead()) {
        ShowFilerGroups(); // the list shows the chosen group again
        return;
    }
    const QModelIndexList rows = d->FilerGroup->selectionModel()->selectedRows();
    SyncFiler(d->FilerState.ChooseGroup(rows.isEmpty() ? -1 : rows.front().row()));
    if (d->FilerState.Groups.Selected() >= 0 && !d->CardAddBtn->isEnabled()) {
        // From the first group chosen on, the Cards commands stay enabled.
        d->Cards1->menuAction()->setEnabled(true);
        for (QAction *a : {d->Add1, d->Remove1, d->LastName1, d->FirstName1, d->Affiliation1, d->Notes1})
            a->setEnabled(true);
        d->CardAddBtn->setEnabled(true);
        d->CardRemoveBtn->setEnabled(true);
    }
}

void TOQCForm::FilerGridClick()
{
    if (HelpInstead()) {
        if (d->FilerState.NotesRow != -1) {
            d->FilerState.SetCurrentRow(d->FilerState.NotesRow);
            ShowFilerRows();
        }
        return;
    }
    SyncFiler(d->FilerState.GridClick());
}

void TOQCForm::FilerHeadSectionClick(int section)
{
    if (HelpInstead())
        return;
    SyncFiler(d->FilerState.SortFiler(section >= 0 && section < FilerColumns ? section : 0));
}

void TOQCForm::FilerHeadSectionResize(int section, int oldSize, int newSize)
{
    Q_UNUSED(section);
    Q_UNUSED(oldSize);
    Q_UNUSED(newSize);
    // The grid's columns stay one pixel narrower than their header sections.
    for (int c = 0; c < 3; ++c)
        d->FilerGrid->setColumnWidth(c, d->FilerHead->sectionSize(c) - 1);
    SetNotesColSize();
}

void TOQCForm::NotesChange()
{
    const int row = d->FilerState.NotesRow;
    const QString typed = d->Notes->toPlainText();
    if (row >= 0 && CutText(typed).size() < typed.size()) {
        // No more than the store keeps: the memo is cut where the note is (this comes back here).
        d->Notes->setPlainText(CutText(typed));
        d->Notes->moveCursor(QTextCursor::End);
        return;
    }
    SyncFiler(d->FilerState.NotesChange(typed));
}

void TOQCForm::CardAddBtnClick()
{
    if (HelpInstead())
        return;
    SyncFiler(d->FilerState.AddCard());
}

void TOQCForm::CardRemoveBtnClick()
{
    if (HelpInstead())
        return;
    SyncFiler(d->FilerState.RemoveCard());
}

void TOQCForm::SortClick()
{
    if (HelpInstead())
        return;
    QObject *who = Sender();
    const int column = who == d->LastName1 ? 0
        : who == d->FirstName1             ? 1
        : who == d->Affiliation1           ? 2
        : who == d->Notes1                 ? 3
                                           : -1;
    SyncFiler(d->FilerState.SortFiler(column));
}

void TOQCForm::Modify1Click()
{
    if (HelpInstead())
        return;
    if (d->FilerState.FilerChanged)
        SaveGroup(d->FilerState.OpenGroupIndex);
    TGroupForm &groupForm = GroupForm();
    UseFilerStore(groupForm.Ask, d->SettingsStore->ProgramPath,
                  [&groupForm](const QString &error) { ThePlatform().ErrorBox(&groupForm, error); });
    // The dialog starts from the groups the store holds now (another window or the tool may have
    // changed them), and its edit is merged with what the store holds when it closes.
    QString readError;
    SyncFiler(d->FilerState.LoadGroups(&readError));
    if (!readError.isEmpty())
        ThePlatform().ErrorBox(this, readError);
    const QList<QByteArray> shown = d->FilerState.Groups.Names();
    groupForm.FormShow(shown, d->FilerState.Groups.Selected());
    ThePlatform().ExecDialog(groupForm);

    // However the dialog closed, its names are the groups now, in its order, and the group that
    // was current in it is chosen.
    const QList<QByteArray> edited = groupForm.Entries();
    const int current = groupForm.CurrentEntry();
    SyncFiler(d->FilerState.ApplyGroupEdit(shown, edited,
                                           current >= 0 && current < edited.size() ? edited[current] : QByteArray()));
}

void TOQCForm::SetNotesColSize()
{
    if (!d->FilerGrid)
        return;
    // The header spans the grid: it grows and shrinks with the window as the grid does.
    if (d->FilerHead->width() != d->FilerGrid->width())
        d->FilerHead->resize(d->FilerGrid->width(), d->FilerHead->height());
    // The notes column takes the width the other three leave, less room for the scroll bar when
    // the rows do not all fit; its header section keeps that room.
    const int rowHeight = d->FilerGrid->verticalHeader()->defaultSectionSize();
    const int visibleRows = rowHeight > 0 ? d->FilerGrid->viewport()->height() / rowHeight : 0;
    const int allowance = visibleRows < d->FilerGridModel->rowCount() - 1 ? 22 : 0;
    const int width = d->FilerGrid->width() - d->FilerGrid->columnWidth(0) - d->FilerGrid->columnWidth(1) -
        d->FilerGrid->columnWidth(2) - allowance;
    d->FilerGrid->setColumnWidth(3, width);
    const bool blocked = d->FilerHead->blockSignals(true);
    d->FilerHead->resizeSection(3, width + allowance);
    d->FilerHead->blockSignals(blocked);
}

void TOQCForm::SaveGroup(int index)
{
    d->FilerState.SaveGroup(index);
}

} // namespace oq
