#include "platform/SafeFile.h"
#include "../support/ChildProcess.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

using namespace oq;
using oq::test::ChildResult;
using oq::test::DropRoot;
using oq::test::RunInChild;

namespace {

using oq::test::ReadAll;

// An ASSERT that fails here is recorded but ends only this helper; the calling test runs on.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Hidden files are listed as well, because the temporary files of a save start with a dot. The
// list is sorted by name so that it can be compared directly.
QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The bytes repeat every 61 positions, which does not divide the usual block sizes. A lost block
// of 4096 bytes would shift the rest by 9 places and show in a comparison.
QByteArray Pattern(qsizetype size, char seed)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char(seed + (i % 61));
    return b;
}

class SafeFileTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no test runs without its folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("store.ini");
    }
    QTemporaryDir dir;
    QString path;
    const QByteArray oldBytes = "[Old]\r\nkey=the old file\r\n";
};

} // namespace

TEST_F(SafeFileTest, WritesNewFileAndReplacesOldOne)
{
    const QByteArray first = "first\n";
    Result r = WriteFileAtomically(path, first);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(ReadAll(path), first);

    const QByteArray second = Pattern(300000, 'A');
    r = WriteFileAtomically(path, second);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    // Compared inside EXPECT_TRUE so that a failure does not print 300000 bytes; other checks on
    // file contents do the same.
    EXPECT_TRUE(ReadAll(path) == second);
    EXPECT_EQ(Entries(dir.path()), QStringList{"store.ini"}) << "no temporary file left behind";

    // Empty data is a valid save: the file stays, with a size of 0.
    r = WriteFileAtomically(path, QByteArray());
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST_F(SafeFileTest, MissingFolderIsNotCreated)
{
    const QString inMissing = dir.filePath("missing/store.ini");
    const Result r = WriteFileAtomically(inMissing, "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error,
              QStringLiteral("Cannot create file ") + inMissing + QStringLiteral(": No such file or directory"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

// A read-only folder, or a read-only file in a writable one: the save is refused with the file's
// name and the old file stays. Tests running as root check it in a child that gives up root,
// since root writes regardless of permissions.
struct ReadOnlyCase {
    const char *name;
    mode_t folderMode;
    mode_t fileMode;
};

class ReadOnlyTest : public SafeFileTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(ReadOnlyTest, KeepsOldFileAndNamesIt)
{
    WriteFile(path, oldBytes);
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), GetParam().fileMode), 0);
    ASSERT_EQ(chmod(folder.constData(), GetParam().folderMode), 0);
    const ChildResult child = RunInChild([&] {
        // A child that cannot drop root reports success on purpose, so the parent's check for a
        // failure catches it and prints this text.
        if (!DropRoot())
            return Result{true, QStringLiteral("could not drop root")};
        return WriteFileAtomically(path, "[New]\r\nkey=the new file\r\n");
    });
    // Write permission comes back before the first ASSERT that could leave the test, or the
    // temporary folder could not delete its contents.
    chmod(folder.constData(), 0700);
    ASSERT_TRUE(child.exited);
    EXPECT_FALSE(child.ok) << child.error.toStdString();
    // The reason is the system's: the user learns what to change.
    EXPECT_EQ(child.error, QStringLiteral("Cannot create file ") + path + QStringLiteral(": Permission denied"));
    EXPECT_TRUE(ReadAll(path) == oldBytes) << "the old file changed";
    EXPECT_EQ(Entries(dir.path()), QStringList{"store.ini"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"Folder", 0555, 0644}, ReadOnlyCase{"File", 0777, 0444}),
                         [](const auto &row) { return std::string(row.param.name); });

// A full disk, simulated by a file size limit: the write comes up short, and the old file must
// stay exactly as it was. Short by one byte catches a wrapper that trusts buffered writes.
class FullDiskTest : public SafeFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullDiskTest, ShortWriteCancelsAndKeepsOldFile)
{
    constexpr rlim_t Limit = 64 * 1024;
    WriteFile(path, oldBytes);
    const QByteArray data = Pattern(qsizetype(Limit) + GetParam(), 'a');
    const ChildResult child = RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit lim{Limit, Limit};
        setrlimit(RLIMIT_FSIZE, &lim);
        return WriteFileAtomically(path, data);
    });
    ASSERT_TRUE(child.exited);
    EXPECT_FALSE(child.ok);
    EXPECT_TRUE(child.error.startsWith(QStringLiteral("Cannot write file ") + path)) << child.error.toStdString();
    EXPECT_TRUE(ReadAll(path) == oldBytes) << "the old file changed";
    EXPECT_EQ(Entries(dir.path()), QStringList{"store.ini"}) << "the temporary file is removed";
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDiskTest, ::testing::Values(1, 4096, 1 << 20),
                         [](const auto &row) { return "Over" + std::to_string(row.param); });

