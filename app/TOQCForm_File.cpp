// The File menu: New, Open, Templates, Save, Save As, Information; loading and writing cards.
#include "app/TOQCForm.h"

#include "app/Glyphs.h"
#include "app/Globals.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "card/CardFile.h"
#include "card/CardRenderer.h"
#include "card/FontCache.h"
#include "card/NewCardName.h"
#include "card/TCardInfo.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "platform/ShortString.h"

#include <QAction>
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
    return filter.section(QLatin1Char('|'), 0, 0);
}
} // namespace

void TOQCForm::SetupFileActions()
{
    File1 = TopMenu("File1", QStringLiteral("&File"));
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

    NewBtn1 = ToolButton(Toolbar1, "NewBtn1", 40, QStringLiteral("New"), int(Glyph::New));
    OpenBtn1 = ToolButton(Toolbar1, "OpenBtn1", 65, QStringLiteral("Open"), int(Glyph::Open));
    SaveBtn1 = ToolButton(Toolbar1, "SaveBtn1", 90, QStringLiteral("Save"), int(Glyph::Save));
    InfoBtn1 = ToolButton(Toolbar1, "InfoBtn1", 115, QStringLiteral("Information"), int(Glyph::Information));
    PrintBtn1 = ToolButton(Toolbar1, "PrintBtn1", 140, QStringLiteral("Print"), int(Glyph::Print));
    NewBtn2 = ToolButton(ToolBar2, "NewBtn2", 40, QStringLiteral("New"), int(Glyph::New));
    OpenBtn2 = ToolButton(ToolBar2, "OpenBtn2", 65, QStringLiteral("Open"), int(Glyph::Open));
    PrintBtn2 = ToolButton(ToolBar2, "PrintBtn2", 103, QStringLiteral("Print"), int(Glyph::Print));

    connect(New1, &QAction::triggered, this, &TOQCForm::New1Click);
    connect(Open1, &QAction::triggered, this, &TOQCForm::OpenClick);
    connect(Templates1, &QAction::triggered, this, &TOQCForm::OpenClick);
    connect(Save1, &QAction::triggered, this, &TOQCForm::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TOQCForm::SaveAs1Click);
    connect(ExportBitmap1, &QAction::triggered, this, &TOQCForm::ExportBitmapClick);
    connect(Info1, &QAction::triggered, this, &TOQCForm::Info1Click);
    connect(Print1, &QAction::triggered, this, &TOQCForm::Print1Click);
    connect(Exit1, &QAction::triggered, this, &TOQCForm::Exit1Click);
    connect(NewBtn1, &QToolButton::clicked, this, &TOQCForm::New1Click);
    connect(OpenBtn1, &QToolButton::clicked, this, &TOQCForm::OpenClick);
    connect(SaveBtn1, &QToolButton::clicked, this, &TOQCForm::Save1Click);
    connect(InfoBtn1, &QToolButton::clicked, this, &TOQCForm::Info1Click);
    connect(PrintBtn1, &QToolButton::clicked, this, &TOQCForm::Print1Click);
    connect(NewBtn2, &QToolButton::clicked, this, &TOQCForm::New1Click);
    connect(OpenBtn2, &QToolButton::clicked, this, &TOQCForm::OpenClick);
    connect(PrintBtn2, &QToolButton::clicked, this, &TOQCForm::Print1Click);
}

void TOQCForm::EnableFileActions(bool builder)
{
    Templates1->setEnabled(builder);
    Save1->setEnabled(builder);
    SaveAs1->setEnabled(builder);
    Info1->setEnabled(builder);
    EnableCardOutput(builder);
}

void TOQCForm::EnableCardOutput(bool builder)
{
    // The Builder always shows a card, even a blank one; the filer shows none while its group
    // has no card (the card then has no file name).
    const bool cardShown = builder || !Session.Card().CardFileName.isEmpty();
    for (QAction *action : {ExportBitmap1, Print1})
        action->setEnabled(cardShown);
    for (QToolButton *button : {PrintBtn1, PrintBtn2})
        button->setEnabled(cardShown);
}

