// Where the program lives: a laid-out folder it may write is its own home; otherwise the user's
// data folder, laid out and seeded once from the installed share/oqcards.
#include "settings/ProgramHome.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

class ProgramHomeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    QString Path(const QString &name) const { return Dir.filePath(name); }
    QTemporaryDir Dir;
};

TEST_F(ProgramHomeTest, ALaidOutFolderIsItsOwnHome)
{
    for (const QString &sub : ProgramFolders())
        ASSERT_TRUE(QDir(Dir.path()).mkdir(sub));
    const ProgramHome home = FindProgramHome(Path("oqcards"), Path("user"));
    EXPECT_TRUE(home.Portable);
    EXPECT_EQ(home.ProgramPath, Dir.path() + QLatin1Char('/'));
    EXPECT_EQ(home.OptionsFile, Path("oqcards.INI"));
    EXPECT_EQ(home.HelpPath, Path("help/"));
    EXPECT_TRUE(LayOutProgramHome(home).ok);
    EXPECT_FALSE(QFileInfo::exists(Path("user")));
}

TEST_F(ProgramHomeTest, AnInstalledProgramLivesInTheUsersFolderSeededOnce)
{
    // An installed layout: bin/oqcards and share/oqcards with the samples; bin/ holds no layout.
    ASSERT_TRUE(QDir(Dir.path()).mkpath("usr/bin"));
    for (const char *file : {"Cards/OQC.oqc", "Template/Classic.oqt", "Images/globe.bmp", "help/OQCards.qch"}) {
        ASSERT_TRUE(QDir(Dir.path()).mkpath(QFileInfo(Path(QStringLiteral("usr/share/oqcards/") + file)).path()));
        ASSERT_TRUE(oq::test::WriteAll(Path(QStringLiteral("usr/share/oqcards/") + file), file));
    }
    const ProgramHome home = FindProgramHome(Path("usr/bin/oqcards"), Path("user/OQCards"));
    EXPECT_FALSE(home.Portable);
    EXPECT_EQ(home.ProgramPath, Path("user/OQCards/"));
    EXPECT_EQ(home.OptionsFile, Path("user/OQCards/oqcards.INI"));
    EXPECT_EQ(home.HelpPath, Path("usr/share/oqcards/help/")); // help is read where it was installed
    ASSERT_TRUE(LayOutProgramHome(home).ok);
    for (const QString &sub : ProgramFolders())
        EXPECT_TRUE(QFileInfo(Path("user/OQCards/") + sub).isDir()) << sub.toStdString();
    EXPECT_EQ(oq::test::ReadAll(Path("user/OQCards/Cards/OQC.oqc")), QByteArray("Cards/OQC.oqc"));
    EXPECT_TRUE(QFileInfo::exists(Path("user/OQCards/Template/Classic.oqt")));
    EXPECT_TRUE(QFileInfo::exists(Path("user/OQCards/Images/globe.bmp")));
    EXPECT_TRUE(QFileInfo(Path("user/OQCards/Cards/OQC.oqc")).isWritable());

    // The user's changes stay: an edited sample is not replaced, a deleted one does not return.
    ASSERT_TRUE(oq::test::WriteAll(Path("user/OQCards/Cards/OQC.oqc"), "mine"));
    ASSERT_TRUE(QFile::remove(Path("user/OQCards/Template/Classic.oqt")));
    ASSERT_TRUE(LayOutProgramHome(home).ok);
    EXPECT_EQ(oq::test::ReadAll(Path("user/OQCards/Cards/OQC.oqc")), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo::exists(Path("user/OQCards/Template/Classic.oqt")));
}

TEST_F(ProgramHomeTest, AFolderWithoutTheLayoutIsNoHome)
{
    // A program copied somewhere on its own: the user's folder again.
    ASSERT_TRUE(QDir(Dir.path()).mkdir("Cards"));
    const ProgramHome home = FindProgramHome(Path("oqcards"), Path("user"));
    EXPECT_FALSE(home.Portable);
    EXPECT_EQ(home.ProgramPath, Path("user/"));
}

} // namespace