TEST_F(SafeFileTest, FullDiskInChunkedWriteFailsAtTheShortChunk)
{
    WriteFile(path, oldBytes);
    const ChildResult child = RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        // The first chunk of 8000 bytes fits, the second has room for only 2000. That Write must
        // report the failure itself, later ones must be refused, and Commit must return the error
        // and keep the old file. The early returns report success so that the parent fails with
        // their text.
        rlimit lim{10000, 10000};
        setrlimit(RLIMIT_FSIZE, &lim);
        SafeFileWriter writer(path);
        if (!writer.Open())
            return Result{true, QStringLiteral("open failed")};
        if (!writer.Write(Pattern(8000, 'x')))
            return Result{true, QStringLiteral("first chunk failed")};
        if (writer.Write(Pattern(8000, 'y')))
            return Result{true, QStringLiteral("second chunk reported whole")};
        if (writer.Write("more"))
            return Result{true, QStringLiteral("write after a failure accepted")};
        return writer.Commit();
    });
    ASSERT_TRUE(child.exited);
    EXPECT_FALSE(child.ok) << child.error.toStdString();
    EXPECT_TRUE(child.error.startsWith(QStringLiteral("Cannot write file ") + path));
    EXPECT_TRUE(ReadAll(path) == oldBytes) << "the old file changed";
}

TEST_F(SafeFileTest, WriterDroppedWithoutCommitLeavesOldFile)
{
    WriteFile(path, oldBytes);
    {
        // The inner block destroys the writer without a Commit, which must also remove its
        // temporary file.
        SafeFileWriter writer(path);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write(Pattern(100000, 'q')));
    }
    EXPECT_TRUE(ReadAll(path) == oldBytes) << "the old file changed";
    EXPECT_EQ(Entries(dir.path()), QStringList{"store.ini"});
}

// A save killed before its rename leaves its hidden temporary file; the next save of the same
// file takes it away, and nothing else: not another file's, not a user's file of a similar name.
TEST_F(SafeFileTest, ANewSaveRemovesTheTemporaryFilesOfKilledOnes)
{
    WriteFile(path, oldBytes);
    // None of these is a leftover of store.ini: one belongs to another file, two lack the leading
    // dot and the marker, and the last has more than six characters after the marker.
    const QStringList kept{".other.ini.oqsave-abc123", "store.ini.backup", "store.ini.abc123",
                           ".store.ini.oqsave-toolongname"};
    for (const QString &name : kept + QStringList{".store.ini.oqsave-Xy12Zq", ".store.ini.oqsave-000000"})
        WriteFile(dir.filePath(name), "left over");
    ASSERT_TRUE(WriteFileAtomically(path, "[New]\r\n").ok);
    QStringList expected = kept + QStringList{"store.ini"};
    expected.sort();
    EXPECT_EQ(Entries(dir.path()), expected);
    EXPECT_EQ(ReadAll(path), QByteArray("[New]\r\n"));
}

// The replaced file keeps its permissions, a symbolic link stays a link to the file it names.
TEST_F(SafeFileTest, KeepsPermissionsAndLinks)
{
    WriteFile(path, oldBytes);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "one").ok);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits. Since a save puts a new file in place, the mode 0640 has
    // to be carried over to it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    const QString link = dir.filePath("link.ini");
    ASSERT_TRUE(QFile::link(path, link));
    // A rename onto the link's own path would replace the link with a plain file, so the writer
    // must follow it to the file it names.
    ASSERT_TRUE(WriteFileAtomically(link, "two").ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(path), QByteArray("two"));
}

