/*
 * Runs the "carddav" command: "link" ties a filer group to an address book on a server, "sync"
 * syncs a group linked before. RunCardDav parses the line, checks the program folder and does the
 * rest inside InProgramHome, which hands it the store and the program's path. There the store is
 * closed first, then the account is settled, from the arguments for link and from the saved link
 * for sync. The password comes after that, because its prompt and its lookup need the user and the
 * server. AddressBookSync then does the work, and its outcome becomes messages and an exit code.
 */
#include "cli/CardDavCommand.h"

#include "cli/CommandLine.h"
#include "cli/FilerCommands.h"
#include "filer/FilerStore.h"
#include "platform/IniFile.h"
#include "sync/SecretStore.h"
#include "usecases/AddressBookSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace oq::cli {

namespace {

// Shown both by Usage and in the command table, so an option added to the list in RunCardDav has
// to be written in here by hand.
constexpr const char *Synopsis =
    "[--program-dir DIR] link GROUP URL [--user U] [--password-file F] [--ca-file F] [--template CARD] "
    "[--folder DIR] [--book N] | [--program-dir DIR] sync GROUP [--password-file F] [--ca-file F]";

// Gives back the exit code so that a caller can return the call itself. Both texts go in through
// one arg() call: an unknown subcommand typed as "%2" is quoted as typed, where two chained calls
// would put the synopsis in its place.
int Usage(const QString &why)
{
    PrintErr(QCoreApplication::translate("CardDavCommand", "oqctool carddav: %1\nUsage: oqctool carddav %2")
                 .arg(why, QLatin1String(Synopsis)));
    return ExitUsage;
}

// The password: the first line of --password-file, else asked on the terminal without echo, else
// the one the desktop's secret service keeps for the account. It is kept in memory only, for the
// requests of this run.
std::optional<QString> Password(const CommandLine &line, const QUrl &server, const QString &user)
{
    // No value means a failure already printed, and the caller just stops; an empty string is a
    // password like any other, and the run goes on with it.
    if (line.IsSet(QStringLiteral("password-file"))) {
        const QString path = line.Value(QStringLiteral("password-file"));
        QFile file(path);
        // A missing file has size 0 and passes the first test, so it is open() that refuses it.
        if (file.size() > 4096 || !file.open(QIODevice::ReadOnly)) {
            PrintErr(
                QCoreApplication::translate("CardDavCommand", "oqctool carddav: %1 cannot be read as a password file")
                    .arg(path));
            return std::nullopt;
        }
        // "abc" with a Windows line end gives "abc" too; spaces belong to the password and stay.
        return QString::fromUtf8(file.readLine(4096)).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    }
    if (user.isEmpty())
        return QString();
    // The secret service is asked only when standard input is no terminal; on a terminal the
    // prompt comes even if a password is kept.
    if (!isatty(STDIN_FILENO)) {
        QString why;
        if (auto kept = SecretStore::Lookup(SecretStore::ServerOf(server), user, &why))
            return kept;
        PrintErr(QCoreApplication::translate(
                     "CardDavCommand",
                     "oqctool carddav: the password of %1 is needed: give --password-file or run on a terminal")
                     .arg(user));
        PrintErr(QCoreApplication::translate("CardDavCommand", "oqctool carddav: %1").arg(why));
        return std::nullopt;
    }
    // The prompt goes to standard error, which leaves standard output to the command's result.
    std::fputs(qPrintable(QCoreApplication::translate("CardDavCommand", "Password of %1: ").arg(user)), stderr);
    std::fflush(stderr);
    termios before{};
    tcgetattr(STDIN_FILENO, &before);
    termios quiet = before;
    // Only the echo is switched off, so the terminal still edits the line as usual. The settings
    // in "before" stay untouched, as they are put back once the line is read.
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    std::string typed;
    std::getline(std::cin, typed);
    tcsetattr(STDIN_FILENO, TCSANOW, &before);
    // The Enter key was not echoed either; without this the next message would stand on the
    // prompt's line.
    std::fputs("\n", stderr);
    return QString::fromStdString(typed);
}

int RunCardDav(const QStringList &arguments)
{
    // A group or file whose name starts with one dash can be given as it is, without "--" before
    // it.
    CommandLine line(CommandLine::SingleDash::Argument);
    for (const char *name : {"program-dir", "user", "password-file", "ca-file", "template", "folder", "book"})
        line.AddValue({QLatin1String(name)});
    if (!line.Parse(arguments)) {
        if (line.Failure() == CommandLine::Problem::MissingValue)
            return Usage(QCoreApplication::translate("CardDavCommand", "%1 needs a value").arg(line.Culprit()));
        return Usage(QCoreApplication::translate("CardDavCommand", "unknown option %1").arg(line.Culprit()));
    }
    QStringList args = line.Positional();
    if (args.isEmpty())
        return Usage(QCoreApplication::translate("CardDavCommand", "link or sync"));
    const QString sub = args.takeFirst();
    const bool link = sub == QLatin1String("link");
    if (!link && sub != QLatin1String("sync"))
        return Usage(QCoreApplication::translate("CardDavCommand", "unknown subcommand %1").arg(sub));
    // Counted after the subcommand was taken off: GROUP and URL for link, GROUP alone for sync.
    if (args.size() != (link ? 2 : 1))
        return Usage(link ? QCoreApplication::translate("CardDavCommand", "link takes a group and the server's address")
                          : QCoreApplication::translate("CardDavCommand", "sync takes a group"));
    const bool named = line.IsSet(QStringLiteral("program-dir"));
    const QString programDir =
        named ? line.Value(QStringLiteral("program-dir")) : QCoreApplication::applicationDirPath();
    if (!QFileInfo(programDir).isDir())
        return Usage(QCoreApplication::translate("CardDavCommand", "no program folder %1").arg(programDir));
    // Cut once, so that the lookup of the link, both requests and the message name the group by
    // the same bytes.
    const QByteArray group = CutText(args.at(0).toUtf8());
    return InProgramHome(programDir, named, [&](FilerStore &store, const QString &programPath) {
        // The sync takes the store's lock step by step itself.
        if (const Result closed = store.Close(); !closed.ok) {
            PrintErr(closed.error);
            return ExitFailure;
        }
        QString user = line.Value(QStringLiteral("user"));
        QUrl server = link ? QUrl::fromUserInput(args.at(1)) : QUrl();
        if (!link) {
            QString error;
            // A group without a usable link stops here, before any password is asked for. The user
            // and server of the link replace what was set above, so --user has no effect on sync.
            const auto state = AddressBookSync::LinkOf(programPath, group, &error);
            if (!state) {
                PrintErr(QCoreApplication::translate("CardDavCommand", "oqctool carddav: %1").arg(error));
                return ExitFailure;
            }
            user = state->User;
            server = QUrl(state->Url);
        }
        const auto password = Password(line, server, user);
        if (!password)
            return ExitFailure;
        if (link) {
            AddressBookLinkRequest request;
            request.ProgramPath = programPath;
            request.Group = group;
            request.Account = {QUrl::fromUserInput(args.at(1)), user, *password, line.Value(QStringLiteral("ca-file"))};
            // A relative path is resolved against the current folder now; an empty string says
            // that no template was given.
            request.Template = line.IsSet(QStringLiteral("template"))
                ? QFileInfo(line.Value(QStringLiteral("template"))).absoluteFilePath()
                : QString();
            request.Folder =
                QDir(line.IsSet(QStringLiteral("folder")) ? line.Value(QStringLiteral("folder"))
                                                          : QDir(programPath).filePath(QStringLiteral("Cards")))
                    .absolutePath();
            // The list printed below counts from 1 and Choice from 0, so "--book 2" becomes 1; -1
            // stands for no choice made.
            request.Choice = line.IsSet(QStringLiteral("book")) ? line.Value(QStringLiteral("book")).toInt() - 1 : -1;
            const AddressBookLinkOutcome outcome = AddressBookSync::Link(request);
            if (!outcome.Error.isEmpty()) {
                PrintErr(QCoreApplication::translate("CardDavCommand", "oqctool carddav: %1").arg(outcome.Error));
                return ExitFailure;
            }
            // No error and no link means that the choice is open: the books are listed with the
            // numbers --book takes, and the command has to be given again.
            if (!outcome.Linked) {
                PrintErr(QCoreApplication::translate(
                    "CardDavCommand",
                    "oqctool carddav: the server has several address books; choose one with --book N:"));
                for (std::size_t i = 0; i < outcome.Books.size(); ++i)
                    PrintErr(QStringLiteral("  %1  %2  %3")
                                 .arg(i + 1)
                                 .arg(outcome.Books[i].Name, outcome.Books[i].Url.toDisplayString()));
                return ExitUsage;
            }
            PrintOut(QCoreApplication::translate("CardDavCommand", "%1 linked to %2")
                         .arg(QString::fromUtf8(group), outcome.Url.toDisplayString()));
            return ExitOk;
        }
        AddressBookSyncRequest request;
        request.ProgramPath = programPath;
        request.Group = group;
        request.Password = *password;
        request.CaFile = line.Value(QStringLiteral("ca-file"));
        const SyncSummary summary = AddressBookSync::Sync(request);
        // The summary is printed for an unfinished sync too; only the exit code tells the two
        // apart.
        PrintOut(SyncRules::Summary(summary));
        return summary.Finished ? ExitOk : ExitFailure;
    });
}

} // namespace

std::vector<ToolCommand> CardDavCommands()
{
    return {{"carddav", Synopsis,
             QT_TRANSLATE_NOOP("CardDavCommand", "link a filer group to a CardDAV address book, or sync it with it"),
             true, RunCardDav}};
}

} // namespace oq::cli
