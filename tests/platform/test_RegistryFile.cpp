// The registry stand-in file: its layout, what reads back, and what a damaged file keeps.
#include "platform/RegistryFile.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;
using oq::test::ReadAll;
using oq::test::WriteAll;

namespace {

// The tests run a RegistryFile along two paths. Most stay in memory, filling an object through the
// Write methods or Parse and checking it through Serialize, Keys and the Read methods. The
// RegistryFileOnDiskTest cases add Load and Save on a file in a temporary folder, where it matters
// whether anything changed since the load and whether the load met damage. Reread links writing to
// parsing and is also run on objects that were themselves parsed, some from damaged text.
const QByteArray Head = "Windows Registry Editor Version 5.00\n";

// Writes the registry out and reads it into a fresh object, which must read every line.
RegistryFile Reread(const RegistryFile &reg)
{
    // The braces matter: with QString() in their place this line would declare a function instead
    // of an object. The same form is used wherever a test needs no file path.
    RegistryFile back(QString{});
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // a RegistryFile cannot do. The streamed text shows the output that failed to parse.
    EXPECT_TRUE(back.Parse(reg.Serialize())) << reg.Serialize().constData();
    // Writing the parsed copy must give the same bytes again, so repeated load and save cycles
    // cannot make the file drift.
    EXPECT_EQ(back.Serialize(), reg.Serialize());
    return back;
}

TEST(RegistryFileTest, WritesTheExportLayoutAndReadsItBack)
{
    RegistryFile reg(QString{});
    // The empty name stands for the key's default value, which the file writes as an unquoted @.
    reg.WriteString("HKEY_CLASSES_ROOT\\Oqara\\shell\\open\\command", {}, "\"/opt/my cards/oqcards\" \"%1\"");
    reg.WriteString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion", "Path", "C:\\x\\");
    reg.WriteInt32("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\MainForm", "Width", 640);
    reg.WriteString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\Builder", "FName",
                    QStringLiteral(u"José"));
    const QByteArray text = reg.Serialize();
    // Only the deep command key was written, yet its root has a section of its own: parents are
    // created with a key and listed ahead of it.
    EXPECT_TRUE(text.startsWith("Windows Registry Editor Version 5.00\n\n[HKEY_CLASSES_ROOT]\n"));
    EXPECT_TRUE(text.contains("[HKEY_CLASSES_ROOT\\Oqara\\shell\\open\\command]\n"
                              "@=\"\\\"/opt/my cards/oqcards\\\" \\\"%1\\\"\"\n"));
    EXPECT_TRUE(text.contains("\"Path\"=\"C:\\\\x\\\\\"\n"));
    // An integer is stored as four binary bytes, lowest first: 640 is 0x280, hence 80,02,00,00.
    EXPECT_TRUE(text.contains("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\MainForm]\n"
                              "\"Width\"=hex:80,02,00,00\n"));
    EXPECT_TRUE(text.contains("\"FName\"=\"Jos\xC3\xA9\"")); // UTF-8 in the file

    // The lookups below change the case of key paths and value names, so matching must ignore case
    // after a parse as well.
    const RegistryFile back = Reread(reg);
    EXPECT_EQ(back.ReadString("hkey_classes_root\\oqara\\SHELL\\open\\command", {}).value(),
              QStringLiteral("\"/opt/my cards/oqcards\" \"%1\""));
    EXPECT_EQ(back.ReadInt32("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\MainForm", "width"), 640);
    EXPECT_EQ(back.ReadString("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\Builder", "FName").value(),
              QStringLiteral(u"José"));
}

