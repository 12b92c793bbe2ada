#pragma once
// The main window: the card surface, the two toolbars, the side panels, the filer, the status line
// and the menus, in Builder mode (edit the current card) or Filer mode (browse the catalogue).
//
// The window holds no rules of its own: the card and its editing session live in EditSession,
// the filer's rows in FilerCore, the preferences in an Options value. A handler checks the help
// cursor, calls one operation and hands what it reported to Sync, which brings the view up to
// date. Each menu has its own file (TOQCForm_File.cpp, _Edit, _Card, _Filer, _View, _Help) that
// builds, wires and enables its menu and toolbar part. The widgets, the actions and the state the
// handlers share are in the private part (TOQCForm_p.h); tests find widgets by their object names.

#include "builder/CardDocument.h"
#include "builder/EditSession.h"
#include "filer/FilerCore.h"
#include "platform/HelpTopic.h"
#include "settings/Options.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QToolButton;

namespace oq {

class TAboutForm;
class TCardInfo;
class TGroupForm;
class TImageDial;
class TLabelDial;
class TPasswordDlg;
class TPreferences;
class TPositionDialog;
class TSplashForm;
class TOQCreg;
struct PicturesPlaced;

// The window's two modes, by the numbers the preferences keep them under.
enum class WindowMode : std::uint8_t { Filer = 0, Builder = 1 };
inline constexpr WindowMode ModeFiler = WindowMode::Filer;
inline constexpr WindowMode ModeBuilder = WindowMode::Builder;

namespace test {
class FormAccess;
}

class TOQCForm : public QMainWindow {
    Q_OBJECT
    // The tests' one way to the window's parts (tests/support/FormAccess.h).
    friend class test::FormAccess;

public:
    // `programFile` is the full path of the running program file; `arguments` the command line
    // after the program's name.
    TOQCForm(const QString &programFile, const QStringList &arguments);
    ~TOQCForm() override;

    // True once the start-up is over: the card named on the command line (or a new card) is on
    // the window and the splash has been asked for.
    bool StartUpDone() const;

signals:
    void StartUpFinished();

private:
    // The registry store; created first and gone once the window has closed.
    TOQCreg *Settings() const;
    const CardModel &Card() const;
    const EditSession &Edit() const;
    const FilerCore &Filer() const;
    const Options &PreferenceValues() const;
    WindowMode Mode() const;

    // The mode switch: leaving Builder with changes asks message 1, entering it on a reserved
    // card asks for the password. Called with the current mode to apply it again.
    void SetMode(WindowMode requested);
    void UpdateCaption(bool builder);
    void DisplayHint(const QString &hint);
    int OpenDocument(const QString &document, const QString &parameters, const QString &directory, int showCommand);
    // Opens a link or an address, saying so in a box when no program could open it.
    void OpenLink(const QString &document);
    // Lays the window out for its client size.
    void FormResize();
    // The frame around the card: its own size around a card of the usual size or smaller, larger
    // around a larger card (85 x 55 mm, a card turned upright), with the Filer's panels below it.
    void FitCardBorder();

    // The card operations; each brings the view up to date.
    int CreateLabel(int x, int y, PanelId panel, const QByteArray &caption);
    int CreateImage(int x, int y, PanelId panel, const QByteArray &bitmapFile);
    void ClearPanel(PanelId panel);
    // Selects an object: the eight handles around it (an object in the trash clears the selection).
    void SetShapes(int index);
    void ClearShapes();
    void Modified(bool flag, Undoable kind);
    // The document's plain values (an object's properties, the file name, the password); the
    // counts, the layers, the selection and the modified mark change only through the operations
    // above. SyncCard shows such a change.
    CardModel &EditCard();
    void SyncCard() { Sync(ObjectsChanged | SurfaceChanged | DocumentChanged); }
    // The filer's plain state, as EditCard is the card's.
    FilerCore &EditFiler();

    LoadOutcome LoadCard(const QString &path);
    // Empties the trash and writes the card to its file, atomically.
    bool WriteCardFile();
    // Prints (0) or exports as a bitmap beside the card file (1) the card's picture in its frame.
    void ExportCard(int kind);
    int ShowAppMessage(int number, const QString &text = QString());

    bool HelpCursorOn() const;
    // Asks the help viewer for a topic of the help file; message 9 when it cannot be shown.
    void ShowHelpTopic(int context);
    // The same for a dialog's Help button, which shows no message of its own.
    void ShowDialogHelp(int context);
    // The help viewer on the help file: the contents for context 0, else that topic; false when
    // it could not be shown.
    bool ShowHelp(const QString &helpFile, int context);

