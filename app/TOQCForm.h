#pragma once
// The main window: the card surface, the two toolbars, the side panels, the filer, the status line
// and the menus, in Builder mode (edit the current card) or Filer mode (browse the catalogue).
// Handlers are a few lines each: they check the help cursor, ask the core, and let the view follow.

#include "card/CardModel.h"
#include "settings/TOQCreg.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QFrame;
class QHeaderView;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QStandardItemModel;
class QTableWidget;
class QToolButton;

namespace oq {

class CardPanelWidget;
class Panel;

constexpr std::uint8_t ModeFiler = 0;
constexpr std::uint8_t ModeBuilder = 1;

class TOQCForm : public QMainWindow {
    Q_OBJECT
public:
    // `programFile` is the full path of the running program file; `arguments` the command line
    // after the program's name.
    TOQCForm(const QString &programFile, const QStringList &arguments);
    ~TOQCForm() override;

    // The registry store; created first and destroyed last.
    std::unique_ptr<TOQCreg> Settings;
    CardModel Card;

    // Filer state.
    std::vector<QString> FilerFiles;
    bool FilerChanged = false;
    int OpenGroupIndex = -1;
    int NotesRow = -1;
    int ColumnChars[4] = {0, 0, 0, 0};
    int SortColumn = -1;
    int MaxGroups = 20;
    int MaxCards = 500;
    int GrabX = 0;
    int GrabY = 0;
    int CopyKind = 0;
    bool SkipNextMouseDown = false;

    // Components, by their names.
    QFrame *Bevel1 = nullptr;
    Panel *Toolbar1 = nullptr;
    Panel *ToolBar2 = nullptr;
    Panel *GroupPanel = nullptr;
    Panel *ObjectPanel = nullptr;
    Panel *Trash = nullptr;
    Panel *FilerPanel = nullptr;
    Panel *CardBorder = nullptr;
    CardPanelWidget *CardPanel = nullptr;
    QWidget *Shape[8] = {};
    QLabel *DefaultImage = nullptr;
    QLabel *OldLabel = nullptr;
    QLabel *OldImage = nullptr;
    QWidget *StatusBar1 = nullptr;
    QLabel *StatusPanel[2] = {};
    QObject *OpenDialog1 = nullptr;
    QObject *SaveDialog1 = nullptr;
    QObject *ColorDialog1 = nullptr;
    QObject *PrintDialog1 = nullptr;

    QToolButton *ViewBtn1 = nullptr, *NewBtn1 = nullptr, *OpenBtn1 = nullptr, *SaveBtn1 = nullptr,
                *InfoBtn1 = nullptr, *PrintBtn1 = nullptr, *UndoBtn1 = nullptr, *CutBtn1 = nullptr,
                *CopyBtn1 = nullptr, *PasteBtn1 = nullptr, *ReplicateBtn1 = nullptr,
                *DeleteBtn1 = nullptr, *HelpCursorBtn1 = nullptr;
    QToolButton *ViewBtn2 = nullptr, *NewBtn2 = nullptr, *OpenBtn2 = nullptr, *PrintBtn2 = nullptr,
                *CardAddBtn = nullptr, *CardRemoveBtn = nullptr, *HelpCursorBtn2 = nullptr;

    QLabel *Label1 = nullptr;
    QToolButton *ArrowButton = nullptr, *TextButton = nullptr, *ImageButton = nullptr;
    QButtonGroup *ObjectTools = nullptr;

    QLabel *Label6 = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *GrpModBtn = nullptr;
    QListWidget *FilerGroup = nullptr;
    QPlainTextEdit *Notes = nullptr;
    QHeaderView *FilerHead = nullptr;
    QTableWidget *FilerGrid = nullptr;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr, *Edit2 = nullptr, *Cards1 = nullptr, *Sort1 = nullptr, *Groups1 = nullptr,
          *View1 = nullptr, *Tools1 = nullptr, *Help1 = nullptr;
    QAction *New1 = nullptr, *Open1 = nullptr, *Templates1 = nullptr, *Save1 = nullptr,
            *SaveAs1 = nullptr, *ExportBitmap1 = nullptr, *Info1 = nullptr, *Print1 = nullptr,
            *Exit1 = nullptr;
    QAction *Undo1 = nullptr, *Cut1 = nullptr, *Copy1 = nullptr, *Paste1 = nullptr,
            *Replicate1 = nullptr, *Delete1 = nullptr;
    QAction *Add1 = nullptr, *Remove1 = nullptr, *LastName1 = nullptr, *FirstName1 = nullptr,
            *Affiliation1 = nullptr, *Notes1 = nullptr;
    QAction *Modify1 = nullptr, *OQCardBuilder1 = nullptr, *OQCardFiler1 = nullptr,
            *Options1 = nullptr;
    QAction *Contents1 = nullptr, *GettingStarted1 = nullptr, *ContactUs1 = nullptr, *About1 = nullptr;
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    QAction *Edit1 = nullptr, *Cut2 = nullptr, *Copy2 = nullptr, *Paste2 = nullptr,
            *Replicate2 = nullptr, *Delete2 = nullptr, *BringToFront1 = nullptr,
            *SendToBack1 = nullptr, *Paste3 = nullptr;

