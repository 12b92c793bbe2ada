// The File menu: New, Open, Templates, Save, Save As, Information; loading and writing cards.
#include "app/TOQCForm_p.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "usecases/NewCardSize.h"
#include "card/CardFile.h"
#include "card/CardRenderer.h"
#include "card/FontCache.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "platform/ShortString.h"
#include "sheet/TExportDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QToolButton>

namespace oq {

using namespace form;

namespace {
// "OQCard files (*.oqc)|*.oqc" to Qt's "OQCard files (*.oqc)".
QString QtFilter(const QString &filter)
{
    // Only the text before the first bar is kept, so any further pairs in the filter are dropped.
    // A filter without a bar comes back whole.
    return filter.section(QLatin1Char('|'), 0, 0);
}

// The sizes a new card can have, the one in use checked; made each time the menu opens, since the
// sheet products may have grown.
void ListNewCardSizes(QMenu &menu, const QString &current, const std::function<void(const QString &)> &choose)
{
    // Takes away the items of the last opening, which would otherwise be listed again below the
    // new ones.
    menu.clear();
    // An action group is exclusive by default, so one size at a time carries the check mark.
    auto *group = new QActionGroup(&menu);
    // The kept id is looked up first and the Id of the size found is compared, so the mark sits on
    // the same size that ApplyPreferences would take for that id.
    const QString chosen = FindNewCardSize(current).Id;
    bool sheets = false;
    for (const NewCardSize &size : NewCardSizes()) {
        // The sheet products' cards after the common sizes.
        if (!sheets && size.Id.startsWith(QLatin1String("sheet:"))) {
            // The flag lets the separator in once, before the first sheet size. This counts on
            // NewCardSizes listing the common sizes first; one listed later would appear below the
            // line.
            sheets = true;
            menu.addSeparator();
        }
        QAction *a = menu.addAction(size.Name);
        a->setCheckable(true);
        a->setChecked(size.Id == chosen);
        a->setData(size.Id);
        group->addAction(a);
        // The callback and the id are captured by value because the lambda runs long after this
        // loop and this call have ended.
        QObject::connect(a, &QAction::triggered, &menu, [choose, id = size.Id] { choose(id); });
    }
}
} // namespace

// Fills the File menu from top to bottom in the order of the calls, so moving a call moves its
// item. Toolbar1 and ToolBar2 must already exist, as the buttons are made on them.
void TOQCForm::SetupFileActions()
{
    d->File1 = TopMenu("File1", tr("&File"));
    d->New1 = Item(d->File1, "New1", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    // A choice here is kept for every New after it and makes a new card of that size at once.
    QMenu *sizes = d->File1->addMenu(tr("New Card Si&ze"));
    sizes->setObjectName(QStringLiteral("NewCardSize1"));
    // The options file is read at each opening, so the check mark shows the size kept at that
    // moment.
    connect(sizes, &QMenu::aboutToShow, this, [this, sizes] {
        const QString options = d->SettingsStore->Home.OptionsFile;
        ListNewCardSizes(*sizes, ReadNewCardSizeId(options), [this, options](const QString &id) {
            // A failed write is reported but does not stop the command: the size still applies to
            // the new card, though the next ApplyPreferences reads the file again and goes back to
            // what it holds.
            if (const Result kept = WriteNewCardSizeId(options, id); !kept.ok)
                ThePlatform().ErrorBox(this, kept.error);
            // Must be set before New is triggered, or the new card would be made with the size
            // used before.
            d->Document.Settings.NewCardSize = FindNewCardSize(id).Pixels;
            // Going through the action makes New1 the sender, so New1Click treats this as the New
            // command and not as the start of the program.
            d->New1->trigger();
        });
    });
    d->Open1 = Item(d->File1, "Open1", tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    d->Templates1 = Item(d->File1, "Templates1", tr("&Templates..."));
    d->File1->addSeparator();
    d->Save1 = Item(d->File1, "Save1", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), HelpTopic::Saving);
    d->SaveAs1 = Item(d->File1, "SaveAs1", tr("Save &As..."));
    d->ExportBitmap1 = Item(d->File1, "ExportBitmap1", tr("Export to &Bitmap"));
    d->Export1 = Item(d->File1, "Export1", tr("&Export..."));
    d->File1->addSeparator();
    d->Info1 = Item(d->File1, "Info1", tr("&Information..."), QKeySequence(Qt::ALT | Qt::Key_Return));
    d->File1->addSeparator();
    d->Print1 = Item(d->File1, "Print1", tr("&Print..."), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Whatever this adds to the File menu lands between Print and the separator above Exit.
    SetupSheetActions();
    d->File1->addSeparator();
    d->Exit1 = Item(d->File1, "Exit1", tr("E&xit"));

    d->NewBtn1 = ToolButton(d->Toolbar1, "NewBtn1", 40, tr("New"), int(Glyph::New));
    d->OpenBtn1 = ToolButton(d->Toolbar1, "OpenBtn1", 65, tr("Open"), int(Glyph::Open));
    d->SaveBtn1 = ToolButton(d->Toolbar1, "SaveBtn1", 90, tr("Save"), int(Glyph::Save));
    d->InfoBtn1 = ToolButton(d->Toolbar1, "InfoBtn1", 115, tr("Information"), int(Glyph::Information));
    d->PrintBtn1 = ToolButton(d->Toolbar1, "PrintBtn1", 140, tr("Print"), int(Glyph::Print));
    d->NewBtn2 = ToolButton(d->ToolBar2, "NewBtn2", 40, tr("New"), int(Glyph::New));
    d->OpenBtn2 = ToolButton(d->ToolBar2, "OpenBtn2", 65, tr("Open"), int(Glyph::Open));
    d->PrintBtn2 = ToolButton(d->ToolBar2, "PrintBtn2", 103, tr("Print"), int(Glyph::Print));

    connect(d->New1, &QAction::triggered, this, &TOQCForm::New1Click);
    // Open and Templates share a slot, which tells them apart by the sender.
    connect(d->Open1, &QAction::triggered, this, &TOQCForm::OpenClick);
    connect(d->Templates1, &QAction::triggered, this, &TOQCForm::OpenClick);
    connect(d->Save1, &QAction::triggered, this, &TOQCForm::Save1Click);
    connect(d->SaveAs1, &QAction::triggered, this, &TOQCForm::SaveAs1Click);
    connect(d->ExportBitmap1, &QAction::triggered, this, &TOQCForm::ExportBitmapClick);
    connect(d->Export1, &QAction::triggered, this, &TOQCForm::Export1Click);
    connect(d->Info1, &QAction::triggered, this, &TOQCForm::Info1Click);
    connect(d->Print1, &QAction::triggered, this, &TOQCForm::Print1Click);
    connect(d->Exit1, &QAction::triggered, this, &TOQCForm::Exit1Click);
    connect(d->NewBtn1, &QToolButton::clicked, this, &TOQCForm::New1Click);
    connect(d->OpenBtn1, &QToolButton::clicked, this, &TOQCForm::OpenClick);
    connect(d->SaveBtn1, &QToolButton::clicked, this, &TOQCForm::Save1Click);
    connect(d->InfoBtn1, &QToolButton::clicked, this, &TOQCForm::Info1Click);
    connect(d->PrintBtn1, &QToolButton::clicked, this, &TOQCForm::Print1Click);
    connect(d->NewBtn2, &QToolButton::clicked, this, &TOQCForm::New1Click);
    connect(d->OpenBtn2, &QToolButton::clicked, this, &TOQCForm::OpenClick);
    connect(d->PrintBtn2, &QToolButton::clicked, this, &TOQCForm::Print1Click);
}

// Templates, saving and filing information need the Builder. New and Open are left alone here, so
// this does not take them away in the filer.
void TOQCForm::EnableFileActions(bool builder)
{
    d->Templates1->setEnabled(builder);
    d->Save1->setEnabled(builder);
    d->SaveAs1->setEnabled(builder);
    d->Info1->setEnabled(builder);
    EnableCardOutput(builder);
}

// In the filer with a nameless card both halves of the test are false and all output is off; give
// the card a file name, or switch to the Builder, and it is on.
void TOQCForm::EnableCardOutput(bool builder)
{
    // The Builder always shows a card, even a blank one; the filer shows none while its group
    // has no card (the card then has no file name).
    const bool cardShown = builder || !d->Session.Card().CardFileName.isEmpty();
    for (QAction *action : {d->ExportBitmap1, d->Export1, d->Print1})
        action->setEnabled(cardShown);
    for (QToolButton *button : {d->PrintBtn1, d->PrintBtn2})
        button->setEnabled(cardShown);
}

void TOQCForm::New1Click()
{
    if (HelpInstead())
        return;
    // Who asked: the New command itself, the window at start, or another command.
    QObject *who = Sender();
    // The three New controls count as the command. No sender, or the window itself, means the
    // start of the program, and anything else is Other; a further New button must be added to this
    // test to count as the command.
    const NewRequest request = who == d->New1 || who == d->NewBtn1 || who == d->NewBtn2 ? NewRequest::Command
        : who == nullptr || who == this                                                 ? NewRequest::Start
                                                                                        : NewRequest::Other;
    DocumentCommand([&] { d->Document.New(request); });
}

void TOQCForm::OpenClick()
{
    if (HelpInstead())
        return;
    QObject *who = Sender();
    // Templates is the fallback and not a test of its own: any sender not named here, or none,
    // asks for templates. A new Open button wired to this slot has to be listed as well.
    const OpenRequest request = who == d->Open1 || who == d->OpenBtn1 ? OpenRequest::Open
        : who == d->OpenBtn2                                          ? OpenRequest::FilerOpen
                                                                      : OpenRequest::Templates;
    DocumentCommand([&] { d->Document.Open(request, d->CurrentMode == ModeFiler); });
}

void TOQCForm::Save1Click()
{
    if (HelpInstead())
        return;
    DocumentCommand([&] { return d->Document.Save(true); });
}

void TOQCForm::SaveAs1Click()
{
    if (HelpInstead())
        return;
    // The file is written only if SaveAs returned true; otherwise the && stops before WriteFile.
    DocumentCommand([&] { return d->Document.SaveAs() && d->Document.WriteFile(); });
}

void TOQCForm::ExportBitmapClick()
{
    if (HelpInstead())
        return;
    // 1 asks ExportCard for the bitmap file, 0 for the printer.
    ExportCard(1);
}

// The bitmap goes beside the card file as Export to Bitmap puts it; the other kinds go where the
// user says, made by the same code as oqctool export.
void TOQCForm::Export1Click()
{
    if (HelpInstead())
        return;
    ClearShapes();
    const CardModel &card = d->Session.Card();
    // An empty request means the dialog was left without a choice, and nothing is exported.
    std::optional<ExportRequest> request = RunExportDialog(this, PrintShopTrimMm(card));
    if (!request)
        return;
    // The bitmap leaves here, before a name is asked for, since ExportCard settles its own file
    // name.
    if (request->Kind == ExportKind::Bitmap) {
        ExportCard(1);
        return;
    }
    const QString extension = ExportExtension(request->Kind);
    const QFileInfo cardFile(card.CardFileName);
    // completeBaseName drops only the last suffix: party.v2.oqc exported as PDF is suggested as
    // party.v2.pdf. A card without a file gets no suggestion and starts in the working folder.
    const QString suggested = card.CardFileName.isEmpty() ? QString() : cardFile.completeBaseName() + u'.' + extension;
    const QString folder = card.CardFileName.isEmpty() ? d->Prefs.WorkDir : cardFile.absolutePath();
    // Every kind whose extension is not png gets the PDF filter, so a kind with a third extension
    // needs its own case here.
    const QString filter = extension == QLatin1String("png") ? tr("PNG pictures (*.png)") : tr("PDF files (*.pdf)");
    QString fileName = ThePlatform().GetSaveFileName(this, tr("Export"), folder, suggested, filter);
    if (fileName.isEmpty())
        return;
    // The typed suffix is compared in lower case, so card.PDF is kept, while card.v2 becomes
    // card.v2.pdf.
    if (QFileInfo(fileName).suffix().toLower() != extension)
        fileName += u'.' + extension;
    // The frame colours come from the border widget's palette, which the request from the dialog
    // does not have to know about; ExportCard takes them from the same place.
    request->Style = CardFrameStyle::FromPalette(d->CardBorder->palette());
    const ExportOutcome made = ExportCardBytes(card, *request);
    // Empty bytes are the sign of failure, with the reason in Problem. The file is touched only
    // after this test, so an export that could not be made leaves an existing file as it was.
    if (made.Bytes.isEmpty()) {
        ThePlatform().ErrorBox(this, QStringLiteral("%1: %2").arg(fileName, made.Problem));
        return;
    }
    const Result result = WriteFileAtomically(fileName, made.Bytes);
    if (!result.ok) {
        ThePlatform().ErrorBox(this, result.error);
        return;
    }
    // The message shows at most the first 255 characters of the name; the file itself was written
    // under the full one.
    ShowAppMessage(21, fileName.left(255));
}

void TOQCForm::Info1Click()
{
    if (HelpInstead())
        return;
    // The card is marked as changed only when FilingInformation reports success, and the change is
    // recorded as one that Undo cannot take back.
    if (DocumentCommand([&] { return d->Document.FilingInformation(); }))
        Modified(true, Undoable::NotUndoable);
}

void TOQCForm::Print1Click()
{
    if (HelpInstead())
        return;
    ExportCard(0);
}

// The picture is drawn from the card model by the same renderer as the card panel, so the window
// itself is never moved or resized for it: only the hidden handles outlast the command.
void TOQCForm::ExportCard(int kind)
{
    // Clears the handles before anything is drawn, and so also when the user then cancels the
    // print or file dialog.
    ClearShapes();
    const CardModel &card = d->Session.Card();
    const CardFrameStyle style = CardFrameStyle::FromPalette(d->CardBorder->palette());
    // Only 0 prints, and this branch always returns; any other kind goes on to the bitmap.
    if (kind == 0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QFileInfo(card.CardFileName).completeBaseName());
        // The platform's print dialog may be unset, so it is tested before it is called. In that
        // case, as after a cancel, nothing is printed.
        if (!ThePlatform().PrintDialog || !ThePlatform().PrintDialog(this, printer))
            return;
        // The error names the printer or, when printing goes to a file and there is no printer
        // name, the output file.
        if (!PaintCardPage(printer, card, style))
            ThePlatform().ErrorBox(
                this,
                tr("The card could not be printed on %1.")
                    .arg(printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName()));
        return;
    }
    // A card without a name yet has no folder to export beside: the user says where.
    QString fileName;
    if (card.CardFileName.isEmpty()) {
        const QString chosen = ThePlatform().GetSaveFileName(this, tr("Export to Bitmap"), d->Prefs.WorkDir, QString(),
                                                             tr("Bitmap files (*.bmp)"));
        if (chosen.isEmpty())
            return;
        // The user's choice passes through BitmapFileName just as the card's own name does, so
        // both ways follow one naming rule.
        fileName = BitmapFileName(chosen);
    } else {
        fileName = BitmapFileName(card.CardFileName);
    }
    // The whole picture is made in memory before the write begins.
    const Result result = WriteFileAtomically(fileName, CardPictureBmp(RenderCardPicture(card, style)));
    if (!result.ok) {
        ThePlatform().ErrorBox(this, result.error);
        return;
    }
    ShowAppMessage(21, fileName.left(255));
}

void TOQCForm::Exit1Click()
{
    // Closing the window sends it a close event, which can still be refused; quitting the
    // application directly would pass that by.
    close();
}

// This and the next two methods are ways into the document for the rest of the form. They go
// through DocumentCommand like the menu slots and hand its result back to the caller.
bool TOQCForm::WriteCardFile()
{
    return DocumentCommand([&] { return d->Document.WriteFile(); });
}

LoadOutcome TOQCForm::LoadCard(const QString &path)
{
    return DocumentCommand([&] { return d->Document.Load(path); });
}

SaveChoice TOQCForm::ConfirmSaveChanges()
{
    return DocumentCommand([&] { return d->Document.ConfirmSaveChanges(); });
}

// Copies the preferences into the settings the document works from. A changed preference does not
// reach the document until this has run.
void TOQCForm::ApplyPreferences()
{
    d->Document.Settings.WorkDir = d->Prefs.WorkDir;
    d->Document.Settings.TempDir = d->Prefs.TempDir;
    d->Document.Settings.CardDir = d->Prefs.CardDir;
    d->Document.Settings.OfferTemplates = d->Prefs.NewLaunch == 0;
    // The size comes from the options file and not from Prefs; the New Card Size menu writes to
    // the same file, so a choice made there survives this call.
    d->Document.Settings.NewCardSize = FindNewCardSize(ReadNewCardSizeId(d->SettingsStore->Home.OptionsFile)).Pixels;
    d->Document.Settings.DefaultFont = d->Prefs.TextFont();
    d->Document.Settings.DefaultPicture = d->DefaultPicture;
    // Only a value of 1 turns the undo history on. EnableEditActions shows or hides Redo by it.
    d->Session.SetUndoHistory(d->Prefs.UndoSteps == 1);
}

// Gives the document its ways to ask the user and reach the window, so it needs no dialogs of its
// own. The functions must be in place before the first command that may ask something, and they
// hold this form, so they must not be called after it is gone.
void TOQCForm::StartDocument()
{
    CardDocumentAsk &ask = d->Document.Ask;
    ask.Message = [this](int number, const QString &detail) {
        // A number with no message gives mrNone and shows no box, so the document must accept that
        // as an answer.
        std::optional<AppMessage> message = ComposeAppMessage(number, {});
        if (!message)
            return int(mrNone);
        // An empty detail leaves the composed message's own detail standing.
        if (!detail.isEmpty())
            message->Detail = detail;
        return ThePlatform().MessageBox(this, *message);
    };
    ask.Error = [this](const QString &text) { ThePlatform().ErrorBox(this, text); };
    ask.FilingInformation = [this](const CardInfoValues &shown) -> std::optional<CardInfoValues> {
        TCardInfo &dialog = CardInfo();
        dialog.Prepare(shown);
        // Anything but OK returns no value, which the document can tell from values accepted
        // unchanged.
        if (ThePlatform().ExecDialog(dialog) != mrOk)
            return std::nullopt;
        return dialog.Accepted();
    };
    ask.OpenFile = [this](const FileQuestion &q) {
        // The filer browses for a missing card with the open dialog's last set-up.
        d->LastOpen = {q.Filter, q.Folder};
        // What was stored above is the folder the dialog started in, and it stays stored even if
        // the user cancels.
        return ThePlatform().GetOpenFileName(this, q.Title, q.Folder, q.FileName, QtFilter(q.Filter));
    };
    ask.SaveFile = [this](const FileQuestion &q) {
        return ThePlatform().GetSaveFileName(this, q.Title, q.Folder, q.FileName, QtFilter(q.Filter));
    };
    ask.Password = [this]() -> std::optional<QString> {
        TPasswordDlg &dialog = PasswordDlg();
        dialog.Prepare(false);
        // A cancelled dialog returns no value, while OK on an empty field returns an empty string,
        // so the two remain distinct.
        if (ThePlatform().ExecDialog(dialog) != mrOk)
            return std::nullopt;
        return dialog.TypedPassword();
    };
    ask.UserNames = [this] {
        return CardNames{d->SettingsStore->BuilderFName, d->SettingsStore->BuilderLName,
                         d->SettingsStore->BuilderAffil};
    };
    ask.KeepUserNames = [this](const CardNames &names) {
        d->SettingsStore->BuilderFName = names.FName;
        d->SettingsStore->BuilderLName = names.LName;
        d->SettingsStore->BuilderAffil = names.Affil;
    };
    ask.CardsViewed = [this] { return d->SettingsStore->CardsViewed; };
    ask.Viewed = [this] {
        // The card is counted before the total is read, so the status panel includes the card just
        // opened.
        d->SettingsStore->CountCardViewed();
        d->StatusPanel[0]->setText(QString::number(d->SettingsStore->CardsViewed));
    };
    // The mode is the window's: the card is shown in it as it is now.
    ask.ApplyMode = [this] {
        // The document's pending changes are shown first, so SetMode works on a window that
        // already has the new card.
        Sync(d->Document.TakeChanges());
        SetMode(d->CurrentMode);
    };
    ask.ShowBuilder = [this] {
        Sync(d->Document.TakeChanges());
        // Unlike ApplyMode this switches to the Builder whatever the mode was.
        SetMode(ModeBuilder);
    };
}

} // namespace oq
