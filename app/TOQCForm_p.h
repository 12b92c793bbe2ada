#pragma once
// The main window's parts: its components, its dialogs and the state its handlers share. Only the
// window's own files (app/TOQCForm*.cpp) and the tests' access to it include this.

#include "app/TOQCForm.h"

#include "app/BatchProgress.h"
#include "builder/TQrDialog.h"
#include "filer/FilerSearch.h"
#include "settings/TOQCreg.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QButtonGroup;
class QFileSystemWatcher;
class QFrame;
class QHeaderView;
class QLabel;
class QListView;
class QMenuBar;
class QPlainTextEdit;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace oq {

class CardPanelWidget;
class FilerTableModel;
class FilerGroupListModel;
class Panel;

struct TOQCForm::Private {
    Private(const QString &programFile, const QStringList &arguments) : ProgramFile(programFile), Arguments(arguments)
    {}

    static constexpr int GroupPanelWidth = 217, FilerHeadHeight = 17;

    QString ProgramFile;
    QStringList Arguments;
    QString HelpFile; // the help viewer's collection file, beside the program's help
    struct {
        TPreferences *Preferences = nullptr;
        TLabelDial *LabelDial = nullptr;
        TImageDial *ImageDial = nullptr;
        TCardInfo *CardInfo = nullptr;
        TAboutForm *AboutForm = nullptr;
        TPasswordDlg *PasswordDlg = nullptr;
        TGroupForm *GroupForm = nullptr;
        TSplashForm *SplashForm = nullptr;
    } Dialogs;
    std::unique_ptr<TOQCreg> SettingsStore;
    // The card and its file commands; the editing session lies inside it.
    CardDocument Document;
    EditSession &Session = Document.Session();
    FilerCore FilerState;
    QLineEdit *FilerSearch = nullptr;
    QLabel *FilerHits = nullptr; // how many cards the search found
    QAction *SearchKey = nullptr;
    QAction *ExportVCard1 = nullptr;
    QAction *MakeCards1 = nullptr;
    QAction *AddFolder1 = nullptr;
    QAction *ExportVCards1 = nullptr;
    Options Prefs;
    WindowMode CurrentMode = ModeBuilder;
    QByteArray DefaultPicture;

    QWidget *ClientArea = nullptr;
    bool HelpCursorMode = false;
    bool Shown = false;
    struct FilerPanelTops {
        int Group = 0; // GroupPanel's top
        int Filer = 0; // FilerPanel's
    };
    std::optional<FilerPanelTops> FilerTops;  // where the window placed them, once it did
    std::optional<QString> PendingNotes;      // notes to show once the memo is made
    QFileSystemWatcher *FilerWatch = nullptr; // the store's folder and file
    QTimer *FilerWatchDelay = nullptr;        // one refresh for a burst of changes
    bool StartPending = false;
    Result HomeProblem = Result::Ok();
    bool StartedUp = false;
    QString CurrentHint;
    QObject *ExplicitSender = nullptr;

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
    QAction *ResizeHandles1 = nullptr;
    QLabel *DefaultImage = nullptr;
    QLabel *OldLabel = nullptr;
    QLabel *OldImage = nullptr;
    QWidget *StatusBar1 = nullptr;
    QLabel *StatusPanel[2] = {};
    // The open-file dialog's filter and folder as Open or Add last set them up; looking for a
    // missing card starts from them.
    struct OpenDialogSetup {
        QString Filter = QStringLiteral("OQCard files (*.oqc)|*.oqc");
        QString Folder;
    } LastOpen;

    QToolButton *ViewBtn1 = nullptr, *NewBtn1 = nullptr, *OpenBtn1 = nullptr, *SaveBtn1 = nullptr, *InfoBtn1 = nullptr,
                *PrintBtn1 = nullptr, *UndoBtn1 = nullptr, *CutBtn1 = nullptr, *CopyBtn1 = nullptr,
                *PasteBtn1 = nullptr, *ReplicateBtn1 = nullptr, *DeleteBtn1 = nullptr, *HelpCursorBtn1 = nullptr;
    QToolButton *ViewBtn2 = nullptr, *NewBtn2 = nullptr, *OpenBtn2 = nullptr, *PrintBtn2 = nullptr,
                *CardAddBtn = nullptr, *CardRemoveBtn = nullptr, *HelpCursorBtn2 = nullptr;

