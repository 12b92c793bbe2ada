#pragma once
// The options of one command, parsed by QCommandLineParser with the tool's own conventions:
//   - an option is "--name", and one with a value "--name VALUE" or "--name=VALUE" (the value is
//     the next argument whatever it looks like, as the hand-written parsers took it);
//   - "--" ends the options, so that a file named like one can still be given;
//   - no -h/--help or -v/--version of Qt's: the tool answers those before the command runs;
//   - a command may take "-x" (one dash) as an argument, a file named so, instead of an option.
// What went wrong is told by kind and by the argument that did it, so that each command keeps its
// own words for it.

#include <QCommandLineParser>
#include <QHash>
#include <QString>
#include <QStringList>

namespace oq::cli {

class CommandLine {
public:
    enum class SingleDash {
        Option,   // "-x" is an option (unknown unless declared), "-" alone is an argument
        Argument, // "-x" is an argument like any other
    };
    enum class Problem {
        None,
        UnknownOption, // Culprit(): the argument as given, "--nope" or "--flag=value"
        MissingValue,  // Culprit(): the option as given, "--scale", at the end of the line
    };

    enum class Order {
        Anywhere,     // options may come before, between and after the arguments
        OptionsFirst, // the first argument ends the options (a command whose subcommand parses the rest)
    };

    explicit CommandLine(SingleDash singleDash = SingleDash::Option, Order order = Order::Anywhere);

    // Names without dashes; the first is the one Value() and IsSet() are asked with.
    void AddFlag(const QStringList &names);
    void AddValue(const QStringList &names);

    // False when the line holds an option not declared, a flag with a value or an option whose
    // value is missing: Problem() and Culprit() tell the first of them.
    bool Parse(const QStringList &args);

    Problem Failure() const { return problem; }
    const QString &Culprit() const { return culprit; }

    bool IsSet(const QString &name) const;
    // The value given last (a repeated option takes its last value), or empty.
    QString Value(const QString &name) const;
    // Every value given, in order (an option that may be repeated).
    QStringList Values(const QString &name) const;
    QStringList Positional() const;

private:
    QString Restored(const QString &text) const;
    void FindProblem(const QStringList &args);

    QCommandLineParser parser;
    SingleDash singleDash;
    Order order;
    QStringList flags;
    QStringList valued;
    // Arguments of one dash hidden from the parser, by the stand-in it saw.
    QHash<QString, QString> hidden;
    Problem problem = Problem::None;
    QString culprit;
};

} // namespace oq::cli
