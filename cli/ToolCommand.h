#pragma once
// What every oqctool command family shares: the entry a family contributes to the dispatch table,
// the exit codes and the two output streams.
//
// A family lists its commands in one function (CardCommands() for info, check and upgrade); the
// table in oqctool.cpp joins the lists. A command with subcommands of its own (filer groups,
// filer list, ...) is one entry whose Run looks at its first argument.

#include <QString>
#include <QStringList>

#include <vector>

namespace oq::cli {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1; // a file was invalid or could not be read or written
constexpr int ExitUsage = 2;   // the command line itself was wrong

struct ToolCommand {
    const char *Name;     // the first argument that selects the command
    const char *Synopsis; // its arguments as the usage text shows them, "FILE..."
    const char *Summary;  // one line for the usage text
    // Commands that measure text need a QGuiApplication (on the offscreen platform unless the
    // caller chose one); the others run with a QCoreApplication.
    bool NeedsGui;
    // Runs with the arguments after the command name; returns the exit code.
    int (*Run)(const QStringList &args);
    // The translation context of the summary: the family's (set when the families are joined).
    const char *Context = "oqctool";
};

// The Summary of a family's entry is marked with QT_TRANSLATE_NOOP("FamilyContext", ...) and shown
// through QCoreApplication::translate(Context, Summary).

// A line (a newline is added) on standard output or standard error, in the locale's encoding.
void PrintOut(const QString &line);
void PrintErr(const QString &line);
// Text as it is (no newline added), for output that brings its own line ends.
void WriteOut(const QByteArray &bytes);
// Why writing to standard output failed (a full disk, a file-size limit), or empty when it did
// not: output that did not arrive whole makes the command fail.
QString OutputError();

// The help text's width: every line of --help fits a terminal of this many columns.
constexpr int HelpWidth = 80;

// `text` broken into lines at blanks so that none passes HelpWidth: the first line starts at
// column `firstColumn` (the caller has written that much of it already), the others are indented
// by `indent` blanks. A word longer than a line stays whole.
QString Wrap(const QString &text, int indent, int firstColumn);

// The file arguments of a command: every argument, with "--" ending the options so that a file
// named like an option can still be given. Returns false (and prints why) for an unknown option
// or when fewer than `minimum` files are given.
bool TakeFileArguments(const QString &command, const QStringList &args, int minimum, QStringList &files);

class CommandLine;
// Parses args with the options declared on line; false (and prints why, naming the command) for
// an unknown option or one whose value is missing, or when fewer than `minimum` arguments are left.
bool ParseCommand(const QString &command, CommandLine &line, const QStringList &args, int minimum);

} // namespace oq::cli
