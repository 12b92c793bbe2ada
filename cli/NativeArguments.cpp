#include "cli/NativeArguments.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oq::cli {

namespace {

struct StandIn {
    QByteArray Name; // the stand-in's path, as the commands get it (UTF-8)
    QByteArray Real; // the bytes it stands for
};

// An output made under a stand-in name in the real folder, to be renamed when the command ends.
struct PendingOutput {
    QByteArray Folder; // the real folder
    QByteArray Made;   // the name the command writes, in that folder
    QByteArray Leaf;   // the real name
};

struct State {
    QByteArray Folder; // the private folder of the stand-ins; empty until one is needed
    std::vector<StandIn> StandIns;
    std::vector<QByteArray> Made; // what to remove at the end, deepest first
    std::vector<PendingOutput> Outputs;
    std::vector<int> Held;
    bool AnyNotUtf8 = false;
    int Next = 0;
};

State &Global()
{
    static State state;
    return state;
}

bool IsUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

QByteArray Absolute(const QByteArray &path)
{
    if (path.startsWith('/'))
        return path;
    char *here = getcwd(nullptr, 0);
    if (!here)
        return path;
    QByteArray absolute = QByteArray(here) + '/' + path;
    std::free(here);
    return absolute;
}

bool MakeFolder(State &state)
{
    if (!state.Folder.isEmpty())
        return true;
    QByteArray temp = qgetenv("TMPDIR");
    if (temp.isEmpty())
        temp = "/tmp";
    QByteArray pattern = temp + "/oqctool-names-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return false;
    state.Folder = pattern;
    return true;
}

// A fresh entry name in the private folder.
QByteArray NextEntry(State &state)
{
    return state.Folder + '/' + QByteArray::number(state.Next++);
}

// The part of a name after its last '/', and the part before (without the '/').
QByteArray LeafOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}
QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QString StandInFor(State &state, const QByteArray &given)
{
    const QString lossy = QString::fromUtf8(given);
    if (!MakeFolder(state))
        return lossy;
    struct stat st {};
    if (lstat(given.constData(), &st) == 0) {
        const QByteArray entry = NextEntry(state);
        if (S_ISDIR(st.st_mode)) {
            if (symlink(Absolute(given).constData(), entry.constData()) != 0)
                return lossy;
            state.Made.push_back(entry);
            state.StandIns.push_back({entry, given});
            return QString::fromUtf8(entry);
        }
        // Held open and reached through the process's own descriptor: a command that meant to
        // write the file in place fails with a message instead of writing a file of another name.
        const int held = open(given.constData(), O_PATH | O_CLOEXEC);
        if (held < 0 || mkdir(entry.constData(), 0700) != 0) {
            if (held >= 0)
                close(held);
            return lossy;
        }
        state.Held.push_back(held);
        state.Made.push_back(entry);
        const QByteArray link = entry + '/' + QString::fromUtf8(LeafOf(given)).toUtf8();
        if (symlink(QByteArray("/proc/self/fd/" + QByteArray::number(held)).constData(), link.constData()) != 0)
            return lossy;
        state.Made.push_back(link);
        state.StandIns.push_back({link, given});
        return QString::fromUtf8(link);
    }
    // Not there yet: an output, in a folder that is.
    const QByteArray folder = FolderOf(given);
    const QByteArray leaf = LeafOf(given);
    if (stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return lossy;
    const QByteArray entry = NextEntry(state);
    if (symlink(Absolute(folder).constData(), entry.constData()) != 0)
        return lossy;
    state.Made.push_back(entry);
    state.StandIns.push_back({entry, folder});
    if (IsUtf8(leaf))
        return QString::fromUtf8(entry + '/' + leaf);
    // Made under a name of UTF-8 with the same extension, unique to this run.
    const QString shown = QString::fromUtf8(leaf);
    const qsizetype dot = shown.lastIndexOf(QLatin1Char('.'));
    const QByteArray suffix = dot > 0 ? shown.mid(dot).toUtf8() : QByteArray();
    const QByteArray made =
        ".oqctool-" + QByteArray::number(qint64(getpid())) + '-' + QByteArray::number(state.Next) + suffix;
    state.Outputs.push_back({Absolute(folder), made, leaf});
    state.StandIns.push_back({entry + '/' + made, given});
    return QString::fromUtf8(entry + '/' + made);
}

} // namespace

QStringList DecodeArguments(int argc, char **argv)
{
    State &state = Global();
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QByteArray given(argv[i]);
        if (IsUtf8(given)) {
            args.append(QString::fromUtf8(given));
            continue;
        }
        state.AnyNotUtf8 = true;
        args.append(StandInFor(state, given));
    }
    return args;
}

bool AnyArgumentNotUtf8()
{
    return Global().AnyNotUtf8;
}

void FinishArguments(bool succeeded)
{
    State &state = Global();
    for (const PendingOutput &output : state.Outputs) {
        const QByteArray made = output.Folder + '/' + output.Made;
        struct stat st {};
        if (lstat(made.constData(), &st) != 0)
            continue;
        if (succeeded)
            rename(made.constData(), QByteArray(output.Folder + '/' + output.Leaf).constData());
        else
            unlink(made.constData());
    }
    state.Outputs.clear();
    for (auto it = state.Made.rbegin(); it != state.Made.rend(); ++it)
        if (unlink(it->constData()) != 0)
            rmdir(it->constData());
    state.Made.clear();
    if (!state.Folder.isEmpty())
        rmdir(state.Folder.constData());
    state.Folder.clear();
    for (int held : state.Held)
        close(held);
    state.Held.clear();
}

QByteArray ShowingRealNames(const QByteArray &text)
{
    const State &state = Global();
    if (state.StandIns.empty())
        return text;
    // The longest first: a file's stand-in begins with its folder's.
    std::vector<StandIn> standIns = state.StandIns;
    std::sort(standIns.begin(), standIns.end(),
              [](const StandIn &a, const StandIn &b) { return a.Name.size() > b.Name.size(); });
    QByteArray shown = text;
    for (const StandIn &standIn : standIns)
        shown.replace(standIn.Name, standIn.Real);
    return shown;
}

} // namespace oq::cli
