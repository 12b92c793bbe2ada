// Contacts in and out, and finding and adding many cards in the filer: vCards of the card on
// show or of a group, cards made from a template for a contact list, the search field over the
// grid, Add Folder and cards dropped on the grid. The rules are the contacts and filer cores';
// these handlers ask, call them and show what they did.

#include "app/TOQCForm_p.h"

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

// The owner becomes the action's Qt parent and deletes it, so callers keep plain pointers. The
// caption must already be translated; the name is taken as Latin-1 and becomes the object name.
QAction *PlainItem(QObject *owner, const char *name, const QString &caption)
{
    auto *action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Picks the wording by count: 1 returns the first text as it stands, and any other number, 0
// included, puts itself into the second, so 0 with "%1 cards added." gives "0 cards added.". Both
// texts are looked up under the TOQCForm context at run time, as they arrive here as plain
// strings.
QString Plural(int n, const char *one, const char *many)
{
    return n == 1 ? QCoreApplication::translate("TOQCForm", one) : QCoreApplication::translate("TOQCForm", many).arg(n);
}

} // namespace

// Needs the File and Cards menus, Print Sheet, Sort and Add to exist already, since the new items
// are placed relative to them and follow Add's state. The search field may still be missing at
// this point.
void TOQCForm::SetupContactActions()
{
    d->ExportVCard1 = PlainItem(this, "ExportVCard1", tr("Export &vCard..."));
    d->MakeCards1 = PlainItem(this, "MakeCards1", tr("Make Cards from &Contacts..."));
    // After Print and Print Sheet, before the closing separator and Exit.
    QAction *afterPrint = nullptr;
    const QList<QAction *> items = d->File1->actions();
    // Looks for the first separator below Print Sheet. Were Print Sheet not in the menu, indexOf
    // would give -1 and the search would start at the top; with no separator found, the null
    // pointer makes the inserts below append at the end.
    for (qsizetype i = items.indexOf(d->PrintSheet1) + 1; i < items.size(); ++i)
        if (items[i]->isSeparator()) {
            afterPrint = items[i];
            break;
        }
    // The new separator goes in before the found one and the two items then go between them: Print
    // Sheet, separator, Export vCard, Make Cards, separator, Exit.
    d->File1->insertSeparator(afterPrint);
    d->File1->insertActions(afterPrint, {d->ExportVCard1, d->MakeCards1});

    d->AddFolder1 = PlainItem(this, "AddFolder1", tr("Add &Folder..."));
    d->ExportVCards1 = PlainItem(this, "ExportVCards1", tr("Export v&Cards..."));
    // Both inserts name Sort as the item to go before, so the later one lands nearer to it: Add
    // Folder, Export vCards, separator, Sort.
    d->Cards1->insertActions(d->Sort1->menuAction(), {d->AddFolder1, d->ExportVCards1});
    d->Cards1->insertSeparator(d->Sort1->menuAction());
    // The connection below reacts to later changes of Add and does not copy its present state, so
    // the two items need a starting state of their own.
    d->AddFolder1->setEnabled(false);
    d->ExportVCards1->setEnabled(false);
    // Add Folder and the export are open whenever Add is: a group is chosen (an empty group
    // exports nothing).
    connect(d->Add1, &QAction::changed, this, [this] {
        d->AddFolder1->setEnabled(d->Add1->isEnabled());
        d->ExportVCards1->setEnabled(d->Add1->isEnabled());
    });

    d->SearchKey = new QAction(this);
    d->SearchKey->setObjectName(QStringLiteral("SearchKey"));
    d->SearchKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // The action sits in no menu; adding it to the window is what makes Ctrl+K work.
    addAction(d->SearchKey);
    connect(d->ExportVCard1, &QAction::triggered, this, &TOQCForm::ExportVCard1Click);
    connect(d->MakeCards1, &QAction::triggered, this, &TOQCForm::MakeCards1Click);
    connect(d->AddFolder1, &QAction::triggered, this, &TOQCForm::AddFolder1Click);
    connect(d->ExportVCards1, &QAction::triggered, this, &TOQCForm::ExportVCards1Click);
    connect(d->SearchKey, &QAction::triggered, this, [this] {
        // The field is built separately by BuildFilerSearch, so the key can be pressed before
        // there is anything to focus.
        if (!d->FilerSearch)
            return;
        d->FilerSearch->setFocus();
        d->FilerSearch->selectAll();
    });
}

