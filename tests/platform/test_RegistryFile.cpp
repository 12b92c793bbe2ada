// The registry stand-in file and the registry store on top of it.
#include "platform/RegistryFile.h"
#include "settings/TOQCreg.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;
using oq::test::ReadAll;
using oq::test::WriteAll;

namespace {

TEST(RegistryFileTest, WritesTheExportLayoutAndReadsItBack)
{
    RegistryFile reg(QString{});
    reg.WriteString("HKEY_CLASSES_ROOT\\Oqara\\shell\\open\\command", {}, "\"/opt/my cards/oqcards\" \"%1\"");
    reg.WriteString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion", "Path", "C:\\x\\");
    reg.WriteInt32("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\MainForm", "Width", 640);
    reg.WriteString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\Builder", "FName", "Jos\xE9");
    const QByteArray text = reg.Serialize();
    EXPECT_TRUE(text.startsWith("Windows Registry Editor Version 5.00\n\n[HKEY_CLASSES_ROOT]\n"));
    EXPECT_TRUE(text.contains("[HKEY_CLASSES_ROOT\\Oqara\\shell\\open\\command]\n"
                              "@=\"\\\"/opt/my cards/oqcards\\\" \\\"%1\\\"\"\n"));
    EXPECT_TRUE(text.contains("\"Path\"=\"C:\\\\x\\\\\"\n"));
    EXPECT_TRUE(text.contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\MainForm]\n"
                              "\"Width\"=hex:80,02,00,00\n"));
    EXPECT_TRUE(text.contains("\"FName\"=\"Jos\xC3\xA9\"")); // UTF-8 in the file

    RegistryFile back(QString{});
    ASSERT_TRUE(back.Parse(text));
    EXPECT_EQ(back.Serialize(), text);
    EXPECT_EQ(back.ReadString("hkey_classes_root\\oqara\\SHELL\\open\\command", {}).value(),
              QByteArray("\"/opt/my cards/oqcards\" \"%1\""));
    EXPECT_EQ(back.ReadInt32("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\MainForm", "width"), 640);
    EXPECT_EQ(back.ReadString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\Builder", "FName").value(),
              QByteArray("Jos\xE9"));
}

TEST(RegistryFileTest, ReadsWhatOtherWritersProduce)
{
    RegistryFile reg(QString{});
    ASSERT_TRUE(reg.Parse("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
                          "; a comment\r\n[HKEY_X\\Y]\r\n\"A\"=dword:0000002a\r\n"
                          "\"B\"=hex:01,02,\\\r\n  03,04\r\n\"A\"=dword:00000007\r\n"));
    EXPECT_EQ(reg.ReadInt32("HKEY_X\\Y", "A"), 7); // the later line of a name wins
    EXPECT_EQ(reg.ReadInt32("HKEY_X\\Y", "B"), 0x04030201);
    EXPECT_FALSE(reg.ReadString("HKEY_X\\Y", "B")); // a binary value is no string
}

TEST(RegistryFileTest, AnUnparsableFileIsTreatedAsMissing)
{
    for (const char *text : {"", "garbage", "Windows Registry Editor Version 5.00\n\"A\"=\"x\"\n",
                             "Windows Registry Editor Version 5.00\n[K]\n\"A\"=\"unterminated\n",
                             "Windows Registry Editor Version 5.00\n[K]\n\"A\"=hex:1,zz\n",
                             "Windows Registry Editor Version 5.00\n[K]\nA=\"x\"\n"}) {
        RegistryFile reg(QString{});
        EXPECT_FALSE(reg.Parse(text)) << text;
        EXPECT_TRUE(reg.Keys().empty()) << text;
    }
}

TEST(RegistryFileTest, Int32NeedsExactlyFourBinaryBytes)
{
    RegistryFile reg(QString{});
    reg.WriteBinary("K", "three", QByteArray("\x01\x02\x03", 3));
    reg.WriteString("K", "text", "1234");
    reg.WriteInt32("K", "negative", -5);
    EXPECT_FALSE(reg.ReadInt32("K", "three"));
    EXPECT_FALSE(reg.ReadInt32("K", "text"));
    EXPECT_EQ(reg.ReadInt32("K", "negative"), -5);
}

class RegistryStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString RegPath() const { return dir.filePath(QStringLiteral("Vorn/OQCards.reg")); }
    QString Program() const { return dir.filePath(QStringLiteral("my cards/oqcards")); }
};

TEST_F(RegistryStoreTest, FirstRunThenSecondRun)
{
    {
        TOQCreg settings(Program(), RegPath());
        settings.ReadCardsViewed();
        EXPECT_EQ(settings.CardsViewed, 0);
        EXPECT_TRUE(settings.BuilderFName.isEmpty());
        EXPECT_EQ(settings.RestoreWindow(1280, 1024), QRect(320, 272, 640, 480));
        EXPECT_EQ(settings.RestoreWindow(600, 400), QRect(-20, -40, 640, 480));
        EXPECT_TRUE(settings.SaveSettings().ok);
        settings.CardsViewed = 1;
        settings.BuilderFName = "Ann";
        settings.BuilderLName = "Smith";
        settings.BuilderAffil = "Acme";
        EXPECT_TRUE(settings.SaveSettings().ok);
        EXPECT_TRUE(settings.SaveWindow(QRect(10, 20, 700, 500)).ok);
    }
    const QByteArray text = ReadAll(RegPath());
    EXPECT_TRUE(text.contains("@=\"\\\"" + dir.filePath(QStringLiteral("my cards/oqcards")).toUtf8()
                              + "\\\" \\\"%1\\\"\""))
        << text.constData();
    EXPECT_TRUE(text.contains("\"CurrentVersion\"=\"1.0.3\""));
    EXPECT_TRUE(text.contains("\"Path\"=\"" + dir.filePath(QStringLiteral("my cards/")).toUtf8() + "\""));
    EXPECT_TRUE(text.contains("\"Name\"=\"oqcards\""));
    EXPECT_TRUE(text.contains("\"NCardsViewed\"=hex:01,00,00,00"));
    EXPECT_TRUE(text.contains("\"Width\"=hex:bc,02,00,00"));

    TOQCreg again(Program(), RegPath());
    again.ReadCardsViewed();
    EXPECT_EQ(again.CardsViewed, 1);
    EXPECT_EQ(again.BuilderFName, QByteArray("Ann"));
    EXPECT_EQ(again.BuilderLName, QByteArray("Smith"));
    EXPECT_EQ(again.BuilderAffil, QByteArray("Acme"));
    EXPECT_TRUE(again.CardFName.isEmpty());
    EXPECT_EQ(again.RestoreWindow(1280, 1024), QRect(10, 20, 700, 500));
}

TEST_F(RegistryStoreTest, AnIncompletePlacementGivesTheDefault)
{
    {
        TOQCreg settings(Program(), RegPath());
        ASSERT_TRUE(settings.SaveWindow(QRect(10, 20, 700, 500)).ok);
    }
    QByteArray text = ReadAll(RegPath());
    text.replace("\"Top\"=hex:14,00,00,00", "\"Top\"=\"20\"");
    ASSERT_TRUE(WriteAll(RegPath(), text));
    TOQCreg settings(Program(), RegPath());
    EXPECT_EQ(settings.RestoreWindow(1280, 1024), QRect(320, 272, 640, 480));
}

TEST_F(RegistryStoreTest, ABrokenFileReadsAsAFirstRunAndIsRewritten)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Vorn")));
    ASSERT_TRUE(WriteAll(RegPath(), "not a registry file"));
    TOQCreg settings(Program(), RegPath());
    settings.ReadCardsViewed();
    EXPECT_EQ(settings.CardsViewed, 0);
    EXPECT_TRUE(ReadAll(RegPath()).startsWith("Windows Registry Editor Version 5.00"));
}

} // namespace
