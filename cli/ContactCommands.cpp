/*
 * Turns cards into contacts and contacts into cards: RunVCard prints card files as vCards,
 * RunFilerVCard writes a filer group's cards into one vCard file, and RunMerge makes cards from a
 * template and a contacts file. The two vCard commands share ParseWithVersion and VersionOf, which
 * have to run in that order. A card or contact that fails is reported on standard error and
 * skipped while the rest goes on, and the exit code remembers it. Problems that leave nothing to
 * work on end the run at once.
 */
#include "cli/ContactCommands.h"

#include "cli/CardCommands.h"
#include "cli/CommandLine.h"
#include "cli/FilerCommands.h"
#include "contacts/CardAsContact.h"
#include "contacts/CardContacts.h"
#include "contacts/MergeCards.h"
#include "contacts/VCard.h"
#include "usecases/ContactsOut.h"
#include "usecases/ProgramSettings.h"
#include "filer/FilerStore.h"
#include "platform/SafeFile.h"
#include "platform/ShortString.h"
#include "settings/ProgramHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace oq::cli {

namespace {

// The vCard version a parsed line asks for with "--version 3|4" (4 when not given); false (with a
// message) for another value.
bool VersionOf(const QString &command, const CommandLine &line, VCardVersion &version)
{
    // Set before anything is checked, because the callers pass in a variable without a value.
    version = VCardVersion::V4;
    if (!line.IsSet(QStringLiteral("version")))
        return true;
    const QString value = line.Value(QStringLiteral("version"));
    // The text is compared whole, so "3" and "3.0" are taken while "3.1" or "v4" is refused.
    if (value == QLatin1String("3") || value == QLatin1String("3.0"))
        version = VCardVersion::V3;
    else if (value == QLatin1String("4") || value == QLatin1String("4.0"))
        version = VCardVersion::V4;
    else {
        PrintErr(QCoreApplication::translate("ContactCommands", "oqctool %1: --version takes 3 or 4, not %2")
                     .arg(command, value));
        return false;
    }
    return true;
}

// The line of a command that takes a vCard version: "--version" without its value is said as
// the version's own problem.
bool ParseWithVersion(const QString &command, CommandLine &line, const QStringList &args, int minimum)
{
    // Declared here, so a caller adds only its other options, and adds them before this call.
    line.AddValue({QStringLiteral("version")});
    // Only "--version" as the last word, as in "vcard a.oqc --version", is answered here. Any
    // other failure is left to ParseCommand, which gets the same arguments; parsing twice does no
    // harm, since Parse clears what the run before found.
    if (!line.Parse(args) && line.Failure() == CommandLine::Problem::MissingValue &&
        line.Culprit() == QLatin1String("--version")) {
        PrintErr(QCoreApplication::translate("ContactCommands", "oqctool %1: --version needs 3 or 4").arg(command));
        return false;
    }
    return ParseCommand(command, line, args, minimum);
}

// The store a card's filer notes are read from: the one of the program folder named, else the
// one the program beside the tool uses (as "oqctool filer" finds it). Nothing is laid out or
// seeded: reading notes writes nothing.
QString NotesStorePath(const QString &named)
{
    // The path ends with a separator: "/home/u/cards" becomes "/home/u/cards/".
    if (!named.isEmpty())
        return QDir::toNativeSeparators(QDir(named).absolutePath()) + QDir::separator();
    // FindProgramHome is given the path of the program's file, not its folder; filePath() only
    // joins the names and does not ask whether the file exists.
    return FindProgramHome(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("oqcards")))
        .ProgramPath;
}

int RunVCard(const QStringList &arguments)
{
    CommandLine line;
    line.AddValue({QStringLiteral("program-dir")});
    VCardVersion version;
    // The parsing must come first: VersionOf reads the option from the parsed line, and is not
    // reached when the parsing fails.
    if (!ParseWithVersion(QStringLiteral("vcard"), line, arguments, 1) ||
        !VersionOf(QStringLiteral("vcard"), line, version))
        return ExitUsage;
    const QString store = NotesStorePath(line.Value(QStringLiteral("program-dir")));
    const QStringList files = line.Positional();
    int exitCode = ExitOk;
    // Gathered here and written in one go after the loop, so the messages about skipped cards come
    // before the vCards.
    QByteArray out;
    for (const QString &path : files) {
        const CardFileRead card = ReadCardFile(path, TextSizing::AsStored);
        if (!card.Ok) {
            // With two cards of which one cannot be read, the other is still printed and the run
            // ends with ExitFailure.
            PrintErr(QCoreApplication::translate("ContactCommands", "%1: %2, skipped").arg(path, card.Reason()));
            exitCode = ExitFailure;
            continue;
        }
        // The same contact the window exports of the card: with the notes it is filed with.
        CardModel filed = card.Read.Card;
        // Made absolute, so that a card named by a relative path goes by the same name as one
        // given in full.
        filed.CardFileName = QFileInfo(path).absoluteFilePath();
        out += CardContactVCard(filed, card.Read.Names, store, version);
    }
    WriteOut(out);
    // Asked after the write, since that is when a failure of the output can show; it then
    // outweighs whatever the loop found.
    if (const QString failed = OutputError(); !failed.isEmpty()) {
        PrintErr(QCoreApplication::translate("ContactCommands", "oqctool vcard: %1").arg(failed));
        return ExitFailure;
    }
    return exitCode;
}

