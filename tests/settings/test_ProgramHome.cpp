// Where the program lives: a laid-out folder it may write is its own home; otherwise the user's
// data folder with Work and Cards in the documents folder, laid out and seeded once from the
// installed share/oqcards, never touching what the user already has.
#include "settings/ProgramHome.h"
#include "settings/Options.h"
#include "../support/TestFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

class ProgramHomeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    QString Path(const QString &name) const { return Dir.filePath(name); }
    // An installed layout: bin/oqcards and share/oqcards with the samples; bin/ holds no layout.
    void Install()
    {
        ASSERT_TRUE(QDir(Dir.path()).mkpath("usr/bin"));
        for (const char *file : {"Cards/OQC.oqc", "Template/Classic.oqt", "Images/globe.bmp", "help/OQCards.qch"}) {
            ASSERT_TRUE(QDir(Dir.path()).mkpath(QFileInfo(Path(QStringLiteral("usr/share/oqcards/") + file)).path()));
            ASSERT_TRUE(oq::test::WriteAll(Path(QStringLiteral("usr/share/oqcards/") + file), file));
        }
    }
    ProgramHome Installed() const
    {
        return FindProgramHome(Path("usr/bin/oqcards"), Path("user/OQCards"), Path("Documents/OQCards"));
    }
    static mode_t Mode(const QString &path)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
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

TEST_F(ProgramHomeTest, AnInstalledProgramLivesInTheUsersFoldersSeededOnce)
{
    Install();
    const ProgramHome home = Installed();
    EXPECT_FALSE(home.Portable);
    EXPECT_EQ(home.ProgramPath, Path("user/OQCards/"));
    EXPECT_EQ(home.DocumentsPath, Path("Documents/OQCards/"));
    EXPECT_EQ(home.OptionsFile, Path("user/OQCards/oqcards.INI"));
    EXPECT_EQ(home.HelpPath, Path("usr/share/oqcards/help/")); // help is read where it was installed
    EXPECT_TRUE(home.Notice.isEmpty());
    ASSERT_TRUE(LayOutProgramHome(home).ok);
    // The cards a person opens and saves are in the documents folder, the rest in the data folder.
    for (const char *sub : {"Work", "Cards"}) {
        EXPECT_TRUE(QFileInfo(Path("Documents/OQCards/") + sub).isDir()) << sub;
        EXPECT_FALSE(QFileInfo::exists(Path("user/OQCards/") + sub)) << sub;
    }
    for (const char *sub : {"Template", "Images", "help"})
        EXPECT_TRUE(QFileInfo(Path("user/OQCards/") + sub).isDir()) << sub;
    EXPECT_EQ(oq::test::ReadAll(Path("Documents/OQCards/Cards/OQC.oqc")), QByteArray("Cards/OQC.oqc"));
    EXPECT_TRUE(QFileInfo::exists(Path("user/OQCards/Template/Classic.oqt")));
    EXPECT_TRUE(QFileInfo::exists(Path("user/OQCards/Images/globe.bmp")));
    EXPECT_TRUE(QFileInfo(Path("Documents/OQCards/Cards/OQC.oqc")).isWritable());
    // The preferences name the two folders, so the program and the tool keep using them.
    const Options options = ReadOptions(home.OptionsFile, home.ProgramPath);
    EXPECT_EQ(options.WorkDir, Path("Documents/OQCards/Work"));
    EXPECT_EQ(options.CardDir, Path("Documents/OQCards/Cards"));
    EXPECT_EQ(options.TempDir, Path("user/OQCards/Template"));

    // The next start finds the same folders, and the user's changes stay: an edited sample is not
    // replaced, a deleted one does not return.
    const ProgramHome again = Installed();
    EXPECT_EQ(again.DocumentsPath, home.DocumentsPath);
    ASSERT_TRUE(oq::test::WriteAll(Path("Documents/OQCards/Cards/OQC.oqc"), "mine"));
    ASSERT_TRUE(QFile::remove(Path("user/OQCards/Template/Classic.oqt")));
    ASSERT_TRUE(LayOutProgramHome(again).ok);
    EXPECT_EQ(oq::test::ReadAll(Path("Documents/OQCards/Cards/OQC.oqc")), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo::exists(Path("user/OQCards/Template/Classic.oqt")));
    EXPECT_FALSE(QFileInfo::exists(Path("user/OQCards/Cards")));
}

// A first start under a desktop language the installation has templates in seeds the templates
// in that language (the other folders as they are); any other language gets the English ones.
TEST_F(ProgramHomeTest, AFirstStartSeedsTheTemplatesOfTheDesktopsLanguage)
{
    Install();
    const QString share = Path("usr/share/oqcards/");
    ASSERT_TRUE(QDir(share).mkpath("translations/Template_de"));
    ASSERT_TRUE(oq::test::WriteAll(share + "translations/oqcards_de.qm", "catalogue"));
    ASSERT_TRUE(oq::test::WriteAll(share + "translations/Template_de/Classic.oqt", "Klassisch"));
    const struct {
        const char *Locale;
        QByteArray Template;
    } cases[] = {{"de_DE", "Klassisch"},
                 {"de_AT", "Klassisch"},
                 {"fr_FR", "Template/Classic.oqt"},
                 {"en_US", "Template/Classic.oqt"}};
    const QLocale before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Locale);
        ASSERT_TRUE(QDir(Path("user")).removeRecursively() || !QFileInfo::exists(Path("user")));
        ASSERT_TRUE(QDir(Path("Documents")).removeRecursively() || !QFileInfo::exists(Path("Documents")));
        QLocale::setDefault(QLocale(QLatin1String(c.Locale)));
        const ProgramHome home = Installed();
        const bool laidOut = LayOutProgramHome(home).ok;
        QLocale::setDefault(before);
        ASSERT_TRUE(laidOut);
        EXPECT_EQ(oq::test::ReadAll(Path("user/OQCards/Template/Classic.oqt")), c.Template);
        EXPECT_EQ(oq::test::ReadAll(Path("Documents/OQCards/Cards/OQC.oqc")), QByteArray("Cards/OQC.oqc"));
    }
}