TEST(RegistryFileTest, ReadsWhatOtherWritersProduce)
{
    RegistryFile reg(QString{});
    // One input combines a byte-order mark, CRLF line ends, a comment, dword values and a hex
    // value continued over two lines. The lone byte E9 before a quote is not valid UTF-8, so the
    // text has to be taken as Windows-1252 to yield é.
    ASSERT_TRUE(reg.Parse("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
                          "; a comment\r\n[HKEY_X\\Y]\r\n\"A\"=dword:0000002a\r\n"
                          "\"B\"=hex:01,02,\\\r\n  03,04\r\n\"A\"=dword:00000007\r\n"
                          "\"C\"=\"Caf\xE9\"\r\n")); // a text saved in Windows-1252
    EXPECT_EQ(reg.ReadInt32("HKEY_X\\Y", "A"), 7);   // the later line of a name wins
    // The bytes 01,02 and 03,04 are joined across the continuation and read lowest first, giving
    // 0x04030201.
    EXPECT_EQ(reg.ReadInt32("HKEY_X\\Y", "B"), 0x04030201);
    EXPECT_FALSE(reg.ReadString("HKEY_X\\Y", "B")); // a binary value is no string
    EXPECT_EQ(reg.ReadString("HKEY_X\\Y", "C"), QStringLiteral(u"Café"));
    EXPECT_TRUE(reg.KeyExists("HKEY_X")); // a key's parents exist with it
}

// The same key twice without its parent: merging the second into the first creates the parent,
// which once moved the key list under a reference into it.
TEST(RegistryFileTest, AKeyListedTwiceWithoutItsParentReadsAsOne)
{
    RegistryFile reg(QString{});
    ASSERT_TRUE(reg.Parse(Head + "[A\\B]\n\"X\"=\"1\"\n[a\\b]\n\"Y\"=\"2\"\n\"x\"=\"3\"\n"));
    // Two keys and not three: [a\b] merges into [A\B], and the parent A, which has no line of its
    // own, is added ahead of it. The first spelling of the path stays.
    ASSERT_EQ(reg.Keys().size(), 2u);
    EXPECT_EQ(reg.Keys()[0].Path, QStringLiteral("A"));
    EXPECT_EQ(reg.Keys()[1].Path, QStringLiteral("A\\B"));
    // The later "x"="3" replaces "X"="1", since value names ignore case across the two listings
    // too.
    EXPECT_EQ(reg.ReadString("A\\B", "X"), QStringLiteral("3"));
    EXPECT_EQ(reg.ReadString("A\\B", "Y"), QStringLiteral("2"));
    Reread(reg);
}

// Whatever names and texts are written, a fresh parse of the file gives them back.
TEST(RegistryFileTest, EveryWrittenKeyNameAndTextReadsBack)
{
    // The texts aim at what a line-based format could lose: line breaks, control characters, a
    // NUL, a final backslash, text that looks like an escape, and a leading byte-order mark.
    const QString texts[] = {
        {},
        QStringLiteral("two\nlines"),
        QStringLiteral("cr\rand crlf\r\n"),
        QStringLiteral("\tleading tab and trailing blank "),
        QString(QChar(0)) + QStringLiteral("nul and \x01\x1f\x7f controls"),
        QStringLiteral("ends in a backslash\\"),
        QStringLiteral("\\x41 is no escape of the text, nor is \\n"),
        QStringLiteral("\"quoted\" and ; not a comment"),
        QStringLiteral(u"\uFEFFa leading byte-order mark"),
        QStringLiteral(u"Zoë, Łukasz, 山田, 😀"),
        QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d the five bytes Windows-1252 leaves undefined"),
        QString(1000, u'w'), // values are not cut
    };
    // Separators at the start, at the end or doubled, an empty path, and brackets inside a path
    // must survive as given, because a section line has only its brackets to mark where the path
    // stops.
    const QString keys[] = {
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn"),
        QString(),
        QStringLiteral("Ends in a separator\\"),
        QStringLiteral("\\Starts with one\\and has a child"),
        QStringLiteral("Two\\\\in a row"),
        QStringLiteral(" blank around "),
        QStringLiteral("[bracketed]"),
        QStringLiteral("a]b; c=\"d\""),
        QStringLiteral(u"Ünï\\山田\\😀"),
    };
    // The empty name and a name that is really "@" must stay two separate values, although the
    // file uses a bare @ for the empty one.
    const QString names[] = {{},
                             QStringLiteral("@"),
                             QStringLiteral("a\"b=c"),
                             QStringLiteral("line\nbreak"),
                             QStringLiteral(" x "),
                             QStringLiteral(u"Zoë")};

    RegistryFile reg(QString{});
    for (const QString &key : keys)
        for (size_t i = 0; i < std::size(names); ++i) {
            ASSERT_TRUE(reg.WriteString(key, names[i], texts[i % std::size(texts)]));
            // The length 4 is given because the data starts with a NUL, which would otherwise end
            // it at once. The suffix keeps the binary value from replacing the string just written
            // under the same name.
            ASSERT_TRUE(reg.WriteBinary(key, names[i] + QStringLiteral(" bin"), QByteArray("\x00\xff\n\\", 4)));
        }
    // There are six names and twelve texts, so the loop above gets only as far as the sixth text.
    // This one writes all twelve under one key.
    for (size_t i = 0; i < std::size(texts); ++i)
        ASSERT_TRUE(reg.WriteString(QStringLiteral("Texts"), QString::number(i), texts[i]));

    const RegistryFile back = Reread(reg);
    // The sizes are asserted before indexing, since a shorter list in the copy would be read past
    // its end below.
    ASSERT_EQ(back.Keys().size(), reg.Keys().size());
    for (size_t k = 0; k < reg.Keys().size(); ++k) {
        EXPECT_EQ(back.Keys()[k].Path, reg.Keys()[k].Path);
        EXPECT_EQ(back.Keys()[k].Values, reg.Keys()[k].Values) << reg.Keys()[k].Path.toStdString();
    }
    // The first text is empty and must come back as a value that is present, not as a missing one.
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(back.ReadString("texts", QString::number(i)), texts[i]) << i;
}

