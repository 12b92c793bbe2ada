#pragma once
// Runs a piece of a test in a forked child and hands its Result back through a pipe. Tests use
// it for what must not happen to the test process itself: a file-size limit, a kill, or giving up
// root's rights so that file permissions apply again.

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

namespace oq::test {

struct ChildResult {
    bool exited = false; // the child ran to its end and reported
    bool ok = false;
    QString error;
};

// Gives up root's rights for the rest of the process (tests run as root on CI, and root ignores
// permissions). True when the process now runs as the unprivileged user 65534.
inline bool DropRoot()
{
    return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
}

// The child leaves with _exit so that nothing of the parent's Qt state is torn down twice.
template<typename Body>
ChildResult RunInChild(Body body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Result r = body();
        const QByteArray msg = QByteArray(r.ok ? "1" : "0") + r.error.toUtf8();
        ssize_t unused = write(fds[1], msg.constData(), size_t(msg.size()));
        (void)unused;
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    QByteArray msg;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        msg.append(buf, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildResult result;
    result.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !msg.isEmpty();
    result.ok = msg.startsWith('1');
    result.error = QString::fromUtf8(msg.mid(1));
    return result;
}

} // namespace oq::test