TEST_F(ProgramHomeTest, AHomeOfAnEarlierVersionKeepsItsFolders)
{
    // Everything under the data folder, and preferences that do not name the folders.
    Install();
    ASSERT_TRUE(QDir(Dir.path()).mkpath("user/OQCards/Cards"));
    ASSERT_TRUE(QDir(Dir.path()).mkpath("user/OQCards/Work"));
    ASSERT_TRUE(oq::test::WriteAll(Path("user/OQCards/.seeded"), ""));
    ASSERT_TRUE(oq::test::WriteAll(Path("user/OQCards/oqcards.INI"), "[Appear]\r\nStartView=1\r\n"));
    const ProgramHome home = Installed();
    EXPECT_EQ(home.DocumentsPath, home.ProgramPath);
    ASSERT_TRUE(LayOutProgramHome(home).ok);
    EXPECT_FALSE(QFileInfo::exists(Path("Documents")));
    const Options options = ReadOptions(home.OptionsFile, home.ProgramPath);
    EXPECT_EQ(options.CardDir, Path("user/OQCards/Cards"));
    EXPECT_EQ(options.StartView, 1);
}

TEST_F(ProgramHomeTest, SeedingLeavesWhatTheUserHasAsItIs)
{
    // A private card, a link to a private file elsewhere, a dangling link, and a Cards folder of
    // the documents that is a link out of the home: none is written through or has its mode changed.
    Install();
    ASSERT_TRUE(QDir(Dir.path()).mkpath("user/OQCards/Template"));
    ASSERT_TRUE(QDir(Dir.path()).mkpath("user/OQCards/Images"));
    ASSERT_TRUE(QDir(Dir.path()).mkpath("Documents/OQCards"));
    ASSERT_TRUE(QDir(Dir.path()).mkpath("elsewhere/cards"));
    ASSERT_TRUE(oq::test::WriteAll(Path("elsewhere/private.oqt"), "private"));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("elsewhere/private.oqt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Path("elsewhere/private.oqt"), Path("user/OQCards/Template/Classic.oqt")));
    ASSERT_TRUE(QFile::link(Path("elsewhere/missing.bmp"), Path("user/OQCards/Images/globe.bmp")));
    ASSERT_TRUE(QFile::link(Path("elsewhere/cards"), Path("Documents/OQCards/Cards")));
    const mode_t outsideMode = Mode(Path("elsewhere/cards"));

    ASSERT_TRUE(LayOutProgramHome(Installed()).ok);
    EXPECT_EQ(Mode(Path("elsewhere/private.oqt")), mode_t(0600));
    EXPECT_EQ(oq::test::ReadAll(Path("elsewhere/private.oqt")), QByteArray("private"));
    EXPECT_FALSE(QFileInfo::exists(Path("elsewhere/missing.bmp")));
    EXPECT_TRUE(QDir(Path("elsewhere/cards")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(Mode(Path("elsewhere/cards")), outsideMode);
}

TEST_F(ProgramHomeTest, APrivateCardKeepsItsMode)
{
    Install();
    ASSERT_TRUE(QDir(Dir.path()).mkpath("Documents/OQCards/Cards"));
    ASSERT_TRUE(oq::test::WriteAll(Path("Documents/OQCards/Cards/OQC.oqc"), "mine"));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("Documents/OQCards/Cards/OQC.oqc")).constData(), 0600), 0);
    ASSERT_TRUE(LayOutProgramHome(Installed()).ok);
    EXPECT_EQ(Mode(Path("Documents/OQCards/Cards/OQC.oqc")), mode_t(0600));
    EXPECT_EQ(oq::test::ReadAll(Path("Documents/OQCards/Cards/OQC.oqc")), QByteArray("mine"));
    EXPECT_EQ(oq::test::ReadAll(Path("user/OQCards/Template/Classic.oqt")), QByteArray("Template/Classic.oqt"));
}

TEST_F(ProgramHomeTest, AReadOnlyPortableFolderIsPassedOverWithANotice)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any folder";
    ASSERT_TRUE(QDir(Dir.path()).mkdir("portable"));
    for (const QString &sub : ProgramFolders())
        ASSERT_TRUE(QDir(Path("portable")).mkdir(sub));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("portable")).constData(), 0555), 0);
    const ProgramHome home = FindProgramHome(Path("portable/oqcards"), Path("user"), Path("docs"));
    ::chmod(QFile::encodeName(Path("portable")).constData(), 0755);
    EXPECT_FALSE(home.Portable);
    EXPECT_EQ(home.ProgramPath, Path("user/"));
    EXPECT_TRUE(home.Notice.contains(Path("portable"))) << home.Notice.toStdString();
    EXPECT_TRUE(home.Notice.contains(Path("user/"))) << home.Notice.toStdString();
}

TEST_F(ProgramHomeTest, AFolderWithoutTheLayoutIsNoHome)
{
    // A program copied somewhere on its own: the user's folder again.
    ASSERT_TRUE(QDir(Dir.path()).mkdir("Cards"));
    const ProgramHome home = FindProgramHome(Path("oqcards"), Path("user"), Path("docs"));
    EXPECT_FALSE(home.Portable);
    EXPECT_EQ(home.ProgramPath, Path("user/"));
    EXPECT_TRUE(home.Notice.isEmpty()); // no layout, nothing passed over
}

} // namespace
