#include "app/TOQCForm_p.h"

#include "app/AfterRepaints.h"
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
    : d(std::make_unique<Private>(programFile, arguments))
{
    setObjectName(QStringLiteral("OQCForm"));
    setWindowTitle(QStringLiteral("OQCards"));
    setWindowIcon(WindowIcon());
    setFont(FormFont());
    SetHelpContext(this, HelpTopic::MainWindow);

    BuildClient();
    d->MainMenu1 = menuBar();
    d->MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Each menu builds its own actions, toolbar buttons and panels, in the menu bar's order.
    SetupFileActions();
    SetupEditActions();
    SetupCardActions();
    SetupFilerActions();
    SetupViewActions();
    SetupHandleActions();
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
    if (!focus || focus == d->MainMenu1)
        setFocus(Qt::PopupFocusReason);
}

TOQCForm::~TOQCForm()
{
    qApp->removeEventFilter(this);
    // The parts go after the private part: what they signal while going reaches no handler.
    for (QObject *part : findChildren<QObject *>())
        part->disconnect(this);
}

bool TOQCForm::StartUpDone() const
{
    return d->StartedUp;
}

TOQCreg *TOQCForm::Settings() const
{
    return d->SettingsStore.get();
}

const CardModel &TOQCForm::Card() const
{
    return d->Session.Card();
}

const EditSession &TOQCForm::Edit() const
{
    return d->Session;
}

CardModel &TOQCForm::EditCard()
{
    return d->Session.EditCard();
}

const FilerCore &TOQCForm::Filer() const
{
    return d->FilerState;
}

FilerCore &TOQCForm::EditFiler()
{
    return d->FilerState;
}

const Options &TOQCForm::PreferenceValues() const
{
    return d->Prefs;
}

WindowMode TOQCForm::Mode() const
{
    return d->CurrentMode;
}

bool TOQCForm::HelpCursorOn() const
{
    return d->HelpCursorMode;
}

QWidget *TOQCForm::Client() const
{
    return d->ClientArea;
}

