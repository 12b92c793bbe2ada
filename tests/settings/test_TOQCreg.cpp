// The registry store: first and later runs, damaged registry files, names and paths in the file,
// the cards-viewed counter.
#include "settings/TOQCreg.h"
#include "platform/RegistryFile.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace oq;
using oq::test::ReadAll;
using oq::test::WriteAll;

namespace {

// Runs TOQCreg against a registry text file in a temporary folder. The usual path is a save
// through one TOQCreg, then a second one built over the same file, so the file alone carries
// values from run to run; some tests damage the file or write it by hand in between. Names are
// there once the object is built, while a stored counter is looked at after a call to
// ReadCardsViewed. Raw bytes are checked through ReadAll, parsed values through RegistryFile.
const QString BuilderKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\Builder");

class RegistryStoreTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no registry file passes from one test to the
    // next; the folder is removed when the fixture is destroyed.
    QTemporaryDir dir;
    // The Vorn folder is not made here. A first save has to succeed without it, and tests that
    // write the file before a TOQCreg has run make it themselves.
    QString RegPath() const { return dir.filePath(QStringLiteral("Vorn/OQCards.reg")); }
    // The folder name holds a space, so an open command without quotes would break apart at it.
    // Just the folders are created; no oqcards file exists at this path.
    QString Program() const { return LaidOut(dir.filePath(QStringLiteral("my cards"))) + QStringLiteral("/oqcards"); }
    // A portable program folder: its own home.
    static QString LaidOut(const QString &folder)
    {
        for (const QString &sub : ProgramFolders())
            QDir(folder).mkpath(sub);
        return folder;
    }

    // A first run that leaves names, a counter and a placement behind.
    void FirstRun()
    {
        TOQCreg settings(Program(), RegPath());
        settings.BuilderFName = "Ann";
        settings.BuilderLName = "Smith";
        settings.BuilderAffil = "Acme";
        settings.CardsViewed = 5;
        // A failed ASSERT in a helper returns from the helper alone, so the calling test would
        // still go on.
        ASSERT_TRUE(settings.SaveSettings().ok);
        ASSERT_TRUE(settings.SaveWindow(QRect(10, 20, 700, 500)).ok);
    }
};

TEST_F(RegistryStoreTest, FirstRunThenSecondRun)
{
    {
        TOQCreg settings(Program(), RegPath());
        settings.ReadCardsViewed();
        EXPECT_EQ(settings.CardsViewed, 0);
        EXPECT_TRUE(settings.BuilderFName.isEmpty());
        // With nothing stored, the default 640 x 480 window is centred on the screen: (1280 - 640)
        // / 2 = 320 and (1024 - 480) / 2 = 272.
        EXPECT_EQ(settings.RestoreWindow(1280, 1024), QRect(320, 272, 640, 480));
        // On a screen smaller than the window the same sum goes negative and is not clamped: (600
        // - 640) / 2 = -20, (400 - 480) / 2 = -40.
        EXPECT_EQ(settings.RestoreWindow(600, 400), QRect(-20, -40, 640, 480));
        EXPECT_TRUE(settings.SaveSettings().ok);
        settings.CardsViewed = 1;
        settings.BuilderFName = "Ann";
        settings.BuilderLName = "Smith";
        settings.BuilderAffil = "Acme";
        EXPECT_TRUE(settings.SaveSettings().ok);
        EXPECT_TRUE(settings.SaveWindow(QRect(10, 20, 700, 500)).ok);
        EXPECT_TRUE(settings.LastProblem().isEmpty());
    }
    const QByteArray text = ReadAll(RegPath());
    // The command is the key's default value, written as @, and the quotes inside it are escaped
    // with backslashes in the file.
    EXPECT_TRUE(
        text.contains("@=\"\\\"" + dir.filePath(QStringLiteral("my cards/oqcards")).toUtf8() + "\\\" \\\"%1\\\"\""))
        << text.constData();
    EXPECT_TRUE(text.contains("\"CurrentVersion\"=\"1.0.3\""));
    EXPECT_TRUE(text.contains("\"Path\"=\"" + dir.filePath(QStringLiteral("my cards/")).toUtf8() + "\""));
    EXPECT_TRUE(text.contains("\"Name\"=\"oqcards\""));
    EXPECT_TRUE(text.contains("\"NCardsViewed\"=hex:01,00,00,00"));
    // Numbers are stored as four bytes, lowest first: 700 is 0x02BC, hence bc,02,00,00.
    EXPECT_TRUE(text.contains("\"Width\"=hex:bc,02,00,00"));

    TOQCreg again(Program(), RegPath());
    again.ReadCardsViewed();
    EXPECT_EQ(again.CardsViewed, 1);
    EXPECT_EQ(again.BuilderFName, QByteArray("Ann"));
    EXPECT_EQ(again.BuilderLName, QByteArray("Smith"));
    EXPECT_EQ(again.BuilderAffil, QByteArray("Acme"));
    EXPECT_EQ(again.RestoreWindow(1280, 1024), QRect(10, 20, 700, 500));
}

