// Runs the built oqctool on card files the codec writes into a temporary folder, as a user would:
// its output, its exit codes and what it leaves on the disk.

#include "CardFixtures.h"
#include "../support/RunTool.h"
#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace oq;
using namespace oq::testing;

namespace {

using oq::test::ToolRun;

QByteArray OqcTool_ReadBytes(const QByteArray &name)
{
    QFile file(QFile::decodeName(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray FileBytes(const QByteArray &name)
{
    QByteArray bytes;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

bool WriteBytes(const QByteArray &name, const QByteArray &bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

// The names of a folder, as bytes.
QList<QByteArray> Entries(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *d = opendir(folder.constData())) {
        while (const dirent *e = readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                names.append(QByteArray(e->d_name));
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// GoogleTest builds a fresh fixture for each test, so each one works in its own temporary folder.
// Some checks list the whole folder and would fail on files left by another test.
class OqcTool : public ::testing::Test {
protected:
    QTemporaryDir Dir;

    QString Path(const QString &name) const { return Dir.filePath(name); }

    // Writes the bytes and returns the full path, so a call can stand directly in the tool's
    // argument list. The file is flushed and closed when the local QFile goes out of scope, before
    // the tool can open it. A name with a subfolder needs that folder to exist already.
    QString Write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return Path(name);
    }

    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The tool runs without a display and without being told the platform: it must choose the
    // offscreen one itself.
    static ToolRun Run(const QStringList &args, const QString &workingDirectory = {})
    {
        return oq::test::RunTool(args, workingDirectory);
    }

    // What the program does with a card file: read it with its own context (placeholder picture,
    // text objects re-measured), in Builder mode, where every object shows the default cursor,
    // and save it with the counter it carried.
    static QByteArray SavedByProgram(const QByteArray &file)
    {
        // The expected bytes come from the codec running in the test process, so the upgrade tests
        // can compare the tool's whole file with them instead of looking at single fields.
        CardReadContext context;
        context.DefaultPicture = DefaultImageBitmap();
        context.Measure = MeasureCaption;
        CardReadResult read = ReadCard(file, context);
        EXPECT_TRUE(read.Ok) << read.ErrorText().constData();
        // Object numbers start at BaseIndex(), which need not be zero, so the loop runs from there
        // over ObjectCount() objects.
        for (int i = read.Card.BaseIndex(); i < read.Card.BaseIndex() + read.Card.ObjectCount(); ++i)
            read.Card.Object(i).Cursor = crDefault;
        return WriteCard(read.Card, read.Names, read.CardsViewed);
    }

    // A card whose text objects store sizes no measure gives, so re-measuring shows.
    static QByteArray CardWithStaleSizes(std::int32_t cardsViewed)
    {
        // The sample's text is given the size 3 x 2, far too small for any caption. If the tool
        // kept the stored size, the result would differ from SavedByProgram.
        SampleCard sample;
        sample.Card.Object(sample.TextIndex).Width = 3;
        sample.Card.Object(sample.TextIndex).Height = 2;
        // Adds a third object to the sample's two. The upgrade test reads Layers()[2], which needs
        // it.
        sample.Card.CreateLabel(0, 100, PanelId::Card, "second", FontSpec{});
        return sample.Bytes(cardsViewed);
    }

    // Runs once before the first test. SavedByProgram measures captions in this process while the
    // tool measures them in its own, and the byte comparisons hold only if both arrive at the same
    // sizes.
    static void SetUpTestSuite() { InstallFontSubstitutes(); }
};

// The expected messages come from the reader's own table, so a changed wording does not have to be
// repeated in each test.
QString Text(CardReadError error)
{
    return ToQString(CardReadErrorText(error));
}

// The tool run with arguments as bytes (QProcess takes them as text, which is UTF-8), its
// temporary folder `temp`.
ToolRun RunWithBytes(const QList<QByteArray> &args, const QByteArray &temp)
{
    QTemporaryDir outputs;
    const QByteArray out = QFile::encodeName(outputs.filePath(QStringLiteral("out")));
    const QByteArray err = QFile::encodeName(outputs.filePath(QStringLiteral("err")));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QList<QByteArray> argv{QByteArray(OQCTOOL)};
    argv += args;
    std::vector<char *> pointers;
    for (QByteArray &arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    QList<QByteArray> env{"LANG=C.UTF-8", "TMPDIR=" + temp, "PATH=" + qgetenv("PATH"), "HOME=" + qgetenv("HOME")};
    std::vector<char *> envp;
    for (QByteArray &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    ToolRun run;
    if (posix_spawn(&pid, argv[0].constData(), &actions, nullptr, pointers.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.Out = OqcTool_ReadBytes(out);
    run.Err = OqcTool_ReadBytes(err);
    return run;
}

// Bytes the reader rejects, each for its own reason.
QByteArray NotACard()
{
    return "This is not a card at all, just some text.\n";
}
QByteArray BadRecord()
{
    QByteArray bytes = SampleCard().Bytes();
    bytes[bytes.indexOf("TPF0")] = 'X';
    return bytes;
}
QByteArray CutInARecord()
{
    const QByteArray bytes = SampleCard().Bytes();
    return bytes.left(bytes.size() - 5);
}

TEST_F(OqcTool, InfoPrintsTheCardAsJsonWithoutItsPassword)
{
    const SampleCard sample;
    const ToolRun run = Run({"info", Write("card.oqc", sample.Bytes(5))});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.constData();
    // Searches the whole output rather than one key, so the password would be noticed in any
    // field. That the card has one is still told by hasPassword.
    EXPECT_FALSE(run.Out.contains("Secret"));

    QJsonParseError error;
    // The parser also rejects anything after the closing brace, so the output has to be exactly
    // one JSON document. It expects UTF-8, so the accented letters and the euro sign below also
    // show that the card's text was converted.
    const QJsonDocument doc = QJsonDocument::fromJson(run.Out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Out.constData();
    const QJsonObject card = doc.object();
    EXPECT_EQ(card["version"].toString(), "1.0.3");
    EXPECT_EQ(card["cardsViewed"].toInt(), 5);
    EXPECT_EQ(card["firstName"].toString(), QString::fromUtf8("J\u00FCrgen"));
    EXPECT_EQ(card["affiliation"].toString(), QString::fromUtf8("Caf\u00E9 \u20AC Co"));
    EXPECT_TRUE(card["hasPassword"].toBool());
    EXPECT_EQ(card["width"].toInt(), 400);
    EXPECT_EQ(card["color"].toInteger(), 0x00FFFF);

    const QJsonArray objects = card["objects"].toArray();
    // An ASSERT, because the lines below index both entries and must not run on a shorter array.
    ASSERT_EQ(objects.size(), 2);
    const QJsonObject image = objects[0].toObject();
    EXPECT_EQ(image["kind"].toString(), "image");
    EXPECT_EQ(image["picture"].toObject()["bitDepth"].toInt(), 24);
    EXPECT_EQ(image["picture"].toObject()["bytes"].toInteger(), sample.Picture.size());
    const QJsonObject text = objects[1].toObject();
    EXPECT_EQ(text["kind"].toString(), "text");
    EXPECT_EQ(text["caption"].toString(), QString::fromUtf8("Stra\u00DFe & Co"));
    // The stored size, not one measured on this machine.
    EXPECT_EQ(text["width"].toInt(), 77);
    EXPECT_EQ(text["height"].toInt(), 19);
    // Arrays compare in order, so "bold" has to come before "underline".
    EXPECT_EQ(text["font"].toObject()["style"].toArray(), QJsonArray({"bold", "underline"}));
    EXPECT_EQ(text["hint"].toString(), QString::fromUtf8("http://example.org/\u00E9"));
}

TEST_F(OqcTool, InfoReadsTheOldVersion)
{
    const SampleCard sample;
    const ToolRun run = Run({"info", Write("old.oqc", OldVersionOf(sample.Bytes(), sample.Names, "pw"))});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    const QJsonObject card = QJsonDocument::fromJson(run.Out).object();
    EXPECT_EQ(card["version"].toString(), "1.0.1");
    EXPECT_TRUE(card["hasPassword"].toBool());
    // The quotes limit the search to a complete JSON string. Two bare letters could turn up inside
    // some other text.
    EXPECT_FALSE(run.Out.contains("\"pw\""));
    EXPECT_EQ(card["objects"].toArray().size(), 2);
}

TEST_F(OqcTool, InfoOnAFileThatIsNoCardShowsTheProgramsTextAndFails)
{
    // A folder exists under its path but cannot be read as a file, so it has to fail with the same
    // message as a missing file.
    QDir(Dir.path()).mkdir("folder");
    const struct {
        const char *Name;
        QByteArray Bytes; // empty: no file is written
        QString Expected;
    } cases[] = {
        {"text.oqc", NotACard(), Text(CardReadError::NotACard)},
        {"empty.oqc", QByteArray("", 0), Text(CardReadError::NotACard)},
        {"record.oqc", BadRecord(), Text(CardReadError::InvalidStreamFormat)},
        {"cut.oqc", CutInARecord(), Text(CardReadError::StreamReadError)},
        {"missing.oqc", {}, QStringLiteral("cannot open ")},
        {"folder", {}, QStringLiteral("cannot open ")},
    };
    // The other expected texts come from the function the reader itself uses, so this literal is
    // the one place in the test that pins the actual wording.
    ASSERT_EQ(Text(CardReadError::NotACard), "Not a valid OQCard.");
    for (const auto &c : cases) {
        const QString path = Path(c.Name);
        // Tests for null, not for empty: QByteArray("", 0) is empty but not null, so empty.oqc is
        // written with zero bytes, while {} is null and leaves the path as it is.
        if (!c.Bytes.isNull())
            Write(c.Name, c.Bytes);
        const ToolRun run = Run({"info", path});
        EXPECT_EQ(run.Exit, 1) << c.Name;
        EXPECT_TRUE(run.Out.isEmpty()) << c.Name;
        const QString err = QString::fromLocal8Bit(run.Err);
        EXPECT_TRUE(err.contains(c.Expected)) << c.Name << ": " << err.toStdString();
        EXPECT_TRUE(err.startsWith(path + ": ")) << c.Name << ": " << err.toStdString();
    }
}

TEST_F(OqcTool, CheckReportsEveryFileAndFailsWhenAnyIsInvalid)
{
    const SampleCard sample;
    // The checks below use the positions in this list. Invalid files stand before and after valid
    // ones, so the result shows that check goes on after a failure.
    const QStringList files = {
        Write("good.oqc", sample.Bytes()),
        Write("text.oqc", NotACard()),
        Write("old.oqt", OldVersionOf(sample.Bytes(), sample.Names, "")),
        Path("missing.oqc"),
        Write("record.oqc", BadRecord()),
    };
    const ToolRun run = Run(QStringList{"check"} + files);
    EXPECT_EQ(run.Exit, 1);
    // The output ends in a newline, which would give an empty sixth entry if empty parts were
    // kept. Unlike info, check reports invalid files on the standard output.
    const QStringList lines = QString::fromLocal8Bit(run.Out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << run.Out.constData();
    EXPECT_EQ(lines[0], files[0] + ": valid");
    EXPECT_EQ(lines[1], files[1] + ": " + Text(CardReadError::NotACard));
    EXPECT_EQ(lines[2], files[2] + ": valid");
    EXPECT_EQ(lines[3], files[3] + ": cannot open (No such file or directory)");
    EXPECT_EQ(lines[4], files[4] + ": " + Text(CardReadError::InvalidStreamFormat));

    // The same two valid files without the others: the exit code 1 above came from the invalid
    // ones, not from the old version of old.oqt.
    const ToolRun allGood = Run({"check", files[0], files[2]});
    EXPECT_EQ(allGood.Exit, 0);
    EXPECT_EQ(QString::fromLocal8Bit(allGood.Out), files[0] + ": valid\n" + files[2] + ": valid\n");
}

TEST_F(OqcTool, UpgradeWritesAnOldCardAsTheProgramSavesIt)
{
    const SampleCard sample;
    const QByteArray old = OldVersionOf(CardWithStaleSizes(0), sample.Names, "pw");
    const QString path = Write("old.oqc", old);
    const ToolRun run = Run({"upgrade", path});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_TRUE(QString::fromLocal8Bit(run.Out).startsWith(path + ": upgraded")) << run.Out.constData();

    const QByteArray upgraded = Contents(path);
    EXPECT_EQ(upgraded, SavedByProgram(old));
    // This context has no measuring function, so the sizes read back are the ones stored in the
    // file and not ones worked out during this read.
    const CardReadResult read = ReadCard(upgraded, CardReadContext{});
    ASSERT_TRUE(read.Ok);
    EXPECT_EQ(read.Version, CardVersion::Current);
    EXPECT_EQ(read.Password, "pw");
    EXPECT_EQ(read.Names, sample.Names);
    EXPECT_EQ(read.CardsViewed, 0);
    // The text objects took their measured size, as a load in the program gives them.
    EXPECT_NE(read.Card.Object(read.Card.Layers()[2]).Width, 3);
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files) == QStringList{"old.oqc"})
        << "no temporary file is left behind";

    // A second run finds nothing to do and leaves the file alone.
    const QDateTime modified = QFileInfo(path).lastModified();
    const ToolRun again = Run({"upgrade", path});
    EXPECT_EQ(again.Exit, 0);
    EXPECT_EQ(QString::fromLocal8Bit(again.Out), path + ": already current\n");
    EXPECT_EQ(Contents(path), upgraded);
    // Equal bytes alone would not show whether the file was written again with the same content;
    // the unchanged time does.
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

TEST_F(OqcTool, UpgradeKeepsTheCounterOfACurrentCard)
{
    const QByteArray stale = CardWithStaleSizes(42);
    const QString path = Write("current.oqc", stale);
    const ToolRun run = Run({"upgrade", path});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    // The card already has the current version, so the tool says "rewritten" and not "upgraded".
    // It still has to write, because the measured sizes differ from the stored ones.
    EXPECT_EQ(QString::fromLocal8Bit(run.Out), path + ": rewritten\n");
    const QByteArray rewritten = Contents(path);
    EXPECT_EQ(rewritten, SavedByProgram(stale));
    EXPECT_EQ(ReadCard(rewritten, CardReadContext{}).CardsViewed, 42);
}

// A card carrying the link cursor (Cursor = 5) is written without it, as a save in Builder mode
// writes it; the link itself stays.
TEST_F(OqcTool, UpgradeLeavesOutTheCursorOfEveryObject)
{
    SampleCard sample;
    // Without a link cursor in the sample the checks below would pass even if the tool removed
    // nothing. The search for "Cursor" in the bytes guards the same way against a card that does
    // not store it.
    ASSERT_EQ(sample.Card.Object(sample.TextIndex).Cursor, crLink);
    const QByteArray withCursor = sample.Bytes();
    ASSERT_TRUE(withCursor.contains("Cursor"));
    const QString path = Write("linked.oqc", withCursor);
    const ToolRun run = Run({"upgrade", path});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_EQ(QString::fromLocal8Bit(run.Out), path + ": rewritten\n");
    const QByteArray rewritten = Contents(path);
    EXPECT_FALSE(rewritten.contains("Cursor"));
    const CardReadResult read = ReadCard(rewritten, CardReadContext{});
    ASSERT_TRUE(read.Ok);
    // Collects the hints of all objects, so the check does not depend on the text object keeping
    // its number after the file is written and read again.
    QList<QByteArray> hints;
    for (int i = read.Card.BaseIndex(); i < read.Card.BaseIndex() + read.Card.ObjectCount(); ++i) {
        EXPECT_EQ(read.Card.Object(i).Cursor, crDefault) << i;
        hints.append(read.Card.Object(i).Hint);
    }
    EXPECT_TRUE(hints.contains(sample.Card.Object(sample.TextIndex).Hint));
    // The rewritten card has to be a stable result: saving it once more gives the same bytes, so
    // the second run has nothing to write.
    EXPECT_EQ(Run({"upgrade", path}).Out, (path + ": already current\n").toLocal8Bit());
}

// A file-size limit (a full disk) is an error naming the file, never the end of the tool by
// signal, and the card stays as it was.
TEST_F(OqcTool, UpgradeOnAFullDiskFailsNamingTheFile)
{
    const SampleCard sample;
    const QByteArray old = OldVersionOf(sample.Bytes(), sample.Names, "");
    const QString path = Write("old.oqc", old);
    // The last argument is the file-size limit. A card takes more than 64 bytes, so writing the
    // new one fails partway, after some of it may already be on the disk.
    const ToolRun run = oq::test::RunTool({"upgrade", path}, {}, 64);
    EXPECT_EQ(run.Exit, 1) << run.Err.constData();
    EXPECT_TRUE(QString::fromLocal8Bit(run.Err).contains(path)) << run.Err.constData();
    EXPECT_TRUE(run.Out.isEmpty()) << run.Out.constData();
    EXPECT_EQ(Contents(path), old);
    // A partly written temporary file would show up here as a second entry.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"old.oqc"});
}

// A card's signature in front of more than any card can hold: refused by its size, without
// reading it (the file is sparse, so it takes no room on the disk).
TEST_F(OqcTool, FilesLargerThanAnyCardAreRefusedUnread)
{
    const SampleCard sample;
    const QString path = Write("huge.oqc", sample.Bytes());
    {
        // ReadWrite keeps the card already in the file, where WriteOnly would empty it. Growing it
        // to one byte over MaxCardFileBytes gives the smallest size that must be refused.
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.resize(MaxCardFileBytes + 1))
            GTEST_SKIP() << "no room for a sparse file here";
    }
    for (const char *command : {"check", "info", "upgrade"}) {
        const ToolRun run = Run({QString::fromLatin1(command), path});
        EXPECT_EQ(run.Exit, 1) << command;
        // Both streams are joined because check reports on its standard output and the other
        // commands on their error output.
        const QString said = QString::fromLocal8Bit(run.Out + run.Err);
        EXPECT_TRUE(said.contains(path)) << command << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("larger than any card can be"))) << command;
    }
    EXPECT_EQ(QFileInfo(path).size(), MaxCardFileBytes + 1);
}

TEST_F(OqcTool, UpgradeLeavesInvalidFilesByteForByteAndGoesOn)
{
    const SampleCard sample;
    const QByteArray old = OldVersionOf(sample.Bytes(), sample.Names, "");
    const QStringList files = {Write("text.oqc", NotACard()), Write("cut.oqc", CutInARecord()), Write("old.oqc", old),
                               Write("record.oqc", BadRecord()), Path("missing.oqc")};
    const ToolRun run = Run(QStringList{"upgrade"} + files);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(Contents(files[0]), NotACard());
    EXPECT_EQ(Contents(files[1]), CutInARecord());
    EXPECT_EQ(Contents(files[3]), BadRecord());
    EXPECT_EQ(Contents(files[2]), SavedByProgram(old)) << "the valid file among them is upgraded";
    const QString err = QString::fromLocal8Bit(run.Err);
    EXPECT_TRUE(err.contains(files[0] + ": " + Text(CardReadError::NotACard))) << err.toStdString();
    EXPECT_TRUE(err.contains(files[1] + ": " + Text(CardReadError::StreamReadError))) << err.toStdString();
    EXPECT_TRUE(err.contains(files[3] + ": " + Text(CardReadError::InvalidStreamFormat))) << err.toStdString();
    EXPECT_TRUE(err.contains(files[4] + ": cannot open (No such file or directory)")) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(files[4]));
}

TEST_F(OqcTool, UpgradeInAReadOnlyFolderFailsAndKeepsTheFile)
{
    const SampleCard sample;
    const QByteArray old = OldVersionOf(sample.Bytes(), sample.Names, "");
    QDir(Dir.path()).mkdir("locked");
    const QString path = Write("locked/old.oqc", old);
    // The folder loses its write permission, not the card. The execute permission stays, because
    // without it the card could not be reached at all and the test would meet a different failure.
    QFile::setPermissions(Dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(Dir.filePath("locked")).isWritable()) // running as root: nothing is locked
        GTEST_SKIP() << "the folder stays writable for this user";
    const ToolRun run = Run({"upgrade", path});
    // Gives the write permission back, which QTemporaryDir needs to delete the card inside when
    // the test ends.
    QFile::setPermissions(Dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(QString::fromLocal8Bit(run.Err).contains(path)) << run.Err.constData();
    EXPECT_EQ(Contents(path), old);
}

// Output cut short by a file-size limit fails the command with the reason instead of ending it
// by signal or leaving a cut JSON file behind as if all were well.
TEST_F(OqcTool, OutputCutByAFileSizeLimitFails)
{
    const QString card = Write("card.oqc", SampleCard().Bytes());
    QProcess process;
    process.setStandardOutputFile(Path("card.json"));
    process.setChildProcessModifier([] {
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(OQCTOOL), {"info", card});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    EXPECT_TRUE(err.contains("oqctool info: cannot write the standard output: File too large")) << err.constData();
    EXPECT_EQ(QFileInfo(Path("card.json")).size(), 100);
}

TEST_F(OqcTool, UsageAndWrongArguments)
{
    const ToolRun help = Run({"--help"});
    EXPECT_EQ(help.Exit, 0);
    for (const char *command : {"info FILE", "check FILE...", "upgrade FILE..."})
        EXPECT_TRUE(help.Out.contains(command)) << command;

    const struct {
        QStringList Args;
        const char *Expected;
    } wrong[] = {
        {{}, "Usage: oqctool"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"info"}, "no file given"},
        {{"check"}, "no file given"},
        {{"upgrade", "--force", "x.oqc"}, "unknown option --force"},
        {{"info", "a.oqc", "b.oqc"}, "one file at a time"},
        // The contact and filer commands, each line parsed whole before anything is read.
        {{"vcard", "x.oqc", "--version"}, "oqctool vcard: --version needs 3 or 4"},
        {{"vcard", "--version=5", "x.oqc"}, "oqctool vcard: --version takes 3 or 4, not 5"},
        {{"vcard", "--pretty", "x.oqc"}, "oqctool vcard: unknown option --pretty"},
        {{"merge", "t.oqt", "c.vcf", "out", "--group"}, "oqctool merge: --group needs a value"},
        {{"merge", "--create-group=yes", "t.oqt", "c.vcf", "out"}, "oqctool merge: unknown option --create-group=yes"},
        {{"filer", "--program-dir"}, "--program-dir needs a folder"},
        {{"filer", "--verbose", "list"}, "unknown option --verbose"},
        {{"filer", "--program-dir", ".", "list", "--sort"}, "oqctool filer list: --sort needs a value"},
        {{"filer", "--program-dir", ".", "vcard", "Team", "--version", "3.5", "out.vcf"},
         "--version takes 3 or 4, not 3.5"},
    };
    for (const auto &w : wrong) {
        const ToolRun run = Run(w.Args);
        EXPECT_EQ(run.Exit, 2) << w.Args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.contains(w.Expected)) << run.Err.constData();
    }

    // "--" lets a file be named like an option.
    Write("-card.oqc", SampleCard().Bytes());
    const ToolRun run = Run({"check", "--", "-card.oqc"}, Dir.path());
    EXPECT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_EQ(run.Out, "-card.oqc: valid\n");
}

} // namespace

// A card whose name holds a byte that is not UTF-8 (é in Latin-1) is checked, shown, made into a
// thumbnail and a sheet, also under such names and in such a folder; messages name it by its
// bytes, the filer refuses it, and nothing is left in the temporary folder.
TEST_F(OqcTool, NamesThatAreNotUtf8WorkInEveryCommand)
{
    const QByteArray dir = QFile::encodeName(Dir.path());
    const QByteArray temp = dir + "/temp";
    ASSERT_EQ(mkdir(temp.constData(), 0700), 0);
    const QByteArray card = dir + "/caf\xe9.oqc";
    const SampleCard sample;
    ASSERT_TRUE(WriteBytes(card, sample.Bytes()));
    const QByteArray folder = dir + "/dossier\xe9";
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    const QByteArray old = dir + "/vieille\xe9.oqc";
    const QByteArray oldBytes = OldVersionOf(sample.Bytes(), sample.Names, "");
    ASSERT_TRUE(WriteBytes(old, oldBytes));

    const struct {
        const char *Name;
        QList<QByteArray> Args;
        int Exit;
        QByteArray Out;   // a part of the standard output
        QByteArray Made;  // a file the command makes
        QByteArray Magic; // how it begins
    } cases[] = {
        {"check", {"check", card}, 0, card + ": valid\n", {}, {}},
        {"info", {"info", card}, 0, "\"affiliation\"", {}, {}},
        {"thumbnail", {"thumbnail", "-s", "64", card, dir + "/thumb.png"}, 0, {}, dir + "/thumb.png", "\x89PNG"},
        {"thumbnail_named",
         {"thumbnail", "-s", "64", card, dir + "/vignette\xe9.png"},
         0,
         {},
         dir + "/vignette\xe9.png",
         "\x89PNG"},
        {"sheet_in_folder", {"sheet", card, folder + "/feuille\xe9.pdf"}, 0, {}, folder + "/feuille\xe9.pdf", "%PDF"},
        {"export_in_folder", {"export", card, folder + "/carte.png"}, 0, {}, folder + "/carte.png", "\x89PNG"},
        {"check_old", {"check", old}, 0, old + ": valid\n", {}, {}},
    };
    for (const auto &c : cases) {
        const ToolRun run = RunWithBytes(c.Args, temp);
        EXPECT_EQ(run.Exit, c.Exit) << c.Name << ": " << run.Err.constData();
        EXPECT_TRUE(run.Out.contains(c.Out)) << c.Name << ": " << run.Out.constData();
        if (!c.Made.isEmpty()) {
            EXPECT_TRUE(FileBytes(c.Made).startsWith(c.Magic)) << c.Name;
        }
        EXPECT_TRUE(Entries(temp).isEmpty()) << c.Name << ": the stand-ins are left behind";
    }
    // The made files took their own names, and nothing else is there.
    EXPECT_EQ(
        Entries(dir),
        (QList<QByteArray>{"caf\xe9.oqc", "dossier\xe9", "temp", "thumb.png", "vieille\xe9.oqc", "vignette\xe9.png"}));
    EXPECT_EQ(Entries(folder), (QList<QByteArray>{"carte.png", "feuille\xe9.pdf"}));

    // A missing file and a failed output are named by their bytes; a failed output leaves nothing.
    ToolRun run = RunWithBytes({"check", dir + "/absent\xe9.oqc"}, temp);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE((run.Out + run.Err).contains(dir + "/absent\xe9.oqc: cannot open"))
        << run.Out.constData() << run.Err.constData();
    run = RunWithBytes({"sheet", dir + "/absent\xe9.oqc", folder + "/rat\xe9.pdf"}, temp);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains(dir + "/absent\xe9.oqc")) << run.Err.constData();
    EXPECT_EQ(Entries(folder), (QList<QByteArray>{"carte.png", "feuille\xe9.pdf"}));
    // Upgrading in place is refused with the file's name, the file left byte for byte.
    run = RunWithBytes({"upgrade", old}, temp);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE((run.Out + run.Err).contains(old)) << run.Out.constData() << run.Err.constData();
    EXPECT_EQ(FileBytes(old), oldBytes);
    // The filer keeps names as UTF-8 text: such a name is refused, not kept as another.
    run = RunWithBytes({"filer", "--program-dir", dir + "/program", "add", card}, temp);
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("not UTF-8")) << run.Err.constData();
    EXPECT_TRUE(Entries(temp).isEmpty());

    // QTemporaryDir would look for the names as UTF-8 and leave them.
    nftw(
        dir.constData(), [](const char *path, const struct stat *, int, FTW *) -> int { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}
