// oqctool: card files from the command line. Links the core only; no window is ever shown.
//
//   oqctool COMMAND ARGUMENTS...
//
// The commands come from the families' lists (CardCommands() and those added beside it); the
// first argument picks one. Exit codes: 0 done, 1 a file was invalid or could not be handled,
// 2 the command line was wrong. --help and --version answer without a command.

#include "card/TextMetrics.h"
#include "cli/CardCommands.h"
#include "cli/ContactCommands.h"
#include "cli/ExportCommands.h"
#include "cli/FilerCommands.h"
#include "cli/NativeArguments.h"
#include "cli/QrCommand.h"
#include "cli/CardDavCommand.h"
#include "cli/SheetCommand.h"
#include "cli/ToolCommand.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <memory>
#include <utility>
#include <vector>

using namespace oq::cli;

namespace {

const std::vector<ToolCommand> &Commands()
{
    static const std::vector<ToolCommand> commands = [] {
        std::vector<ToolCommand> all;
        const std::pair<std::vector<ToolCommand>, const char *> families[] = {
            {CardCommands(), "CardCommands"},     {FilerCommands(), "FilerCommands"},
            {ExportCommands(), "ExportCommands"}, {SheetCommands(), "SheetCommand"},
            {QrCommands(), "QrCommand"},          {ContactCommands(), "ContactCommands"},
            {CardDavCommands(), "CardDavCommand"}};
        for (const auto &[family, context] : families)
            for (ToolCommand command : family) {
                command.Context = context;
                all.push_back(command);
            }
        return all;
    }();
    return commands;
}

// One entry of the command list: the command and its arguments, then its summary from the
// summary column on (or on the next line when the command is longer), wrapped to the help width.
QString Entry(const QString &head, const QString &summary)
{
    constexpr int SummaryColumn = 22;
    QString text = QStringLiteral("  ") + Wrap(head, 6, 2);
    const int lastLine = int(text.size() - text.lastIndexOf(QLatin1Char('\n')) - 1);
    if (lastLine + 1 < SummaryColumn && !text.contains(QLatin1Char('\n')))
        text = text.leftJustified(SummaryColumn);
    else
        text += QLatin1Char('\n') + QString(SummaryColumn, QLatin1Char(' '));
    return text + Wrap(summary, SummaryColumn, SummaryColumn) + QLatin1Char('\n');
}

QString UsageText()
{
    QString text = QCoreApplication::translate("oqctool",
                                               "Usage: oqctool COMMAND ARGUMENTS...\n"
                                               "Card files from the command line, without a window.\n\nCommands:\n");
    for (const ToolCommand &command : Commands())
        text += Entry(QLatin1String(command.Name) + QLatin1Char(' ') + QLatin1String(command.Synopsis),
                      QCoreApplication::translate(command.Context, command.Summary));
    text += QLatin1Char('\n') + QCoreApplication::translate("oqctool", "Options:") + QLatin1Char('\n');
    text += Entry(QStringLiteral("-h, --help"),
                  QCoreApplication::translate("oqctool", "show this text; after a command, that command's help"));
    text += Entry(QStringLiteral("--version"), QCoreApplication::translate("oqctool", "show the version"));
    text += QStringLiteral("\n") +
        Wrap(QCoreApplication::translate("oqctool",
                                         "Exit status: 0 done, 1 a file was not a valid card or could not be read or "
                                         "written, 2 wrong arguments. See oqctool(1)."),
             0, 0);
    return text;
}

// The help of one command, wrapped to the help width.
QString CommandHelp(const ToolCommand &command)
{
    const QString usage = QCoreApplication::translate("oqctool", "Usage: oqctool %1 ").arg(QLatin1String(command.Name));
    return usage + Wrap(QLatin1String(command.Synopsis), 8, int(usage.size())) + QStringLiteral("\n  ") +
        Wrap(QCoreApplication::translate(command.Context, command.Summary), 2, 2);
}

const ToolCommand *FindCommand(const QString &name)
{
    for (const ToolCommand &command : Commands())
        if (name == QLatin1String(command.Name))
            return &command;
    return nullptr;
}

// Qt looks for a file in the runtime folder while it starts a GUI application, and without
// XDG_RUNTIME_DIR it makes one in the temporary folder (/tmp/runtime-USER). A sandboxed
// thumbnailer gives no runtime folder and a scratch /tmp, so that would leave a folder behind:
// while the application starts, the temporary folder is one that cannot be made, and Qt's
// complaint about it is kept off the standard error.
QtMessageHandler previousHandler = nullptr;
void QuietAboutRuntimeFolder(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths:")))
        previousHandler(type, context, message);
}

std::unique_ptr<QGuiApplication> MakeGuiApplication(int &argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return std::make_unique<QGuiApplication>(argc, argv);
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray temp = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/oqctool-without-runtime-folder");
    previousHandler = qInstallMessageHandler(QuietAboutRuntimeFolder);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    if (hadTemp)
        qputenv("TMPDIR", temp);
    else
        qunsetenv("TMPDIR");
    return app;
}

} // namespace

