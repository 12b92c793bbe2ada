// Contacts in and out, and finding and adding many cards in the filer: vCards of the card on
// show or of a group, cards made from a template for a contact list, the search field over the
// grid, Add Folder and cards dropped on the grid. The rules are the contacts and filer cores';
// these handlers ask, call them and show what they did.

#include "app/TOQCForm.h"

#include "app/BatchProgress.h"
#include "app/Panel.h"

#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"
#include "contacts/CardAsContact.h"
#include "contacts/CardContacts.h"
#include "contacts/MergeCards.h"
#include "contacts/TMakeCardsDialog.h"
#include "contacts/VCard.h"
#include "filer/FilerStore.h"
#include "filer/FilerTableModel.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "platform/ShortString.h"
#include "usecases/CardRead.h"
#include "usecases/ContactsOut.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTableView>

namespace oq {

namespace {

QAction *PlainItem(QObject *owner, const char *name, const QString &caption)
{
    // Not one of the window's numbered components: the card objects' indexes stay as they are.
    auto *action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QString Plural(int n, const char *one, const char *many)
{
    return n == 1 ? QCoreApplication::translate("TOQCForm", one) : QCoreApplication::translate("TOQCForm", many).arg(n);
}

} // namespace

void TOQCForm::SetupContactActions()
{
    ExportVCard1 = PlainItem(this, "ExportVCard1", tr("Export &vCard..."));
    MakeCards1 = PlainItem(this, "MakeCards1", tr("Make Cards from &Contacts..."));
    // After Print and Print Sheet, before the closing separator and Exit.
    QAction *afterPrint = nullptr;
    const QList<QAction *> items = File1->actions();
    for (qsizetype i = items.indexOf(PrintSheet1) + 1; i < items.size(); ++i)
        if (items[i]->isSeparator()) {
            afterPrint = items[i];
            break;
        }
    File1->insertSeparator(afterPrint);
    File1->insertActions(afterPrint, {ExportVCard1, MakeCards1});

    AddFolder1 = PlainItem(this, "AddFolder1", tr("Add &Folder..."));
    ExportVCards1 = PlainItem(this, "ExportVCards1", tr("Export v&Cards..."));
    Cards1->insertActions(Sort1->menuAction(), {AddFolder1, ExportVCards1});
    Cards1->insertSeparator(Sort1->menuAction());
    AddFolder1->setEnabled(false);
    ExportVCards1->setEnabled(false);
    // Add Folder and the export are open whenever Add is: a group is chosen (an empty group
    // exports nothing).
    connect(Add1, &QAction::changed, this, [this] {
        AddFolder1->setEnabled(Add1->isEnabled());
        ExportVCards1->setEnabled(Add1->isEnabled());
    });

    SearchKey = new QAction(this);
    SearchKey->setObjectName(QStringLiteral("SearchKey"));
    SearchKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    addAction(SearchKey);
    connect(ExportVCard1, &QAction::triggered, this, &TOQCForm::ExportVCard1Click);
    connect(MakeCards1, &QAction::triggered, this, &TOQCForm::MakeCards1Click);
    connect(AddFolder1, &QAction::triggered, this, &TOQCForm::AddFolder1Click);
    connect(ExportVCards1, &QAction::triggered, this, &TOQCForm::ExportVCards1Click);
    connect(SearchKey, &QAction::triggered, this, [this] {
        if (!FilerSearch)
            return;
        FilerSearch->setFocus();
        FilerSearch->selectAll();
    });
}

void TOQCForm::BuildFilerSearch()
{
    FilerSearch = new QLineEdit(ToolBar2);
    FilerSearch->setObjectName(QStringLiteral("FilerSearch"));
    FilerSearch->setGeometry(196, 4, 156, 21);
    FilerSearch->setPlaceholderText(tr("Search (Ctrl+K)"));
    FilerSearch->setClearButtonEnabled(true);
    FilerSearch->setToolTip(tr("Shows the cards of the group with these words in their names, notes or on the card"));
    FilerSearch->setProperty("hint", FilerSearch->toolTip());
    auto *clear = new QAction(FilerSearch);
    clear->setShortcut(QKeySequence(Qt::Key_Escape));
    clear->setShortcutContext(Qt::WidgetShortcut);
    FilerSearch->addAction(clear);
    // Down goes on to the hits, the first of them already chosen.
    auto *down = new QAction(FilerSearch);
    down->setShortcut(QKeySequence(Qt::Key_Down));
    down->setShortcutContext(Qt::WidgetShortcut);
    FilerSearch->addAction(down);
    FilerHits = new QLabel(ToolBar2);
    FilerHits->setObjectName(QStringLiteral("FilerHits"));
    FilerHits->setGeometry(356, 4, 90, 21);
    FilerHits->hide();

    connect(FilerSearch, &QLineEdit::textChanged, this, [this] { ApplySearch(); });
    connect(clear, &QAction::triggered, FilerSearch, &QLineEdit::clear);
    connect(down, &QAction::triggered, this, [this] {
        if (FilerGrid && FilerState.ShownCount() > 0)
            FilerGrid->setFocus(Qt::TabFocusReason);
    });
}

void TOQCForm::EnableContactActions(bool builder)
{
    ExportVCard1->setVisible(builder);
    if (FilerSearch)
        FilerSearch->setVisible(!builder);
    if (FilerHits)
        FilerHits->setVisible(!builder && FilerState.Searching());
    SearchKey->setEnabled(!builder);
}

// ---- vCards --------------------------------------------------------------------------------

void TOQCForm::ExportVCard1Click()
{
    if (HelpInstead())
        return;
    const CardModel &card = Session.Card();
    const QString name = card.CardFileName.isEmpty() ? ContactFromCard(card, Document.Names()).DisplayName()
                                                     : QFileInfo(card.CardFileName).completeBaseName();
    const QString path = ThePlatform().GetSaveFileName(
        this, tr("Export vCard"), Prefs.WorkDir, SuggestedContactsFile(Prefs.WorkDir, name), tr("vCard files (*.vcf)"));
    if (path.isEmpty())
        return;
    const QByteArray vcard = CardContactVCard(card, Document.Names(), SettingsStore->ProgramPath, VCardVersion::V4);
    if (const Result written = WriteFileAtomically(path, vcard); !written.ok) {
        ThePlatform().ErrorBox(this, written.error);
        return;
    }
    DisplayHint(tr("vCard written to %1").arg(QDir::toNativeSeparators(path)));
}

void TOQCForm::ExportVCards1Click()
{
    if (HelpInstead())
        return;
    GroupCards cards = CardsOfGrid(FilerState);
    if (cards.Files.empty())
        return;
    const QString group = QString::fromUtf8(FilerState.Groups.Choice().Name);
    if (cards.Files.size() > 1) {
        const int which = ThePlatform().Ask(
            this, tr("Export vCards"), tr("Export which cards?"),
            tr("%1 in the group %2").arg(Plural(int(cards.Files.size()), "1 card", "%1 cards"), group),
            {tr("&Whole Group"), tr("&Selected Card")});
        if (which < 0)
            return;
        if (which == 1) {
            const size_t current =
                size_t(std::clamp(FilerState.CurrentRow(), 0, int(FilerState.FilerFiles().size()) - 1));
            cards = GroupCards{{FilerState.Rows()[current]}, {FilerState.FilerFiles()[current]}, {}};
        }
    }
    const QString suggested = cards.Files.size() == 1 ? QFileInfo(cards.Files.front()).completeBaseName() : group;
    const QString path =
        ThePlatform().GetSaveFileName(this, tr("Export vCards"), Prefs.WorkDir,
                                      SuggestedContactsFile(Prefs.WorkDir, suggested), tr("vCard files (*.vcf)"));
    if (path.isEmpty())
        return;
    const ContactsExport made = ExportContacts(ContactSources(cards), VCardVersion::V4);
    if (made.Written > 0) {
        if (const Result saved = WriteFileAtomically(path, made.VCards); !saved.ok) {
            ThePlatform().ErrorBox(this, saved.error);
            return;
        }
    }
    const QString done = made.Written > 0
        ? Plural(made.Written, "1 card written to %2", "%1 cards written to %2").arg(QDir::toNativeSeparators(path))
        : tr("No card could be read; nothing was written.");
    if (made.Skipped.isEmpty())
        DisplayHint(done);
    else
        ThePlatform().Ask(this, tr("Export vCards"),
                          done + QLatin1Char('\n') + tr("Cards that could not be read were left out:"),
                          made.Skipped.join(QLatin1Char('\n')), {tr("OK")});
}

// ---- Cards from a contact list -------------------------------------------------------------

void TOQCForm::MakeCards1Click()
{
    if (HelpInstead())
        return;
    MakeCardsSetup setup;
    setup.TemplateDir = Prefs.TempDir;
    setup.ContactsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    setup.Folder = Prefs.CardDir;
    setup.Groups = FilerState.Groups.Names();
    setup.ReadContext = ProgramReadContext(TextSizing::Measured, Prefs.TextFont());
    TMakeCardsDialog dialog(setup, this);
    if (ThePlatform().ExecDialog(dialog) != mrOk || !dialog.Accepted())
        return;
    const MakeCardsValues &values = *dialog.Accepted();
    MergeRequest request;
    request.Template = values.Template;
    request.Contacts = values.Contacts;
    request.Folder = values.Folder;
    request.ProgramPath = SettingsStore->ProgramPath;
    request.Group = values.Group;
    MergeOutcome outcome;
    {
        // Gone before the summary opens: a progress box left at 100 % over it, with only Cancel,
        // kept the window blocked.
        BatchProgress progress(this, tr("Making the cards..."));
        outcome = MergeCards(request, [&](int done, int total) { return progress.Step(done, total); });
    }
    const QString summary = MergeSummary(outcome);
    ThePlatform().Ask(this, tr("Make Cards from Contacts"), summary.section(QLatin1Char('\n'), 0, 0),
                      summary.section(QLatin1Char('\n'), 1), {tr("OK")});
    if (!values.Group.isEmpty() && CurrentMode == ModeFiler) {
        SyncFiler(FilerState.LoadGroups());
        SyncFiler(FilerState.GroupClick());
    }
}

// ---- Many cards at once ----------------------------------------------------------------------

void TOQCForm::AddFolder1Click()
{
    if (HelpInstead())
        return;
    const QString folder = ThePlatform().ChooseDirectory(this, Prefs.CardDir);
    if (folder.isEmpty())
        return;
    const std::optional<QStringList> found = CardsOfFolder(folder);
    if (!found)
        return;
    const QStringList &cards = *found;
    if (cards.isEmpty()) {
        ThePlatform().Ask(this, tr("Add Folder"), tr("There is no card file in this folder."),
                          QDir::toNativeSeparators(folder), {tr("OK")});
        return;
    }
    AddCardFiles(cards);
}

std::optional<QStringList> TOQCForm::CardsOfFolder(const QString &folder)
{
    bool subFolders = false;
    if (!QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) {
        const int which =
            ThePlatform().Ask(this, tr("Add Folder"), tr("Add the cards of the sub-folders too?"),
                              QDir::toNativeSeparators(folder), {tr("&This Folder Only"), tr("&With Sub-folders")});
        if (which < 0)
            return std::nullopt;
        subFolders = which == 1;
    }
    return CardFilesInFolder(folder, subFolders);
}

void TOQCForm::AddCardFiles(const QStringList &files)
{
    SyncFiler(FilerState.AddCards(files));
}

bool TOQCForm::BatchStep(int done, int total)
{
    // Made for a batch's first step, gone after its last: a batch of a few cards shows nothing.
    if (done == 0)
        Batch = std::make_unique<BatchProgress>(this, tr("Adding the cards..."));
    const bool go = !Batch || Batch->Step(done, total);
    if (done >= total)
        Batch.reset();
    return go;
}

void TOQCForm::ReportBatch(const AddReport &report)
{
    QStringList lines;
    lines << Plural(report.Added, "1 card added.", "%1 cards added.");
    if (report.AlreadyInGroup > 0)
        lines << Plural(report.AlreadyInGroup, "1 card was in the group already.",
                        "%1 cards were in the group already.");
    if (report.Cancelled)
        lines << tr("Stopped before the end; the cards added so far stay.");
    DisplayHint(lines.join(QLatin1Char(' ')));
    if (!report.Skipped.isEmpty())
        ThePlatform().Ask(this, tr("Add"),
                          lines.join(QLatin1Char(' ')) + QLatin1Char('\n') +
                              Plural(int(report.Skipped.size()), "1 file is not a card that can be read:",
                                     "%1 files are not cards that can be read:"),
                          report.Skipped.join(QLatin1Char('\n')), {tr("OK")});
}

bool TOQCForm::DropOnGrid(const QStringList &files, QPoint windowPos)
{
    if (CurrentMode != ModeFiler || !FilerPanel || !FilerPanel->isVisible() ||
        !FilerPanel->rect().contains(FilerPanel->mapFrom(this, windowPos)) || !Add1->isEnabled())
        return false;
    QStringList cards;
    bool left = false; // the user left the question about a folder's sub-folders
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (info.isDir()) {
            // A folder dropped is a folder added: the same question about its sub-folders.
            if (const std::optional<QStringList> found = CardsOfFolder(file))
                cards += *found;
            else
                left = true;
        } else if (info.suffix().compare(QLatin1String("oqc"), Qt::CaseInsensitive) == 0) {
            cards.append(file);
        }
    }
    if (cards.isEmpty())
        return left; // a drop the user called off is not handed on
    AddCardFiles(cards);
    return true;
}

// ---- Search ----------------------------------------------------------------------------------

void TOQCForm::ApplySearch()
{
    SyncFiler(FilerState.Search(FilerSearch ? FilerSearch->text() : QString()));
}

} // namespace oq
