#include "cli/FilerCommands.h"

#include "cli/CardCommands.h"
#include "filer/FilerStore.h"
#include "messages/AppMessages.h"
#include "platform/ShortString.h"
#include "settings/Options.h"
#include "settings/ProgramHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace oq::cli {

namespace {

// The program file beside which oqctool lies; its preferences name the card directory.
const char ProgramFileName[] = "oqcards";

const char FilerSynopsis[] =
    "[--program-dir DIR] groups | list [GROUP] | add GROUP FILE... | remove GROUP FILE...";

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
    PrintErr(Fail(QStringLiteral("no group named \"%1\" (the groups: All, %2)")
                      .arg(name, names.join(QStringLiteral(", ")))));
    return false;
}

// The group and the card files of add and remove: false (after saying why) when either is missing.
bool GroupAndFiles(const FilerStore &store, const QStringList &args, const char *verb, QByteArray *group)
{
    if (args.size() < 2) {
        PrintErr(Fail(QStringLiteral("%1 needs a group and at least one card file").arg(QLatin1String(verb))));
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
    if (PathFromStore(*path) != full) {
        PrintErr(QStringLiteral("%1: the filer cannot hold this path (more than %2 characters)")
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
            PrintErr(Fail(QStringLiteral("nothing was changed")));
        return ExitFailure;
    }
    for (const QString &line : done)
        PrintOut(line);
    return exitCode;
}

QString StoreFullText(const QString &file)
{
    return QStringLiteral("%1: not added (%2)").arg(file, ToQString(ComposeAppMessage(14, {})->Text));
}

int RunGroups(FilerStore &store, const QStringList &args)
{
    if (!args.isEmpty()) {
        PrintErr(Fail(QStringLiteral("groups takes no arguments")));
        return ExitUsage;
    }
    for (const QByteArray &group : store.GroupNames())
        PrintOut(Text(group));
    return ExitOk;
}

// The references of a group as the filer grid lists them: the first MaxCards references, those
// whose group list holds the group, in store order.
int RunList(FilerStore &store, const QStringList &args)
{
    if (args.size() > 1) {
        PrintErr(Fail(QStringLiteral("list takes at most one group")));
        return ExitUsage;
    }
    const QString name = args.isEmpty() ? QLatin1String(AllGroupName) : args.front();
    const QByteArray group = ResolveGroup(store, name);
    if (group.isEmpty()) {
        ReportUnknownGroup(store, name);
        return ExitUsage;
    }
    const int n = std::min(store.CardTotal(), MaxCards);
    for (int i = 0; i < n; ++i) {
        if (!IsInGroup(group, store.GroupList(i)))
            continue;
        const CardReference ref = store.Reference(i);
        PrintOut(QStringList{Field(ref.LName), Field(ref.FName), Field(ref.Affil), Field(ref.Notes),
                             Field(ref.Files)}
                     .join(QLatin1Char('\t')));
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
            PrintErr(QStringLiteral("%1: %2, not added").arg(file, card.Reason()));
            exitCode = ExitFailure;
            continue;
        }
        const AddResult added = store.AddCardToGroup(group, path, card.Read.Names);
        const QString where = IsAllGroup(group) ? QStringLiteral("every group") : Text(group);
        switch (added.Outcome) {
        case AddOutcome::Appended:
            done.append(QStringLiteral("%1: added to %2").arg(file, where));
            break;
        case AddOutcome::Joined:
            done.append(QStringLiteral("%1: already filed, now also in %2").arg(file, where));
            break;
        case AddOutcome::AlreadyInGroup:
            done.append(QStringLiteral("%1: already in %2").arg(file, where));
            break;
        case AddOutcome::StoreFull:
            PrintErr(StoreFullText(file));
            return CloseStore(store, ExitFailure, done);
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
            PrintErr(QStringLiteral("%1: %2 (the filer holds no reference to this file)")
                         .arg(file, ToQString(text)));
        });
        if (!removed) {
            exitCode = ExitFailure;
            continue;
        }
        if (store.CardTotal() < before)
            done.append(QStringLiteral("%1: removed from the filer").arg(file));
        else
            done.append(QStringLiteral("%1: removed from %2").arg(file, Text(group)));
    }
    return CloseStore(store, exitCode, done);
}

int RunFiler(const QStringList &arguments)
{
    QStringList args = arguments;
    QString programDir = QCoreApplication::applicationDirPath();
    bool named = false; // a folder named with --program-dir is the home as it stands
    while (!args.isEmpty() && args.front().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--program-dir")) {
            if (args.isEmpty()) {
                PrintErr(Fail(QStringLiteral("--program-dir needs a folder")));
                return ExitUsage;
            }
            programDir = args.takeFirst();
            named = true;
        } else if (option.startsWith(QLatin1String("--program-dir="))) {
            programDir = option.mid(int(qstrlen("--program-dir=")));
            named = true;
        } else if (option == QLatin1String("--")) {
            break;
        } else {
            PrintErr(Fail(QStringLiteral("unknown option %1").arg(option)));
            return ExitUsage;
        }
    }
    if (args.isEmpty()) {
        PrintErr(QStringLiteral("Usage: oqctool filer %1").arg(QLatin1String(FilerSynopsis)));
        return ExitUsage;
    }
    if (!QFileInfo(programDir).isDir()) {
        PrintErr(Fail(QStringLiteral("no program folder %1").arg(programDir)));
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
    if (!run) {
        PrintErr(Fail(QStringLiteral("unknown subcommand %1\nUsage: oqctool filer %2")
                          .arg(sub, QLatin1String(FilerSynopsis))));
        return ExitUsage;
    }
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
        const QString cardDir =
            ReadOptions(home.OptionsFile, programPath).CardDir;
        store.Seed(cardDir);
        const Result seeded = store.Close();
        if (!seeded.ok) {
            PrintErr(Fail(seeded.error));
            return ExitFailure;
        }
    }
    return run(store, args);
}

} // namespace

std::vector<ToolCommand> FilerCommands()
{
    return {
        {"filer", "[--program-dir DIR] groups|list|add|remove ...",
         "the program folder's filer: groups; list [GROUP] (tab-separated); add GROUP FILE...; "
         "remove GROUP FILE...",
         false, RunFiler},
    };
}

} // namespace oq::cli