TEST_F(RegistryStoreTest, AnIncompletePlacementGivesTheDefault)
{
    {
        TOQCreg settings(Program(), RegPath());
        ASSERT_TRUE(settings.SaveWindow(QRect(10, 20, 700, 500)).ok);
    }
    QByteArray text = ReadAll(RegPath());
    // 0x14 is 20, so the number stays the same and just its type changes from binary to string. A
    // value of the wrong type has to count as missing.
    text.replace("\"Top\"=hex:14,00,00,00", "\"Top\"=\"20\"");
    ASSERT_TRUE(WriteAll(RegPath(), text));
    TOQCreg settings(Program(), RegPath());
    // Left, Width and Height are still readable, but they must not be mixed with a default Top:
    // the placement is taken whole or not at all.
    EXPECT_EQ(settings.RestoreWindow(1280, 1024), QRect(320, 272, 640, 480));
}

// A damaged line costs that value only: the names, the counter and the placement around it stay,
// the file stays as it is until something is written, and its old bytes are kept beside it then.
TEST_F(RegistryStoreTest, ADamagedFileKeepsEverythingThatCanBeRead)
{
    FirstRun();
    QByteArray damaged = ReadAll(RegPath());
    // QByteArray::replace does nothing when the text is not found, so this makes sure the damage
    // below really happens.
    ASSERT_TRUE(damaged.contains("\"FName\"=\"Ann\"\n"));
    // The line loses its closing quote and gains 0xFF, a byte that never occurs in UTF-8.
    damaged.replace("\"FName\"=\"Ann\"\n", "\"FName\"=\"An\xff\n");
    // The garbage gets a line of its own, so the Left value after it still starts a line and must
    // be read.
    damaged.replace("\"Left\"=", "\x01\x02 garbage\n\"Left\"=");
    ASSERT_TRUE(WriteAll(RegPath(), damaged));

    TOQCreg settings(Program(), RegPath());
    EXPECT_TRUE(settings.LastProblem().contains(QDir::toNativeSeparators(RegPath())))
        << settings.LastProblem().toStdString();
    settings.ReadCardsViewed();
    EXPECT_EQ(settings.CardsViewed, 5);
    EXPECT_EQ(settings.BuilderLName, QByteArray("Smith"));
    EXPECT_EQ(settings.BuilderAffil, QByteArray("Acme"));
    EXPECT_TRUE(settings.BuilderFName.isEmpty()); // the one line that could not be read
    EXPECT_EQ(settings.RestoreWindow(1280, 1024), QRect(10, 20, 700, 500));
    EXPECT_EQ(ReadAll(RegPath()), damaged); // reading and unchanged writes leave it as it is

    settings.BuilderFName = "Ann";
    EXPECT_TRUE(settings.SaveSettings().ok);
    EXPECT_EQ(ReadAll(RegPath() + QStringLiteral(".bak")), damaged);
    // The placement was not saved again by `settings`, so finding it here shows that the rewrite
    // carries over values it did not set itself.
    TOQCreg again(Program(), RegPath());
    again.ReadCardsViewed();
    EXPECT_TRUE(again.LastProblem().isEmpty());
    EXPECT_EQ(again.CardsViewed, 5);
    EXPECT_EQ(again.BuilderFName, QByteArray("Ann"));
    EXPECT_EQ(again.BuilderLName, QByteArray("Smith"));
    EXPECT_EQ(again.RestoreWindow(1280, 1024), QRect(10, 20, 700, 500));
}

TEST_F(RegistryStoreTest, AFileWithNothingReadableIsAFirstRunAndIsKeptBeside)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Vorn")));
    ASSERT_TRUE(WriteAll(RegPath(), "not a registry file"));
    TOQCreg settings(Program(), RegPath());
    settings.ReadCardsViewed();
    EXPECT_EQ(settings.CardsViewed, 0);
    // No save was asked for, yet the file is already replaced. This differs from a partly readable
    // file, which stays untouched until a value changes.
    EXPECT_TRUE(ReadAll(RegPath()).startsWith("Windows Registry Editor Version 5.00"));
    EXPECT_EQ(ReadAll(RegPath() + QStringLiteral(".bak")), QByteArray("not a registry file"));
}

// The open command and the path are the program's whole path, in whatever characters it has.
TEST_F(RegistryStoreTest, PathsAreWrittenWhole)
{
    // The first path adds 302 characters, past the 260 of the classic Windows path limit, in three
    // parts because file systems commonly limit a single name to 255. The second mixes scripts
    // that share no single-byte code page and ends in a character that takes two UTF-16 units.
    const QString folders[] = {
        QString(100, u'a') + u'/' + QString(100, u'b') + u'/' + QString(100, u'c'),
        QStringLiteral(u"Карты 山田 😀"),
    };
    // Both turns use the same registry file, so the second also has to replace the command and
    // path left by the first.
    for (const QString &folder : folders) {
        const QString program = LaidOut(dir.filePath(folder)) + QStringLiteral("/oqcards");
        TOQCreg settings(program, RegPath());
        ASSERT_TRUE(settings.SaveSettings().ok);
        const QString command = u'"' + program + QStringLiteral("\" \"%1\"");
        EXPECT_EQ(settings.OpenCommand(), command);

        RegistryFile reg(RegPath());
        ASSERT_TRUE(reg.Load().ok);
        // An empty value name reads the key's default value, the one written as @.
        EXPECT_EQ(reg.ReadString(QStringLiteral("HKEY_CLASSES_ROOT\\Oqara\\shell\\open\\command"), {}), command);
        EXPECT_EQ(reg.ReadString(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion"),
                                 QStringLiteral("Path")),
                  dir.filePath(folder) + u'/');
        EXPECT_TRUE(ReadAll(RegPath()).contains(program.toUtf8()));
    }
}

