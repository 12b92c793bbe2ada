/*
 * Gives the commands their shared output streams, line wrapping and argument checks. Text lines
 * pass through ShowingRealNames on their way out, while WriteOut sends bytes unchanged. The first
 * failure on standard output is remembered, and main asks OutputError for it after the command has
 * run, to turn a success into a failure.
 */
#include "cli/ToolCommand.h"

#include "cli/CommandLine.h"
#include "cli/NativeArguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCoreApplication>

namespace oq::cli {

namespace {

int outputError = 0; // errno of the first failed write to standard output

// Flushing after each write brings a full disk to light here, while errno still tells the cause.
// EIO stands in when errno was left at 0, because 0 in outputError means no failure. Failures on
// standard error are not recorded.
void Write(std::FILE *stream, const QByteArray &bytes)
{
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    const bool flushed = std::fflush(stream) == 0;
    if ((written != size_t(bytes.size()) || !flushed) && stream == stdout && outputError == 0)
        outputError = errno != 0 ? errno : EIO;
}

} // namespace

QString OutputError()
{
    return outputError == 0 ? QString() : QString::fromLocal8Bit(std::strerror(outputError));
}

void PrintOut(const QString &line)
{
    Write(stdout, ShowingRealNames((line + QLatin1Char('\n')).toUtf8()));
}

void PrintErr(const QString &line)
{
    Write(stderr, ShowingRealNames((line + QLatin1Char('\n')).toUtf8()));
}

void WriteOut(const QByteArray &bytes)
{
    Write(stdout, bytes);
}

// Runs of blanks shrink to one. The 1 in the test is the blank before the word: at column 75 a
// word of 4 ends at 80 and fits, while one of 5 moves to the next line. The first word on a line
// is never tested, so an overlong one cannot cause an endless break.
QString Wrap(const QString &text, int indent, int firstColumn)
{
    QString out;
    int column = firstColumn;
    bool lineEmpty = true;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lineEmpty && column + 1 + word.size() > HelpWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += int(word.size());
        lineEmpty = false;
    }
    return out;
}

// The caller declares the options on line beforehand and reads the values from it afterwards.
bool ParseCommand(const QString &command, CommandLine &line, const QStringList &args, int minimum)
{
    if (!line.Parse(args)) {
        if (line.Failure() == CommandLine::Problem::MissingValue)
            PrintErr(
                QCoreApplication::translate("oqctool", "oqctool %1: %2 needs a value").arg(command, line.Culprit()));
        else
            PrintErr(
                QCoreApplication::translate("oqctool", "oqctool %1: unknown option %2").arg(command, line.Culprit()));
        return false;
    }
    if (line.Positional().size() < minimum) {
        PrintErr(QCoreApplication::translate("oqctool", "oqctool %1: no file given").arg(command));
        return false;
    }
    return true;
}

// Fills files even when it returns false, so a caller can still see the ones that were given.
bool TakeFileArguments(const QString &command, const QStringList &args, int minimum, QStringList &files)
{
    CommandLine line;
    if (!line.Parse(args)) {
        // Declaring no option, the first option is the fault: the files are those before it.
        files = args.mid(0, args.indexOf(line.Culprit()));
        PrintErr(QCoreApplication::translate("oqctool", "oqctool %1: unknown option %2").arg(command, line.Culprit()));
        return false;
    }
    files = line.Positional();
    if (files.size() < minimum) {
        PrintErr(QCoreApplication::translate("oqctool", "oqctool %1: no file given").arg(command));
        return false;
    }
    return true;
}

} // namespace oq::cli