void TOQCForm::NameNewCard()
{
    Session.EditCard().CardFileName = NewCardName(Prefs.WorkDir);
    UpdateCaption(CurrentMode == ModeBuilder);
}

void TOQCForm::New1Click()
{
    if (HelpInstead())
        return;
    // Who asked: the New command itself, the window at start, or another command.
    QObject *who = Sender();
    const bool newCommand = who == New1 || who == NewBtn1 || who == NewBtn2;
    const bool fromWindow = who == nullptr || who == this;

    // Yes saves, whatever comes of it; No drops the mark; either way a card still modified stops.
    if (ConfirmSaveChanges() == SaveChoice::Discard)
        Session.MarkUnmodified();
    if (Session.IsModified())
        return;
    if (newCommand) {
        ClearPanel(PanelId::Card);
        SetMode(ModeBuilder);
    }
    if (!fromWindow && Prefs.NewLaunch == 0) {
        CallAs(New1, &TOQCForm::OpenClick);
        return;
    }
    ClearPanel(PanelId::Card);
    ClearPanel(PanelId::Trash);
    NameNewCard();
}

void TOQCForm::OpenClick()
{
    if (HelpInstead())
        return;
    // Open on its own, or the template route (Templates, and New offering the templates).
    QObject *who = Sender();
    const bool openOnly = who == Open1 || who == OpenBtn1 || who == OpenBtn2;
    const bool workFolder = who == Open1 || who == OpenBtn1;

    const SaveChoice choice = ConfirmSaveChanges();
    if (choice == SaveChoice::NotSaved || choice == SaveChoice::Cancel)
        return;

    QString title = QStringLiteral("Open an OQCard");
    QString fileName = QStringLiteral("*.oqc");
    QString filter = QStringLiteral("OQCard files (*.oqc)|*.oqc");
    QString folder;
    if (CurrentMode == ModeFiler) {
        folder = Prefs.CardDir;
    } else if (workFolder) {
        folder = Prefs.WorkDir;
    } else {
        title = QStringLiteral("Open an OQCard Template");
        folder = Prefs.TempDir;
        fileName = QStringLiteral("*.oqt");
        filter = QStringLiteral("OQCard Templates (*.oqt)|*.oqt");
    }
    OpenDialog1->setProperty("title", title);
    OpenDialog1->setProperty("fileName", fileName);
    OpenDialog1->setProperty("filter", filter);
    OpenDialog1->setProperty("initialDir", folder);
    const QString chosen = ThePlatform().GetOpenFileName(this, title, folder, fileName, QtFilter(filter));
    // A record that cannot be read ends the command, template route included.
    if (!chosen.isEmpty() && LoadCard(chosen) == LoadOutcome::RecordError)
        return;
    if (openOnly)
        return;
    // The template route, also when the dialog was cancelled or the file was not a card: the card
    // becomes a new one, without filing names; a template's password stays. A new card starts
    // with an empty trash, so the objects of the old one neither count nor come back.
    ClearPanel(PanelId::Trash);
    NameNewCard();
    SettingsStore->ClearCardNames();
    UpdateCaption(CurrentMode == ModeBuilder);
    Modified(true, 0);
}

void TOQCForm::Save1Click()
{
    if (HelpInstead())
        return;
    (void)SaveCard(true);
}

void TOQCForm::SaveAs1Click()
{
    if (HelpInstead())
        return;
    if (SaveAsCard())
        (void)WriteCardFile();
}

void TOQCForm::ExportBitmapClick()
{
    if (HelpInstead())
        return;
    ExportCard(1);
}