// Every Windows-1252 byte of a filing name goes out as text and comes back as the same byte.
TEST_F(RegistryStoreTest, FilingNamesCrossTheFileWithoutLoss)
{
    // The low half holds NUL, line breaks, quotes and backslashes, which would break a line of the
    // file if written raw. The high half includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which
    // Windows-1252 assigns no character; they must come back too.
    QByteArray low, high;
    for (int b = 0; b < 0x80; ++b)
        low += char(b);
    for (int b = 0x80; b < 0x100; ++b)
        high += char(b);
    {
        TOQCreg settings(Program(), RegPath());
        settings.BuilderLName = low;
        settings.BuilderFName = high;
        settings.BuilderAffil = QByteArray(300, '\xE9'); // a short string holds 255 of them
        ASSERT_TRUE(settings.SaveSettings().ok);
    }
    EXPECT_TRUE(ReadAll(RegPath()).contains("\xE2\x82\xAC")); // 0x80, the euro sign, as UTF-8
    TOQCreg again(Program(), RegPath());
    EXPECT_EQ(again.BuilderLName, low);
    EXPECT_EQ(again.BuilderFName, high);
    EXPECT_EQ(again.BuilderAffil, QByteArray(255, '\xE9'));
}

// Names edited into the file in characters the code page cannot hold read as '?', one per
// character, and are cut at 255 characters; the values around them are untouched.
TEST_F(RegistryStoreTest, NamesOutsideTheCodePageReadAsQuestionMarks)
{
    QByteArray affil;
    for (int i = 0; i < 200; ++i)
        affil += "\xC3\xA9\xF0\x9F\x98\x80"; // é and an emoji, 400 characters
    QDir().mkpath(dir.filePath(QStringLiteral("Vorn")));
    ASSERT_TRUE(WriteAll(RegPath(),
                         "Windows Registry Editor Version 5.00\n\n[" + BuilderKey.toUtf8() +
                             "]\n\"LName\"=\"Smith\"\n\"FName\"=\"\xC5\x81ukasz \xF0\x9F\x98\x80\"\n"
                             "\"Affil\"=\"" +
                             affil + "\"\n\"Other\"=\"after\"\n"));
    TOQCreg settings(Program(), RegPath());
    EXPECT_TRUE(settings.LastProblem().isEmpty());
    EXPECT_EQ(settings.BuilderLName, QByteArray("Smith"));
    // The first letter takes two bytes in UTF-8 and the emoji four, yet each becomes a single '?',
    // so the count goes by characters and not by bytes.
    EXPECT_EQ(settings.BuilderFName, QByteArray("?ukasz ?"));
    QByteArray expected;
    // é is in the code page and stays the byte E9, while the emoji becomes '?'. 128 pairs make 256
    // bytes; cut to 255, the name ends on an é.
    for (int i = 0; i < 128; ++i)
        expected += "\xE9?";
    EXPECT_EQ(settings.BuilderAffil, expected.left(255));
    RegistryFile reg(RegPath());
    ASSERT_TRUE(reg.Load().ok);
    // This value follows the overlong one, so it shows that cutting a name does not disturb the
    // reading of later lines.
    EXPECT_EQ(reg.ReadString(BuilderKey, QStringLiteral("Other")), QStringLiteral("after"));
}

TEST_F(RegistryStoreTest, TheCounterStopsAtItsMaximum)
{
    // Signed overflow is undefined in C++, so the counter has to stop before the addition and
    // cannot test the result afterwards.
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t from;
        int loads;
        std::int32_t to;
    };
    // The cases share one registry file, but each sets CardsViewed itself, so the value saved by
    // the case before does not matter. From Max - 1, three loads reach Max on the first and stay
    // there; a negative start just counts up, -2 to 1.
    for (const Case c :
         {Case{0, 1, 1}, Case{Max - 1, 1, Max}, Case{Max - 1, 3, Max}, Case{Max, 1, Max}, Case{-2, 3, 1}}) {
        {
            TOQCreg settings(Program(), RegPath());
            settings.CardsViewed = c.from;
            for (int i = 0; i < c.loads; ++i)
                settings.CountCardViewed();
            EXPECT_EQ(settings.CardsViewed, c.to) << c.from << " + " << c.loads;
            ASSERT_TRUE(settings.SaveSettings().ok);
        }
        TOQCreg again(Program(), RegPath());
        again.ReadCardsViewed();
        EXPECT_EQ(again.CardsViewed, c.to);
    }
}

} // namespace