// kill -9 in the middle of a large write, at several moments: the file at the path is always
// either the whole old file or the whole new one.
TEST_F(SafeFileTest, KilledWriterLeavesOldOrNewFileNeverAPartOne)
{
    constexpr int Chunks = 48;
    constexpr int ChunkSize = 1 << 20;
    const QByteArray chunk = Pattern(ChunkSize, 'n');
    QByteArray newBytes;
    newBytes.reserve(Chunks * ChunkSize);
    for (int i = 0; i < Chunks; ++i)
        newBytes += chunk;

    int sawOld = 0, sawNew = 0;
    for (int delayMs : {0, 2, 10, 30, 60, -1}) {
        WriteFile(path, oldBytes);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SafeFileWriter writer(path);
            bool ok = writer.Open();
            for (int i = 0; ok && i < Chunks; ++i) {
                ok = writer.Write(chunk);
                if (i == 0) {
                    ssize_t unused = write(fds[1], "w", 1); // the write is under way
                    (void)unused;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ok = ok && writer.Commit().ok;
            _exit(ok ? 0 : 1);
        }
        close(fds[1]);
        char c;
        ASSERT_EQ(read(fds[0], &c, 1), 1);
        close(fds[0]);
        int status = 0;
        if (delayMs >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            kill(pid, SIGKILL);
        }
        waitpid(pid, &status, 0);
        const QByteArray now = ReadAll(path);
        if (now == oldBytes) {
            ++sawOld;
        } else if (now == newBytes) {
            ++sawNew;
        } else {
            ADD_FAILURE() << "partial file of " << now.size() << " bytes after a kill at " << delayMs << " ms";
        }
        if (delayMs < 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    EXPECT_GE(sawOld, 1) << "no kill landed during the write";
    EXPECT_GE(sawNew, 1) << "the write that was not killed must put the new file in place";
}

// A new file never takes the place of what holds its name: a file, a link to a file, a link that
// points nowhere (whose target would be made outside the folder), a folder. Nothing is written
// through the link and no temporary file stays.
TEST_F(SafeFileTest, ANewFileLeavesWhatHoldsItsNameAlone)
{
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath("private.txt");
    WriteFile(outsideFile, "private");
    struct Case {
        const char *name;
        std::function<void(const QString &)> make;
    };
    const std::vector<Case> cases{
        {"a file", [&](const QString &p) { WriteFile(p, oldBytes); }},
        {"a link to a file", [&](const QString &p) { ASSERT_TRUE(QFile::link(outsideFile, p)); }},
        {"a dangling link", [&](const QString &p) { ASSERT_TRUE(QFile::link(outside.filePath("made.txt"), p)); }},
        {"a folder", [&](const QString &p) { ASSERT_TRUE(QDir().mkdir(p)); }},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString name = QStringLiteral("card%1.oqc").arg(++n);
        const QString target = dir.filePath(name);
        c.make(target);
        const QFileInfo before(target);
        bool taken = false;
        const Result r = WriteNewFile(target, "new card", &taken);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(taken) << c.name;
        EXPECT_TRUE(r.error.contains(name)) << c.name;
        const QFileInfo after(target);
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.name;
        if (after.isFile() && !after.isSymLink()) {
            EXPECT_EQ(ReadAll(target), oldBytes) << c.name;
        }
    }
    EXPECT_EQ(ReadAll(outsideFile), QByteArray("private"));
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("made.txt"))) << "written through the dangling link";
    for (const QString &entry :
         QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        EXPECT_FALSE(entry.contains("oqsave")) << entry.toStdString();

    bool taken = true;
    const QString fresh = dir.filePath("fresh.oqc");
    ASSERT_TRUE(WriteNewFile(fresh, "fresh", &taken).ok);
    EXPECT_FALSE(taken);
    EXPECT_EQ(ReadAll(fresh), QByteArray("fresh"));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(fresh).constData(), &st), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

// Processes that ask for the same new name at the same moment: one gets it, the others hear that
// it is taken, and the file holds the one winner's bytes whole.
TEST_F(SafeFileTest, OneOfManyWritersOfANewNameGetsIt)
{
    constexpr int Writers = 12;
    const QString target = dir.filePath("Lee Ann.oqc");
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < Writers; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(go[1]);
            char c;
            (void)!read(go[0], &c, 1); // everyone starts together when the pipe closes
            // Past the cheap look first, so that the exclusive step is what decides.
            SafeFileWriter writer(target, SafeFileWriter::Mode::New);
            bool ok = writer.Open() && writer.Write(Pattern(200000, char('A' + i)));
            const Result r = ok ? writer.Commit() : Result::Failed(QString());
            _exit(r.ok ? 0 : writer.TargetTaken() ? 3 : 1);
        }
        children.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    int won = 0, taken = 0;
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        won += WEXITSTATUS(status) == 0;
        taken += WEXITSTATUS(status) == 3;
    }
    EXPECT_EQ(won, 1);
    EXPECT_EQ(taken, Writers - 1);
    const QByteArray bytes = ReadAll(target);
    ASSERT_EQ(bytes.size(), 200000);
    EXPECT_EQ(bytes, Pattern(200000, bytes[0]));
    EXPECT_EQ(Entries(dir.path()), QStringList{"Lee Ann.oqc"});
}

// A name the file system cannot take is reported as too long, not as a missing folder.
TEST_F(SafeFileTest, ANameTooLongIsSaidToBeSo)
{
    QString name;
    for (int i = 0; i < 80; ++i)
        name += QChar(0x20AC); // 240 bytes of UTF-8
    const QString target = dir.filePath(name + ".oqc");
    for (const bool fresh : {true, false}) {
        const Result r = fresh ? WriteNewFile(target, "x") : WriteFileAtomically(target, "x");
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.endsWith(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)))) << r.error.toStdString();
    }
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