TEST(RegistryFileTest, NamesMatchIgnoringCaseInKeysOfAnySize)
{
    // Each size runs the same steps, so lookup must behave alike for a few values and for many.
    for (int count : {3, 17, 100}) {
        RegistryFile reg(QString{});
        for (int i = 0; i < count; ++i)
            reg.WriteString("K", QStringLiteral(u"Näme%1").arg(i), "first");
        // These writes differ from the first round only in case, Ä against ä included, so they
        // must replace the values and add none. With a count of 17 there are still 17 values, and
        // the last is still spelled Näme16.
        for (int i = 0; i < count; ++i)
            reg.WriteString("k", QStringLiteral(u"nÄME%1").arg(i), QString::number(i));
        ASSERT_EQ(reg.Keys().size(), 1u);
        EXPECT_EQ(reg.Keys()[0].Values.size(), size_t(count));
        EXPECT_EQ(reg.Keys()[0].Values.back().Name, QStringLiteral(u"Näme%1").arg(count - 1)); // first spelling
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(reg.ReadString("K", QStringLiteral(u"NÄME%1").arg(i)), QString::number(i)) << count;
        // Case is ignored but accents are not: a and ä are different letters.
        EXPECT_FALSE(reg.ReadString("K", QStringLiteral("Name0")));
    }
}

TEST(RegistryFileTest, AKeyPathWithALineBreakIsNotWritten)
{
    // A section line cannot hold a line break, so such a path is refused, while value names may
    // contain one. For the last path the parent A would be valid alone, yet the empty key list
    // shows that it is not left behind.
    RegistryFile reg(QString{});
    EXPECT_FALSE(reg.CreateKey("A\nB"));
    EXPECT_FALSE(reg.WriteString("A\rB", "x", "y"));
    EXPECT_FALSE(reg.WriteInt32("A\\\nB", "x", 1));
    EXPECT_TRUE(reg.Keys().empty());
}

