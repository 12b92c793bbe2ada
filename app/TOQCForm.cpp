#include "app/TOQCForm.h"

#include "app/Glyphs.h"
#include "app/TAboutForm.h"
#include "app/MainLayout.h"
#include "app/Panel.h"
#include "app/TSplashForm.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "filer/TGroupForm.h"
#include "settings/TPreferences.h"
#include "app/TOQCFormParts.h"
#include "card/CardPanelWidget.h"
#include "pictures/DefaultImage.h"
#include "card/FontCache.h"
#include "card/LinkTarget.h"
#include "card/TextMetrics.h"
#include "filer/FilerStore.h"
#include "filer/FilerTableModel.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace oq {

using namespace form;

TOQCForm::TOQCForm(const QString &programFile, const QStringList &arguments)
    : ProgramFile(programFile), Arguments(arguments)
{
    setObjectName(QStringLiteral("OQCForm"));
    setWindowTitle(QStringLiteral("OQCards"));
    setWindowIcon(WindowIcon());
    setFont(FormFont());
    SetHelpContext(this, HelpTopic::MainWindow);

    BuildClient();
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    ComponentList.push_back(MainMenu1);
    // Each menu builds its own actions, toolbar buttons and panels, in the menu bar's order.
    SetupFileActions();
    SetupEditActions();
    SetupCardActions();
    SetupFilerActions();
    SetupViewActions();
    SetupHelpActions();
    SetupPictureActions();
    SetupContactActions();
    // A menu closed with Escape leaves the menu bar holding the keyboard (for its own arrow-key
    // walk), and the Builder's keys would never reach the window again: take them back as soon
    // as no menu is open any more.
    for (QMenu *menu : findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, &TOQCForm::ReclaimKeyboard); });
    FormCreate();
}

void TOQCForm::ReclaimKeyboard()
{
    if (QApplication::activePopupWidget())
        return;
    QWidget *focus = focusWidget();
    if (!focus || focus == MainMenu1)
        setFocus(Qt::PopupFocusReason);
}

TOQCForm::~TOQCForm()
{
    qApp->removeEventFilter(this);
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

QAction *TOQCForm::Item(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
                        HelpTopic helpTopic)
{
    auto *action = Own(new QAction(caption, this), name);
    action->setShortcut(shortcut);
    SetHelpContext(action, helpTopic);
    menu->addAction(action);
    return action;
}

QMenu *TOQCForm::TopMenu(const char *name, const QString &caption)
{
    QMenu *menu = Own(new QMenu(caption, this), name);
    MainMenu1->addMenu(menu);
    return menu;
}

namespace {
// The picture new image objects start with, kept on the form unseen: it is decoded when the label
// is first shown, so the window's start reads no picture.
class DefaultImageLabel : public QLabel {
public:
    DefaultImageLabel(QByteArray bitmap, QWidget *parent) : QLabel(parent), m_bitmap(std::move(bitmap)) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        if (!m_bitmap.isEmpty()) {
            setPixmap(QPixmap::fromImage(DecodeBitmap(m_bitmap)));
            m_bitmap.clear();
        }
        QLabel::showEvent(event);
    }

private:
    QByteArray m_bitmap;
};
} // namespace

