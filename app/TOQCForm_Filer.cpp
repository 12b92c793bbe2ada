// The filer: groups, the grid of card references, notes, sorting; the Cards and Groups menus.
#include "app/TOQCForm.h"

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
    Cards1 = TopMenu("Cards1", tr("&Cards"));
    Cards1->menuAction()->setEnabled(false);
    Add1 = Item(Cards1, "Add1", tr("&Add"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Remove1 = Item(Cards1, "Remove1", tr("&Remove"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Sort1 = Own(new QMenu(tr("&Sort"), this), "Sort1");
    Cards1->addMenu(Sort1);
    LastName1 = Item(Sort1, "LastName1", tr("&Last Name"), QKeySequence(Qt::CTRL | Qt::Key_L));
    FirstName1 = Item(Sort1, "FirstName1", tr("&First Name"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Affiliation1 = Item(Sort1, "Affiliation1", tr("&Affiliation"), QKeySequence(Qt::CTRL | Qt::Key_A));
    Notes1 = Item(Sort1, "Notes1", tr("&Notes"));
    Groups1 = TopMenu("Groups1", tr("G&roups"));
    Modify1 = Item(Groups1, "Modify1", tr("&Modify..."));

    CardAddBtn = ToolButton(ToolBar2, "CardAddBtn", 141, tr("Add an OQCard"), int(Glyph::AddCard));
    CardAddBtn->setEnabled(false);
    CardRemoveBtn = ToolButton(ToolBar2, "CardRemoveBtn", 166, tr("Remove an OQCard"), int(Glyph::RemoveCard));
    CardRemoveBtn->setEnabled(false);

    // The views over these are made with the Filer's panels; the models follow the core from the
    // start. The list shows the filer core's groups, the grid its rows: neither keeps a copy.
    FilerGroupModel = new FilerGroupListModel(FilerState.Groups, this);
    FilerHeadModel = new QStandardItemModel(0, 4, this);
    FilerHeadModel->setHorizontalHeaderLabels({tr("Last Name"), tr("First Name"), tr("Affiliation"), tr("Notes")});
    FilerGridModel = new FilerTableModel(FilerState, this);
    FilerPanelSlots = ComponentList.size();
    ComponentList.resize(FilerPanelSlots + FilerPanelParts, nullptr);

    // Insert and Delete reach Add and Remove in Filer mode without a modifier, wherever the focus
    // is, except where a control takes the key for itself (the memo edits with them).
    InsertKey = new QAction(this);
    InsertKey->setObjectName(QStringLiteral("InsertKey"));
    InsertKey->setShortcut(QKeySequence(Qt::Key_Insert));
    addAction(InsertKey);
    DeleteKey = new QAction(this);
    DeleteKey->setObjectName(QStringLiteral("DeleteKey"));
    DeleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
    addAction(DeleteKey);
    for (QAction *a : {Add1, Remove1, LastName1, FirstName1, Affiliation1, Notes1})
        a->setEnabled(false);

    connect(InsertKey, &QAction::triggered, this, [this] { CallAs(CardAddBtn, &TOQCForm::CardAddBtnClick); });
    connect(DeleteKey, &QAction::triggered, this, [this] { CallAs(CardRemoveBtn, &TOQCForm::CardRemoveBtnClick); });
    connect(Add1, &QAction::triggered, this, &TOQCForm::CardAddBtnClick);
    connect(Remove1, &QAction::triggered, this, &TOQCForm::CardRemoveBtnClick);
    for (QAction *a : {LastName1, FirstName1, Affiliation1, Notes1})
        connect(a, &QAction::triggered, this, &TOQCForm::SortClick);
    connect(Modify1, &QAction::triggered, this, &TOQCForm::Modify1Click);
    connect(CardAddBtn, &QToolButton::clicked, this, &TOQCForm::CardAddBtnClick);
    connect(CardRemoveBtn, &QToolButton::clicked, this, &TOQCForm::CardRemoveBtnClick);
}

void TOQCForm::EnsureFilerPanels()
{
    if (!FilerPanelsBuilt())
        BuildFilerPanels();
}

void TOQCForm::BuildFilerPanels()
{
    size_t place = FilerPanelSlots;
    GroupPanel = OwnAt(place++, new Panel(ClientArea), "GroupPanel");
    GroupPanel->resize(GroupPanelWidth, 233);
    SetHelpContext(GroupPanel, HelpTopic::Groups);
    QFont bold = FormFont();
    bold.setBold(true);
    Label6 = OwnAt(place++, new QLabel(tr("&Groups"), GroupPanel), "Label6");
    Label6->setFont(bold);
    Label6->move(4, 16);
    Label6->adjustSize();
    GrpModBtn = OwnAt(place++, new QToolButton(GroupPanel), "GrpModBtn");
    GrpModBtn->setGeometry(182, 4, 25, 25);
    GrpModBtn->setAutoRaise(true);
    GrpModBtn->setIcon(GlyphIcon(Glyph::ModifyGroups));
    GrpModBtn->setIconSize(QSize(16, 16));
    GrpModBtn->setFocusPolicy(Qt::NoFocus);
    GrpModBtn->setProperty("hint", tr("Modify the Groups"));
    GrpModBtn->setToolTip(tr("Modify the Groups"));
    FilerGroup = OwnAt(place++, new QListView(GroupPanel), "FilerGroup");
    FilerGroup->setModel(FilerGroupModel);
    FilerGroup->setGeometry(4, 32, 209, 105);
    FilerGroup->setUniformItemSizes(true);
    FilerGroup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FilerGroup->setSelectionMode(QAbstractItemView::SingleSelection);
    FilerGroup->setItemDelegate(new GroupRowDelegate(FilerGroup));
    SetHelpContext(FilerGroup, HelpTopic::Groups);
    Label6->setBuddy(FilerGroup);
    Label2 = OwnAt(place++, new QLabel(tr("&Notes"), GroupPanel), "Label2");
    Label2->setFont(bold);
    Label2->move(4, 144);
    Label2->adjustSize();
    Notes = OwnAt(place++, new QPlainTextEdit(GroupPanel), "Notes");
    Notes->setGeometry(4, 160, 209, 69);
    Notes->setTabChangesFocus(true);
    Notes->setFocusPolicy(Qt::ClickFocus);
    Notes->setReadOnly(true);        // until a group with cards is open
    Notes->installEventFilter(this); // Enter does not break the line
    SetHelpContext(Notes, HelpTopic::FilerGrid);
    Label2->setBuddy(Notes);

    FilerPanel = OwnAt(place++, new Panel(ClientArea), "FilerPanel");
    FilerPanel->resize(632, 152);
    FilerPanel->SetBevels(Panel::Bevel::Raised, Panel::Bevel::Lowered, 2);
    SetHelpContext(FilerPanel, HelpTopic::FilerGrid);
    FilerHead = OwnAt(place++, new QHeaderView(Qt::Horizontal, FilerPanel), "FilerHead");
    FilerHead->setModel(FilerHeadModel);
    FilerHead->setGeometry(4, 4, 624, FilerHeadHeight);
    FilerHead->setMinimumSectionSize(20);
    FilerHead->setSectionsClickable(true);
    FilerHead->setSectionResizeMode(QHeaderView::Interactive);
    FilerHead->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FilerHead->setStretchLastSection(false);
    FilerHead->resizeSection(0, 151);
    FilerHead->resizeSection(1, 151);
    FilerHead->resizeSection(2, 151);
    FilerHead->resizeSection(3, 200);
    SetHelpContext(FilerHead, HelpTopic::FilerSorting);
    FilerGrid = OwnAt(place++, new QTableView(FilerPanel), "FilerGrid");
    FilerGrid->setModel(FilerGridModel);
    FilerGrid->setGeometry(4, 21, 533, 100);
    FilerGrid->setFrameShape(QFrame::NoFrame);
    FilerGrid->horizontalHeader()->hide();
    FilerGrid->verticalHeader()->hide();
    FilerGrid->horizontalHeader()->setDefaultSectionSize(150);
    FilerGrid->verticalHeader()->setDefaultSectionSize(17);
    FilerGrid->verticalHeader()->setMinimumSectionSize(17);
    FilerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FilerGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FilerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FilerGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FilerGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FilerGrid->setShowGrid(true);
    SetHelpContext(FilerGrid, HelpTopic::FilerGrid);

    Notes->installEventFilter(new MenuKeysFirst(this, {Add1, Remove1, LastName1, FirstName1, Affiliation1, Notes1}));
    connect(GrpModBtn, &QToolButton::clicked, this, &TOQCForm::Modify1Click);
    // A click, or a move with the keys, chooses a group or a row; a click on the chosen one
    // chooses it again. The selection tells, not the current item: taking the focus makes an
    // item current without choosing it. The window's own changes (FilerSyncing) choose nothing.
    connect(FilerGroup->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (FilerSyncing || FilerGroup->selectionModel()->selectedRows().isEmpty())
            return;
        GroupRowMoved = true;
        CallAs(FilerGroup, &TOQCForm::FilerGroupClick);
    });
    connect(FilerGroup, &QListView::clicked, this, [this] {
        if (!GroupRowMoved)
            CallAs(FilerGroup, &TOQCForm::FilerGroupClick);
    });
    FilerGroup->viewport()->installEventFilter(new PressWatcher(this, [this] { GroupRowMoved = false; }));
    connect(FilerGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList rows = FilerGrid->selectionModel()->selectedRows();
        if (FilerSyncing || rows.isEmpty())
            return;
        GridRowMoved = true;
        FilerState.SetCurrentRow(rows.front().row());
        CallAs(FilerGrid, &TOQCForm::FilerGridClick);
    });
    FilerGrid->viewport()->installEventFilter(new PressWatcher(this, [this] { GridRowMoved = false; }));
    connect(FilerGrid, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (GridRowMoved || !index.isValid())
            return;
        FilerState.SetCurrentRow(index.row());
        CallAs(FilerGrid, &TOQCForm::FilerGridClick);
    });
    connect(FilerHead, &QHeaderView::sectionClicked, this, &TOQCForm::FilerHeadSectionClick);
    connect(FilerHead, &QHeaderView::sectionResized, this, &TOQCForm::FilerHeadSectionResize);
    connect(Notes, &QPlainTextEdit::textChanged, this, &TOQCForm::NotesChange);
    // Cards dropped on the grid are added to the open group.
    FilerGrid->viewport()->setAcceptDrops(true);
    // A click on a panel itself asks for its help in help-cursor mode.
    for (Panel *p : {GroupPanel, FilerPanel})
        connect(p, &Panel::Clicked, this, &TOQCForm::CallForHelp);
    Q_ASSERT(place == FilerPanelSlots + FilerPanelParts);
    BuildFilerSearch();
    WatchFilerStore();

    // Where the window placed the others, and what the core shows now.
    if (FilerTops) {
        GroupPanel->move(GroupPanel->x(), FilerTops->Group);
        FilerPanel->move(4, FilerTops->Filer);
    }
    ShowFilerGroups();
    ShowFilerRows();
    if (PendingNotes) {
        Notes->setReadOnly(FilerState.FilerFiles().empty());
        Notes->setPlainText(*std::exchange(PendingNotes, std::nullopt));
    }
    if (Shown)
        FormResize();
}

void TOQCForm::EnableFilerActions(bool builder)
{
    if (!builder)
        EnsureFilerPanels();
    if (FilerPanelsBuilt()) {
        GroupPanel->setVisible(!builder);
        FilerPanel->setVisible(!builder);
    }
    ToolBar2->setVisible(!builder);
    Cards1->menuAction()->setVisible(!builder);
    Groups1->menuAction()->setVisible(!builder);
    InsertKey->setEnabled(!builder);
    DeleteKey->setEnabled(!builder);
    EnableContactActions(builder);
    // What changed in the store while the Builder was shown is taken in now.
    if (!builder && FilerWatchDelay)
        FilerWatchDelay->start();
}

void TOQCForm::WatchFilerStore()
{
    // The store is replaced by a rename on every write, which ends a watch on the file itself:
    // its folder is watched, and the file watched again after each change.
    FilerWatch = new QFileSystemWatcher(this);
    FilerWatchDelay = new QTimer(this);
    FilerWatchDelay->setSingleShot(true);
    FilerWatchDelay->setInterval(150);
    const QString storePath = FilerStore::StorePath(SettingsStore->ProgramPath);
    const QString folder = QFileInfo(storePath).absolutePath();
    FilerWatch->addPath(folder);
    if (QFileInfo::exists(storePath))
        FilerWatch->addPath(storePath);
    connect(FilerWatch, &QFileSystemWatcher::directoryChanged, FilerWatchDelay, qOverload<>(&QTimer::start));
    connect(FilerWatch, &QFileSystemWatcher::fileChanged, FilerWatchDelay, qOverload<>(&QTimer::start));
    connect(FilerWatchDelay, &QTimer::timeout, this, &TOQCForm::FilerStoreChanged);
}

void TOQCForm::FilerStoreChanged()
{
    const QString storePath = FilerStore::StorePath(SettingsStore->ProgramPath);
    if (QFileInfo::exists(storePath) && !FilerWatch->files().contains(storePath))
        FilerWatch->addPath(storePath);
    // In the Builder the card on the panel is the user's, not the grid's; and while a question
    // is open a command of the filer is running. Both wait.
    if (CurrentMode != ModeFiler)
        return;
    if (QApplication::activeModalWidget()) {
        FilerWatchDelay->start();
        return;
    }
    SyncFiler(FilerState.StoreChanged());
}

void TOQCForm::StartFiler()
{
    FilerState = FilerCore();
    FilerState.ProgramPath = SettingsStore->ProgramPath;
    FilerAsk &ask = FilerState.Ask;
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
        // The dialog shared with Open and Add, with a title of its own; its filter and folder stay
        // as last set.
        OpenDialog1->setProperty("fileName", missingPath);
        return ThePlatform().GetOpenFileName(this, tr("Find the Missing OQCard"),
                                             OpenDialog1->property("initialDir").toString(), missingPath,
                                             QtFilterOf(OpenDialog1->property("filter").toString()));
    };
    ask.ChooseCardToAdd = [this] {
        const QString title = tr("Add an OQCard to this Group");
        const QString fileName = QStringLiteral("*.oqc");
        const QString filter = tr("OQCard files (*.oqc)|*.oqc");
        OpenDialog1->setProperty("title", title);
        OpenDialog1->setProperty("fileName", fileName);
        OpenDialog1->setProperty("filter", filter);
        OpenDialog1->setProperty("initialDir", Prefs.CardDir);
        // One file or several: several are added as a batch, with one progress and one notice.
        return ThePlatform().GetOpenFileNames(this, title, Prefs.CardDir, QtFilterOf(filter));
    };
    ask.Progress = [this](int done, int total) { return BatchStep(done, total); };
    ask.BatchAdded = [this](const AddReport &report) { ReportBatch(report); };
    ask.ClearCard = [this] {
        ClearPanel(PanelId::Card);
        EditCard().CardFileName.clear();
        UpdateCaption(CurrentMode == ModeBuilder);
    };
    ask.LoadCard = [this](const QString &path) { return LoadCard(path) == LoadOutcome::Loaded; };
    ask.CardFile = [this] { return Card().CardFileName; };
    ask.CardNamesNow = [this] { return Document.Names(); };
    ask.FileExists = [](const QString &path) { return CardFileExists(path); };
    ask.Notice = [this](const QString &text, const QString &detail) {
        ThePlatform().Ask(this, tr("Add"), text, detail, {tr("OK")});
    };
    ask.ShowNotes = [this](const QString &notes) {
        if (!Notes) {
            PendingNotes = notes;
            return;
        }
        // With no card in the grid (or none found) there is no reference to keep a note: the memo
        // takes none.
        Notes->setReadOnly(FilerState.FilerFiles().empty() || FilerState.ShownCount() == 0);
        Notes->setPlainText(notes);
    };
    FilerGroupModel->GroupsReset();
    FilerGridModel->RowsReset();
}

void TOQCForm::SyncFiler(const FilerChanges &changes)
{
    if (changes.Groups)
        ShowFilerGroups();
    if (changes.Rows)
        ShowFilerRows();
    else if (changes.Row >= 0 && changes.Row < FilerGridModel->rowCount())
        FilerGridModel->RowChanged(changes.Row);
}

void TOQCForm::ShowFilerGroups()
{
    const bool syncing = std::exchange(FilerSyncing, true);
    FilerGroupModel->GroupsReset();
    if (!FilerGroup) {
        FilerSyncing = syncing;
        return;
    }
    const int chosen = FilerState.Groups.Selected();
    if (chosen >= 0)
        FilerGroup->selectionModel()->setCurrentIndex(FilerGroupModel->index(chosen, 0),
                                                      QItemSelectionModel::ClearAndSelect);
    else
        FilerGroup->selectionModel()->clearSelection();
    FilerSyncing = syncing;
}

void TOQCForm::ShowFilerRows()
{
    // The view follows the core: its rows, then its current row, choosing nothing on the way.
    const bool syncing = std::exchange(FilerSyncing, true);
    FilerGridModel->RowsReset();
    if (!FilerGrid) {
        FilerSyncing = syncing;
        return;
    }
    ShowSearchHits();
    // A row the search hides is never the chosen one.
    const QModelIndex current = FilerGridModel->index(FilerState.CurrentRow(), 0);
    if (FilerState.RowShown(FilerState.CurrentRow()))
        FilerGrid->selectionModel()->setCurrentIndex(current,
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        FilerGrid->selectionModel()->clear();
    FilerSyncing = syncing;
    SetNotesColSize();
}

void TOQCForm::ShowSearchHits()
{
    const int rows = FilerGridModel->rowCount();
    for (int r = 0; r < rows; ++r)
        FilerGrid->setRowHidden(r, !FilerState.RowShown(r));
    if (!FilerHits)
        return;
    const bool searching = FilerState.Searching();
    if (searching) {
        const int found = FilerState.ShownCount();
        FilerHits->setText(tr("%1 of %2").arg(found).arg(FilerState.Rows().size()));
        FilerHits->setToolTip(found == 1 ? tr("1 card found") : tr("%1 cards found").arg(found));
    }
    FilerHits->setVisible(searching && FilerSearch && FilerSearch->isVisible());
}

void TOQCForm::FilerGroupClick()
{
    if (HelpInstead()) {
        ShowFilerGroups(); // the list shows the chosen group again
        return;
    }
    const QModelIndexList rows = FilerGroup->selectionModel()->selectedRows();
    SyncFiler(FilerState.ChooseGroup(rows.isEmpty() ? -1 : rows.front().row()));
    if (FilerState.Groups.Selected() >= 0 && !CardAddBtn->isEnabled()) {
        // From the first group chosen on, the Cards commands stay enabled.
        Cards1->menuAction()->setEnabled(true);
        for (QAction *a : {Add1, Remove1, LastName1, FirstName1, Affiliation1, Notes1})
            a->setEnabled(true);
        CardAddBtn->setEnabled(true);
        CardRemoveBtn->setEnabled(true);
    }
}

void TOQCForm::FilerGridClick()
{
    if (HelpInstead()) {
        if (FilerState.NotesRow != -1) {
            FilerState.SetCurrentRow(FilerState.NotesRow);
            ShowFilerRows();
        }
        return;
    }
    SyncFiler(FilerState.GridClick());
}

void TOQCForm::FilerHeadSectionClick(int section)
{
    if (HelpInstead())
        return;
    SyncFiler(FilerState.SortFiler(section >= 0 && section < FilerColumns ? section : 0));
}

void TOQCForm::FilerHeadSectionResize(int section, int oldSize, int newSize)
{
    Q_UNUSED(section);
    Q_UNUSED(oldSize);
    Q_UNUSED(newSize);
    // The grid's columns stay one pixel narrower than their header sections.
    for (int c = 0; c < 3; ++c)
        FilerGrid->setColumnWidth(c, FilerHead->sectionSize(c) - 1);
    SetNotesColSize();
}

void TOQCForm::NotesChange()
{
    const int row = FilerState.NotesRow;
    const QString typed = Notes->toPlainText();
    if (row >= 0 && CutText(typed).size() < typed.size()) {
        // No more than the store keeps: the memo is cut where the note is (this comes back here).
        Notes->setPlainText(CutText(typed));
        Notes->moveCursor(QTextCursor::End);
        return;
    }
    SyncFiler(FilerState.NotesChange(typed));
}

void TOQCForm::CardAddBtnClick()
{
    if (HelpInstead())
        return;
    SyncFiler(FilerState.AddCard());
}

void TOQCForm::CardRemoveBtnClick()
{
    if (HelpInstead())
        return;
    SyncFiler(FilerState.RemoveCard());
}

void TOQCForm::SortClick()
{
    if (HelpInstead())
        return;
    QObject *who = Sender();
    const int column = who == LastName1 ? 0 : who == FirstName1 ? 1 : who == Affiliation1 ? 2 : who == Notes1 ? 3 : -1;
    SyncFiler(FilerState.SortFiler(column));
}

void TOQCForm::Modify1Click()
{
    if (HelpInstead())
        return;
    if (FilerState.FilerChanged)
        SaveGroup(FilerState.OpenGroupIndex);
    TGroupForm &groupForm = GroupForm();
    // Renaming and removing reach the card references at once.
    const QString programPath = SettingsStore->ProgramPath;
    groupForm.Ask.RenameInCards = [&groupForm, programPath](const QByteArray &oldName, const QByteArray &newName) {
        if (const Result r = RenameGroupInCards(programPath, oldName, newName); !r.ok)
            ThePlatform().ErrorBox(&groupForm, r.error);
    };
    groupForm.Ask.InStore = [&groupForm, programPath](const QByteArray &name) {
        QString error;
        const QList<QByteArray> now = LoadGroupNames(programPath, &error);
        if (!error.isEmpty()) {
            ThePlatform().ErrorBox(&groupForm, error);
            return false;
        }
        return now.contains(name);
    };
    groupForm.Ask.RemoveFromCards = [&groupForm, programPath](const QByteArray &name) {
        if (const Result r = RemoveGroupFromCards(programPath, name); !r.ok)
            ThePlatform().ErrorBox(&groupForm, r.error);
    };
    // The dialog starts from the groups the store holds now (another window or the tool may have
    // changed them), and its edit is merged with what the store holds when it closes.
    QString readError;
    SyncFiler(FilerState.LoadGroups(&readError));
    if (!readError.isEmpty())
        ThePlatform().ErrorBox(this, readError);
    const QList<QByteArray> shown = FilerState.Groups.Names();
    groupForm.FormShow(shown, FilerState.Groups.Selected());
    ThePlatform().ExecDialog(groupForm);

    // However the dialog closed, its names are the groups now, in its order, and the group that
    // was current in it is chosen.
    const QList<QByteArray> edited = groupForm.Entries();
    const int current = groupForm.CurrentEntry();
    SyncFiler(FilerState.ApplyGroupEdit(shown, edited,
                                        current >= 0 && current < edited.size() ? edited[current] : QByteArray()));
}

void TOQCForm::SetNotesColSize()
{
    if (!FilerGrid)
        return;
    // The header spans the grid: it grows and shrinks with the window as the grid does.
    if (FilerHead->width() != FilerGrid->width())
        FilerHead->resize(FilerGrid->width(), FilerHead->height());
    // The notes column takes the width the other three leave, less room for the scroll bar when
    // the rows do not all fit; its header section keeps that room.
    const int rowHeight = FilerGrid->verticalHeader()->defaultSectionSize();
    const int visibleRows = rowHeight > 0 ? FilerGrid->viewport()->height() / rowHeight : 0;
    const int allowance = visibleRows < FilerGridModel->rowCount() - 1 ? 22 : 0;
    const int width = FilerGrid->width() - FilerGrid->columnWidth(0) - FilerGrid->columnWidth(1) -
        FilerGrid->columnWidth(2) - allowance;
    FilerGrid->setColumnWidth(3, width);
    const bool blocked = FilerHead->blockSignals(true);
    FilerHead->resizeSection(3, width + allowance);
    FilerHead->blockSignals(blocked);
}

void TOQCForm::SaveGroup(int index)
{
    FilerState.SaveGroup(index);
}

} // namespace oq