void TOQCForm::Info1Click()
{
    if (HelpInstead())
        return;
    if (ShowCardInfo())
        Modified(true, 9);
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
    ClearShapes();
    const CardModel &card = Session.Card();
    const CardFrameStyle style = CardFrameStyle::FromPalette(CardBorder->palette());
    if (kind == 0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QFileInfo(card.CardFileName).completeBaseName());
        if (!ThePlatform().PrintDialog || !ThePlatform().PrintDialog(this, printer))
            return;
        if (!PaintCardPage(printer, card, style))
            ThePlatform().ErrorBox(this, QStringLiteral("The card could not be printed on %1.")
                                             .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                                  : printer.printerName()));
        return;
    }
    // A card without a name yet has no folder to export beside: the user says where.
    QString fileName;
    if (card.CardFileName.isEmpty()) {
        const QString chosen = ThePlatform().GetSaveFileName(this, QStringLiteral("Export to Bitmap"), Prefs.WorkDir,
                                                             QString(), QStringLiteral("Bitmap files (*.bmp)"));
        if (chosen.isEmpty())
            return;
        fileName = BitmapFileName(chosen);
    } else {
        fileName = BitmapFileName(card.CardFileName);
    }
    const Result result = WriteFileAtomically(fileName, CardPictureBmp(RenderCardPicture(card, style)));
    if (!result.ok) {
        ThePlatform().ErrorBox(this, result.error);
        return;
    }
    ShowAppMessage(21, fileName.left(255));
}

void TOQCForm::Exit1Click()
{
    close();
}

bool TOQCForm::ShowCardInfo()
{
    if (!CardInfo || !SettingsStore)
        return false;
    TOQCreg &s = *SettingsStore;
    // Names the card lacks take the builder's own; that stays even when the dialog is cancelled.
    if (s.CardFName.isEmpty())
        s.CardFName = s.BuilderFName;
    if (s.CardLName.isEmpty())
        s.CardLName = s.BuilderLName;
    if (s.CardAffil.isEmpty())
        s.CardAffil = s.BuilderAffil;
    CardInfo->Prepare(CardInfoValues{s.CardFName, s.CardLName, s.CardAffil, Session.Card().CardPassword});
    if (ThePlatform().ExecDialog(*CardInfo) != mrOk)
        return false;
    const std::optional<CardInfoValues> accepted = CardInfo->Accepted();
    if (!accepted)
        return false;
    s.CardFName = s.BuilderFName = accepted->FName;
    s.CardLName = s.BuilderLName = accepted->LName;
    s.CardAffil = s.BuilderAffil = accepted->Affil;
    Session.EditCard().CardPassword = accepted->Password;
    UpdateCaption(true);
    return true;
}

bool TOQCForm::SaveAsCard()
{
    if (!ShowCardInfo())
        return false;
    const QString current = Session.Card().CardFileName;
    SaveDialog1->setProperty("fileName", current);
    const QFileInfo info(current);
    const QString chosen = ThePlatform().GetSaveFileName(
        this, QStringLiteral("Save As"), info.absolutePath(), info.fileName(),
        QtFilter(SaveDialog1->property("filter").toString()));
    if (chosen.isEmpty())
        return false;
    // Every saved card ends in ".oqc": another extension is replaced, a missing one added.
    const QFileInfo chosenInfo(chosen);
    QString name = chosenInfo.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    name += QStringLiteral(".oqc");
    // No provisional file is written here: the card writer puts the whole file in place at once,
    // so a save that fails leaves whatever was at that name as it was.
    Session.EditCard().CardFileName = chosenInfo.dir().filePath(name);
    UpdateCaption(CurrentMode == ModeBuilder);
    return true;
}

bool TOQCForm::SaveCard(bool askInfo)
{
    const TOQCreg &s = *SettingsStore;
    const bool named = !s.CardFName.isEmpty() && !s.CardLName.isEmpty() && !s.CardAffil.isEmpty();
    if (!QFileInfo(Session.Card().CardFileName).isFile()) {
        if (!SaveAsCard())
            return false;
    } else if (askInfo || !named) {
        if (!ShowCardInfo())
            return false;
    }
    return WriteCardFile();
}