void TOQCForm::BuildClient()
{
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(ClientArea);

    DefaultPicture = DefaultImageBitmap();
    DefaultImage = Own(new DefaultImageLabel(DefaultPicture, ClientArea), "DefaultImage");
    DefaultImage->setGeometry(0, 0, 65, 65);
    DefaultImage->hide();
    OldLabel = Own(new QLabel(ClientArea), "OldLabel");
    OldLabel->hide();
    OldImage = Own(new QLabel(ClientArea), "OldImage");
    OldImage->hide();

    Bevel1 = Own(new QFrame(ClientArea), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    // The two toolbars; each menu puts its own buttons on them.
    Toolbar1 = Own(new Panel(ClientArea), "Toolbar1");
    Toolbar1->setGeometry(0, 2, 401, 29);
    Toolbar1->SetBevels(Panel::Bevel::None, Panel::Bevel::None);
    SetHelpContext(Toolbar1, HelpTopic::BuilderToolbar);
    ToolBar2 = Own(new Panel(ClientArea), "ToolBar2");
    ToolBar2->setGeometry(0, 2, 385, 29);
    ToolBar2->SetBevels(Panel::Bevel::None, Panel::Bevel::None);
    SetHelpContext(ToolBar2, HelpTopic::FilerToolbar);

    Trash = Own(new Panel(ClientArea), "Trash");
    Trash->resize(113, 81);
    Trash->hide();

    CardBorder = Own(new Panel(ClientArea), "CardBorder");
    CardBorder->resize(404, 234);
    CardBorder->SetBevels(Panel::Bevel::Raised, Panel::Bevel::Lowered, 2);
    CardPanel = Own(new CardPanelWidget(Session.Card(), CardBorder), "CardPanel");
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
        // The card panel sorts presses on the handles out itself (they are part of the object).
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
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
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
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
}

void TOQCForm::FormCreate()
{
    SettingsStore = std::make_unique<TOQCreg>(ProgramFile);
    SettingsStore->ReadCardsViewed();
    // Nothing to report at start: the program goes on without the registry file.
    (void)SettingsStore->SaveSettings();
    // The status line follows the control under the pointer.
    qApp->installEventFilter(this);
    setProperty("helpFile",
                SettingsStore->Home.HelpPath + QFileInfo(SettingsStore->ProgramName).completeBaseName() +
                    QStringLiteral(".qhc"));
    // The two cursors (the link hand and the image tool) are made on demand by LinkCursor() and
    // ImageToolCursor(), under their numbers 5 and 6.

    // The card objects follow the window's own components.
    Session = EditSession(std::int32_t(ComponentList.size()), MeasureCaption);
    Session.LimitNotice = [this] { ShowAppMessage(13); };
    // An installed program's home is laid out and seeded on its first start.
    HomeProblem = LayOutProgramHome(SettingsStore->Home);
    Prefs = ReadOptions(SettingsStore->Home.OptionsFile, SettingsStore->ProgramPath);
    ApplyPreferences();
    StartDocument();
    StartFiler();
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
    setGeometry(SettingsStore->RestoreWindow(screenSize.width(), screenSize.height()));

    CardBorder->move(CardBorder->x(), Toolbar1->height() + 8);
    ObjectPanel->move(ObjectPanel->x(), CardBorder->y());
    // The Filer's panels: beside and below the card (kept for when they are made).
    FilerTops = FilerPanelTops{CardBorder->y(), CardBorder->y() + CardBorder->height() + 4};
    if (FilerPanelsBuilt()) {
        GroupPanel->move(GroupPanel->x(), FilerTops->Group);
        FilerPanel->move(4, FilerTops->Filer);
    }
    ToolBar2->move(0, ToolBar2->y());

    if (!HomeProblem.ok)
        ThePlatform().ErrorBox(this, HomeProblem.error);
    else if (!SettingsStore->Home.Notice.isEmpty())
        ThePlatform().ErrorBox(this, SettingsStore->Home.Notice); // a read-only portable folder
    // The filer store: seeded on the first run, then its groups follow "All" in stored order.
    const Result seeded = SeedStore(SettingsStore->ProgramPath, Prefs.CardDir);
    if (!seeded.ok)
        ThePlatform().ErrorBox(this, seeded.error);
    QString storeError;
    SyncFiler(FilerState.LoadGroups(&storeError));
    if (!storeError.isEmpty() && seeded.ok)
        ThePlatform().ErrorBox(this, storeError);

    SetMode(Prefs.StartView == 1 ? ModeFiler : ModeBuilder);
    ApplyShowHints(Prefs.ShowHints);

    // The rest follows the first paint; a window that is never painted gets it a little later.
    StartPending = true;
    QTimer::singleShot(250, this, &TOQCForm::FinishStartUp);
}

void TOQCForm::FinishStartUp()
{
    if (!StartPending)
        return;
    StartPending = false;
    // The argument is taken whole and made absolute, so the filer's exact path comparisons hold;
    // anything that exists (a folder or a pipe too) is for the card reader to accept or refuse.
    const QString first = Arguments.isEmpty() ? QString() : Arguments.first();
    if (!first.isEmpty() && QFileInfo(first).exists())
        (void)LoadCard(QFileInfo(first).absoluteFilePath());
    else
        CallAs(this, &TOQCForm::New1Click);

    StartedUp = true;
    emit StartUpFinished();
    QTimer::singleShot(0, this, [this] { ThePlatform().ShowSplash(SplashForm()); });
}

template<class T, class... A>
T &TOQCForm::Dialog(T *&slot, A &&...arguments)
{
    if (!slot)
        slot = new T(std::forward<A>(arguments)..., this);
    return *slot;
}

TPreferences &TOQCForm::Preferences()
{
    const bool made = Dialogs.Preferences;
    TPreferences &d = Dialog(Dialogs.Preferences, SettingsStore->Home.OptionsFile, SettingsStore->ProgramPath);
    if (!made)
        connect(&d, &TPreferences::HelpRequested, this, &TOQCForm::ShowDialogHelp);
    return d;
}

TLabelDial &TOQCForm::LabelDial()
{
    const bool made = Dialogs.LabelDial;
    TLabelDial &d = Dialog(Dialogs.LabelDial);
    if (!made)
        connect(&d, &TLabelDial::HelpRequested, this, &TOQCForm::ShowDialogHelp);
    return d;
}

TImageDial &TOQCForm::ImageDial()
{
    const bool made = Dialogs.ImageDial;
    TImageDial &d = Dialog(Dialogs.ImageDial);
    if (!made)
        connect(&d, &TImageDial::HelpRequested, this, &TOQCForm::ShowDialogHelp);
    return d;
}

TCardInfo &TOQCForm::CardInfo()
{
    const bool made = Dialogs.CardInfo;
    TCardInfo &d = Dialog(Dialogs.CardInfo);
    if (!made) {
        connect(&d, &TCardInfo::HelpRequested, this, &TOQCForm::ShowDialogHelp);
        // A new password is confirmed with the password dialog.
        d.SetPasswordDialog(&PasswordDlg());
    }
    return d;
}

TAboutForm &TOQCForm::AboutForm()
{
    const bool made = Dialogs.AboutForm;
    TAboutForm &d = Dialog(Dialogs.AboutForm);
    if (!made)
        connect(&d, &TAboutForm::OpenDocumentRequested, this, &TOQCForm::OpenLink);
    return d;
}

TPasswordDlg &TOQCForm::PasswordDlg()
{
    return Dialog(Dialogs.PasswordDlg);
}

TGroupForm &TOQCForm::GroupForm()
{
    const bool made = Dialogs.GroupForm;
    TGroupForm &d = Dialog(Dialogs.GroupForm);
    if (!made)
        connect(&d, &TGroupForm::HelpRequested, this, &TOQCForm::ShowDialogHelp);
    return d;
}

TSplashForm &TOQCForm::SplashForm()
{
    return Dialog(Dialogs.SplashForm);
}

void TOQCForm::Sync(Changes changes)
{
    if (changes & (ObjectsChanged | SurfaceChanged))
        CardPanel->SyncFromModel();
    if (changes & (SelectionChanged | ObjectsChanged | SurfaceChanged)) {
        const int selected = Session.SelectedObject();
        if (selected < 0) {
            for (QWidget *shape : Shape)
                shape->hide();
        } else {
            // White handles on a card of exactly black, black ones on any other colour.
            QPalette pal = Shape[0]->palette();
            pal.setColor(QPalette::Window, Session.Card().Color == clBlack ? Qt::white : Qt::black);
            for (int i = 0; i < 8; ++i) {
                Shape[i]->setPalette(pal);
                Shape[i]->setGeometry(Session.ShapeRect(i));
                Shape[i]->show();
                Shape[i]->raise();
            }
        }
    }
    if (changes & ToolChanged) {
        // A creation may have made the Arrow tool current again; the panel follows the tool.
        ArrowButton->setChecked(Session.CurrentTool == ObjectTool::Arrow);
        TextButton->setChecked(Session.CurrentTool == ObjectTool::Text);
        ImageButton->setChecked(Session.CurrentTool == ObjectTool::Image);
        ApplyToolCursor();
    }
    if (changes & (UndoChanged | SelectionChanged | PasteChanged))
        EnableEditActions(CurrentMode == ModeBuilder);
    if (changes & DocumentChanged)
        UpdateCaption(CurrentMode == ModeBuilder);
}

void TOQCForm::ApplyShowHints(bool on)
{
    for (Panel *panel : {Toolbar1, ToolBar2, ObjectPanel}) {
        panel->setProperty("showHint", on);
        for (QToolButton *button : panel->findChildren<QToolButton *>())
            button->setToolTip(on ? ShortHint(button->property("hint").toString()) : QString());
    }
}

void TOQCForm::FormResize()
{
    ResizeInput in;
    in.Builder = CurrentMode == ModeBuilder;
    in.ClientWidth = ClientArea->width();
    in.ClientHeight = ClientArea->height();
    in.ObjectPanelWidth = ObjectPanel->width();
    in.GroupPanelWidth = GroupPanelWidth;
    in.CardBorderWidth = CardBorder->width();
    in.FilerPanelTop = FilerPanel ? FilerPanel->y() : (FilerTops ? FilerTops->Filer : 0);
    in.StatusBarHeight = StatusBar1->height();
    in.FilerHeadHeight = FilerHeadHeight;
    in.DeleteBtn1Left = DeleteBtn1->x();
    in.PrintBtn2Left = PrintBtn2->x();
    in.HelpCursorBtnWidth = HelpCursorBtn1->width();
    const ResizeResult r = ComputeResize(in);

    CardBorder->move(r.CardBorderLeft, CardBorder->y());
    ObjectPanel->move(r.ObjectPanelLeft, ObjectPanel->y());
    if (FilerPanelsBuilt()) {
        GroupPanel->move(r.GroupPanelLeft, GroupPanel->y());
        FilerPanel->resize(r.FilerPanelWidth, r.FilerPanelHeight);
        FilerGrid->resize(r.FilerGridWidth, r.FilerGridHeight);
        SetNotesColSize();
    }
    Toolbar1->resize(r.Toolbar1Width, Toolbar1->height());
    ToolBar2->resize(r.ToolBar2Width, ToolBar2->height());
    HelpCursorBtn1->move(r.HelpCursorBtn1Left, HelpCursorBtn1->y());
    HelpCursorBtn2->move(r.HelpCursorBtn2Left, HelpCursorBtn2->y());

    // Aligned controls: the bevel along the top, the status line along the bottom.
    Bevel1->setGeometry(0, 0, ClientArea->width(), 33);
    StatusBar1->setGeometry(0, ClientArea->height() - StatusBar1->height(), ClientArea->width(), StatusBar1->height());
    StatusPanel[0]->setGeometry(0, 2, 50, StatusBar1->height() - 2);
    StatusPanel[1]->setGeometry(52, 2, std::max(0, StatusBar1->width() - 52), StatusBar1->height() - 2);
}

void TOQCForm::UpdateCaption(bool builder)
{
    if (!SettingsStore)
        return;
    const CardNames &names = Document.Names();
    setWindowTitle(
        ToQString(BuildCaption(builder, Session.Card().CardFileName, names.FName, names.LName, names.Affil)));
    // Whatever changed the name may have shown or taken away the card.
    EnableCardOutput(builder);
}

void TOQCForm::DisplayHint(const QString &hint)
{
    CurrentHint = hint;
    StatusPanel[1]->setText(LongHint(hint));
}

int TOQCForm::OpenDocument(const QString &document, const QString &, const QString &, int)
{
    // The desktop's own handler opens it; nothing is ever passed to a shell.
    return ThePlatform().OpenUrl(DocumentUrl(document)) ? 33 : 2;
}

void TOQCForm::OpenLink(const QString &document)
{
    if (OpenDocument(document, QString(), QString(), 1) <= 32)
        ThePlatform().ErrorBox(this,
                               tr("The link %1 could not be opened: no program on this computer "
                                  "is set up to open it.")
                                   .arg(document));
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
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Paint && StartPending)
        QTimer::singleShot(0, this, &TOQCForm::FinishStartUp);
    return handled;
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
    if (FilerState.FilerChanged)
        SaveGroup(FilerState.OpenGroupIndex);
    const SaveChoice choice = ConfirmSaveChanges();
    const bool canClose =
        choice == SaveChoice::Unmodified || choice == SaveChoice::Saved || choice == SaveChoice::Discard;
    if (canClose && SettingsStore) {
        // The program ends either way; a registry file that cannot be written is not reported.
        (void)SettingsStore->SaveSettings();
        (void)SettingsStore->SaveWindow(geometry());
        SettingsStore.reset();
    }
    return canClose;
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

// ---- the card operations, with the view following ----

int TOQCForm::CreateLabel(int x, int y, PanelId panel, const QByteArray &caption)
{
    const int index = Session.CreateLabel(x, y, panel, caption, Prefs.TextFont());
    Sync(ObjectsChanged);
    return index;
}

int TOQCForm::CreateImage(int x, int y, PanelId panel, const QByteArray &bitmapFile)
{
    const int index = Session.CreateImage(x, y, panel, bitmapFile.isEmpty() ? DefaultPicture : bitmapFile);
    Sync(ObjectsChanged);
    return index;
}

void TOQCForm::ClearPanel(PanelId panel)
{
    if (panel == PanelId::Card)
        DocumentCommand([&] { Document.ClearCard(); });
    else
        Sync(Session.ClearPanel(panel));
}

void TOQCForm::SetShapes(int index)
{
    Sync(Session.SetShapes(index));
}

void TOQCForm::ClearShapes()
{
    Sync(Session.ClearShapes());
}

void TOQCForm::Modified(bool flag, Undoable kind)
{
    Sync(Session.Modified(flag, kind));
}

} // namespace oq