bool TOQCForm::FilerPanelsBuilt() const
{
    return d->GroupPanel != nullptr;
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
    d->MainMenu1->addMenu(menu);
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
    d->ClientArea = new QWidget(this);
    d->ClientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(d->ClientArea);

    d->DefaultPicture = DefaultImageBitmap();
    d->DefaultImage = Own(new DefaultImageLabel(d->DefaultPicture, d->ClientArea), "DefaultImage");
    d->DefaultImage->setGeometry(0, 0, 65, 65);
    d->DefaultImage->hide();
    d->OldLabel = Own(new QLabel(d->ClientArea), "OldLabel");
    d->OldLabel->hide();
    d->OldImage = Own(new QLabel(d->ClientArea), "OldImage");
    d->OldImage->hide();

    d->Bevel1 = Own(new QFrame(d->ClientArea), "Bevel1");
    d->Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    // The two toolbars; each menu puts its own buttons on them.
    d->Toolbar1 = Own(new Panel(d->ClientArea), "Toolbar1");
    d->Toolbar1->setGeometry(0, 2, 401, 29);
    d->Toolbar1->SetBevels(Panel::Bevel::None, Panel::Bevel::None);
    SetHelpContext(d->Toolbar1, HelpTopic::BuilderToolbar);
    d->ToolBar2 = Own(new Panel(d->ClientArea), "ToolBar2");
    d->ToolBar2->setGeometry(0, 2, 385, 29);
    d->ToolBar2->SetBevels(Panel::Bevel::None, Panel::Bevel::None);
    SetHelpContext(d->ToolBar2, HelpTopic::FilerToolbar);

    d->Trash = Own(new Panel(d->ClientArea), "Trash");
    d->Trash->resize(113, 81);
    d->Trash->hide();

    d->CardBorder = Own(new Panel(d->ClientArea), "CardBorder");
    d->CardBorder->resize(404, 234);
    d->CardBorder->SetBevels(Panel::Bevel::Raised, Panel::Bevel::Lowered, 2);
    d->CardPanel = Own(new CardPanelWidget(d->Session.Card(), d->CardBorder), "CardPanel");
    d->CardPanel->move(4, 4);
    d->CardPanel->setFont(FormFont());
    d->CardPanel->CursorFor = [](int number) {
        return number == crLink ? LinkCursor() : number == crImageTool ? ImageToolCursor() : QCursor();
    };
    for (int i = 0; i < 8; ++i) {
        auto *shape = new QFrame(d->CardPanel);
        shape->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        shape->resize(6, 6);
        shape->setAutoFillBackground(true);
        // The card panel sorts presses on the handles out itself (they are part of the object).
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = shape->palette();
        pal.setColor(QPalette::Window, Qt::black);
        shape->setPalette(pal);
        shape->hide();
        d->Shape[i] = shape;
    }

    d->StatusBar1 = Own(new QWidget(d->ClientArea), "StatusBar1");
    d->StatusBar1->resize(640, 21);
    for (int i = 0; i < 2; ++i) {
        auto *panel = new QLabel(d->StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        d->StatusPanel[i] = panel;
    }
    d->StatusPanel[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->StatusPanel[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TOQCForm::FormCreate()
{
    d->SettingsStore = std::make_unique<TOQCreg>(d->ProgramFile);
    d->SettingsStore->ReadCardsViewed();
    // Nothing to report at start: the program goes on without the registry file.
    (void)d->SettingsStore->SaveSettings();
    // The status line follows the control under the pointer.
    qApp->installEventFilter(this);
    d->HelpFile = d->SettingsStore->Home.HelpPath + QFileInfo(d->SettingsStore->ProgramName).completeBaseName() +
        QStringLiteral(".qhc");
    // The two cursors (the link hand and the image tool) are made on demand by LinkCursor() and
    // ImageToolCursor(), under their numbers 5 and 6.

    d->Session = EditSession(MeasureCaption);
    d->Session.LimitNotice = [this] { ShowAppMessage(13); };
    // An installed program's home is laid out and seeded on its first start.
    d->HomeProblem = LayOutProgramHome(d->SettingsStore->Home);
    d->Prefs = ReadOptions(d->SettingsStore->Home.OptionsFile, d->SettingsStore->ProgramPath);
    ApplyPreferences();
    StartDocument();
    StartFiler();
}

void TOQCForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!d->Shown) {
        d->Shown = true;
        FormShow();
    }
}

void TOQCForm::FormShow()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    setGeometry(d->SettingsStore->RestoreWindow(screenSize.width(), screenSize.height()));

    d->CardBorder->move(d->CardBorder->x(), d->Toolbar1->height() + 8);
    d->ObjectPanel->move(d->ObjectPanel->x(), d->CardBorder->y());
    // The Filer's panels: beside and below the card (kept for when they are made).
    d->FilerTops = Private::FilerPanelTops{d->CardBorder->y(), d->CardBorder->y() + d->CardBorder->height() + 4};
    if (FilerPanelsBuilt()) {
        d->GroupPanel->move(d->GroupPanel->x(), d->FilerTops->Group);
        d->FilerPanel->move(4, d->FilerTops->Filer);
    }
    d->ToolBar2->move(0, d->ToolBar2->y());

    if (!d->HomeProblem.ok)
        ThePlatform().ErrorBox(this, d->HomeProblem.error);
    else if (!d->SettingsStore->Home.Notice.isEmpty())
        ThePlatform().ErrorBox(this, d->SettingsStore->Home.Notice); // a read-only portable folder
    // The filer store: seeded on the first run, then its groups follow "All" in stored order.
    const Result seeded = SeedStore(d->SettingsStore->ProgramPath, d->Prefs.CardDir);
    if (!seeded.ok)
        ThePlatform().ErrorBox(this, seeded.error);
    QString storeError;
    SyncFiler(d->FilerState.LoadGroups(&storeError));
    if (!storeError.isEmpty() && seeded.ok)
        ThePlatform().ErrorBox(this, storeError);

    SetMode(d->Prefs.StartView == 1 ? ModeFiler : ModeBuilder);
    ApplyShowHints(d->Prefs.ShowHints);

    // The rest follows the first paint; a window that is never painted gets it a little later.
    d->StartPending = true;
    QTimer::singleShot(250, this, &TOQCForm::FinishStartUp);
}

void TOQCForm::FinishStartUp()
{
    if (!d->StartPending)
        return;
    d->StartPending = false;
    // The argument is taken whole and made absolute, so the filer's exact path comparisons hold;
    // anything that exists (a folder or a pipe too) is for the card reader to accept or refuse.
    const QString first = d->Arguments.isEmpty() ? QString() : d->Arguments.first();
    if (!first.isEmpty() && QFileInfo(first).exists())
        (void)LoadCard(QFileInfo(first).absoluteFilePath());
    else
        CallAs(this, &TOQCForm::New1Click);

    d->StartedUp = true;
    emit StartUpFinished();
    // The card is painted before the splash is made and shown, which ends the start-up still.
    AfterRepaints(this, [this] { ThePlatform().ShowSplash(SplashForm()); });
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
    const bool made = d->Dialogs.Preferences;
    TPreferences &dialog =
        Dialog(d->Dialogs.Preferences, d->SettingsStore->Home.OptionsFile, d->SettingsStore->ProgramPath);
    if (!made)
        connect(&dialog, &TPreferences::HelpRequested, this, &TOQCForm::ShowDialogHelp);
    return dialog;
}

TLabelDial &TOQCForm::LabelDial()
{
    const bool made = d->Dialogs.LabelDial;
    TLabelDial &dialog = Dialog(d->Dialogs.LabelDial);
    if (!made)
        connect(&dialog, &TLabelDial::HelpRequested, this, &TOQCForm::ShowDialogHelp);
    return dialog;
}

TImageDial &TOQCForm::ImageDial()
{
    const bool made = d->Dialogs.ImageDial;
    TImageDial &dialog = Dialog(d->Dialogs.ImageDial);
    if (!made)
        connect(&dialog, &TImageDial::HelpRequested, this, &TOQCForm::ShowDialogHelp);
    return dialog;
}

TCardInfo &TOQCForm::CardInfo()
{
    const bool made = d->Dialogs.CardInfo;
    TCardInfo &dialog = Dialog(d->Dialogs.CardInfo);
    if (!made) {
        connect(&dialog, &TCardInfo::HelpRequested, this, &TOQCForm::ShowDialogHelp);
        // A new password is confirmed with the password dialog.
        dialog.SetPasswordDialog(&PasswordDlg());
    }
    return dialog;
}

TAboutForm &TOQCForm::AboutForm()
{
    const bool made = d->Dialogs.AboutForm;
    TAboutForm &dialog = Dialog(d->Dialogs.AboutForm);
    if (!made)
        connect(&dialog, &TAboutForm::OpenDocumentRequested, this, &TOQCForm::OpenLink);
    return dialog;
}

TPasswordDlg &TOQCForm::PasswordDlg()
{
    return Dialog(d->Dialogs.PasswordDlg);
}

TGroupForm &TOQCForm::GroupForm()
{
    const bool made = d->Dialogs.GroupForm;
    TGroupForm &dialog = Dialog(d->Dialogs.GroupForm);
    if (!made)
        connect(&dialog, &TGroupForm::HelpRequested, this, &TOQCForm::ShowDialogHelp);
    return dialog;
}

void TOQCForm::FitCardBorder()
{
    // The panel sits 4, 4 inside a frame 10 wider and 9 higher than the usual card; a card of
    // more pixels than any screen shows stays clipped rather than pushing the Filer away.
    constexpr QSize UsualFrame(404, 234), Around(10, 9), Largest(1600, 1200);
    const QSize card(d->Session.Card().Width, d->Session.Card().Height);
    const QSize frame = UsualFrame.expandedTo(card + Around).boundedTo(Largest.expandedTo(UsualFrame));
    if (frame == d->CardBorder->size())
        return;
    d->CardBorder->resize(frame);
    if (d->FilerTops) {
        d->FilerTops->Filer = d->CardBorder->y() + frame.height() + 4;
        if (FilerPanelsBuilt())
            d->FilerPanel->move(4, d->FilerTops->Filer);
    }
    FormResize();
}

TSplashForm &TOQCForm::SplashForm()
{
    return Dialog(d->Dialogs.SplashForm);
}

void TOQCForm::Sync(Changes changes)
{
    if (changes & (ObjectsChanged | SurfaceChanged))
        d->CardPanel->SyncFromModel();
    if (changes & SurfaceChanged)
        FitCardBorder();
    if (changes & (SelectionChanged | ObjectsChanged | SurfaceChanged)) {
        const int selected = d->Session.SelectedObject();
        if (selected < 0) {
            for (QWidget *shape : d->Shape)
                shape->hide();
        } else {
            // White handles on a card of exactly black, black ones on any other colour.
            QPalette pal = d->Shape[0]->palette();
            pal.setColor(QPalette::Window, d->Session.Card().Color == clBlack ? Qt::white : Qt::black);
            for (int i = 0; i < 8; ++i) {
                d->Shape[i]->setPalette(pal);
                d->Shape[i]->setGeometry(d->Session.ShapeRect(i));
                d->Shape[i]->show();
                d->Shape[i]->raise();
            }
        }
        ShowMoreHandles();
    }
    if (changes & ToolChanged) {
        // A creation may have made the Arrow tool current again; the panel follows the tool.
        d->ArrowButton->setChecked(d->Session.CurrentTool == ObjectTool::Arrow);
        d->TextButton->setChecked(d->Session.CurrentTool == ObjectTool::Text);
        d->ImageButton->setChecked(d->Session.CurrentTool == ObjectTool::Image);
        ApplyToolCursor();
    }
    if (changes & (UndoChanged | SelectionChanged | PasteChanged))
        EnableEditActions(d->CurrentMode == ModeBuilder);
    if (changes & DocumentChanged)
        UpdateCaption(d->CurrentMode == ModeBuilder);
}

void TOQCForm::ApplyShowHints(bool on)
{
    for (Panel *panel : {d->Toolbar1, d->ToolBar2, d->ObjectPanel}) {
        for (QToolButton *button : panel->findChildren<QToolButton *>())
            button->setToolTip(on ? ShortHint(button->property("hint").toString()) : QString());
    }
}

void TOQCForm::FormResize()
{
    ResizeInput in;
    in.Builder = d->CurrentMode == ModeBuilder;
    in.ClientWidth = d->ClientArea->width();
    in.ClientHeight = d->ClientArea->height();
    in.ObjectPanelWidth = d->ObjectPanel->width();
    in.GroupPanelWidth = d->GroupPanelWidth;
    in.CardBorderWidth = d->CardBorder->width();
    in.FilerPanelTop = d->FilerPanel ? d->FilerPanel->y() : (d->FilerTops ? d->FilerTops->Filer : 0);
    in.StatusBarHeight = d->StatusBar1->height();
    in.FilerHeadHeight = d->FilerHeadHeight;
    in.DeleteBtn1Left = d->DeleteBtn1->x();
    in.PrintBtn2Left = d->PrintBtn2->x();
    in.HelpCursorBtnWidth = d->HelpCursorBtn1->width();
    const ResizeResult r = ComputeResize(in);

    d->CardBorder->move(r.CardBorderLeft, d->CardBorder->y());
    d->ObjectPanel->move(r.ObjectPanelLeft, d->ObjectPanel->y());
    if (FilerPanelsBuilt()) {
        d->GroupPanel->move(r.GroupPanelLeft, d->GroupPanel->y());
        d->FilerPanel->resize(r.FilerPanelWidth, r.FilerPanelHeight);
        d->FilerGrid->resize(r.FilerGridWidth, r.FilerGridHeight);
        SetNotesColSize();
    }
    d->Toolbar1->resize(r.Toolbar1Width, d->Toolbar1->height());
    d->ToolBar2->resize(r.ToolBar2Width, d->ToolBar2->height());
    d->HelpCursorBtn1->move(r.HelpCursorBtn1Left, d->HelpCursorBtn1->y());
    d->HelpCursorBtn2->move(r.HelpCursorBtn2Left, d->HelpCursorBtn2->y());

    // Aligned controls: the bevel along the top, the status line along the bottom.
    d->Bevel1->setGeometry(0, 0, d->ClientArea->width(), 33);
    d->StatusBar1->setGeometry(0, d->ClientArea->height() - d->StatusBar1->height(), d->ClientArea->width(),
                               d->StatusBar1->height());
    d->StatusPanel[0]->setGeometry(0, 2, 50, d->StatusBar1->height() - 2);
    d->StatusPanel[1]->setGeometry(52, 2, std::max(0, d->StatusBar1->width() - 52), d->StatusBar1->height() - 2);
}

void TOQCForm::UpdateCaption(bool builder)
{
    if (!d->SettingsStore)
        return;
    const CardNames &names = d->Document.Names();
    setWindowTitle(
        ToQString(BuildCaption(builder, d->Session.Card().CardFileName, names.FName, names.LName, names.Affil)));
    // Whatever changed the name may have shown or taken away the card.
    EnableCardOutput(builder);
}

void TOQCForm::DisplayHint(const QString &hint)
{
    d->CurrentHint = hint;
    d->StatusPanel[1]->setText(LongHint(hint));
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
    if (event->type() == QEvent::Paint && d->StartPending)
        QTimer::singleShot(0, this, &TOQCForm::FinishStartUp);
    return handled;
}

bool TOQCForm::eventFilter(QObject *watched, QEvent *event)
{
    // The parts watched (the notes memo) may still say something while they go, after the
    // private part has gone.
    if (!d)
        return QMainWindow::eventFilter(watched, event);
    if (watched == d->Notes && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    if (watched == d->ClientArea && event->type() == QEvent::Resize && d->Shown) {
        FormResize();
        return false;
    }
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == this && widget != d->CardPanel) {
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
    if (d->FilerState.FilerChanged)
        SaveGroup(d->FilerState.OpenGroupIndex);
    const SaveChoice choice = ConfirmSaveChanges();
    const bool canClose =
        choice == SaveChoice::Unmodified || choice == SaveChoice::Saved || choice == SaveChoice::Discard;
    if (canClose && d->SettingsStore) {
        // The program ends either way; a registry file that cannot be written is not reported.
        (void)d->SettingsStore->SaveSettings();
        (void)d->SettingsStore->SaveWindow(geometry());
        d->SettingsStore.reset();
    }
    return canClose;
}

QObject *TOQCForm::Sender() const
{
    return d->ExplicitSender ? d->ExplicitSender : sender();
}

void TOQCForm::CallAs(QObject *who, void (TOQCForm::*handler)())
{
    QObject *previous = d->ExplicitSender;
    d->ExplicitSender = who;
    (this->*handler)();
    d->ExplicitSender = previous;
}

// ---- the card operations, with the view following ----

int TOQCForm::CreateLabel(int x, int y, PanelId panel, const QByteArray &caption)
{
    const int index = d->Session.CreateLabel(x, y, panel, caption, d->Prefs.TextFont());
    Sync(ObjectsChanged);
    return index;
}

int TOQCForm::CreateImage(int x, int y, PanelId panel, const QByteArray &bitmapFile)
{
    const int index = d->Session.CreateImage(x, y, panel, bitmapFile.isEmpty() ? d->DefaultPicture : bitmapFile);
    Sync(ObjectsChanged);
    return index;
}

void TOQCForm::ClearPanel(PanelId panel)
{
    if (panel == PanelId::Card)
        DocumentCommand([&] { d->Document.ClearCard(); });
    else
        Sync(d->Session.ClearPanel(panel));
}

void TOQCForm::SetShapes(int index)
{
    Sync(d->Session.SetShapes(index));
}

void TOQCForm::ClearShapes()
{
    Sync(d->Session.ClearShapes());
}

void TOQCForm::Modified(bool flag, Undoable kind)
{
    Sync(d->Session.Modified(flag, kind));
}

} // namespace oq