    QLabel *Label1 = nullptr;
    QToolButton *ArrowButton = nullptr, *TextButton = nullptr, *ImageButton = nullptr;
    QButtonGroup *ObjectTools = nullptr;

    QLabel *Label6 = nullptr;
    QLabel *Label2 = nullptr;
    QToolButton *GrpModBtn = nullptr;
    QListView *FilerGroup = nullptr;
    FilerGroupListModel *FilerGroupModel = nullptr;
    QPlainTextEdit *Notes = nullptr;
    QHeaderView *FilerHead = nullptr;
    QStandardItemModel *FilerHeadModel = nullptr;
    QTableView *FilerGrid = nullptr;
    FilerTableModel *FilerGridModel = nullptr;
    // Insert and Delete in Filer mode (Add and Remove).
    QAction *InsertKey = nullptr;
    QAction *DeleteKey = nullptr;
    // The window is moving the list's or the grid's current row itself: that chooses nothing.
    bool FilerSyncing = false;
    // The current row moved since the last press, so the click that follows chooses nothing more.
    bool GroupRowMoved = false;
    bool GridRowMoved = false;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr, *Edit2 = nullptr, *Cards1 = nullptr, *Sort1 = nullptr, *Groups1 = nullptr, *View1 = nullptr,
          *Tools1 = nullptr, *Help1 = nullptr;
    QAction *New1 = nullptr, *Open1 = nullptr, *Templates1 = nullptr, *Save1 = nullptr, *SaveAs1 = nullptr,
            *ExportBitmap1 = nullptr, *Info1 = nullptr, *Print1 = nullptr, *Exit1 = nullptr;
    QAction *PrintSheet1 = nullptr;
    QAction *Export1 = nullptr;
    // The Edit menu.
    QAction *Undo1 = nullptr, *Cut2 = nullptr, *Copy2 = nullptr, *Paste3 = nullptr, *Replicate2 = nullptr,
            *Delete2 = nullptr;
    QAction *Add1 = nullptr, *Remove1 = nullptr, *LastName1 = nullptr, *FirstName1 = nullptr, *Affiliation1 = nullptr,
            *Notes1 = nullptr;
    QAction *Modify1 = nullptr, *OQCardBuilder1 = nullptr, *OQCardFiler1 = nullptr, *Options1 = nullptr;
    QAction *Contents1 = nullptr, *GettingStarted1 = nullptr, *ContactUs1 = nullptr, *About1 = nullptr;
    // The object menu and the card menu (Paste2).
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    QAction *Edit1 = nullptr, *Cut1 = nullptr, *Copy1 = nullptr, *Paste1 = nullptr, *Replicate1 = nullptr,
            *Delete1 = nullptr, *BringToFront1 = nullptr, *SendToBack1 = nullptr, *Paste2 = nullptr;
    QAction *PastePicture1 = nullptr, *InsertQrCode1 = nullptr, *InsertQrCode2 = nullptr, *InsertQrCode3 = nullptr;
    TQrDialog *QrDialog = nullptr;
    // The commands the keyboard reaches without the mouse: inserting, the card's colour, an
    // object's exact box, redo and the pop-up menu's key.
    QMenu *Insert1 = nullptr, *Card1 = nullptr, *Object1 = nullptr;
    QAction *InsertText1 = nullptr, *InsertPicture1 = nullptr, *CardColour1 = nullptr, *PositionSize1 = nullptr,
            *Redo1 = nullptr, *PopupKey = nullptr;
    TPositionDialog *PositionDialog = nullptr;
    QrValues LastQrValues;

    // A batch of cards being added: its progress bar.
    std::unique_ptr<BatchProgress> Batch;
};

template<class F>
auto TOQCForm::DocumentCommand(F &&command)
{
    if constexpr (std::is_void_v<decltype(command())>) {
        command();
        Sync(d->Document.TakeChanges());
    } else {
        auto result = command();
        Sync(d->Document.TakeChanges());
        return result;
    }
}

template<class T>
T *TOQCForm::Own(T *component, const char *name)
{
    component->setObjectName(QString::fromLatin1(name));
    return component;
}

} // namespace oq
