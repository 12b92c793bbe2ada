// oqctool: card files from the command line. Links the core only; no window is ever shown.
//
//   oqctool COMMAND ARGUMENTS...
//
// The commands come from the families' lists (CardCommands() and those added beside it); the
// first argument picks one. Exit codes: 0 done, 1 a file was invalid or could not be handled,
// 2 the command line was wrong.

#include "card/TextMetrics.h"
#include "cli/CardCommands.h"
#include "cli/ContactCommands.h"
#include "cli/ExportCommands.h"
#include "cli/FilerCommands.h"
#include "cli/QrCommand.h"
#include "cli/SheetCommand.h"
#include "cli/ToolCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <csignal>
#include <memory>
#include <vector>

using namespace oq::cli;

namespace {

const std::vector<ToolCommand> &Commands()
{
    static const std::vector<ToolCommand> commands = [] {
        std::vector<ToolCommand> all;
        for (std::vector<ToolCommand> family :
             {CardCommands(), FilerCommands(), ExportCommands(), SheetCommands(), QrCommands(), ContactCommands()})
            all.insert(all.end(), family.begin(), family.end());
        return all;
    }();
    return commands;
}

QString UsageText()
{
    constexpr int SummaryColumn = 20;
    QString text = QStringLiteral("Usage: oqctool COMMAND ARGUMENTS...\n\nCommands:\n");
    for (const ToolCommand &command : Commands()) {
        const QString head =
            QStringLiteral("  %1 %2").arg(QLatin1String(command.Name), QLatin1String(command.Synopsis));
        text += (head + QLatin1Char(' ')).leftJustified(SummaryColumn) + QLatin1String(command.Summary) + QLatin1Char('\n');
    }
    text += QStringLiteral("  --help").leftJustified(SummaryColumn) + QStringLiteral("show this text\n\n"
                           "Exit status: 0 done, 1 a file was not a valid card or could not be "
                           "read or written, 2 wrong arguments.");
    return text;
}

const ToolCommand *FindCommand(const QString &name)
{
    for (const ToolCommand &command : Commands())
        if (name == QLatin1String(command.Name))
            return &command;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    // A file-size limit (ulimit -f) then makes the write fail with EFBIG, which the safe writer
    // reports naming the file, instead of ending the tool by signal half way through a command.
    std::signal(SIGXFSZ, SIG_IGN);

    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    if (args.isEmpty()) {
        PrintErr(UsageText());
        return ExitUsage;
    }
    if (args.front() == QLatin1String("--help") || args.front() == QLatin1String("-h")
        || args.front() == QLatin1String("help")) {
        PrintOut(UsageText());
        return ExitOk;
    }
    const ToolCommand *command = FindCommand(args.front());
    if (!command) {
        PrintErr(QStringLiteral("oqctool: unknown command %1\n").arg(args.front()) + UsageText());
        return ExitUsage;
    }
    args.removeFirst();
    if (args.contains(QLatin1String("--help")) && !args.contains(QLatin1String("--"))) {
        PrintOut(QStringLiteral("Usage: oqctool %1 %2\n  %3")
                     .arg(QLatin1String(command->Name), QLatin1String(command->Synopsis),
                          QLatin1String(command->Summary)));
        return ExitOk;
    }

    std::unique_ptr<QCoreApplication> app;
    if (command->NeedsGui) {
        // Text is measured with the fonts, never on a screen: run on a headless machine too.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        oq::InstallFontSubstitutes();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const int exitCode = command->Run(args);
    const QString outputError = OutputError();
    if (!outputError.isEmpty()) {
        PrintErr(QStringLiteral("oqctool %1: cannot write the standard output: %2")
                     .arg(QLatin1String(command->Name), outputError));
        return ExitFailure;
    }
    return exitCode;
}