    // The window's owned components in creation order; card objects follow them.
    const std::vector<QObject *> &Components() const { return ComponentList; }
    // The component or card object with this index: card objects have no QObject of their own.
    QObject *ComponentAt(int index) const;

    // Mode switch: 1 Builder, 0 Filer; called with the current mode to re-apply it.
    void SetMode(std::uint8_t requested);
    void UpdateCaption(bool builder);
    void DisplayHint(const QString &hint);
    int OpenDocument(const QString &document, const QString &parameters, const QString &directory,
                     int showCommand);
    // Lays the window out for its client size.
    void FormResize();

    // The card operations the window offers to the other parts of the program.
    int CreateLabel(int x, int y, PanelId panel, const QByteArray &caption);
    int CreateImage(int x, int y, PanelId panel, const QByteArray &bitmapFile);
    void ClearPanel(PanelId panel);
    void ClearShapes();
    void Modified(bool flag, int kind);
    // Shows the card model on the surface again.
    void SyncCard();

    bool LoadCard(const QString &path);
    bool SaveCard(bool askInfo);
    bool SaveAsCard();
    // Empties the trash and writes the card to its file, atomically.
    bool WriteCardFile();
    // Shows the filing information; true when it closed with OK.
    bool ShowCardInfo();
    int ShowAppMessage(int number, const QString &text = QString());

    bool HelpCursorOn() const { return HelpCursorMode; }
    // Asks the help viewer for a topic of the help file (a dialog's Help button).
    void ShowHelpTopic(int context);

    // The client area, the window's part below the menu bar.
    QWidget *Client() const { return ClientArea; }

public slots:
    // File
    void New1Click();
    void OpenClick();
    void Save1Click();
    void SaveAs1Click();
    void ExportBitmapClick();
    void Info1Click();
    void Print1Click();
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
    // Cards and groups
    void CardAddBtnClick();
    void CardRemoveBtnClick();
    void SortClick();
    void Modify1Click();
    // View, tools, help
    void ClickToggleMode();
    void Options1Click();
    void HelpMenuClick();
    void HelpAboutClick();
    void HelpCursorBtnClick();
    void CallForHelp();
    // Card surface and objects
    void ObjectButtonClick();
    void CardPanelMouseDown(int object, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void CardPanelDblClick(int object);
    // Filer
    void FilerGroupClick();
    void FilerGridClick();
    void FilerHeadSectionClick(int section);
    void FilerHeadSectionResize(int section, int oldSize, int newSize);
    void NotesChange();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void BuildToolbars();
    void BuildSidePanels();
    void BuildMenus();
    void WireHandlers();
    QToolButton *ToolButton(QWidget *parent, const char *name, int left, const QString &hint, int glyph);
    // The sender of the handler now running: the signal's sender, or the one a direct call names.
    QObject *Sender() const;
    void CallAs(QObject *sender, void (TOQCForm::*handler)());
    void ToggleHelpCursor(bool on);
    int HelpContextFor(QObject *sender) const;
    // True when help-cursor mode turned this command into a help request.
    bool HelpInstead();
    void ApplyToolCursor();
    QAction *Item(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {},
                  int helpContext = 0);
    template <class T> T *Own(T *component, const char *name);
    void ApplyShowHints(bool on);
    void SetNotesColSize();
    void SaveGroup(int index);

    QString ProgramFile;
    QStringList Arguments;
    QWidget *ClientArea = nullptr;
    QStandardItemModel *FilerHeadModel = nullptr;
    std::vector<QObject *> ComponentList;
    bool HelpCursorMode = false;
    bool Shown = false;
    QString CurrentHint;
    QObject *ExplicitSender = nullptr;
    QByteArray DefaultPicture;
};

} // namespace oq
