#include "cli/ToolCommand.h"

#include <cstdio>

namespace oq::cli {

namespace {

void Write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void PrintOut(const QString &line)
{
    Write(stdout, (line + QLatin1Char('\n')).toLocal8Bit());
}

void PrintErr(const QString &line)
{
    Write(stderr, (line + QLatin1Char('\n')).toLocal8Bit());
}

void WriteOut(const QByteArray &bytes)
{
    Write(stdout, bytes);
}

bool TakeFileArguments(const QString &command, const QStringList &args, int minimum,
                       QStringList &files)
{
    files.clear();
    bool options = true;
    for (const QString &arg : args) {
        if (options && arg == QLatin1String("--")) {
            options = false;
        } else if (options && arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            PrintErr(QStringLiteral("oqctool %1: unknown option %2").arg(command, arg));
            return false;
        } else {
            files.append(arg);
        }
    }
    if (files.size() < minimum) {
        PrintErr(QStringLiteral("oqctool %1: no file given").arg(command));
        return false;
    }
    return true;
}

} // namespace oq::cli
