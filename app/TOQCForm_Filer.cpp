// The filer: groups, the grid of card references, notes, sorting; the Cards and Groups menus.
#include "app/TOQCForm.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "filer/FilerTableModel.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace oq {

using namespace form;

void TOQCForm::SetupFilerActions()
{
    Cards1 = TopMenu("Cards1", QStringLiteral("&Cards"));
    Cards1->menuAction()->setEnabled(false);
    Add1 = Item(Cards1, "Add1", QStringLiteral("&Add"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Remove1 = Item(Cards1, "Remove1", QStringLiteral("&Remove"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Sort1 = Own(new QMenu(QStringLiteral("&Sort"), this), "Sort1");
    Cards1->addMenu(Sort1);
    LastName1 = Item(Sort1, "LastName1", QStringLiteral("&Last Name"), QKeySequence(Qt::CTRL | Qt::Key_L));
    FirstName1 = Item(Sort1, "FirstName1", QStringLiteral("&First Name"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Affiliation1 = Item(Sort1, "Affiliation1", QStringLiteral("&Affiliation"), QKeySequence(Qt::CTRL | Qt::Key_A));
    Notes1 = Item(Sort1, "Notes1", QStringLiteral("&Notes"));
    Groups1 = TopMenu("Groups1", QStringLiteral("G&roups"));
    Modify1 = Item(Groups1, "Modify1", QStringLiteral("&Modify..."));

    CardAddBtn = ToolButton(ToolBar2, "CardAddBtn", 141, QStringLiteral("Add an OQCard"), int(Glyph::AddCard));
    CardAddBtn->setEnabled(false);
    CardRemoveBtn = ToolButton(ToolBar2, "CardRemoveBtn", 166, QStringLiteral("Remove an OQCard"),
                               int(Glyph::RemoveCard));
    CardRemoveBtn->setEnabled(false);

    GroupPanel = Own(new Panel(ClientArea), "GroupPanel");
    GroupPanel->resize(217, 233);
    SetHelpContext(GroupPanel, 403);
    QFont bold = FormFont();
    bold.setBold(true);
    Label6 = Own(new QLabel(QStringLiteral("&Groups"), GroupPanel), "Label6");
    Label6->setFont(bold);
    Label6->move(4, 16);
    Label6->adjustSize();
    GrpModBtn = Own(new QToolButton(GroupPanel), "GrpModBtn");
    GrpModBtn->setGeometry(182, 4, 25, 25);
    GrpModBtn->setAutoRaise(true);
    GrpModBtn->setIcon(GlyphIcon(Glyph::ModifyGroups));
    GrpModBtn->setIconSize(QSize(16, 16));
    GrpModBtn->setFocusPolicy(Qt::NoFocus);
    GrpModBtn->setProperty("hint", QStringLiteral("Modify the Groups"));
    GrpModBtn->setToolTip(QStringLiteral("Modify the Groups"));
    FilerGroup = Own(new QListWidget(GroupPanel), "FilerGroup");
    FilerGroup->setGeometry(4, 32, 209, 105);
    FilerGroup->setUniformItemSizes(true);
    FilerGroup->setStyleSheet(QStringLiteral("QListWidget::item { height: 13px; padding: 0px; }"));
    SetHelpContext(FilerGroup, 403);
    Label6->setBuddy(FilerGroup);
    Label2 = Own(new QLabel(QStringLiteral("&Notes"), GroupPanel), "Label2");
    Label2->setFont(bold);
    Label2->move(4, 144);
    Label2->adjustSize();
    Notes = Own(new QPlainTextEdit(GroupPanel), "Notes");
    Notes->setGeometry(4, 160, 209, 69);
    Notes->setTabChangesFocus(true);
    Notes->setFocusPolicy(Qt::ClickFocus);
    Notes->installEventFilter(this); // Enter does not break the line
    SetHelpContext(Notes, 401);
    Label2->setBuddy(Notes);

    FilerPanel = Own(new Panel(ClientArea), "FilerPanel");
    FilerPanel->resize(632, 152);
    FilerPanel->SetBevels(Panel::Bevel::Raised, Panel::Bevel::Lowered, 2);
    SetHelpContext(FilerPanel, 401);
    FilerHeadModel = new QStandardItemModel(0, 4, this);
    FilerHeadModel->setHorizontalHeaderLabels(
        {QStringLiteral("Last Name"), QStringLiteral("First Name"), QStringLiteral("Affiliation"), QStringLiteral("Notes")});
    FilerHead = Own(new QHeaderView(Qt::Horizontal, FilerPanel), "FilerHead");
    FilerHead->setModel(FilerHeadModel);
    FilerHead->setGeometry(4, 4, 624, 17);
    FilerHead->setMinimumSectionSize(20);
    FilerHead->setSectionsClickable(true);
    FilerHead->setSectionResizeMode(QHeaderView::Interactive);
    FilerHead->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FilerHead->setStretchLastSection(false);
    FilerHead->resizeSection(0, 151);
    FilerHead->resizeSection(1, 151);
    FilerHead->resizeSection(2, 151);
    FilerHead->resizeSection(3, 200);
    SetHelpContext(FilerHead, 402);
    // The grid shows the filer core's rows; it keeps no copy of its own.
    FilerGridModel = new FilerTableModel(FilerState, this);
    FilerGrid = Own(new QTableView(FilerPanel), "FilerGrid");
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
    SetHelpContext(FilerGrid, 401);

    connect(Add1, &QAction::triggered, this, &TOQCForm::CardAddBtnClick);
    connect(Remove1, &QAction::triggered, this, &TOQCForm::CardRemoveBtnClick);
    for (QAction *a : {LastName1, FirstName1, Affiliation1, Notes1})
        connect(a, &QAction::triggered, this, &TOQCForm::SortClick);
    connect(Modify1, &QAction::triggered, this, &TOQCForm::Modify1Click);
    connect(CardAddBtn, &QToolButton::clicked, this, &TOQCForm::CardAddBtnClick);
    connect(CardRemoveBtn, &QToolButton::clicked, this, &TOQCForm::CardRemoveBtnClick);
    connect(GrpModBtn, &QToolButton::clicked, this, &TOQCForm::Modify1Click);
    connect(FilerGroup, &QListWidget::itemClicked, this, &TOQCForm::FilerGroupClick);
    connect(FilerGrid, &QTableView::clicked, this, &TOQCForm::FilerGridClick);
    connect(FilerHead, &QHeaderView::sectionClicked, this, &TOQCForm::FilerHeadSectionClick);
    connect(FilerHead, &QHeaderView::sectionResized, this, &TOQCForm::FilerHeadSectionResize);
    connect(Notes, &QPlainTextEdit::textChanged, this, &TOQCForm::NotesChange);
}

void TOQCForm::EnableFilerActions(bool builder)
{
    GroupPanel->setVisible(!builder);
    FilerPanel->setVisible(!builder);
    ToolBar2->setVisible(!builder);
    Cards1->menuAction()->setVisible(!builder);
    Groups1->menuAction()->setVisible(!builder);
}

void TOQCForm::FilerGroupClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::FilerGridClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::FilerHeadSectionClick(int section)
{
    if (HelpInstead())
        return;
    Q_UNUSED(section);
}

void TOQCForm::FilerHeadSectionResize(int section, int oldSize, int newSize)
{
    Q_UNUSED(section);
    Q_UNUSED(oldSize);
    Q_UNUSED(newSize);
}

void TOQCForm::NotesChange() {}

void TOQCForm::CardAddBtnClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::CardRemoveBtnClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::SortClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Modify1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::SetNotesColSize()
{
    // The notes column takes the grid's width that the other three leave.
    const int used = FilerGrid->columnWidth(0) + FilerGrid->columnWidth(1) + FilerGrid->columnWidth(2);
    FilerGrid->setColumnWidth(3, std::max(20, FilerGrid->viewport()->width() - used));
}

void TOQCForm::SaveGroup(int index)
{
    Q_UNUSED(index);
    FilerState.FilerChanged = false;
}

} // namespace oq
