#pragma once
// Runs the built oqctool (its path comes in as OQCTOOL) and collects what it said. Without a
// display in its environment, as on a headless machine: the tool must manage on its own.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace oq::test {

struct ToolRun {
    int Exit = -1;
    QByteArray Out;
    QByteArray Err;
};

// fileSizeLimit, when not 0, is the tool's RLIMIT_FSIZE in bytes: a disk that fills up.
// memoryLimit, when not 0, is its RLIMIT_AS in bytes: memory that runs out.
inline ToolRun RunTool(const QStringList &args, const QString &workingDirectory = {}, rlim_t fileSizeLimit = 0,
                       rlim_t memoryLimit = 0)
{
    QProcess process;
    if (fileSizeLimit != 0 || memoryLimit != 0) {
        process.setChildProcessModifier([fileSizeLimit, memoryLimit] {
            if (fileSizeLimit != 0) {
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (memoryLimit != 0) {
                const rlimit limit{memoryLimit, memoryLimit};
                setrlimit(RLIMIT_AS, &limit);
            }
        });
    }
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    // In English, whatever the language of the machine running the tests: they compare its texts.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OQCTOOL), args);
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "oqctool did not finish: " << args.join(' ').toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.Exit = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

} // namespace oq::test