    // The client area, the window's part below the menu bar.
    QWidget *Client() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A click on the window's free area asks for its help in help-cursor mode.
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Picture files dropped on the card, a card file dropped on the window (TOQCForm_Picture.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    // File
    void New1Click();
    void OpenClick();
    void Save1Click();
    void SaveAs1Click();
    void ExportBitmapClick();
    void Export1Click();
    void Info1Click();
    void Print1Click();
    void PrintSheet1Click();
    void ExportVCard1Click();
    void MakeCards1Click();
    // Filer: many cards at once, and vCards
    void AddFolder1Click();
    void ExportVCards1Click();
    void Exit1Click();
    // Edit
    void Edit2Click();
    void Undo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Replicate1Click();
    void Delete1Click();
    void Edit1Click();
    void BringToFront1Click();
    void SendToBack1Click();
    void Redo1Click();
    void InsertText1Click();
    void InsertPicture1Click();
    void PositionSize1Click();
    void PopupKeyClick();
    // Pictures from outside and QR codes
    void PastePictureClick();
    void InsertQrCodeClick();
    // Cards and groups
    void CardAddBtnClick();
    void CardRemoveBtnClick();
    void SortClick();
    void Modify1Click();
    void LinkAddressBook1Click();
    void SyncAddressBook1Click();
    // View, tools, help
    void ClickToggleMode();
    void Options1Click();
    void HelpMenuClick();
    void HelpAboutClick();
    void HelpCursorBtnClick();
    void CallForHelp();
    // Card surface and objects
    void ObjectButtonClick();
    // A press on the empty card (card coordinates).
    void CardPanelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    // A press on an object, or on a selection handle (handle 0..7, object -1); `local` is in the
    // pressed object's or handle's coordinates.
    void ItemMouseDown(int object, int handle, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint local);
    void CardPanelDblClick();
    void ItemDblClick(int object);
    // The pointer over a place while an object is moved: true when the place takes it.
    bool AllDragOver(QPoint cardPos);
    // The object let go over a place that takes it (card coordinates of the pointer).
    void AllDragDrop(QPoint cardPos);
    void FormKeyDown(int key, Qt::KeyboardModifiers shift);
    // The card panel's raw mouse, sorted out to the handlers above.
    void CardPanelPress(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void CardPanelMove(Qt::MouseButtons buttons, QPoint pos);
    void CardPanelRelease(Qt::MouseButton button, QPoint pos);
    void CardPanelDoubleClick(QPoint pos);
    void CardPanelContextMenu(QPoint pos, QPoint globalPos);
    // Resizing by a handle of the one selected object, when View > Resize with Handles is on.
    void SetupHandleActions();
    bool HandlesResize() const;
    double SnapTolerance(Qt::KeyboardModifiers modifiers) const;
    void BeginHandleResize(int handle, QPoint pos);
    void HandleResizeMove(Qt::MouseButtons buttons, QPoint pos);
    void EndHandleResize(QPoint pos);
    // Shift+click adds an object to the selection or takes it out (true when it did).
    bool ToggleByShiftClick(Qt::MouseButton button, Qt::KeyboardModifiers keys, const CardHit &hit);
    void ShowMoreHandles();
    // The keys for a selection of several: the arrows move them together (Shift: 10 pixels).
    bool SeveralKeyDown(int key, Qt::KeyboardModifiers keys);
    // Filer
    void FilerGroupClick();
    void FilerGridClick();
    void FilerHeadSectionClick(int section);
    void FilerHeadSectionResize(int section, int oldSize, int newSize);
    void NotesChange();

private:
    // Construction, one part per menu (each in its own file).
    void BuildClient();
    void SetupFileActions();
    void SetupEditActions();
    void SetupKeyboardCommands();
    // A new object made as its tool makes one at a click, at a free place; its index or -1.
    int InsertObject(ObjectTool tool);
    void SetupCardActions();
    void SetupFilerActions();
    // The Filer's panels (groups, notes and grid) are made when the Filer first shows, not at the
    // start: a window that starts in the Builder does not show them.
    void EnsureFilerPanels();
    void BuildFilerPanels();
    void BuildFilerSearch(); // the search field on the Filer's toolbar, made with the panels
    bool FilerPanelsBuilt() const;
    void SetupViewActions();
    void SetupHelpActions();
    void SetupSheetActions();
    void SetupPictureActions();
    void SetupContactActions();
    void EnableContactActions(bool builder);
    // The search field's words given to the filer core, which decides the rows shown.
    void ApplySearch();
    // The grid's rows hidden and the count of hits shown as the core's search says.
    void ShowSearchHits();
    // Another process changed the filer store: the lists follow it (in Filer mode, with no
    // question open; else once that is over).
    void WatchFilerStore();
    void FilerStoreChanged();
    // Adds card files to the open group as one batch, with a progress bar and one report.
    void AddCardFiles(const QStringList &files);
    // The card files of a folder added or dropped; when it has sub-folders the user is asked
    // whether theirs come too (nothing when the question is left).
    std::optional<QStringList> CardsOfFolder(const QString &folder);
    // A batch of cards being added: its progress bar, and what it did.
    bool BatchStep(int done, int total);
    void ReportBatch(const AddReport &report);
    // Files dropped on the filer's grid: card files (and those of dropped folders) are added.
    bool DropOnGrid(const QStringList &files, QPoint windowPos);
    void EnablePictureActions();
    // Dropped files: a card file opens; pictures become image objects from `cardPos` on.
    void DropFiles(const QStringList &files, QPoint cardPos);
    // The problems of pictures put on the card shown one by one, then the card brought up to date.
    void ShowPlaced(const PicturesPlaced &placed);
    // Enabling, one part per menu, for the mode.
    void EnableFileActions(bool builder);
    void EnableEditActions(bool builder);
    void EnableFilerActions(bool builder);
    void EnableViewActions(bool builder);
    // Export and Print, offered while a card is shown.
    void EnableCardOutput(bool builder);

    void FormCreate();
    // The keyboard back to the window once a menu has closed (see the constructor).
    void ReclaimKeyboard();
    void FormShow();
    // The last steps of showing: the card of the command line, or a new card, then the splash.
    // They run once the window has been painted, so a large card does not keep the window from
    // appearing.
    void FinishStartUp();
    bool FormCloseQuery();

    // Brings the view up to date with what an operation reported.
    void Sync(Changes changes);
    // Shows the mode's panels, menus and cursors; asks nothing.
    void ApplyMode(WindowMode mode);
    // Entering Builder on a reserved card: true when the password was given correctly.
    bool ProvePassword();
    // Message 1 when the card is modified; Yes saves it.
    SaveChoice ConfirmSaveChanges();
    // The window's dialogs, each made when first needed and owned by the window (so it centres on
    // it and goes with it).
    TPreferences &Preferences();
    TLabelDial &LabelDial();
    TImageDial &ImageDial();
    TCardInfo &CardInfo();
    TAboutForm &AboutForm();
    TPasswordDlg &PasswordDlg();
    TGroupForm &GroupForm();
    TSplashForm &SplashForm();
    template<class T, class... A>
    T &Dialog(T *&slot, A &&...arguments);

    // The card document's questions, asked through this window.
    void StartDocument();
    // What the document takes from the preferences.
    void ApplyPreferences();
    // Runs a command of the card document, then lets the view follow.
    template<class F>
    auto DocumentCommand(F &&command);

    QToolButton *ToolButton(QWidget *parent, const char *name, int left, const QString &hint, int glyph);
    QAction *Item(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {},
                  HelpTopic helpTopic = HelpTopic::Contents);
    QMenu *TopMenu(const char *name, const QString &caption);
    // Gives a component its name, by which the tests find it.
    template<class T>
    T *Own(T *component, const char *name);
    // The sender of the handler now running: the signal's sender, or the one a direct call names.
    QObject *Sender() const;
    void CallAs(QObject *sender, void (TOQCForm::*handler)());
    void ToggleHelpCursor(bool on);
    int HelpContextFor(QObject *sender) const;
    // True when help-cursor mode turned this command into a help request.
    bool HelpInstead();
    void ApplyToolCursor();
    // What a creation takes from the preferences now.
    CreationSettings Creation() const;
    // The edit step of a double click, the Edit command, Enter and F2: the object's dialog in
    // Builder mode, its link in Filer mode.
    void EditObject(int index);
    // The control the pointer is over while a move is under way, for the drop rules.
    QWidget *DropTargetAt(QPoint cardPos) const;
    void ApplyShowHints(bool on);
    void SetNotesColSize();
    void SaveGroup(int index);
    // The filer core, fresh, with its questions asked through this window.
    void StartFiler();
    // The grid shows the core's rows and current row.
    void ShowFilerRows();
    // The group list shows the core's groups and the chosen one.
    void ShowFilerGroups();
    // The views follow what a filer operation changed, once it has returned.
    void SyncFiler(const FilerChanges &changes);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace oq
