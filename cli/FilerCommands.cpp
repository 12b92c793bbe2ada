#include "cli/FilerCommands.h"

#include "cli/CardCommands.h"
#include "cli/CommandLine.h"
#include "cli/ContactCommands.h"
#include "filer/FilerCore.h"
#include "filer/FilerStore.h"
#include "filer/GroupEditor.h"
#include "messages/AppMessages.h"
#include "platform/ShortString.h"
#include "settings/Options.h"
#include "usecases/GroupCards.h"
#include "settings/ProgramHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace oq::cli {

namespace {

// The program file beside which oqctool lies; its preferences name the card directory.
const char ProgramFileName[] = "oqcards";

const char FilerSynopsis[] =
    "[--program-dir DIR] groups [add NAME | rename OLD NEW | remove NAME... | move NAME up|down | sort]"
    " | list [--sort C[,C...]] [--search TEXT] [GROUP] | add GROUP FILE... | remove GROUP FILE..."
    " | vcard [--version 3|4] GROUP OUT.vcf";

QString Fail(const QString &text)
{
    return QStringLiteral("oqctool filer: ") + text;
}

// Store text for the terminal.
QString Text(const QByteArray &value)
{
    return QString::fromUtf8(value);
}

// A field of a tab-separated line: the store holds one line per value, but a tab would split it.
QString Field(const QByteArray &value)
{
    QString text = Text(value);
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

// The store's spelling of a group named on the command line: "All" (in any letter case, since
// no stored group may be named so) or one of the stored groups exactly. Empty when there is none.
QByteArray ResolveGroup(const FilerStore &store, const QString &name)
{
    const QByteArray group = CutText(name.toUtf8());
    if (IsAllGroup(group))
        return AllGroupName;
    if (Text(group) == name && store.GroupNames().contains(group))
        return group;
    return QByteArray();
}

bool ReportUnknownGroup(const FilerStore &store, const QString &name)
{
    QStringList names;
    for (const QByteArray &group : store.GroupNames())
        names.append(Text(group));
    PrintErr(Fail(QCoreApplication::translate("FilerCommands", "no group named \"%1\" (the groups: All, %2)")
                      .arg(name, names.join(QStringLiteral(", ")))));
    return false;
}

// The group and the card files of add and remove: false (after saying why) when either is missing.
bool GroupAndFiles(const FilerStore &store, const QStringList &args, const char *verb, QByteArray *group)
{
    if (args.size() < 2) {
        PrintErr(Fail(QCoreApplication::translate("FilerCommands", "%1 needs a group and at least one card file")
                          .arg(QLatin1String(verb))));
        return false;
    }
    *group = ResolveGroup(store, args.front());
    if (group->isEmpty())
        return ReportUnknownGroup(store, args.front());
    return true;
}

// The path as the program stores it: absolute, cleaned, with native separators. False when the
// store could not hold it (more than 255 characters): such a reference could never be found again.
bool StoredPath(const QString &file, QByteArray *path)
{
    const QString full = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
    *path = PathToStore(full);
    const StorePathFault fault = CheckStorePath(full);
    if (fault == StorePathFault::ControlCharacter) {
        // Shown with the break escaped: the message names the file on one line.
        QString shown = file;
        shown.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
        PrintErr(QCoreApplication::translate("FilerCommands",
                                             "%1: the filer cannot hold a path with a line break or "
                                             "another control character")
                     .arg(shown));
        return false;
    }
    if (fault == StorePathFault::TooLong) {
        PrintErr(QCoreApplication::translate("FilerCommands",
                                             "%1: the filer cannot hold this path (more than %2 characters)")
                     .arg(file)
                     .arg(ShortStringMax));
        return false;
    }
    return true;
}

// Writes the store. What the command did (done, the lines saying so) is reported only once it
// is on disk; a store that cannot be written fails the command with the reason, which names the
// file, and none of the done lines is shown.
int CloseStore(FilerStore &store, int exitCode, const QStringList &done = {})
{
    const Result saved = store.Close();
    if (!saved.ok) {
        PrintErr(Fail(saved.error));
        if (!done.isEmpty())
            PrintErr(Fail(QCoreApplication::translate("FilerCommands", "nothing was changed")));
        return ExitFailure;
    }
    for (const QString &line : done)
        PrintOut(line);
    return exitCode;
}

QString StoreFullText(const QString &file)
{
    return QCoreApplication::translate("FilerCommands", "%1: not added (%2)")
        .arg(file, ToQString(ComposeAppMessage(14, {})->Text));
}

// The text of a numbered message, as the tool's error.
QString MessageText(int number, const QString &text = {})
{
    const auto message = ComposeAppMessage(number, FromQString(text));
    return message ? ToQString(message->Text) : QString();
}

// The group dialog's commands on the stored groups: what the dialog refuses with a message the
// tool refuses with that message's text, exit 1, the store unchanged.
int RunGroups(FilerStore &store, const QStringList &args)
{
    if (args.isEmpty()) {
        for (const QByteArray &group : store.GroupNames())
            PrintOut(Text(group));
        return ExitOk;
    }
    const QString verb = args.front();
    const QStringList rest = args.mid(1);
    GroupEditor editor;
    editor.Entries = store.GroupNames();
    QStringList refused;
    QString typed;
    GroupAsk ask;
    ask.Input = [&](const QString &, const QString &, const QString &) { return std::optional<QString>(typed); };
    ask.Message = [&](int number, const QString &text) {
        if (number == 5)
            return mrYes; // the command line is the confirmation
        refused.append(MessageText(number, text));
        return mrOk;
    };
    ask.Refuse = [&](const QString &text) { refused.append(text); };
    ask.RenameInCards = [&](const QByteArray &o, const QByteArray &n) { store.RenameGroupInCards(o, n); };
    ask.RemoveFromCards = [&](const QByteArray &name) { store.RemoveGroupFromCards(name); };
    // A group named on the command line: one of the stored groups, exactly.
    const auto entry = [&](const QString &name) {
        const int i = int(editor.Entries.indexOf(CutText(name.toUtf8())));
        if (i < 0)
            ReportUnknownGroup(store, name);
        return i;
    };
    const auto usage = [&](const char *text) {
        PrintErr(Fail(QCoreApplication::translate("FilerCommands", "groups %1 needs %2")
                          .arg(verb, QCoreApplication::translate("FilerCommands", text))));
        return ExitUsage;
    };
    QStringList done;
    if (verb == QLatin1String("add")) {
        if (rest.size() != 1)
            return usage(QT_TRANSLATE_NOOP("FilerCommands", "one group name"));
        typed = rest.front();
        const qsizetype before = editor.Entries.size();
        editor.Add(ask);
        if (refused.isEmpty() && editor.Entries.size() == before)
            refused.append(QCoreApplication::translate("FilerCommands", "a group needs a name"));
        else if (refused.isEmpty())
            done.append(QCoreApplication::translate("FilerCommands", "added %1").arg(Text(editor.Entries.back())));
    } else if (verb == QLatin1String("rename")) {
        if (rest.size() != 2)
            return usage(QT_TRANSLATE_NOOP("FilerCommands", "the old and the new name"));
        const int i = entry(rest[0]);
        if (i < 0)
            return ExitFailure;
        typed = rest[1];
        const QByteArray old = editor.Entries[i];
        editor.Rename(i, true, ask);
        if (refused.isEmpty() && editor.Entries[i] == old && GroupEditor::GroupNameFromInput(typed) != old)
            refused.append(QCoreApplication::translate("FilerCommands", "a group needs a name"));
        else if (refused.isEmpty())
            done.append(QCoreApplication::translate("FilerCommands", "renamed %1 to %2")
                            .arg(Text(old), Text(editor.Entries[i])));
    } else if (verb == QLatin1String("remove")) {
        if (rest.isEmpty())
            return usage(QT_TRANSLATE_NOOP("FilerCommands", "at least one group name"));
        QList<int> selected;
        for (const QString &name : rest) {
            const int i = entry(name);
            if (i < 0)
                return ExitFailure;
            selected.append(i);
        }
        if (selected.size() >= editor.Entries.size()) {
            // The dialog would keep the first; the tool does not guess.
            PrintErr(Fail(QCoreApplication::translate("FilerCommands", "the filer keeps at least one group")));
            return ExitFailure;
        }
        const QList<QByteArray> before = editor.Entries;
        editor.Remove(selected, ask);
        for (const QByteArray &name : before)
            if (!editor.Entries.contains(name))
                done.append(QCoreApplication::translate("FilerCommands", "removed %1").arg(Text(name)));
    } else if (verb == QLatin1String("move")) {
        if (rest.size() != 2 || (rest[1] != QLatin1String("up") && rest[1] != QLatin1String("down")))
            return usage(QT_TRANSLATE_NOOP("FilerCommands", "a group name and up or down"));
        const int i = entry(rest[0]);
        if (i < 0)
            return ExitFailure;
        if (rest[1] == QLatin1String("up"))
            editor.MoveUp(i);
        else
            editor.MoveDown(i);
    } else if (verb == QLatin1String("sort")) {
        if (!rest.isEmpty())
            return usage(QT_TRANSLATE_NOOP("FilerCommands", "no arguments"));
        editor.Sort();
    } else {
        PrintErr(Fail(QCoreApplication::translate("FilerCommands", "unknown groups command %1").arg(verb)));
        return ExitUsage;
    }
    if (!refused.isEmpty()) {
        for (const QString &text : refused)
            PrintErr(Fail(text));
        return ExitFailure; // nothing was written: the store is not closed
    }
    store.WriteGroupNames(editor.Entries);
    return CloseStore(store, ExitOk, done);
}

// The columns of --sort: "0,2,2" sorts as clicks on the header sections 0, 2 and 2 would.
bool SortColumns(const QString &text, QList<int> *columns)
{
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int c = part.trimmed().toInt(&ok);
        if (!ok || c < 0 || c >= FilerColumns) {
            PrintErr(
                Fail(QCoreApplication::translate("FilerCommands",
                                                 "--sort takes columns 0 to 3 (last name, first name, affiliation, "
                                                 "notes), separated by commas")));
            return false;
        }
        columns->append(c);
    }
    return true;
}

// The references of a group as the filer grid shows them right after the group is chosen: the
// first MaxCards references whose group list holds the group, sorted by last name; then each
// --sort column as a header click. Card files that are not there are reported and left in the
// store, which the tool does not change.
int RunList(FilerStore &store, const QStringList &arguments)
{
    CommandLine line(CommandLine::SingleDash::Argument);
    line.AddValue({QStringLiteral("sort")});
    line.AddValue({QStringLiteral("search")});
    if (!line.Parse(arguments)) {
        if (line.Failure() == CommandLine::Problem::MissingValue)
            PrintErr(QCoreApplication::translate("oqctool", "oqctool %1: %2 needs a value")
                         .arg(QStringLiteral("filer list"), line.Culprit()));
        else
            PrintErr(Fail(QCoreApplication::translate("FilerCommands", "unknown option %1").arg(line.Culprit())));
        return ExitUsage;
    }
    QList<int> columns;
    for (const QString &value : line.Values(QStringLiteral("sort")))
        if (!SortColumns(value, &columns))
            return ExitUsage;
    const QStringList args = line.Positional();
    if (args.size() > 1) {
        PrintErr(Fail(QCoreApplication::translate("FilerCommands", "list takes at most one group")));
        return ExitUsage;
    }
    const QString name = args.isEmpty() ? QLatin1String(AllGroupName) : args.front();
    const QByteArray group = ResolveGroup(store, name);
    if (group.isEmpty()) {
        ReportUnknownGroup(store, name);
        return ExitUsage;
    }
    const GroupCards grid = FoundInGroup(CardsOfGroup(store, group, columns), line.Value(QStringLiteral("search")));
    for (const MissingCard &missing : grid.Missing) {
        const CardReference &ref = missing.Reference;
        PrintErr(QCoreApplication::translate("FilerCommands", "%1: not found (%2 %3, %4), left in the filer")
                     .arg(missing.Path, Text(ref.FName), Text(ref.LName), Text(ref.Affil)));
    }
    for (size_t r = 0; r < grid.Rows.size(); ++r) {
        const FilerRow &row = grid.Rows[r];
        QStringList fields;
        for (const QString &cell : row.Cells)
            fields.append(Field(cell.toUtf8()));
        fields.append(Field(grid.Files[r].toUtf8()));
        PrintOut(fields.join(QLatin1Char('\t')));
    }
    return ExitOk;
}

int RunAdd(FilerStore &store, const QStringList &args)
{
    QByteArray group;
    if (!GroupAndFiles(store, args, "add", &group))
        return ExitUsage;
    int exitCode = ExitOk;
    QStringList done;
    for (const QString &file : args.mid(1)) {
        if (store.IsFull()) {
            // The limit counts every reference, so no later file could be added either.
            PrintErr(StoreFullText(file));
            return CloseStore(store, ExitFailure, done);
        }
        QByteArray path;
        if (!StoredPath(file, &path)) {
            exitCode = ExitFailure;
            continue;
        }
        // The filing names come from the card itself, as the program's Add loads the card.
        const CardFileRead card = ReadCardFile(file, TextSizing::AsStored);
        if (!card.Ok) {
            PrintErr(QCoreApplication::translate("FilerCommands", "%1: %2, not added").arg(file, card.Reason()));
            exitCode = ExitFailure;
            continue;
        }
        const AddResult added = store.AddCardToGroup(group, path, card.Read.Names);
        QString where = IsAllGroup(group) ? QCoreApplication::translate("FilerCommands", "every group") : Text(group);
        if (!added.NotJoined.isEmpty()) {
            QStringList names;
            for (const QByteArray &name : added.NotJoined)
                names.append(Text(name));
            PrintErr(QCoreApplication::translate("FilerCommands",
                                                 "%1: not in %2: a card's list of groups holds at most 255 characters")
                         .arg(file, names.join(QStringLiteral(", "))));
            exitCode = ExitFailure;
            if (!IsAllGroup(group))
                continue; // a card already filed, whose list has no room for one more group
            const int joined = int(store.GroupNames().size() - added.NotJoined.size());
            where = joined == 1 ? QCoreApplication::translate("FilerCommands", "1 group")
                                : QCoreApplication::translate("FilerCommands", "%1 groups").arg(joined);
        }
        switch (added.Outcome) {
        case AddOutcome::Appended:
            done.append(QCoreApplication::translate("FilerCommands", "%1: added to %2").arg(file, where));
            break;
        case AddOutcome::Joined:
            done.append(
                QCoreApplication::translate("FilerCommands", "%1: already filed, now also in %2").arg(file, where));
            break;
        case AddOutcome::AlreadyInGroup:
            done.append(QCoreApplication::translate("FilerCommands", "%1: already in %2").arg(file, where));
            break;
        case AddOutcome::StoreFull: PrintErr(StoreFullText(file)); return CloseStore(store, ExitFailure, done);
        }
    }
    return CloseStore(store, exitCode, done);
}

int RunRemove(FilerStore &store, const QStringList &args)
{
    QByteArray group;
    if (!GroupAndFiles(store, args, "remove", &group))
        return ExitUsage;
    int exitCode = ExitOk;
    QStringList done;
    for (const QString &file : args.mid(1)) {
        QByteArray path;
        if (!StoredPath(file, &path)) {
            exitCode = ExitFailure;
            continue;
        }
        const int before = store.CardTotal();
        const bool removed = store.RemoveCardFromGroup(group, path, [&](const QByteArray &text) {
            PrintErr(QCoreApplication::translate("FilerCommands", "%1: %2 (the filer holds no reference to this file)")
                         .arg(file, ToQString(text)));
        });
        if (!removed) {
            exitCode = ExitFailure;
            continue;
        }
        if (store.CardTotal() < before)
            done.append(QCoreApplication::translate("FilerCommands", "%1: removed from the filer").arg(file));
        else
            done.append(QCoreApplication::translate("FilerCommands", "%1: removed from %2").arg(file, Text(group)));
    }
    return CloseStore(store, exitCode, done);
}

int RunFiler(const QStringList &arguments)
{
    // The options of "filer" come before its subcommand, which parses what follows it.
    CommandLine line(CommandLine::SingleDash::Argument, CommandLine::Order::OptionsFirst);
    line.AddValue({QStringLiteral("program-dir")});
    if (!line.Parse(arguments)) {
        if (line.Failure() == CommandLine::Problem::MissingValue)
            PrintErr(Fail(QCoreApplication::translate("FilerCommands", "--program-dir needs a folder")));
        else
            PrintErr(Fail(QCoreApplication::translate("FilerCommands", "unknown option %1").arg(line.Culprit())));
        return ExitUsage;
    }
    // A folder named with --program-dir is the home as it stands.
    const bool named = line.IsSet(QStringLiteral("program-dir"));
    const QString programDir =
        named ? line.Value(QStringLiteral("program-dir")) : QCoreApplication::applicationDirPath();
    QStringList args = line.Positional();
    if (args.isEmpty()) {
        PrintErr(
            QCoreApplication::translate("FilerCommands", "Usage: oqctool filer %1").arg(QLatin1String(FilerSynopsis)));
        return ExitUsage;
    }
    if (!QFileInfo(programDir).isDir()) {
        PrintErr(Fail(QCoreApplication::translate("FilerCommands", "no program folder %1").arg(programDir)));
        return ExitUsage;
    }
    const QString sub = args.takeFirst();
    int (*run)(FilerStore &, const QStringList &) = nullptr;
    if (sub == QLatin1String("groups"))
        run = RunGroups;
    else if (sub == QLatin1String("list"))
        run = RunList;
    else if (sub == QLatin1String("add"))
        run = RunAdd;
    else if (sub == QLatin1String("remove"))
        run = RunRemove;
    else if (sub == QLatin1String("vcard"))
        run = RunFilerVCard;
    if (!run) {
        PrintErr(Fail(QCoreApplication::translate("FilerCommands", "unknown subcommand %1\nUsage: oqctool filer %2")
                          .arg(sub, QLatin1String(FilerSynopsis))));
        return ExitUsage;
    }
    return InProgramHome(programDir, named, [&](FilerStore &store, const QString &) { return run(store, args); });
}

} // namespace