// Left-over temporary files are found by one look at the folder: a save later in the run, after
// saves of other files there, still takes away the ones of its own file.
TEST_F(SafeFileTest, LeftOversAreFoundAfterOtherSavesInTheFolder)
{
    WriteFile(dir.filePath(".later.ini.oqsave-Ab12Cd"), "left over");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WriteFileAtomically(dir.filePath(QStringLiteral("other%1.ini").arg(i)), "x").ok);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(".later.ini.oqsave-Ab12Cd")));
    ASSERT_TRUE(WriteFileAtomically(dir.filePath("later.ini"), "y").ok);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(".later.ini.oqsave-Ab12Cd")));
}

// A batch of new files: each is in place after Commit() with its bytes; a name another writer took
// meanwhile is given up for the one offered next; a batch dropped without Commit() leaves nothing.
TEST_F(SafeFileTest, ABatchOfNewFilesTakesFreeNamesOnly)
{
    {
        NewFileBatch dropped;
        QString error;
        ASSERT_TRUE(dropped.Add(dir.filePath("never.oqc"), "never", &error)) << error.toStdString();
    }
    EXPECT_TRUE(Entries(dir.path()).isEmpty());

    NewFileBatch batch;
    QString error;
    for (const char *name : {"a.oqc", "b.oqc", "c.oqc"})
        ASSERT_TRUE(batch.Add(dir.filePath(name), QByteArray("card ") + name, &error)) << error.toStdString();
    EXPECT_EQ(batch.Size(), 3);
    WriteFile(dir.filePath("b.oqc"), "taken meanwhile");
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("b (2).oqc")));
    QList<qsizetype> asked;
    const auto named = batch.Commit([&](qsizetype i) {
        asked.append(i);
        return asked.size() == 1 ? dir.filePath("b (2).oqc") : dir.filePath("b (3).oqc");
    });
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(asked, (QList<qsizetype>{1, 1}));
    EXPECT_EQ(named[0].Path, dir.filePath("a.oqc"));
    EXPECT_EQ(named[1].Path, dir.filePath("b (3).oqc"));
    EXPECT_EQ(named[2].Path, dir.filePath("c.oqc"));
    EXPECT_EQ(ReadAll(dir.filePath("b (3).oqc")), QByteArray("card b.oqc"));
    EXPECT_EQ(ReadAll(dir.filePath("b.oqc")), QByteArray("taken meanwhile"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));
    EXPECT_TRUE(QFileInfo(dir.filePath("b (2).oqc")).isSymLink());
    EXPECT_EQ(Entries(dir.path()), (QStringList{"a.oqc", "b (3).oqc", "b.oqc", "c.oqc"})) << "no temporary file stays";
    EXPECT_EQ(batch.Size(), 0);

    // Given up when no other name is offered: reported, and no temporary file stays.
    NewFileBatch last;
    ASSERT_TRUE(last.Add(dir.filePath("a.oqc"), "again", &error));
    const auto refused = last.Commit([](qsizetype) { return QString(); });
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_TRUE(refused[0].Path.isEmpty());
    EXPECT_TRUE(refused[0].Error.contains("a.oqc")) << refused[0].Error.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath("a.oqc")), QByteArray("card a.oqc"));
    EXPECT_EQ(Entries(dir.path()).size(), 4);
}

// The temporary file of a save still under way in another process is not a left-over: a save of
// the same name here leaves it alone, and the other save still finishes (under the next name).
TEST_F(SafeFileTest, ASaveUnderWayElsewhereKeepsItsTemporaryFile)
{
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const QString other = dir.filePath("store (2).ini");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        NewFileBatch batch;
        QString error;
        const bool ok = batch.Add(path, "from the other process", &error);
        (void)!write(ready[1], "r", 1);
        char c;
        (void)!read(go[0], &c, 1);
        const auto named = batch.Commit([&](qsizetype) { return other; });
        _exit(ok && named.size() == 1 && named[0].Path == other ? 0 : 1);
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_TRUE(WriteFileAtomically(path, "from here").ok);
    ASSERT_EQ(write(go[1], "g", 1), 1);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other save lost its temporary file";
    EXPECT_EQ(ReadAll(path), QByteArray("from here"));
    EXPECT_EQ(ReadAll(other), QByteArray("from the other process"));
    EXPECT_EQ(Entries(dir.path()), (QStringList{"store (2).ini", "store.ini"}));
}