int main(int argc, char **argv)
{
    // A file-size limit (ulimit -f) then makes the write fail with EFBIG, which the safe writer
    // reports naming the file, instead of ending the tool by signal half way through a command.
    std::signal(SIGXFSZ, SIG_IGN);

    // Names are bytes: one that is not UTF-8 comes as a stand-in Qt can open.
    QStringList args = DecodeArguments(argc, argv);

    // The command is known before the application object is made (a command that measures text
    // needs a GUI one); every text is printed once it is there, in the desktop's language.
    const ToolCommand *command = args.isEmpty() ? nullptr : FindCommand(args.front());
    const QStringList commandArgs = command ? args.mid(1) : QStringList();
    const bool commandHelp =
        command && commandArgs.contains(QLatin1String("--help")) && !commandArgs.contains(QLatin1String("--"));
    std::unique_ptr<QCoreApplication> app;
    if (command && command->NeedsGui && !commandHelp) {
        // Text is measured with the fonts, never on a screen: run on a headless machine too.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = MakeGuiApplication(argc, argv);
        oq::InstallFontSubstitutes();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    oq::InstallTranslations(QCoreApplication::applicationFilePath());

    if (args.isEmpty()) {
        PrintErr(UsageText());
        return ExitUsage;
    }
    if (args.front() == QLatin1String("--help") || args.front() == QLatin1String("-h") ||
        args.front() == QLatin1String("help")) {
        PrintOut(UsageText());
        return ExitOk;
    }
    if (args.front() == QLatin1String("--version")) {
        PrintOut(QStringLiteral("oqctool " OQ_VERSION));
        return ExitOk;
    }
    if (!command) {
        PrintErr(QCoreApplication::translate("oqctool", "oqctool: unknown command %1").arg(args.front()) +
                 QLatin1Char('\n') + UsageText());
        return ExitUsage;
    }
    args = commandArgs;
    if (commandHelp) {
        PrintOut(CommandHelp(*command));
        return ExitOk;
    }

    // The filer keeps the names of its cards as UTF-8 text: a stand-in's name would be kept in
    // place of the card's, and found missing once this run is over.
    const bool files = qstrcmp(command->Name, "filer") == 0 ||
        (qstrcmp(command->Name, "merge") == 0 && args.contains(QLatin1String("--group")));
    if (files && AnyArgumentNotUtf8()) {
        PrintErr(QCoreApplication::translate(
                     "oqctool", "oqctool %1: the filer keeps file names as UTF-8, and a name given is not UTF-8")
                     .arg(QLatin1String(command->Name)));
        FinishArguments(false);
        return ExitFailure;
    }
    const int exitCode = command->Run(args);
    FinishArguments(exitCode == ExitOk);
    const QString outputError = OutputError();
    if (!outputError.isEmpty()) {
        PrintErr(QCoreApplication::translate("oqctool", "oqctool %1: cannot write the standard output: %2")
                     .arg(QLatin1String(command->Name), outputError));
        return ExitFailure;
    }
    return exitCode;
}