// Builds the field and its hit label on ToolBar2. Typing, the clear button and Escape all end in
// textChanged, so ApplySearch is the single way a new search text reaches the filer.
void TOQCForm::BuildFilerSearch()
{
    d->FilerSearch = new QLineEdit(d->ToolBar2);
    d->FilerSearch->setObjectName(QStringLiteral("FilerSearch"));
    d->FilerSearch->setGeometry(196, 4, 156, 21);
    d->FilerSearch->setPlaceholderText(tr("Search (Ctrl+K)"));
    d->FilerSearch->setClearButtonEnabled(true);
    d->FilerSearch->setToolTip(
        tr("Shows the cards of the group with these words in their names, notes or on the card"));
    d->FilerSearch->setProperty("hint", d->FilerSearch->toolTip());
    auto *clear = new QAction(d->FilerSearch);
    clear->setShortcut(QKeySequence(Qt::Key_Escape));
    // With the widget context Escape clears the text while the field itself has the focus;
    // elsewhere in the window the key keeps its other uses, such as calling off a resize.
    clear->setShortcutContext(Qt::WidgetShortcut);
    d->FilerSearch->addAction(clear);
    // Down goes on to the hits, the first of them already chosen.
    auto *down = new QAction(d->FilerSearch);
    down->setShortcut(QKeySequence(Qt::Key_Down));
    down->setShortcutContext(Qt::WidgetShortcut);
    d->FilerSearch->addAction(down);
    d->FilerHits = new QLabel(d->ToolBar2);
    d->FilerHits->setObjectName(QStringLiteral("FilerHits"));
    d->FilerHits->setGeometry(356, 4, 90, 21);
    // Stays hidden until there is a search to count hits for; EnableContactActions ties its
    // visibility to Searching().
    d->FilerHits->hide();

    connect(d->FilerSearch, &QLineEdit::textChanged, this, [this] { ApplySearch(); });
    connect(clear, &QAction::triggered, d->FilerSearch, &QLineEdit::clear);
    connect(down, &QAction::triggered, this, [this] {
        // With no card shown the focus stays in the field, so the user can go on changing the
        // words.
        if (d->FilerGrid && d->FilerState.ShownCount() > 0)
            d->FilerGrid->setFocus(Qt::TabFocusReason);
    });
}

// Switches the contact and search controls between Builder (true) and Filer mode. The search
// widgets are tested for null because they may not have been built yet.
void TOQCForm::EnableContactActions(bool builder)
{
    d->ExportVCard1->setVisible(builder);
    if (d->FilerSearch)
        d->FilerSearch->setVisible(!builder);
    if (d->FilerHits)
        d->FilerHits->setVisible(!builder && d->FilerState.Searching());
    // Ctrl+K is switched off in Builder mode, where the field is hidden and must not be given the
    // focus.
    d->SearchKey->setEnabled(!builder);
}

// ---- vCards --------------------------------------------------------------------------------