// merge [--group G [--create-group]] [--program-dir DIR] TEMPLATE CONTACTS OUTDIR
int RunMerge(const QStringList &arguments)
{
    CommandLine line;
    line.AddValue({QStringLiteral("group")});
    line.AddValue({QStringLiteral("program-dir")});
    line.AddFlag({QStringLiteral("create-group")});
    if (!ParseCommand(QStringLiteral("merge"), line, arguments, 3))
        return ExitUsage;
    const QString group = line.Value(QStringLiteral("group"));
    const QString programDir = line.Value(QStringLiteral("program-dir"));
    const bool namedProgramDir = line.IsSet(QStringLiteral("program-dir"));
    const bool createGroup = line.IsSet(QStringLiteral("create-group"));
    const QStringList files = line.Positional();
    // ParseCommand was given 3 as the minimum; this also refuses a fourth file, and --create-group
    // without a group to create.
    if (files.size() != 3 || (createGroup && group.isEmpty())) {
        PrintErr(QCoreApplication::translate(
            "ContactCommands",
            "Usage: oqctool merge TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G [--create-group]] [--program-dir DIR]"));
        return ExitUsage;
    }
    const QString &templatePath = files[0];
    const QString &contactsPath = files[1];
    const QFileInfo outDir(files[2]);
    // A folder that does not exist yet passes; only something else of that name stops the run,
    // before the template or the contacts are read.
    if (outDir.exists() && !outDir.isDir()) {
        PrintErr(QCoreApplication::translate("ContactCommands", "%1: not a folder").arg(files[2]));
        return ExitFailure;
    }
    // Read as the window's Make Cards reads it: measured, with the preferences' text font.
    const ProgramHome home =
        FindProgramHome(QDir(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir)
                            .filePath(QStringLiteral("oqcards")));
    // The default budget is spelled out only to reach the font argument after it.
    const CardFileRead templ =
        ReadCardFile(templatePath, TextSizing::Measured, CardReadBudget{}, PreferredTextFont(home));
    if (!templ.Ok) {
        PrintErr(QStringLiteral("%1: %2").arg(templatePath, templ.Reason()));
        return ExitFailure;
    }
    const ContactList contacts = ReadContactsFile(contactsPath);
    int exitCode = ExitOk;
    // Problems in the contacts file do not stop the merge: the contacts that could be read still
    // get their cards, but the run ends with ExitFailure.
    for (const QString &problem : contacts.Problems) {
        PrintErr(problem);
        exitCode = ExitFailure;
    }
    if (contacts.Contacts.isEmpty()) {
        PrintErr(QCoreApplication::translate("ContactCommands", "%1: no contacts").arg(contactsPath));
        return ExitFailure;
    }
    MergeRequest request;
    request.Template = templ.Read.Card;
    request.Contacts = contacts.Contacts;
    request.Folder = files[2];
    request.Group = group.toUtf8();
    request.CreateGroup = createGroup;
    // Without a group ProgramPath stays unset and the filer is not touched here.
    if (!group.isEmpty()) {
        // Filed as "oqctool filer add" files them: the same home, the same rules and limits.
        const int found = InProgramHome(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir,
                                        namedProgramDir, [&](FilerStore &, const QString &programPath) {
                                            // The callback only copies the path out. MergeCards
                                            // runs after InProgramHome has returned and works from
                                            // that path, so the store handed in must not be kept.
                                            // Any code but ExitOk means that the home could not be
                                            // used, and is passed on as it is.
                                            request.ProgramPath = programPath;
                                            return ExitOk;
                                        });
        if (found != ExitOk)
            return found;
    }
    // Each path as soon as its card is there, so that a run stopped half way has told what it made.
    request.OnCard = [](const QString &path, bool) { PrintOut(path); };
    const MergeOutcome made = MergeCards(request);
    // A refused group or an unusable folder ends the run here, and the summary serves as the error
    // message.
    if (made.GroupRefused || !made.FolderError.isEmpty()) {
        PrintErr(QCoreApplication::translate("ContactCommands", "oqctool merge: %1").arg(MergeSummary(made)));
        return ExitFailure;
    }
    for (const QString &skipped : made.Skipped)
        PrintErr(skipped + QCoreApplication::translate("ContactCommands", ", no card made"));
    // A full store or a store error still lets the summary be printed, but counts as a failure.
    if (!made.Skipped.isEmpty() || made.StoreFull || !made.StoreError.isEmpty())
        exitCode = ExitFailure;
    // The summary without the lines of the skipped contacts, said just above.
    QStringList summary = MergeSummary(made).split(QLatin1Char('\n'));
    // Whole lines are matched and one is taken out for each skipped contact, so two equal lines in
    // Skipped remove two from the summary.
    for (const QString &skipped : made.Skipped)
        summary.removeOne(skipped);
    PrintErr(summary.join(QLatin1Char('\n')));
    return exitCode;
}

} // namespace

