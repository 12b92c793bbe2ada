#include "app/TOQCForm.h"

#include "app/Glyphs.h"
#include "app/Globals.h"
#include "app/MainLayout.h"
#include "app/Panel.h"
#include "card/CardPanelWidget.h"
#include "card/DefaultImage.h"
#include "card/TPasswordDlg.h"
#include "card/TextMetrics.h"
#include "filer/FilerStore.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"
#include "settings/TPreferences.h"
#include "app/TSplashForm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace oq {

namespace {

// The short part of a hint is the tooltip; the long part (after the first "|", or the whole hint
// when it has none) is what the status line shows.
QString ShortHint(const QString &hint) { return hint.section(QLatin1Char('|'), 0, 0); }
QString LongHint(const QString &hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QFont FormFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

void SetHelpContext(QObject *object, int context) { object->setProperty("helpContext", context); }

} // namespace

TOQCForm::TOQCForm(const QString &programFile, const QStringList &arguments)
    : ProgramFile(programFile), Arguments(arguments)
{
    setObjectName(QStringLiteral("OQCForm"));
    setWindowTitle(QStringLiteral("OQCards"));
    setWindowIcon(WindowIcon());
    setFont(FormFont());
    SetHelpContext(this, 101);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(ClientArea);

    DefaultPicture = DefaultImageBitmap();
    DefaultImage = Own(new QLabel(ClientArea), "DefaultImage");
    DefaultImage->setPixmap(QPixmap::fromImage(DecodeBitmap(DefaultPicture)));
    DefaultImage->setGeometry(0, 0, 65, 65);
    DefaultImage->hide();
    OldLabel = Own(new QLabel(ClientArea), "OldLabel");
    OldLabel->hide();
    OldImage = Own(new QLabel(ClientArea), "OldImage");
    OldImage->hide();

    Bevel1 = Own(new QFrame(ClientArea), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    BuildToolbars();
    BuildSidePanels();

    Trash = Own(new Panel(ClientArea), "Trash");
    Trash->resize(113, 81);
    Trash->hide();

    CardBorder = Own(new Panel(ClientArea), "CardBorder");
    CardBorder->resize(404, 234);
    CardBorder->SetBevels(Panel::Bevel::Raised, Panel::Bevel::Lowered, 2);
    CardPanel = Own(new CardPanelWidget(Card, CardBorder), "CardPanel");
    CardPanel->move(4, 4);
    CardPanel->setFont(FormFont());
    CardPanel->CursorFor = [](int number) {
        return number == crLink ? LinkCursor() : number == crImageTool ? ImageToolCursor() : QCursor();
    };
    for (int i = 0; i < 8; ++i) {
        auto *shape = new QFrame(CardPanel);
        shape->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        shape->resize(6, 6);
        shape->setAutoFillBackground(true);
        QPalette pal = shape->palette();
        pal.setColor(QPalette::Window, Qt::black);
        shape->setPalette(pal);
        shape->hide();
        Shape[i] = shape;
        ComponentList.push_back(shape);
    }

    StatusBar1 = Own(new QWidget(ClientArea), "StatusBar1");
    StatusBar1->resize(640, 21);
    for (int i = 0; i < 2; ++i) {
        auto *panel = new QLabel(StatusBar1);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        StatusPanel[i] = panel;
    }
    StatusPanel[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusPanel[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The common dialogs are set up by the commands that use them; what stays the same is kept here.
    OpenDialog1 = Own(new QObject(this), "OpenDialog1");
    OpenDialog1->setProperty("filter", QStringLiteral("OQCard files (*.oqc)|*.oqc"));
    SaveDialog1 = Own(new QObject(this), "SaveDialog1");
    SaveDialog1->setProperty("filter", QStringLiteral("OQCard files (*.oqc)|*.oqc"));
    ColorDialog1 = Own(new QObject(this), "ColorDialog1");
    PrintDialog1 = Own(new QObject(this), "PrintDialog1");

    BuildMenus();
    WireHandlers();
    FormCreate();
}

TOQCForm::~TOQCForm()
{
    qApp->removeEventFilter(this);
}

template <class T> T *TOQCForm::Own(T *component, const char *name)
{
    component->setObjectName(QString::fromLatin1(name));
    ComponentList.push_back(component);
    return component;
}

QObject *TOQCForm::ComponentAt(int index) const
{
    return index >= 0 && index < int(ComponentList.size()) ? ComponentList[size_t(index)] : nullptr;
}

QToolButton *TOQCForm::ToolButton(QWidget *parent, const char *name, int left, const QString &hint, int glyph)
{
    auto *button = Own(new QToolButton(parent), name);
    button->setGeometry(left, 2, 25, 25);
    button->setAutoRaise(true);
    button->setIcon(GlyphIcon(static_cast<Glyph>(glyph)));
    button->setIconSize(QSize(16, 16));
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("hint", hint);
    button->setToolTip(ShortHint(hint));
    return button;
}

void TOQCForm::BuildToolbars()
{
    const QString helpHint = QStringLiteral("Help Cursor|Click here and then on the Item that you need help.");

    Toolbar1 = Own(new Panel(ClientArea), "Toolbar1");
    Toolbar1->setGeometry(0, 2, 401, 29);
    Toolbar1->SetBevels(Panel::Bevel::None, Panel::Bevel::None);
    SetHelpContext(Toolbar1, 208);
    ViewBtn1 = ToolButton(Toolbar1, "ViewBtn1", 2, QStringLiteral("View"), int(Glyph::View));
    NewBtn1 = ToolButton(Toolbar1, "NewBtn1", 40, QStringLiteral("New"), int(Glyph::New));
    OpenBtn1 = ToolButton(Toolbar1, "OpenBtn1", 65, QStringLiteral("Open"), int(Glyph::Open));
    SaveBtn1 = ToolButton(Toolbar1, "SaveBtn1", 90, QStringLiteral("Save"), int(Glyph::Save));
    InfoBtn1 = ToolButton(Toolbar1, "InfoBtn1", 115, QStringLiteral("Information"), int(Glyph::Information));
    PrintBtn1 = ToolButton(Toolbar1, "PrintBtn1", 140, QStringLiteral("Print"), int(Glyph::Print));
    UndoBtn1 = ToolButton(Toolbar1, "UndoBtn1", 178, QStringLiteral("Undo"), int(Glyph::Undo));
    CutBtn1 = ToolButton(Toolbar1, "CutBtn1", 203, QStringLiteral("Cut"), int(Glyph::Cut));
    CopyBtn1 = ToolButton(Toolbar1, "CopyBtn1", 228, QStringLiteral("Copy"), int(Glyph::Copy));
    PasteBtn1 = ToolButton(Toolbar1, "PasteBtn1", 253, QStringLiteral("Paste"), int(Glyph::Paste));
    PasteBtn1->setEnabled(false);
    ReplicateBtn1 = ToolButton(Toolbar1, "ReplicateBtn1", 278, QStringLiteral("Replicate"), int(Glyph::Replicate));
    DeleteBtn1 = ToolButton(Toolbar1, "DeleteBtn1", 303, QStringLiteral("Delete"), int(Glyph::Delete));
    HelpCursorBtn1 = ToolButton(Toolbar1, "HelpCursorBtn1", 374, helpHint, int(Glyph::HelpCursor));
    HelpCursorBtn1->setCheckable(true);

    ToolBar2 = Own(new Panel(ClientArea), "ToolBar2");
    ToolBar2->setGeometry(0, 2, 385, 29);
    ToolBar2->SetBevels(Panel::Bevel::None, Panel::Bevel::None);
    SetHelpContext(ToolBar2, 404);
    ViewBtn2 = ToolButton(ToolBar2, "ViewBtn2", 2, QStringLiteral("View"), int(Glyph::View));
    NewBtn2 = ToolButton(ToolBar2, "NewBtn2", 40, QStringLiteral("New"), int(Glyph::New));
    OpenBtn2 = ToolButton(ToolBar2, "OpenBtn2", 65, QStringLiteral("Open"), int(Glyph::Open));
    PrintBtn2 = ToolButton(ToolBar2, "PrintBtn2", 103, QStringLiteral("Print"), int(Glyph::Print));
    CardAddBtn = ToolButton(ToolBar2, "CardAddBtn", 141, QStringLiteral("Add an OQCard"), int(Glyph::AddCard));
    CardAddBtn->setEnabled(false);
    CardRemoveBtn = ToolButton(ToolBar2, "CardRemoveBtn", 166, QStringLiteral("Remove an OQCard"),
                               int(Glyph::RemoveCard));
    CardRemoveBtn->setEnabled(false);
    HelpCursorBtn2 = ToolButton(ToolBar2, "HelpCursorBtn2", 358, helpHint, int(Glyph::HelpCursor));
    HelpCursorBtn2->setCheckable(true);
}

void TOQCForm::BuildSidePanels()
{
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

    ObjectPanel = Own(new Panel(ClientArea), "ObjectPanel");
    ObjectPanel->resize(65, 89);
    SetHelpContext(ObjectPanel, 202);
    ArrowButton = Own(new QToolButton(ObjectPanel), "ArrowButton");
    ArrowButton->setGeometry(8, 6, 50, 25);
    ArrowButton->setIcon(GlyphIcon(Glyph::ArrowTool));
    ArrowButton->setProperty("hint", QStringLiteral("Arrow Tool|Click here for the Arrow Tool."));
    Label1 = Own(new QLabel(QStringLiteral("Objects"), ObjectPanel), "Label1");
    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setPixelSize(13);
    heading.setBold(true);
    heading.setUnderline(true);
    Label1->setFont(heading);
    Label1->move(5, 36);
    Label1->adjustSize();
    TextButton = Own(new QToolButton(ObjectPanel), "TextButton");
    TextButton->setGeometry(8, 56, 25, 25);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(24);
    times.setBold(true);
    TextButton->setFont(times);
    TextButton->setText(QStringLiteral("A"));
    TextButton->setProperty("hint", QStringLiteral("Text Tool|Click here then on the OQCard Panel to Add a Text Object."));
    ImageButton = Own(new QToolButton(ObjectPanel), "ImageButton");
    ImageButton->setGeometry(33, 56, 25, 25);
    ImageButton->setIcon(GlyphIcon(Glyph::ImageTool));
    ImageButton->setIconSize(QSize(16, 16));
    ImageButton->setProperty("hint", QStringLiteral("Image Tool|Click here then on the OQCard Panel to Add an Image Object."));
    ObjectTools = new QButtonGroup(ObjectPanel);
    ObjectTools->setExclusive(true);
    for (QToolButton *button : {ArrowButton, TextButton, ImageButton}) {
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(ShortHint(button->property("hint").toString()));
        ObjectTools->addButton(button);
    }
    ArrowButton->setChecked(true);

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
    FilerGrid = Own(new QTableWidget(0, 4, FilerPanel), "FilerGrid");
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
}

QAction *TOQCForm::Item(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                        int helpContext)
{
    auto *action = Own(new QAction(caption, this), name);
    action->setShortcut(shortcut);
    SetHelpContext(action, helpContext);
    menu->addAction(action);
    return action;
}

void TOQCForm::BuildMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    ComponentList.push_back(MainMenu1);
    auto menu = [this](const char *name, const QString &caption) {
        QMenu *m = Own(new QMenu(caption, this), name);
        MainMenu1->addMenu(m);
        return m;
    };

    File1 = menu("File1", QStringLiteral("&File"));
    New1 = Item(File1, "New1", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1 = Item(File1, "Open1", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Templates1 = Item(File1, "Templates1", QStringLiteral("&Templates..."));
    File1->addSeparator();
    Save1 = Item(File1, "Save1", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), 301);
    SaveAs1 = Item(File1, "SaveAs1", QStringLiteral("Save &As..."));
    ExportBitmap1 = Item(File1, "ExportBitmap1", QStringLiteral("Export to &Bitmap"));
    File1->addSeparator();
    Info1 = Item(File1, "Info1", QStringLiteral("&Information..."), QKeySequence(Qt::ALT | Qt::Key_Return));
    File1->addSeparator();
    Print1 = Item(File1, "Print1", QStringLiteral("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    File1->addSeparator();
    Exit1 = Item(File1, "Exit1", QStringLiteral("E&xit"));

    Edit2 = menu("Edit2", QStringLiteral("&Edit"));
    Undo1 = Item(Edit2, "Undo1", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Edit2->addSeparator();
    Cut1 = Item(Edit2, "Cut1", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy1 = Item(Edit2, "Copy1", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste1 = Item(Edit2, "Paste1", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Paste1->setEnabled(false);
    Replicate1 = Item(Edit2, "Replicate1", QStringLiteral("&Replicate"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Delete1 = Item(Edit2, "Delete1", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));

    Cards1 = menu("Cards1", QStringLiteral("&Cards"));
    Cards1->menuAction()->setEnabled(false);
    Add1 = Item(Cards1, "Add1", QStringLiteral("&Add"), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Remove1 = Item(Cards1, "Remove1", QStringLiteral("&Remove"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Sort1 = Own(new QMenu(QStringLiteral("&Sort"), this), "Sort1");
    Cards1->addMenu(Sort1);
    LastName1 = Item(Sort1, "LastName1", QStringLiteral("&Last Name"), QKeySequence(Qt::CTRL | Qt::Key_L));
    FirstName1 = Item(Sort1, "FirstName1", QStringLiteral("&First Name"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Affiliation1 = Item(Sort1, "Affiliation1", QStringLiteral("&Affiliation"), QKeySequence(Qt::CTRL | Qt::Key_A));
    Notes1 = Item(Sort1, "Notes1", QStringLiteral("&Notes"));

    Groups1 = menu("Groups1", QStringLiteral("G&roups"));
    Modify1 = Item(Groups1, "Modify1", QStringLiteral("&Modify..."));

    View1 = menu("View1", QStringLiteral("&View"));
    OQCardBuilder1 = Item(View1, "OQCardBuilder1", QStringLiteral("OQCard &Builder"), QKeySequence(Qt::CTRL | Qt::Key_M));
    OQCardFiler1 = Item(View1, "OQCardFiler1", QStringLiteral("OQCard &Filer"), QKeySequence(Qt::CTRL | Qt::Key_M));

    Tools1 = menu("Tools1", QStringLiteral("&Tools"));
    SetHelpContext(Tools1, 303);
    SetHelpContext(Tools1->menuAction(), 303);
    Options1 = Item(Tools1, "Options1", QStringLiteral("&Options..."));

    Help1 = menu("Help1", QStringLiteral("&Help"));
    Contents1 = Item(Help1, "Contents1", QStringLiteral("&Contents"));
    GettingStarted1 = Item(Help1, "GettingStarted1", QStringLiteral("&Getting Started"), {}, 102);
    ContactUs1 = Item(Help1, "ContactUs1", QStringLiteral("Contact &Us"), {}, 502);
    Help1->addSeparator();
    About1 = Item(Help1, "About1", QStringLiteral("&About"));

    PopupMenu1 = Own(new QMenu(this), "PopupMenu1");
    SetHelpContext(PopupMenu1, 209);
    Edit1 = Item(PopupMenu1, "Edit1", QStringLiteral("&Edit..."), QKeySequence(Qt::Key_F2));
    PopupMenu1->addSeparator();
    Cut2 = Item(PopupMenu1, "Cut2", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy2 = Item(PopupMenu1, "Copy2", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    Paste2 = Item(PopupMenu1, "Paste2", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Paste2->setEnabled(false);
    Replicate2 = Item(PopupMenu1, "Replicate2", QStringLiteral("&Replicate"), QKeySequence(Qt::CTRL | Qt::Key_R));
    Delete2 = Item(PopupMenu1, "Delete2", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    PopupMenu1->addSeparator();
    BringToFront1 = Item(PopupMenu1, "BringToFront1", QStringLiteral("Bring To &Front"));
    SendToBack1 = Item(PopupMenu1, "SendToBack1", QStringLiteral("Send To &Back"));
    PopupMenu2 = Own(new QMenu(this), "PopupMenu2");
    SetHelpContext(PopupMenu2, 209);
    Paste3 = Item(PopupMenu2, "Paste3", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    Paste3->setEnabled(false);
    // The popup menus' shortcuts are the Edit menu's; only the menu bar's items answer the keys.
    for (QAction *a : PopupMenu1->actions())
        a->setShortcutContext(Qt::WidgetShortcut);
    Paste3->setShortcutContext(Qt::WidgetShortcut);
    CardPanel->ObjectMenu = PopupMenu1;
    CardPanel->PanelMenu = PopupMenu2;
}

void TOQCForm::WireHandlers()
{
    auto on = [this](QAction *a, void (TOQCForm::*h)()) { connect(a, &QAction::triggered, this, h); };
    auto click = [this](QToolButton *b, void (TOQCForm::*h)()) { connect(b, &QToolButton::clicked, this, h); };

    on(New1, &TOQCForm::New1Click);
    on(Open1, &TOQCForm::OpenClick);
    on(Templates1, &TOQCForm::OpenClick);
    on(Save1, &TOQCForm::Save1Click);
    on(SaveAs1, &TOQCForm::SaveAs1Click);
    on(ExportBitmap1, &TOQCForm::ExportBitmapClick);
    on(Info1, &TOQCForm::Info1Click);
    on(Print1, &TOQCForm::Print1Click);
    on(Exit1, &TOQCForm::Exit1Click);
    connect(Edit2, &QMenu::aboutToShow, this, &TOQCForm::Edit2Click);
    on(Undo1, &TOQCForm::Undo1Click);
    on(Cut1, &TOQCForm::Cut1Click);
    on(Copy1, &TOQCForm::Copy1Click);
    on(Paste1, &TOQCForm::Paste1Click);
    on(Replicate1, &TOQCForm::Replicate1Click);
    on(Delete1, &TOQCForm::Delete1Click);
    on(Add1, &TOQCForm::CardAddBtnClick);
    on(Remove1, &TOQCForm::CardRemoveBtnClick);
    for (QAction *a : {LastName1, FirstName1, Affiliation1, Notes1})
        on(a, &TOQCForm::SortClick);
    on(Modify1, &TOQCForm::Modify1Click);
    on(OQCardBuilder1, &TOQCForm::ClickToggleMode);
    on(OQCardFiler1, &TOQCForm::ClickToggleMode);
    on(Options1, &TOQCForm::Options1Click);
    on(Contents1, &TOQCForm::HelpMenuClick);
    on(GettingStarted1, &TOQCForm::HelpMenuClick);
    on(ContactUs1, &TOQCForm::HelpMenuClick);
    on(About1, &TOQCForm::HelpAboutClick);
    on(Edit1, &TOQCForm::Edit1Click);
    on(Cut2, &TOQCForm::Cut1Click);
    on(Copy2, &TOQCForm::Copy1Click);
    on(Paste2, &TOQCForm::Paste1Click);
    on(Replicate2, &TOQCForm::Replicate1Click);
    on(Delete2, &TOQCForm::Delete1Click);
    on(BringToFront1, &TOQCForm::BringToFront1Click);
    on(SendToBack1, &TOQCForm::SendToBack1Click);
    on(Paste3, &TOQCForm::Paste1Click);

    click(ViewBtn1, &TOQCForm::ClickToggleMode);
    click(NewBtn1, &TOQCForm::New1Click);
    click(OpenBtn1, &TOQCForm::OpenClick);
    click(SaveBtn1, &TOQCForm::Save1Click);
    click(InfoBtn1, &TOQCForm::Info1Click);
    click(PrintBtn1, &TOQCForm::Print1Click);
    click(UndoBtn1, &TOQCForm::Undo1Click);
    click(CutBtn1, &TOQCForm::Cut1Click);
    click(CopyBtn1, &TOQCForm::Copy1Click);
    click(PasteBtn1, &TOQCForm::Paste1Click);
    click(ReplicateBtn1, &TOQCForm::Replicate1Click);
    click(DeleteBtn1, &TOQCForm::Delete1Click);
    click(HelpCursorBtn1, &TOQCForm::HelpCursorBtnClick);
    click(ViewBtn2, &TOQCForm::ClickToggleMode);
    click(NewBtn2, &TOQCForm::New1Click);
    click(OpenBtn2, &TOQCForm::OpenClick);
    click(PrintBtn2, &TOQCForm::Print1Click);
    click(CardAddBtn, &TOQCForm::CardAddBtnClick);
    click(CardRemoveBtn, &TOQCForm::CardRemoveBtnClick);
    click(HelpCursorBtn2, &TOQCForm::HelpCursorBtnClick);
    click(GrpModBtn, &TOQCForm::Modify1Click);
    for (QToolButton *b : {ArrowButton, TextButton, ImageButton})
        click(b, &TOQCForm::ObjectButtonClick);

    for (Panel *p : {Toolbar1, ToolBar2, GroupPanel, ObjectPanel, FilerPanel})
        connect(p, &Panel::Clicked, this, &TOQCForm::CallForHelp);

    connect(CardPanel, &CardPanelWidget::MouseDown, this, &TOQCForm::CardPanelMouseDown);
    connect(CardPanel, &CardPanelWidget::DoubleClicked, this, &TOQCForm::CardPanelDblClick);
    connect(CardPanel, &CardPanelWidget::HintChanged, this, &TOQCForm::DisplayHint);
    connect(FilerGroup, &QListWidget::itemClicked, this, &TOQCForm::FilerGroupClick);
    connect(FilerGrid, &QTableWidget::cellClicked, this, &TOQCForm::FilerGridClick);
    connect(FilerHead, &QHeaderView::sectionClicked, this, &TOQCForm::FilerHeadSectionClick);
    connect(FilerHead, &QHeaderView::sectionResized, this, &TOQCForm::FilerHeadSectionResize);
    connect(Notes, &QPlainTextEdit::textChanged, this, &TOQCForm::NotesChange);
}

void TOQCForm::FormCreate()
{
    Settings = std::make_unique<TOQCreg>(ProgramFile);
    Settings->ReadCardsViewed();
    Card.MaxObjects = 200;
    MaxGroups = 20;
    MaxCards = 500;
    Settings->SaveSettings();
    // The status line follows the control under the pointer.
    qApp->installEventFilter(this);
    setProperty("helpFile", Settings->ProgramPath + QStringLiteral("help/")
                                + QFileInfo(Settings->ProgramName).completeBaseName() + QStringLiteral(".hlp"));
    // The two cursors (the link hand and the image tool) are made on demand by LinkCursor() and
    // ImageToolCursor(), under their numbers 5 and 6.

    Card.BaseIndex = int(ComponentList.size());
    Card.TextCount = 0;
    Card.ImageCount = 0;
    Card.Measure = MeasureCaption;
    GrabX = GrabY = 0;
    CopyKind = 0;
    Card.UndoKind = 0;
    Card.IsModified = false;
    SkipNextMouseDown = false;
    FilerGroup->addItem(QStringLiteral("All"));
    FilerFiles.clear();
    FilerGrid->setRowCount(0);
    OpenGroupIndex = -1;
    NotesRow = -1;
    FilerChanged = false;
    SortColumn = -1;
    for (int &c : ColumnChars)
        c = 0;
}

void TOQCForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!Shown) {
        Shown = true;
        FormShow();
    }
}

void TOQCForm::FormShow()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    setGeometry(Settings->RestoreWindow(screenSize.width(), screenSize.height()));

    FilerPanel->move(4, FilerPanel->y());
    CardBorder->move(CardBorder->x(), Toolbar1->height() + 8);
    FilerPanel->move(FilerPanel->x(), CardBorder->y() + CardBorder->height() + 4);
    ObjectPanel->move(ObjectPanel->x(), CardBorder->y());
    GroupPanel->move(GroupPanel->x(), CardBorder->y());
    ToolBar2->move(0, ToolBar2->y());

    // The filer store: seeded on the first run, then its groups follow "All" in stored order.
    const QString cardDir = Preferences ? Preferences->CardDir->text() : Settings->ProgramPath + QStringLiteral("Cards");
    const SaveResult seeded = SeedStore(Settings->ProgramPath, cardDir);
    if (!seeded.ok)
        ThePlatform().ErrorBox(this, seeded.error);
    QString storeError;
    for (const QByteArray &group : LoadGroupNames(Settings->ProgramPath, &storeError))
        FilerGroup->addItem(QString::fromUtf8(group)); // the store's text is UTF-8
    if (!storeError.isEmpty() && seeded.ok)
        ThePlatform().ErrorBox(this, storeError);

    SetMode(Preferences && Preferences->StartViewIndex() == 1 ? ModeFiler : ModeBuilder);
    ApplyShowHints(!Preferences || Preferences->ShowHintsOn());

    const QString first = Arguments.isEmpty() ? QString() : Arguments.first().left(ShortStringMax);
    if (!first.isEmpty() && QFileInfo(first).isFile())
        LoadCard(first);
    else
        CallAs(this, &TOQCForm::New1Click);

    if (SplashForm) {
        QTimer::singleShot(0, this, [] {
            if (SplashForm)
                ThePlatform().ShowSplash(*SplashForm);
        });
    }
}

void TOQCForm::ApplyShowHints(bool on)
{
    for (Panel *panel : {Toolbar1, ToolBar2, ObjectPanel}) {
        panel->setProperty("showHint", on);
        for (QToolButton *button : panel->findChildren<QToolButton *>())
            button->setToolTip(on ? ShortHint(button->property("hint").toString()) : QString());
    }
}

void TOQCForm::SetMode(std::uint8_t requested)
{
    if (requested == ModeFiler && Card.IsModified) {
        const int answer = ShowAppMessage(1);
        if (answer == mrYes) {
            if (!SaveCard(true))
                return;
        } else if (answer == mrNo) {
            // Reading the file again drops the changes; a card that never had a file becomes empty.
            if (!LoadCard(Card.CardFileName))
                ClearPanel(PanelId::Card);
        } else {
            return;
        }
    }

    if (requested == ModeBuilder && !Card.CardPassword.isEmpty()) {
        auto *dialog = PasswordDlg;
        bool proven = false;
        if (dialog) {
            dialog->Prepare(false);
            const int result = ThePlatform().ExecDialog(*dialog);
            if (result == mrOk) {
                proven = FromQString(dialog->CheckPassword->text()) == Card.CardPassword;
                if (!proven)
                    ShowAppMessage(11);
            }
        }
        if (!proven)
            requested = ModeFiler;
    }

    Card.Mode = requested;
    const bool builder = requested == ModeBuilder;

    ObjectPanel->setVisible(builder);
    Toolbar1->setVisible(builder);
    GroupPanel->setVisible(!builder);
    FilerPanel->setVisible(!builder);
    ToolBar2->setVisible(!builder);
    CardBorder->setVisible(true);

    Templates1->setEnabled(builder);
    Save1->setEnabled(builder);
    SaveAs1->setEnabled(builder);
    Info1->setEnabled(builder);
    Edit2->menuAction()->setEnabled(builder);
    Edit2->menuAction()->setVisible(builder);
    Cards1->menuAction()->setVisible(!builder);
    Groups1->menuAction()->setVisible(!builder);
    OQCardBuilder1->setVisible(!builder);
    OQCardFiler1->setVisible(builder);
    // The Edit commands' keys belong to Builder mode, with their menu.
    for (QAction *a : Edit2->actions())
        a->setShortcutContext(builder ? Qt::WindowShortcut : Qt::WidgetShortcut);

    CardPanel->AutoPopup = builder;

    ClearShapes();
    ApplyToolCursor();
    for (int index = Card.BaseIndex + Card.ObjectCount() - 1; index >= Card.BaseIndex; --index) {
        CardObject &o = Card.Object(index);
        o.Cursor = (!builder && !o.Hint.isEmpty()) ? crLink : crDefault;
    }
    CardPanel->SyncFromModel();

    UpdateCaption(builder);
    FormResize();
}

void TOQCForm::ApplyToolCursor()
{
    if (Card.Mode != ModeBuilder) {
        CardPanel->SetPanelCursor(QCursor(Qt::ArrowCursor));
        CardPanel->SetPanelHint(QString());
    } else if (TextButton->isChecked()) {
        CardPanel->SetPanelCursor(QCursor(Qt::IBeamCursor));
        CardPanel->SetPanelHint(QStringLiteral("Click to Add a Text Object"));
    } else if (ImageButton->isChecked()) {
        CardPanel->SetPanelCursor(ImageToolCursor());
        CardPanel->SetPanelHint(QStringLiteral("Click to Add an Image Object"));
    } else {
        CardPanel->SetPanelCursor(QCursor(Qt::ArrowCursor));
        CardPanel->SetPanelHint(QString());
    }
}

void TOQCForm::FormResize()
{
    ResizeInput in;
    in.Builder = Card.Mode == ModeBuilder;
    in.ClientWidth = ClientArea->width();
    in.ClientHeight = ClientArea->height();
    in.ObjectPanelWidth = ObjectPanel->width();
    in.GroupPanelWidth = GroupPanel->width();
    in.CardBorderWidth = CardBorder->width();
    in.FilerPanelTop = FilerPanel->y();
    in.StatusBarHeight = StatusBar1->height();
    in.FilerHeadHeight = FilerHead->height();
    in.DeleteBtn1Left = DeleteBtn1->x();
    in.PrintBtn2Left = PrintBtn2->x();
    in.HelpCursorBtnWidth = HelpCursorBtn1->width();
    const ResizeResult r = ComputeResize(in);

    CardBorder->move(r.CardBorderLeft, CardBorder->y());
    GroupPanel->move(r.GroupPanelLeft, GroupPanel->y());
    ObjectPanel->move(r.ObjectPanelLeft, ObjectPanel->y());
    FilerPanel->resize(r.FilerPanelWidth, r.FilerPanelHeight);
    FilerGrid->resize(r.FilerGridWidth, r.FilerGridHeight);
    SetNotesColSize();
    Toolbar1->resize(r.Toolbar1Width, Toolbar1->height());
    ToolBar2->resize(r.ToolBar2Width, ToolBar2->height());
    HelpCursorBtn1->move(r.HelpCursorBtn1Left, HelpCursorBtn1->y());
    HelpCursorBtn2->move(r.HelpCursorBtn2Left, HelpCursorBtn2->y());

    // Aligned controls: the bevel along the top, the status line along the bottom.
    Bevel1->setGeometry(0, 0, ClientArea->width(), 33);
    StatusBar1->setGeometry(0, ClientArea->height() - StatusBar1->height(), ClientArea->width(),
                            StatusBar1->height());
    StatusPanel[0]->setGeometry(0, 2, 50, StatusBar1->height() - 2);
    StatusPanel[1]->setGeometry(52, 2, std::max(0, StatusBar1->width() - 52), StatusBar1->height() - 2);
}

void TOQCForm::UpdateCaption(bool builder)
{
    if (!Settings)
        return;
    setWindowTitle(ToQString(
        BuildCaption(builder, Card.CardFileName, Settings->CardFName, Settings->CardLName, Settings->CardAffil)));
}

void TOQCForm::DisplayHint(const QString &hint)
{
    CurrentHint = hint;
    StatusPanel[1]->setText(LongHint(hint));
}

int TOQCForm::OpenDocument(const QString &document, const QString &, const QString &, int)
{
    // Addresses carry their scheme ("http://", "mailto:"); anything else is a file. The desktop's
    // own handler opens it; nothing is ever passed to a shell.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QUrl url = scheme.match(document).hasMatch() ? QUrl(document, QUrl::TolerantMode)
                                                       : QUrl::fromLocalFile(document);
    return ThePlatform().OpenUrl(url) ? 33 : 2;
}

int TOQCForm::ShowAppMessage(int number, const QString &text)
{
    const auto message = ComposeAppMessage(number, FromQString(text));
    if (!message)
        return mrNone;
    return ThePlatform().MessageBox(this, *message);
}

bool TOQCForm::event(QEvent *event)
{
    // The status line shows the hints of our own controls; Qt's status tips would overwrite it.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

bool TOQCForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Notes && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    if (watched == ClientArea && event->type() == QEvent::Resize && Shown) {
        FormResize();
        return false;
    }
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == this && widget != CardPanel) {
            // A control without a hint of its own shows its parent's.
            QString hint;
            for (QWidget *w = widget; w && w != this && hint.isEmpty(); w = w->parentWidget())
                hint = w->property("hint").toString();
            DisplayHint(hint);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TOQCForm::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TOQCForm::FormCloseQuery()
{
    bool canClose = true;
    if (FilerChanged)
        SaveGroup(OpenGroupIndex);
    if (Card.IsModified) {
        const int answer = ShowAppMessage(1);
        if (answer == mrYes)
            canClose = SaveCard(true);
        else if (answer != mrNo)
            canClose = false;
    }
    if (canClose && Settings) {
        Settings->SaveSettings();
        Settings->SaveWindow(geometry());
        Settings.reset();
    }
    return canClose;
}

void TOQCForm::Exit1Click()
{
    close();
}

QObject *TOQCForm::Sender() const
{
    return ExplicitSender ? ExplicitSender : sender();
}

void TOQCForm::CallAs(QObject *who, void (TOQCForm::*handler)())
{
    QObject *previous = ExplicitSender;
    ExplicitSender = who;
    (this->*handler)();
    ExplicitSender = previous;
}

void TOQCForm::ClickToggleMode()
{
    if (HelpInstead())
        return;
    SetMode(Card.Mode == ModeBuilder ? ModeFiler : ModeBuilder);
}

void TOQCForm::Options1Click()
{
    if (HelpInstead())
        return;
    if (Preferences) {
        Preferences->FormShow();
        ThePlatform().ExecDialog(*Preferences);
        ApplyShowHints(Preferences->ShowHintsOn());
    }
}

// ---- the card model's operations, with the view following ----

int TOQCForm::CreateLabel(int x, int y, PanelId panel, const QByteArray &caption)
{
    const FontSpec font = Preferences ? Preferences->DefTextFont() : FontSpec{};
    const int index = Card.CreateLabel(x, y, panel, caption, font);
    CardPanel->SyncFromModel();
    return index;
}

int TOQCForm::CreateImage(int x, int y, PanelId panel, const QByteArray &bitmapFile)
{
    const int index = Card.CreateImage(x, y, panel, bitmapFile.isEmpty() ? DefaultPicture : bitmapFile);
    CardPanel->SyncFromModel();
    return index;
}

void TOQCForm::ClearPanel(PanelId panel)
{
    Card.ClearPanel(panel);
    if (panel == PanelId::Card) {
        if (Settings)
            Settings->ClearCardNames();
        UpdateCaption(Card.Mode == ModeBuilder);
        ClearShapes();
        Modified(false, 0);
    }
    CardPanel->SyncFromModel();
}

void TOQCForm::ClearShapes()
{
    Card.ShapesVisible = false;
    for (QWidget *shape : Shape)
        shape->hide();
}

void TOQCForm::Modified(bool flag, int kind)
{
    // The undo record arrives with the editing commands; until then only the flag is kept.
    Card.IsModified = flag;
    Card.UndoKind = kind;
}

void TOQCForm::SyncCard()
{
    CardPanel->SyncFromModel();
}

} // namespace oq