void TOQCForm::ExportVCard1Click()
{
    if (HelpInstead())
        return;
    const CardModel &card = d->Session.Card();
    // A card with a file suggests that file's name without its last extension, so "a.b.oqc" gives
    // "a.b"; a card without a file suggests the display name of the contact read from it.
    const QString name = card.CardFileName.isEmpty() ? ContactFromCard(card, d->Document.Names()).DisplayName()
                                                     : QFileInfo(card.CardFileName).completeBaseName();
    const QString path =
        ThePlatform().GetSaveFileName(this, tr("Export vCard"), d->Prefs.WorkDir,
                                      SuggestedContactsFile(d->Prefs.WorkDir, name), tr("vCard files (*.vcf)"));
    if (path.isEmpty())
        return;
    const QByteArray vcard =
        CardContactVCard(card, d->Document.Names(), d->SettingsStore->ProgramPath, VCardVersion::V4);
    // A failed write shows its error and leaves before the hint below, which would otherwise
    // announce a file that was not written.
    if (const Result written = WriteFileAtomically(path, vcard); !written.ok) {
        ThePlatform().ErrorBox(this, written.error);
        return;
    }
    DisplayHint(tr("vCard written to %1").arg(QDir::toNativeSeparators(path)));
}

// Exports the grid's cards into one vCard file. The question about which cards comes up when there
// are at least two; leaving it or the file dialog ends the export with nothing written.
void TOQCForm::ExportVCards1Click()
{
    if (HelpInstead())
        return;
    GroupCards cards = CardsOfGrid(d->FilerState);
    if (cards.Files.empty())
        return;
    const QString group = QString::fromUtf8(d->FilerState.Groups.Choice().Name);
    if (cards.Files.size() > 1) {
        const int which = ThePlatform().Ask(
            this, tr("Export vCards"), tr("Export which cards?"),
            tr("%1 in the group %2").arg(Plural(int(cards.Files.size()), "1 card", "%1 cards"), group),
            {tr("&Whole Group"), tr("&Selected Card")});
        if (which < 0)
            return;
        // Answers are button indexes: 0 keeps the whole list, 1 cuts it down to the current card.
        if (which == 1) {
            // The current row is forced into the list before it is used as an index: with 5 files,
            // row -1 becomes 0 and row 7 becomes 4. Rows() and FilerFiles() are read at the same
            // index, so they must stay parallel.
            const size_t current =
                size_t(std::clamp(d->FilerState.CurrentRow(), 0, int(d->FilerState.FilerFiles().size()) - 1));
            cards = GroupCards{{d->FilerState.Rows()[current]}, {d->FilerState.FilerFiles()[current]}, {}};
        }
    }
    const QString suggested = cards.Files.size() == 1 ? QFileInfo(cards.Files.front()).completeBaseName() : group;
    const QString path =
        ThePlatform().GetSaveFileName(this, tr("Export vCards"), d->Prefs.WorkDir,
                                      SuggestedContactsFile(d->Prefs.WorkDir, suggested), tr("vCard files (*.vcf)"));
    if (path.isEmpty())
        return;
    const ContactsExport made = ExportContacts(ContactSources(cards), VCardVersion::V4);
    // When no card could be read the file is not touched, so one already at the chosen path keeps
    // its contents.
    if (made.Written > 0) {
        if (const Result saved = WriteFileAtomically(path, made.VCards); !saved.ok) {
            ThePlatform().ErrorBox(this, saved.error);
            return;
        }
    }
    // arg() fills the lowest-numbered marker left. For 3 cards Plural has already used up %1, and
    // for 1 card the text has none, so in both cases the path goes into %2.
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
    setup.TemplateDir = d->Prefs.TempDir;
    setup.ContactsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    setup.Folder = d->Prefs.CardDir;
    setup.Groups = d->FilerState.Groups.Names();
    setup.ReadContext = ProgramReadContext(TextSizing::Measured, d->Prefs.TextFont());
    TMakeCardsDialog dialog(setup, this);
    // Past this line the dialog was confirmed and holds values, which the dereference below
    // depends on.
    if (ThePlatform().ExecDialog(dialog) != mrOk || !dialog.Accepted())
        return;
    const MakeCardsValues &values = *dialog.Accepted();
    MergeRequest request;
    request.Template = values.Template;
    request.Contacts = values.Contacts;
    request.Folder = values.Folder;
    request.ProgramPath = d->SettingsStore->ProgramPath;
    request.Group = values.Group;
    MergeOutcome outcome;
    {
        // Gone before the summary opens: a progress box left at 100 % over it, with only Cancel,
        // kept the window blocked.
        BatchProgress progress(this, tr("Making the cards..."));
        // The lambda passes Step's answer back to MergeCards after each progress report, which is
        // how the progress box can have a say in the run.
        outcome = MergeCards(request, [&](int done, int total) { return progress.Step(done, total); });
    }
    const QString summary = MergeSummary(outcome);
    // The first line of the summary becomes the message and everything after it the detail text.
    ThePlatform().Ask(this, tr("Make Cards from Contacts"), summary.section(QLatin1Char('\n'), 0, 0),
                      summary.section(QLatin1Char('\n'), 1), {tr("OK")});
    // The new cards may belong to a group the filer shows, so the groups are reloaded first and
    // the chosen one is then gone through again. Without a group, or in Builder mode, there is
    // nothing to refresh here.
    if (!values.Group.isEmpty() && d->CurrentMode == ModeFiler) {
        SyncFiler(d->FilerState.LoadGroups());
        SyncFiler(d->FilerState.GroupClick());
    }
}

