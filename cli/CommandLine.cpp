#include "cli/CommandLine.h"

namespace oq::cli {

namespace {

const QString DoubleDash = QStringLiteral("--");

// A stand-in no argument of the command line can be: it starts with a noncharacter.
QString StandIn(qsizetype index)
{
    return QChar(0xFDD0) + QString::number(index);
}

} // namespace

CommandLine::CommandLine(SingleDash dash, Order argumentOrder) : singleDash(dash), order(argumentOrder)
{
    // "-abc" is the option "abc", never "-a -b -c": every option of the tool is a word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(
        order == Order::Anywhere ? QCommandLineParser::ParseAsOptions : QCommandLineParser::ParseAsPositionalArguments);
}

void CommandLine::AddFlag(const QStringList &names)
{
    flags += names;
    parser.addOption(QCommandLineOption(names));
}

void CommandLine::AddValue(const QStringList &names)
{
    valued += names;
    parser.addOption(QCommandLineOption(names, QString(), QStringLiteral("value")));
}

bool CommandLine::Parse(const QStringList &args)
{
    problem = Problem::None;
    culprit.clear();
    hidden.clear();
    // Qt's own first argument, the program's name, which it skips.
    QStringList line{QStringLiteral("oqctool")};
    bool options = true;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == DoubleDash)
            options = false;
        const bool oneDash = arg.startsWith(QLatin1Char('-')) && !arg.startsWith(DoubleDash) && arg.size() > 1;
        if (options && oneDash && singleDash == SingleDash::Argument) {
            hidden.insert(StandIn(i), arg);
            line.append(StandIn(i));
        } else {
            line.append(arg);
        }
    }
    if (parser.parse(line))
        return true;
    FindProblem(args);
    return false;
}

// The parser says that something is wrong, not where in a way a message could quote: the first
// argument it could not take is looked for the way it reads them.
void CommandLine::FindProblem(const QStringList &args)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == DoubleDash)
            break;
        if (!arg.startsWith(QLatin1Char('-')) || arg.size() == 1) {
            if (order == Order::OptionsFirst)
                break;
            continue;
        }
        if (!arg.startsWith(DoubleDash) && singleDash == SingleDash::Argument)
            continue;
        const QString option = arg.section(QLatin1Char('='), 0, 0);
        const QString name = option.mid(option.startsWith(DoubleDash) ? 2 : 1);
        const bool withValue = arg.contains(QLatin1Char('='));
        if (flags.contains(name) && !withValue)
            continue;
        if (valued.contains(name)) {
            if (withValue)
                continue;
            if (i + 1 < args.size()) {
                ++i;
                continue;
            }
            problem = Problem::MissingValue;
            culprit = option;
            return;
        }
        problem = Problem::UnknownOption;
        culprit = arg;
        return;
    }
    // Not found by the rules above: said as an unknown option, naming what Qt named.
    problem = Problem::UnknownOption;
    const QStringList unknown = parser.unknownOptionNames();
    culprit = unknown.isEmpty() ? parser.errorText() : DoubleDash + unknown.front();
}

QString CommandLine::Restored(const QString &text) const
{
    return hidden.value(text, text);
}

bool CommandLine::IsSet(const QString &name) const
{
    return parser.isSet(name);
}

QString CommandLine::Value(const QString &name) const
{
    const QStringList values = parser.values(name);
    return values.isEmpty() ? QString() : Restored(values.back());
}

QStringList CommandLine::Values(const QString &name) const
{
    QStringList out;
    for (const QString &value : parser.values(name))
        out.append(Restored(value));
    return out;
}

QStringList CommandLine::Positional() const
{
    QStringList out;
    for (const QString &arg : parser.positionalArguments())
        out.append(Restored(arg));
    return out;
}

} // namespace oq::cli