int RunFilerVCard(FilerStore &store, const QStringList &arguments)
{
    CommandLine line;
    VCardVersion version;
    if (!ParseWithVersion(QStringLiteral("filer vcard"), line, arguments, 2) ||
        !VersionOf(QStringLiteral("filer vcard"), line, version))
        return ExitUsage;
    const QStringList files = line.Positional();
    // Fewer than two are below the minimum given to ParseCommand, so only a surplus gets the usage
    // text here.
    if (files.size() != 2) {
        if (files.size() > 2)
            PrintErr(QCoreApplication::translate("ContactCommands",
                                                 "Usage: oqctool filer vcard [--version 3|4] GROUP OUT.vcf"));
        return ExitUsage;
    }
    const QByteArray group = files[0].toUtf8();
    const QString outPath = files[1];
    // The group of all cards is accepted without being looked for among the store's names. Other
    // names must match byte for byte, so "Friends" does not find "friends".
    bool known = IsAllGroup(group);
    for (const QByteArray &name : store.GroupNames())
        known = known || name == group;
    if (!known) {
        PrintErr(QCoreApplication::translate("ContactCommands", "oqctool filer vcard: no group %1").arg(files[0]));
        return ExitUsage;
    }
    // The cards in the order the filer shows the group, read as the window's export reads them.
    const GroupCards cards = CardsOfGroup(store, IsAllGroup(group) ? QByteArray(AllGroupName) : group);
    int exitCode = ExitOk;
    // Cards the group lists but that were not found are told first; those that were found are
    // still exported.
    for (const MissingCard &missing : cards.Missing) {
        PrintErr(QCoreApplication::translate("ContactCommands", "%1: %2, skipped")
                     .arg(missing.Path, QCoreApplication::translate("ContactCommands", "not found")));
        exitCode = ExitFailure;
    }
    const ContactsExport made = ExportContacts(ContactSources(cards), version);
    for (const QString &skipped : made.Skipped) {
        PrintErr(QCoreApplication::translate("ContactCommands", "%1, skipped").arg(skipped));
        exitCode = ExitFailure;
    }
    const QByteArray &out = made.VCards;
    const int count = made.Written;
    // The file is written even when every card was skipped or the group is empty; only a failed
    // write ends without the count.
    if (const Result saved = WriteFileAtomically(outPath, out); !saved.ok) {
        PrintErr(QCoreApplication::translate("ContactCommands", "oqctool filer vcard: %1").arg(saved.error));
        return ExitFailure;
    }
    // Only 1 takes the singular, so an empty group reads "0 cards written".
    PrintOut(count == 1
                 ? QCoreApplication::translate("ContactCommands", "%1: 1 card written").arg(outPath)
                 : QCoreApplication::translate("ContactCommands", "%1: %2 cards written").arg(outPath).arg(count));
    return exitCode;
}

std::vector<ToolCommand> ContactCommands()
{
    // The synopsis of merge is spelled out again in RunMerge's usage message, so a change to its
    // options belongs in both.
    return {
        {"vcard", "[--version 3|4] [--program-dir DIR] CARD...",
         QT_TRANSLATE_NOOP("ContactCommands",
                           "print the cards as vCards (4.0, or 3.0 for older phones) on standard output, with the "
                           "filer notes of the cards filed (in the filer of the program folder DIR)"),
         false, RunVCard},
        {"merge", "TEMPLATE CONTACTS.vcf|.csv OUTDIR [--group G [--create-group]] [--program-dir DIR]",
         QT_TRANSLATE_NOOP("ContactCommands",
                           "make a card from the template for every contact, into OUTDIR (made when "
                           "missing), printing each path as its card is written; cards an earlier run made are kept, "
                           "not made twice; --group files "
                           "them in the filer (of the program folder DIR), --create-group makes that group first"),
         true, RunMerge},
    };
}

} // namespace oq::cli