// ---- Many cards at once ----------------------------------------------------------------------

void TOQCForm::AddFolder1Click()
{
    if (HelpInstead())
        return;
    const QString folder = ThePlatform().ChooseDirectory(this, d->Prefs.CardDir);
    if (folder.isEmpty())
        return;
    const std::optional<QStringList> found = CardsOfFolder(folder);
    // No value means the user left the sub-folder question, which ends quietly; an empty list
    // means the folder was searched and had no cards, which is reported below.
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

// Returns the folder's card files, or no value when the user leaves the question. The question is
// put when the folder has sub-folders; otherwise the folder alone is searched. AddFolder1Click and
// DropOnGrid share it.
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
    SyncFiler(d->FilerState.AddCards(files));
}

// Reports progress of an add and returns whether to go on. Step 0 must come first to create the
// box; without a box the answer is yes. For a total of 0 the box is made and removed within the
// same call.
bool TOQCForm::BatchStep(int done, int total)
{
    // Made for a batch's first step, gone after its last: a batch of a few cards shows nothing.
    if (done == 0)
        d->Batch = std::make_unique<BatchProgress>(this, tr("Adding the cards..."));
    const bool go = !d->Batch || d->Batch->Step(done, total);
    if (done >= total)
        d->Batch.reset();
    return go;
}

// Joins the counts into one status line: 3 added and 1 known give "3 cards added. 1 card was in
// the group already." Files that could not be read also open a message that repeats the line and
// lists them.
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

// Returns true when the drop has been dealt with here and false when the caller may still use it.
// It is refused outside Filer mode, off the visible filer panel, or while Add is disabled, which
// means no group is chosen.
bool TOQCForm::DropOnGrid(const QStringList &files, QPoint windowPos)
{
    if (d->CurrentMode != ModeFiler || !d->FilerPanel || !d->FilerPanel->isVisible() ||
        !d->FilerPanel->rect().contains(d->FilerPanel->mapFrom(this, windowPos)) || !d->Add1->isEnabled())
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
            // The extension is compared without regard to case, so "Card.OQC" counts. Other files
            // are passed over without a message.
            cards.append(file);
        }
    }
    // With no cards gathered, a folder whose question was left gives true, while a lone text file
    // gives false. If one folder was left but other items gave cards, those are still added.
    if (cards.isEmpty())
        return left; // a drop the user called off is not handed on
    AddCardFiles(cards);
    return true;
}

// ---- Search ----------------------------------------------------------------------------------

void TOQCForm::ApplySearch()
{
    // Without a search field an empty text is passed on.
    SyncFiler(d->FilerState.Search(d->FilerSearch ? d->FilerSearch->text() : QString()));
}

} // namespace oq