// One line that cannot be read costs that line only; what the table lists is what is kept.
TEST(RegistryFileTest, AnUnreadableLineIsSkippedAndTheRestKept)
{
    struct Case {
        const char *text;
        std::vector<int> unreadable;
        std::vector<const char *> kept; // "key/name" of string values that must be there
        std::vector<const char *> lost;
    };
    const Case cases[] = {
        {"[K]\n\"A\"=\"unterminated\n\"B\"=\"b\"\n", {3}, {"K/B"}, {"K/A"}},
        {"[K]\n\"A\"=hex:1,zz\n\"B\"=\"b\"\n", {3}, {"K/B"}, {}},
        {"[K]\nA=\"x\"\n\"B\"=\"b\"\n", {3}, {"K/B"}, {"K/A"}},
        {"\"A\"=\"before any key\"\n[K]\n\"B\"=\"b\"\n", {2}, {"K/B"}, {"K/A"}},
        {"[K]\n\"B\"=\"b\"\n[L\n\"C\"=\"c\"\n[M]\n\"D\"=\"d\"\n", {4, 5}, {"K/B", "M/D"}, {"K/C", "L/C"}},
        {"[K]\n\"A\"=hex(2):41,00,\\\n  42,00\n\"B\"=\"b\"\n\"C\"=dword:123456789\n", {3, 6}, {"K/B"}, {}},
        {"[K]\n\"A\"=\"a\" trailing\n\"B\"=\"b\"\n\"B\"=\"b2\n", {3, 5}, {"K/B"}, {"K/A"}},
    };
    for (const Case &c : cases) {
        for (const QByteArray &header : {Head, QByteArray("garbage where the header belongs\n")}) {
            const bool headed = header == Head;
            RegistryFile reg(QString{});
            EXPECT_FALSE(reg.Parse(header + c.text)) << c.text;
            std::vector<int> expected;
            if (!headed)
                expected.push_back(1);
            expected.insert(expected.end(), c.unreadable.begin(), c.unreadable.end());
            EXPECT_EQ(reg.UnreadableLines(), expected) << c.text;
            for (const char *kept : c.kept) {
                const QStringList parts = QString::fromLatin1(kept).split(u'/');
                EXPECT_TRUE(reg.ReadString(parts[0], parts[1])) << c.text << " keeps " << kept;
            }
            for (const char *lost : c.lost) {
                const QStringList parts = QString::fromLatin1(lost).split(u'/');
                EXPECT_FALSE(reg.ReadString(parts[0], parts[1])) << c.text << " loses " << lost;
            }
            // What survives the damage must serialize to text that parses without a single
            // unreadable line.
            Reread(reg);
        }
    }
    RegistryFile reg(QString{});
    EXPECT_FALSE(reg.Parse("\x01\x02\xff not a registry file at all"));
    EXPECT_TRUE(reg.Keys().empty());
    EXPECT_EQ(reg.UnreadableLines(), std::vector<int>{1});
}

TEST(RegistryFileTest, Int32NeedsExactlyFourBinaryBytes)
{
    RegistryFile reg(QString{});
    // Three bytes are not padded to an integer, and the text "1234" is not converted to one.
    reg.WriteBinary("K", "three", QByteArray("\x01\x02\x03", 3));
    reg.WriteString("K", "text", "1234");
    reg.WriteInt32("K", "negative", -5);
    EXPECT_FALSE(reg.ReadInt32("K", "three"));
    EXPECT_FALSE(reg.ReadInt32("K", "text"));
    EXPECT_EQ(reg.ReadInt32("K", "negative"), -5);
}

// Each test gets its own temporary folder, removed with the fixture. Path() only names a file
// there, and nothing exists at it until a test creates it.
class RegistryFileOnDiskTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("OQCards.reg")); }
};

TEST_F(RegistryFileOnDiskTest, ASaveThatChangesNothingLeavesTheFileAsItIs)
{
    // Another writer's layout, which a rewrite would not keep.
    const QByteArray text = "; by hand\r\n" + Head + "[K]\r\n\"A\"=dword:00000001\r\n\"B\"=\"b\"\r\n";
    ASSERT_TRUE(WriteAll(Path(), text));
    RegistryFile reg(Path());
    ASSERT_TRUE(reg.Load().ok);
    EXPECT_TRUE(reg.Problem().isEmpty());
    // Both writes repeat what the file already holds, under other spellings, and so must not count
    // as changes. A rewrite would show at once, because an integer is serialized as hex bytes and
    // not as dword.
    reg.WriteInt32("k", "a", 1);
    reg.WriteString("K", "B", "b");
    EXPECT_TRUE(reg.Save().ok);
    EXPECT_EQ(ReadAll(Path()), text);

    reg.WriteString("K", "B", "changed");
    EXPECT_TRUE(reg.Save().ok);
    EXPECT_TRUE(ReadAll(Path()).contains("\"B\"=\"changed\""));
    EXPECT_FALSE(QFile::exists(Path() + QStringLiteral(".bak"))); // a readable file needs no copy
}