int InProgramHome(const QString &programDir, bool named,
                  const std::function<int(FilerStore &store, const QString &programPath)> &run)
{
    // The program's home, as the program finds it from the folder it lies in: that folder when it
    // is a portable program folder, the user's data folder for an installed program. A folder
    // named with --program-dir is taken as it is.
    ProgramHome home = FindProgramHome(QDir(programDir).filePath(QLatin1String(ProgramFileName)));
    if (named) {
        home = ProgramHome{};
        home.ProgramPath = QDir::toNativeSeparators(QDir(programDir).absolutePath());
        if (!home.ProgramPath.endsWith(QDir::separator()))
            home.ProgramPath += QDir::separator();
        home.OptionsFile = OptionsFileName(home.ProgramPath + QLatin1String(ProgramFileName));
    }
    // A portable folder that cannot be written is passed over: say where the filer is instead.
    if (!home.Notice.isEmpty())
        PrintErr(Fail(home.Notice));
    const QString programPath = home.ProgramPath;
    if (const Result laidOut = LayOutProgramHome(home); !laidOut.ok) {
        PrintErr(Fail(laidOut.error));
        return ExitFailure;
    }
    FilerStore store(programPath);
    if (const Result opened = store.Open(); !opened.ok) {
        PrintErr(Fail(opened.error));
        return ExitFailure;
    }
    // A store the program has never opened is seeded as its first start would, with the card
    // directory of the program's preferences, so the tool and the program see the same filer.
    if (store.GroupTotal() == 0) {
        const QString cardDir = ReadOptions(home.OptionsFile, programPath).CardDir;
        store.Seed(cardDir);
        const Result seeded = store.Close();
        if (!seeded.ok) {
            PrintErr(Fail(seeded.error));
            return ExitFailure;
        }
        // Closing let the lock go: the command reads the store afresh under its own.
        if (const Result opened = store.Open(); !opened.ok) {
            PrintErr(Fail(opened.error));
            return ExitFailure;
        }
    }
    return run(store, programPath);
}

std::vector<ToolCommand> FilerCommands()
{
    return {
        {"filer", "[--program-dir DIR] groups|list|add|remove|vcard ...",
         QT_TRANSLATE_NOOP(
             "FilerCommands",
             "the program folder's filer: groups [add NAME | rename OLD NEW | remove NAME... | "
             "move NAME up|down | sort]; list [--sort C[,C...]] [--search TEXT] [GROUP] (tab-separated, in the grid's "
             "order); add GROUP FILE...; remove GROUP FILE...; vcard [--version 3|4] GROUP OUT.vcf"),
         false, RunFiler},
    };
}

} // namespace oq::cli