bool TOQCForm::WriteCardFile()
{
    ClearPanel(PanelId::Trash);
    const CardNames names{SettingsStore->CardFName, SettingsStore->CardLName, SettingsStore->CardAffil};
    const Result result = WriteFileAtomically(Session.Card().CardFileName,
                                              WriteCard(Session.Card(), names, SettingsStore->CardsViewed));
    if (!result.ok) {
        // The old file is whole and the card stays modified.
        ThePlatform().ErrorBox(this, result.error);
        return false;
    }
    Modified(false, 0);
    UpdateCaption(CurrentMode == ModeBuilder);
    return true;
}

void TOQCForm::ShowNotACard(const QString &path, const QString &reason)
{
    if (auto message = ComposeAppMessage(7, {})) {
        message->Detail = QDir::toNativeSeparators(path);
        if (!reason.isEmpty())
            message->Detail += QStringLiteral("\n") + reason;
        ThePlatform().MessageBox(this, *message);
    }
    SetMode(CurrentMode);
}

LoadOutcome TOQCForm::LoadCard(const QString &given)
{
    const QFileInfo info(given);
    if (given.isEmpty() || !info.exists())
        return LoadOutcome::NoFile;
    const QString path = info.absoluteFilePath();
    // Only a regular file can be a card; a folder or a pipe is refused without being opened.
    if (!info.isFile()) {
        ShowNotACard(path, QString());
        return LoadOutcome::NotACard;
    }
    // The fonts of the card shown go; measuring the new one fills the cache its first paint uses.
    CardFonts().Clear();
    CardReadContext context;
    context.BaseIndex = Session.Card().BaseIndex();
    context.Measure = Session.Card().Measure;
    context.DefaultPicture = DefaultPicture;
    context.DefaultFont = Prefs.TextFont();
    // The signature and the size are checked before the file is read whole. Whatever fails, the
    // card on screen, its names, password, file name and counter stay as they were.
    CardFileLoad load = LoadCardFile(path, context);
    const QString reason = load.Message.startsWith(path + QStringLiteral(": "))
                               ? load.Message.mid(path.size() + 2)
                               : load.Message;
    switch (load.Outcome) {
    case CardFileOutcome::NoFile:
        return LoadOutcome::NoFile;
    case CardFileOutcome::NotACard:
        // The reader says more than message 7 only when it knows more.
        ShowNotACard(path, reason == QLatin1String("Not a valid OQCard.") ? QString() : reason);
        return LoadOutcome::NotACard;
    case CardFileOutcome::TooLarge:
        ShowNotACard(path, reason);
        return LoadOutcome::NotACard;
    case CardFileOutcome::CannotOpen:
        ThePlatform().ErrorBox(this, QStringLiteral("Cannot open file %1: %2").arg(QDir::toNativeSeparators(path), reason));
        return LoadOutcome::RecordError;
    case CardFileOutcome::RecordError:
        ThePlatform().ErrorBox(this, ToQString(load.Read.ErrorText()));
        return LoadOutcome::RecordError;
    case CardFileOutcome::Loaded:
        break;
    }
    CardReadResult &result = load.Read;

    // The card read replaces the current one whole: surface and trash are emptied with it.
    result.Card.CardFileName = path;
    Changes changes = Session.ReplaceCard(std::move(result.Card));
    SettingsStore->CardFName = result.Names.FName;
    SettingsStore->CardLName = result.Names.LName;
    SettingsStore->CardAffil = result.Names.Affil;
    Sync(changes);

    SettingsStore->CountCardViewed();
    StatusPanel[0]->setText(QString::number(SettingsStore->CardsViewed));
    SetMode(CurrentMode);
    return LoadOutcome::Loaded;
}

} // namespace oq