TEST_F(RegistryFileOnDiskTest, ADamagedFileIsKeptBesideBeforeItIsRewritten)
{
    const QByteArray damaged = Head + "[K]\n\"A\"=\"a\"\n\"B\"=\"b\x01\xff broken\n\"C\"=\"c\"\n";
    ASSERT_TRUE(WriteAll(Path(), damaged));
    const QString backup = Path() + QStringLiteral(".bak");
    {
        RegistryFile reg(Path());
        // The load reports failure, yet the readable values are in the object and saving remains
        // possible.
        EXPECT_FALSE(reg.Load().ok);
        EXPECT_TRUE(reg.Problem().contains(QDir::toNativeSeparators(Path()))) << reg.Problem().toStdString();
        EXPECT_TRUE(reg.Problem().contains(QStringLiteral("line 4"))) << reg.Problem().toStdString();
        EXPECT_TRUE(reg.Save().ok); // nothing changed: nothing written, nothing kept
        EXPECT_EQ(ReadAll(Path()), damaged);
        EXPECT_FALSE(QFile::exists(backup));

        // The first real change makes Save write, and the damaged bytes must be in the .bak copy
        // because the rewritten file no longer holds the unreadable line.
        reg.WriteString("K", "D", "d");
        EXPECT_TRUE(reg.Save().ok);
        EXPECT_EQ(ReadAll(backup), damaged);
        RegistryFile again(Path());
        EXPECT_TRUE(again.Load().ok);
        EXPECT_EQ(again.ReadString("K", "A"), QStringLiteral("a"));
        EXPECT_EQ(again.ReadString("K", "C"), QStringLiteral("c"));
        EXPECT_EQ(again.ReadString("K", "D"), QStringLiteral("d"));
    }
    // A second damaged file does not replace the first one kept.
    ASSERT_TRUE(WriteAll(Path(), damaged + "second damage\n"));
    // A new object loads the newly damaged file. As .bak is already taken, its copy goes to .bak2.
    RegistryFile reg(Path());
    EXPECT_FALSE(reg.Load().ok);
    reg.WriteString("K", "E", "e");
    EXPECT_TRUE(reg.Save().ok);
    EXPECT_EQ(ReadAll(backup), damaged);
    EXPECT_EQ(ReadAll(backup + QStringLiteral("2")), damaged + "second damage\n");
}

TEST_F(RegistryFileOnDiskTest, AFileThatCannotBeReadIsNeverReplaced)
{
    // Something that is there but cannot be read as a file: saving over it would lose it.
    ASSERT_TRUE(QDir().mkpath(Path()));
    ASSERT_TRUE(WriteAll(Path() + QStringLiteral("/inside"), "x"));
    RegistryFile reg(Path());
    EXPECT_FALSE(reg.Load().ok);
    EXPECT_TRUE(reg.Problem().contains(QDir::toNativeSeparators(Path())));
    // Save writes nothing when nothing changed, so a change is needed for it to reach the refusal.
    reg.WriteString("K", "A", "a");
    const Result saved = reg.Save();
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains(QDir::toNativeSeparators(Path())));
    EXPECT_TRUE(QFileInfo(Path()).isDir());
    EXPECT_EQ(ReadAll(Path() + QStringLiteral("/inside")), QByteArray("x"));
}

TEST_F(RegistryFileOnDiskTest, AMissingFileIsAnEmptyRegistry)
{
    // Neither the file nor its folder Vorn exists yet. That counts as a successful load, and an
    // unchanged save must not create them.
    RegistryFile reg(dir.filePath(QStringLiteral("Vorn/OQCards.reg")));
    EXPECT_TRUE(reg.Load().ok);
    EXPECT_TRUE(reg.Keys().empty());
    EXPECT_TRUE(reg.Save().ok); // nothing to write
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Vorn/OQCards.reg"))));
    reg.WriteString("K", "A", "a");
    EXPECT_TRUE(reg.Save().ok); // the folder is created
    EXPECT_TRUE(ReadAll(dir.filePath(QStringLiteral("Vorn/OQCards.reg"))).contains("\"A\"=\"a\""));
}

} // namespace
