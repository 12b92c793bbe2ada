/*
 * Checks how ini files are read, edited and saved, down to the exact bytes. Most cases are table
 * rows: a byte string is parsed in memory, read or edited, and the result of Serialize is compared
 * with the bytes expected. The disk tests then take the same class through Load and Save in a
 * temporary folder, where a missing file, an unreadable one and a failed save must be told apart.
 * Throughout, parsing alone must leave the bytes as they were, and an edit must keep the comments,
 * line ends and spelling around it.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

using namespace oq;

namespace {

// Turns control and non-ASCII bytes into visible escapes. The tests pass both sides of a
// comparison through it, so a failure shows a stray "\r" or a wrong encoding instead of garbling
// the output.
std::string Shown(const QByteArray &bytes)
{
    std::string out;
    for (char c : bytes) {
        // Plain char may be signed: 0xE9 would then be negative, take the u < 0x20 branch for the
        // wrong reason and index outside the hex table.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (u < 0x20 || u >= 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            // The high half comes first: 0xE9 gives hex[14] and hex[9], shown as \xE9.
            out += hex[u >> 4];
            out += hex[u & 15];
        } else
            out += c;
    }
    return out;
}

// Goes through Parse and not Load, so the file name is never opened and the rows need no disk.
IniFile Parsed(const QByteArray &bytes)
{
    IniFile ini(QStringLiteral("unused.ini"));
    ini.Parse(bytes);
    return ini;
}

// ---- Reading strings -------------------------------------------------------------------------

struct ReadCase {
    const char *name;
    // Raw bytes in whichever encoding the row is about. The row with a NUL passes its length, 10,
    // because a QByteArray made from a plain literal would end at the NUL.
    QByteArray file;
    QByteArray section;
    // Given in UTF-8 even when the file is Windows-1252. A name that encoding cannot hold must
    // simply be missing; turned into "?" it would wrongly match the "?" key of such a row.
    QByteArray key;
    QByteArray expected; // kDefault when the default must come back
};
// No row's file contains this text, so getting it back shows that nothing was found. It has to
// stay above the table that copies it, since objects in one source file are initialized in the
// order they are written.
const QByteArray kDefault = "<default>";

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name << ": [" << c.section.constData() << "] " << c.key.constData() << " in \"" << Shown(c.file) << "\"";
}

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, ReadsValue)
{
    const ReadCase &c = GetParam();
    const IniFile ini = Parsed(c.file);
    EXPECT_EQ(Shown(ini.ReadString(c.section, c.key, kDefault)), Shown(c.expected));
    // An empty value still counts as an existing key: "k=" must give an empty string and not the
    // default.
    EXPECT_EQ(ini.KeyExists(c.section, c.key), c.expected != kDefault);
    EXPECT_FALSE(ini.IsDirty());
    EXPECT_EQ(ini.Serialize(), c.file) << "parsing alone changes nothing";
}

// The first match wins for keys and for sections, and a later section of the same name is hidden,
// not merged: with [A] k=1 and then [a] j=2, j is not found. Trimming comes before the quotes are
// removed, and just one matching pair goes. Bytes that are not valid UTF-8 make the file read as
// Windows-1252, so \xE9 comes back as \xC3\xA9. Some literals are split before a "d" because a hex
// escape would swallow it as another digit.
const ReadCase kReadCases[] = {
    {"Crlf", "[A]\r\nk=v\r\n", "A", "k", "v"},
    {"CrOnly", "[A]\rk=v\rx=y", "A", "x", "y"},
    {"RunsOfBreaks", "[A]\n\r\n\r\r\n\nk=v", "A", "k", "v"},
    {"LfCrIsNoLine", "[A]\n\rk=v\n\r", "A", "k", "v"},
    {"TrimmedLine", "  [ A ]  \n  k  =  v  w  \n", "A", "k", "v  w"},
    {"Tabs", "\t[A]\t\n\tk\t=\tv\t\n", "A", "k", "v"},
    {"MissingFinalBreak", "[A]\nk=v", "A", "k", "v"},
    {"Comment", "[A]\n;k=v\n", "A", "k", kDefault},
    {"IndentedComment", "[A]\n  ;k=1\nk=2\n", "A", "k", "2"},
    {"SemicolonInValue", "[A]\nk=a;b\n", "A", "k", "a;b"},
    {"HashIsNoComment", "[A]\n#k=1\n", "A", "#k", "1"},
    {"SectionNameIgnoresCase", "[SeCtIoN]\nk=v\n", "section", "k", "v"},
    {"KeyNameIgnoresCase", "[A]\nKeY=v\n", "A", "kEy", "v"},
    {"FirstDuplicateKeyWins", "[A]\nk=1\nK=2\n", "A", "k", "1"},
    {"FirstDuplicateSectionWins", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
    {"LaterDuplicateSectionHidden", "[A]\nk=1\n[a]\nj=2\n", "A", "j", kDefault},
    {"DoubleQuotesStripped", "[A]\nk=\"v w\"\n", "A", "k", "v w"},
    {"SingleQuotesStripped", "[A]\nk='v'\n", "A", "k", "v"},
    {"OnlyOnePairStripped", "[A]\nk=\"\"v\"\"\n", "A", "k", "\"v\""},
    {"EmptyQuotes", "[A]\nk=\"\"\n", "A", "k", ""},
    {"LoneQuoteKept", "[A]\nk=\"\n", "A", "k", "\""},
    {"MixedQuotesKept", "[A]\nk=\"v'\n", "A", "k", "\"v'"},
    {"BlanksInsideQuotesKept", "[A]\nk=\" v \"\n", "A", "k", " v "},
    {"EmptyValueIsNotDefault", "[A]\nk=\n", "A", "k", ""},
    {"BlankValueIsEmpty", "[A]\nk =   \n", "A", "k", ""},
    {"ValueHoldsEquals", "[A]\nk = a=b = c\n", "A", "k", "a=b = c"},
    {"KeyBeforeAnySection", "k=v\n[A]\nj=1\n", "A", "k", kDefault},
    {"EmptySectionName", "[]\nk=v\n", "", "k", "v"},
    {"NoSectionIsNotEmptyName", "k=v\n", "", "k", kDefault},
    {"MissingSection", "[A]\nk=v\n", "B", "k", kDefault},
    {"MissingKey", "[A]\nk=v\n", "A", "j", kDefault},
    {"EmptyFile", "", "A", "k", kDefault},
    {"KeyOfNextSectionNotFound", "[A]\n[B]\nk=v\n", "A", "k", kDefault},
    {"TextAfterHeaderIgnored", "[A] junk\nk=v\n", "A", "k", "v"},
    {"NameUpToLastBracket", "[a]b]\nk=v\n", "a]b", "k", "v"},
    {"OpenBracketWithoutCloseIsNoHeader", "[A]\n[B\nk=v\n", "A", "k", "v"},
    {"LineWithoutEqualsIsNoKey", "[A]\nk\nk=v\n", "A", "k", "v"},
    {"KeyIsTrimmedBeforeEquals", "[A]\n  long key   = v\n", "A", "long key", "v"},
    // Values are UTF-8 text: as stored in a UTF-8 file, converted from a Windows-1252 one.
    {"Windows1252ReadAsUtf8", "[A]\nk=caf\xE9 \x80\n", "A", "k", "caf\xC3\xA9 \xE2\x82\xAC"},
    {"Windows1252UndefinedByteKept", "[A]\nk=\x81\xE9\n", "A", "k", "\xC2\x81\xC3\xA9"},
    {"Windows1252KeyName", "[A]\ncl\xE9=1\n", "A", "cl\xC3\xA9", "1"},
    {"Windows1252FileCannotHoldTheKeyName", "[A]\n?=1\n\xE9=2\n", "A", "\xE4\xB8\xAD", kDefault},
    {"Utf8AsStored", "[A]\nk=caf\xC3\xA9 \xE2\x82\xAC\n", "A", "k", "caf\xC3\xA9 \xE2\x82\xAC"},
    {"Utf8OutsideWindows1252",
     "[A]\nk=\xC5\x81\xC3\xB3"
     "d\xC5\xBA \xE4\xB8\xAD\n",
     "A", "k",
     "\xC5\x81\xC3\xB3"
     "d\xC5\xBA \xE4\xB8\xAD"},
    {"Utf8KeyName", "[\xD0\x9A]\n\xE4\xB8\xAD=1\n", "\xD0\x9A", "\xE4\xB8\xAD", "1"},
    {"Utf8ByteOrderMark", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
    {"ByteOrderMarkInsideValue",
     "[A]\nk=\xEF\xBB\xBF"
     "1\n",
     "A", "k",
     "\xEF\xBB\xBF"
     "1"},
    {"NulByteIsText", QByteArray("[A]\nk=a\0b\n", 10), "A", "k", QByteArray("a\0b", 3)},
};

// The row name becomes the end of the test name, so it must be unique in its table and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, IniReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto &row) { return std::string(row.param.name); });

// ---- Integers and Booleans -------------------------------------------------------------------

struct IntCase {
    const char *name;
    QByteArray value;
    bool valid;
    // Not looked at when valid is false; such rows simply hold 0.
    int32_t expected;
};

void PrintTo(const IntCase &c, std::ostream *os)
{
    *os << c.name << ": \"" << Shown(c.value) << "\"";
}

class IniIntegerTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IniIntegerTest, ReadsIntegerOrDefault)
{
    const IntCase &c = GetParam();
    // The value goes in unquoted and untrimmed, so the number is read from what string reading
    // leaves: both "   42   " and a quoted "42" give 42.
    const IniFile ini = Parsed("[A]\nn=" + c.value + "\n");
    // Two defaults, neither of them a value in the table, show that a bad number gives back the
    // caller's default and not some fixed result.
    EXPECT_EQ(ini.ReadInteger("A", "n", -77), c.valid ? c.expected : -77);
    EXPECT_EQ(ini.ReadInteger("A", "n", 1234), c.valid ? c.expected : 1234);
    // Booleans read the same integers: not 0 is true, 0 is false, anything else the default.
    EXPECT_EQ(ini.ReadBool("A", "n", true), c.valid ? c.expected != 0 : true);
    EXPECT_EQ(ini.ReadBool("A", "n", false), c.valid ? c.expected != 0 : false);
}

// Decimal must fit a signed 32-bit integer, so 2147483648 gives the default. Hex fills the 32 bits
// as they are, so 0xFFFFFFFF is -1, while 0x100000000 needs a 33rd bit and gives the default.
// Leading zeros do not count towards that width, and a sign before hex is refused.
const IntCase kIntCases[] = {
    {"Decimal", "12", true, 12},
    {"Zero", "0", true, 0},
    {"One", "1", true, 1},
    {"Negative", "-7", true, -7},
    {"Plus", "+5", true, 5},
    {"LeadingZeros", "007", true, 7},
    {"Blue", "16711680", true, 16711680},
    {"Max", "2147483647", true, 2147483647},
    {"Min", "-2147483648", true, INT32_MIN},
    {"AboveMax", "2147483648", false, 0},
    {"BelowMin", "-2147483649", false, 0},
    {"Huge", "99999999999999999999999", false, 0},
    {"Hex", "0x1F", true, 31},
    {"HexUpperX", "0XfF", true, 255},
    {"HexBlue", "0xFF0000", true, 16711680},
    {"HexTopBit", "0x80000005", true, int32_t(0x80000005u)},
    {"HexAllOnes", "0xFFFFFFFF", true, -1},
    {"HexLeadingZeros", "0x0000000000FF", true, 255},
    {"HexTooWide", "0x100000000", false, 0},
    {"HexWithoutDigits", "0x", false, 0},
    {"HexBadDigit", "0x1G", false, 0},
    {"SignedHex", "-0x10", false, 0},
    {"TrailingLetters", "12abc", false, 0},
    {"Empty", "", false, 0},
    {"SignOnly", "-", false, 0},
    {"InnerBlank", "1 2", false, 0},
    {"Fraction", "1.5", false, 0},
    {"Word", "yes", false, 0},
    {"DollarHex", "$FF", false, 0},
    {"BlanksAroundTrimmed", "   42   ", true, 42},
    {"QuotedNumber", "\"42\"", true, 42},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniIntegerTest, ::testing::ValuesIn(kIntCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(IniFileRead, MissingKeysGiveIntegerAndBooleanDefaults)
{
    const IniFile ini = Parsed("[A]\nn=1\n");
    EXPECT_EQ(ini.ReadInteger("A", "missing", 10), 10);
    EXPECT_EQ(ini.ReadInteger("B", "n", 10), 10);
    EXPECT_TRUE(ini.ReadBool("A", "missing", true));
    EXPECT_FALSE(ini.ReadBool("A", "missing", false));
}

TEST(IniFileRead, SectionKeysAndNamesListFirstSpellingOnce)
{
    // Each odd line must stay out of the lists: x stands before any section, c is commented out, K
    // repeats k, "plain" has no "=", and the second [a] is hidden together with its z.
    const IniFile ini = Parsed("x=0\n[A]\nk=1\n;c=2\nJ=3\nK=4\nplain\n[b]\n[a]\nz=5\n[B]\n");
    EXPECT_EQ(ini.ReadSectionKeys("a"), (QList<QByteArray>{"k", "J"}));
    EXPECT_EQ(ini.ReadSectionNames(), (QList<QByteArray>{"A", "b"}));
    EXPECT_TRUE(ini.ReadSectionKeys("missing").isEmpty());
    EXPECT_TRUE(ini.SectionExists("B"));
    EXPECT_FALSE(ini.SectionExists("C"));
}

TEST(IniFileRead, ReadTextGivesUnicodeFromEitherEncoding)
{
    // E4 B8 AD is valid UTF-8 for one character. 80 E9 in the next line is not valid UTF-8, so it
    // is read as Windows-1252 and gives two.
    EXPECT_EQ(Parsed("[A]\nk=\xE4\xB8\xAD\n").ReadText("A", "k"), QString(QChar(0x4E2D)));
    EXPECT_EQ(Parsed("[A]\nk=\x80\xE9\n").ReadText("A", "k"), QStringLiteral("\u20AC\u00E9"));
    EXPECT_EQ(Parsed("[A]\n").ReadText("A", "k", QStringLiteral("dflt")), QStringLiteral("dflt"));
}

TEST(IniFileText, CutTextCountsCharactersNotBytes)
{
    const struct {
        const char *name;
        QByteArray text;
        // 255 characters of two, three and four bytes are 510, 765 and 1020 bytes. In the mixed
        // row 254 letters and one three-byte character make 257, and the second one is dropped
        // whole.
        qsizetype cutBytes; // the length of what is kept
    } cases[] = {
        {"ShortAsIs", "abc", 3},
        {"Ascii255", QByteArray(255, 'a'), 255},
        {"Ascii256", QByteArray(256, 'a'), 255},
        {"Cyrillic255", QByteArray("\xD0\x96").repeated(255), 510},
        {"Cyrillic300", QByteArray("\xD0\x96").repeated(300), 510},
        {"Chinese256", QByteArray("\xE4\xB8\xAD").repeated(256), 765},
        {"FourByte256", QByteArray("\xF0\x9F\x82\xA1").repeated(256), 1020},
        {"MixedNeverSplit", QByteArray(254, 'a') + "\xE4\xB8\xAD\xE4\xB8\xAD", 257},
    };
    for (const auto &c : cases) {
        const QByteArray cut = CutText(c.text);
        EXPECT_EQ(cut, c.text.left(c.cutBytes)) << c.name;
        // The QString form must cut at the same character. The four-byte ones take two UTF-16
        // units each, so counting units would keep only about half of them.
        const QString text = CutText(QString::fromUtf8(c.text));
        EXPECT_EQ(text, QString::fromUtf8(c.text.left(c.cutBytes))) << c.name;
    }
}

// ---- Writing: the file before and after ------------------------------------------------------

struct WriteCase {
    const char *name;
    QByteArray before;
    // A function and not a key and value, so that a row can make several edits in a fixed order.
    std::function<void(IniFile &)> edit;
    QByteArray after;
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name << ": \"" << Shown(c.before) << "\"";
}

class IniWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWriteTest, ChangesOnlyTheWrittenLines)
{
    const WriteCase &c = GetParam();
    IniFile ini = Parsed(c.before);
    c.edit(ini);
    EXPECT_EQ(Shown(ini.Serialize()), Shown(c.after));
    // Dirty means that the bytes differ, not that a write was called: writing "same" over "k=same"
    // leaves the file clean, but over "k = same" it drops the blanks and counts as a change.
    EXPECT_EQ(ini.IsDirty(), c.before != c.after);

    // What was written reads back the same from the written file as from memory.
    const IniFile reread = Parsed(ini.Serialize());
    // Memory must not keep what the file would lose: a value written with blanks around it has to
    // read back trimmed at once. The two reads use different defaults, so a key missing from the
    // written file shows up even if its value is empty.
    for (const QByteArray &section : ini.ReadSectionNames())
        for (const QByteArray &key : ini.ReadSectionKeys(section))
            EXPECT_EQ(reread.ReadString(section, key, kDefault), ini.ReadString(section, key))
                << section.constData() << "/" << key.constData();
}

auto Write(const char *section, const char *key, QByteArray value)
{
    // Captures by copy because the edit runs long after Write has returned. Of the section and key
    // just the pointers are copied, so they must be literals or outlive the table.
    return [=](IniFile &ini) { ini.WriteString(section, key, value); };
}

// A replaced line keeps its indent and key spelling but loses the blanks around "=" and at its
// end. A new key goes after the last line of its section that is not blank, comments included,
// with the file's own kind of line break, so the gap before the next header stays. Each break
// inside a value becomes one blank, "\r\n" counting as one. A missing final break is added when a
// line is appended, not when the last one is replaced.
const WriteCase kWriteCases[] = {
    {"ReplaceKeepsEverythingElse", "; top\r\nfree=1\r\n[A]\r\n  K = old  \r\n\r\nx = 1\r\n[B]\r\nk=2\r\n",
     Write("a", "k", "new"), "; top\r\nfree=1\r\n[A]\r\n  K=new\r\n\r\nx = 1\r\n[B]\r\nk=2\r\n"},
    {"ReplaceKeepsKeySpelling", "[Appear]\nShowHints=1\n", Write("APPEAR", "showhints", "0"),
     "[Appear]\nShowHints=0\n"},
    {"ReplaceLastLineWithoutBreak", "[A]\nk=1", Write("A", "k", "22"), "[A]\nk=22"},
    {"ReplaceFirstDuplicateKey", "[A]\nk=1\nk=2\n", Write("A", "k", "3"), "[A]\nk=3\nk=2\n"},
    {"SameValueLeavesFileUntouched", "[A]\nk=same\n", Write("A", "k", "same"), "[A]\nk=same\n"},
    {"SameValueWithBlanksIsRewritten", "[A]\nk = same\n", Write("A", "k", "same"), "[A]\nk=same\n"},
    {"ValueWrittenAsGiven", "[A]\nk=1\n", Write("A", "k", "  padded \"q\"  "), "[A]\nk=  padded \"q\"  \n"},
    {"LineBreaksBecomeBlanks", "[A]\n", Write("A", "Notes0", "one\r\ntwo\nthree\rfour\n\n"),
     "[A]\nNotes0=one two three four  \n"},
    {"NewKeyBeforeBlankLines", "[A]\na=1\n\n\n[B]\nb=1\n", Write("A", "n", "v"), "[A]\na=1\nn=v\n\n\n[B]\nb=1\n"},
    {"NewKeyCrlf", "[A]\r\na=1\r\n\r\n[B]\r\n", Write("A", "n", "v"), "[A]\r\na=1\r\nn=v\r\n\r\n[B]\r\n"},
    {"NewKeyCrOnly", "[A]\ra=1\r\r[B]\r", Write("A", "n", "v"), "[A]\ra=1\rn=v\r\r[B]\r"},
    {"NewKeyBeforeWhiteLine", "[A]\na=1\n   \n[B]\n", Write("A", "n", "v"), "[A]\na=1\nn=v\n   \n[B]\n"},
    {"NewKeyAfterComment", "[A]\na=1\n;end of A\n\n[B]\n", Write("A", "n", "v"), "[A]\na=1\n;end of A\nn=v\n\n[B]\n"},
    {"NewKeyInEmptySection", "[A]\n\n[B]\n", Write("A", "n", "v"), "[A]\nn=v\n\n[B]\n"},
    {"NewKeyAtEndWithoutBreak", "[A]\na=1", Write("A", "n", "v"), "[A]\na=1\nn=v\n"},
    {"NewKeyAfterHeaderWithoutBreak", "[A]", Write("A", "n", "v"), "[A]\nn=v\n"},
    {"NewKeyInFirstDuplicateSection", "[A]\na=1\n[a]\nb=2\n", Write("A", "b", "3"), "[A]\na=1\nb=3\n[a]\nb=2\n"},
    {"NewKeysKeepTheirOrder", "[A]\na=1\n\n[B]\n",
     [](IniFile &ini) {
         ini.WriteString("A", "n1", "x");
         ini.WriteString("A", "n2", "y");
         // The second write to n1 replaces its line in place, so n1 stays ahead of n2.
         ini.WriteString("A", "n1", "z");
     },
     "[A]\na=1\nn1=z\nn2=y\n\n[B]\n"},
    {"NewSectionAtEnd", "[A]\na=1\n\n", Write("B", "k", "v"), "[A]\na=1\n\n[B]\nk=v\n"},
    {"NewSectionAfterLastLineWithoutBreak", "[A]\r\na=1", Write("B", "k", "v"), "[A]\r\na=1\r\n[B]\r\nk=v\r\n"},
    {"NewSectionInFileOfFreeLines", "; only a comment", Write("B", "k", "v"), "; only a comment\n[B]\nk=v\n"},
    {"NewFileUsesLf", "",
     [](IniFile &ini) {
         // Sections appear in the order of their first write, and Booleans are stored as 1 and 0.
         ini.WriteInteger("Groups", "Total", 2);
         ini.WriteString("Groups", "Group0", "Group 1");
         ini.WriteBool("Appear", "ShowHints", true);
         ini.WriteBool("Appear", "Other", false);
         ini.WriteInteger("Cards", "Total", -3);
     },
     "[Groups]\nTotal=2\nGroup0=Group 1\n[Appear]\nShowHints=1\nOther=0\n[Cards]\nTotal=-3\n"},
    {"KeyBeforeSectionsUntouched", "k=v\n[A]\n", Write("A", "k", "w"), "k=v\n[A]\nk=w\n"},
    {"ByteOrderMarkKept", "\xEF\xBB\xBF[A]\r\nk=1\r\n", Write("A", "k", "2"), "\xEF\xBB\xBF[A]\r\nk=2\r\n"},
    {"Windows1252FileStaysWindows1252", "[A]\nk=caf\xE9\n", Write("A", "j", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"),
     "[A]\nk=caf\xE9\nj=\xE9t\xE9 \x80\n"},
    // "Łódź" does not fit Windows-1252: the whole file turns UTF-8 rather than store "?ód?".
    {"Windows1252FileTurnsUtf8ForTextOutsideIt", "; caf\xE9\r\n[A]\r\nk=caf\xE9\r\n\r\n[B]\r\n",
     Write("A", "j",
           "\xC5\x81\xC3\xB3"
           "d\xC5\xBA"),
     "; caf\xC3\xA9\r\n[A]\r\nk=caf\xC3\xA9\r\nj=\xC5\x81\xC3\xB3"
     "d\xC5\xBA\r\n\r\n[B]\r\n"},
    {"Windows1252FileTurnsUtf8ForAKeyName", "[A]\nk=\xE9\n", Write("A", "\xE4\xB8\xAD", "1"),
     "[A]\nk=\xC3\xA9\n\xE4\xB8\xAD=1\n"},
    {"Utf8FileGetsUtf8AsGiven", "[A]\nk=caf\xC3\xA9\n",
     Write("A", "j",
           "\xC5\x81\xC3\xB3"
           "d\xC5\xBA"),
     "[A]\nk=caf\xC3\xA9\nj=\xC5\x81\xC3\xB3"
     "d\xC5\xBA\n"},
    // Bytes that are no text never make a UTF-8 file stop reading as one.
    {"InvalidUtf8IsReplaced", "[A]\nk=\xC3\xA9\n", Write("A", "j", "a\xFF\xC3"),
     "[A]\nk=\xC3\xA9\nj=a\xEF\xBF\xBD\xEF\xBF\xBD\n"},
    {"NewFileGetsUtf8", "", [](IniFile &ini) { ini.WriteText("D", "WorkDir", QStringLiteral("/h\u00F6me/\u4E2D")); },
     "[D]\nWorkDir=/h\xC3\xB6me/\xE4\xB8\xAD\n"},
    {"DeleteKeepsBlankLines", "[A]\na=1\nb=2\n\n[B]\n", [](IniFile &ini) { ini.DeleteKey("A", "B"); },
     "[A]\na=1\n\n[B]\n"},
    {"DeleteThenAppend", "[A]\na=1\nb=2\n\n[B]\n",
     [](IniFile &ini) {
         // b was the last key, so c must take its place above the blank line and not land below
         // it.
         ini.DeleteKey("A", "b");
         ini.WriteString("A", "c", "3");
     },
     "[A]\na=1\nc=3\n\n[B]\n"},
    {"DeleteUncoversDuplicate", "[A]\nk=1\nk=2\n",
     [](IniFile &ini) {
         // Just the first k goes. The write then finds k=2 as the first match and replaces it, so
         // one line is left and none is added.
         ini.DeleteKey("A", "k");
         ini.WriteString("A", "k", "3");
     },
     "[A]\nk=3\n"},
    {"DeleteMissingKeyChangesNothing", "[A]\na=1\n",
     [](IniFile &ini) {
         // Neither a missing key nor a missing section may be created or mark the file dirty.
         ini.DeleteKey("A", "x");
         ini.DeleteKey("X", "a");
     },
     "[A]\na=1\n"},
    {"EraseSectionAndDuplicates", "[A]\na=1\n\n[B]\nb=1\n\n[C]\nc=1\n[b]\nq=2\n",
     [](IniFile &ini) { ini.EraseSection("B"); }, "[A]\na=1\n\n[C]\nc=1\n"},
    {"EraseThenWriteAppendsNewSection", "[A]\na=1\n[B]\nb=1\n",
     [](IniFile &ini) {
         // Once erased, the section has lost its place, so the write starts it again at the end,
         // behind [B].
         ini.EraseSection("A");
         ini.WriteString("A", "a", "2");
     },
     "[B]\nb=1\n[A]\na=2\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IniWriteTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto &row) { return std::string(row.param.name); });

// ---- The file on disk ------------------------------------------------------------------------

class IniDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running without a folder. The file
        // itself is not created: a test that needs one calls Put.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("OQCFiler.ini");
    }
    // Opened without text mode, so line ends reach the disk as given. The file is closed on
    // return, before a test loads it.
    void Put(const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray Get() const
    {
        QFile f(path);
        // The marker keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Tells whether the file was replaced, even by one with the same bytes: a save that puts a new
    // file under the old name changes the inode number.
    ino_t Inode() const
    {
        struct stat st {};
        stat(QFile::encodeName(path).constData(), &st);
        return st.st_ino;
    }
    // Each test gets its own fixture and so its own folder, which is deleted with its contents
    // afterwards.
    QTemporaryDir dir;
    QString path;
};

TEST_F(IniDiskTest, MissingFileReadsDefaultsAndIsCreatedByFirstWrite)
{
    IniFile ini(path);
    // A missing file is no error: it loads as an empty one, unlike a file that exists but cannot
    // be read.
    ASSERT_TRUE(ini.Load().ok);
    EXPECT_EQ(ini.ReadInteger("Groups", "Total", 0), 0);
    EXPECT_TRUE(ini.Save().ok);
    EXPECT_FALSE(QFileInfo::exists(path)) << "nothing to write, so no file";

    ini.WriteInteger("Groups", "Total", 2);
    const Result r = ini.Save();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(Get(), "[Groups]\nTotal=2\n");
    EXPECT_FALSE(ini.IsDirty());

    IniFile again(path);
    ASSERT_TRUE(again.Load().ok);
    EXPECT_EQ(again.ReadInteger("groups", "total", 0), 2);
}

// The first half makes a real change to show that a save gives a new inode. Without it the
// unchanged inode in the second half would prove nothing.
TEST_F(IniDiskTest, UntouchedFileIsNotRewritten)
{
    Put("[A]\r\nk = 1\r\n");
    const ino_t before = Inode();
    {
        IniFile ini(path);
        ASSERT_TRUE(ini.Load().ok);
        EXPECT_EQ(ini.ReadInteger("A", "k", 0), 1);
        ini.WriteString("A", "k", "1"); // rewrites "k = 1" as "k=1"
        ASSERT_TRUE(ini.Save().ok);
    }
    EXPECT_NE(Inode(), before) << "a changed file is replaced by the saved copy";
    const ino_t saved = Inode();
    IniFile ini(path);
    ASSERT_TRUE(ini.Load().ok);
    ini.WriteString("A", "k", "1");
    EXPECT_FALSE(ini.IsDirty());
    ASSERT_TRUE(ini.Save().ok);
    EXPECT_EQ(Inode(), saved) << "an unchanged file must not be written";
}

TEST_F(IniDiskTest, SaveIntoMissingFolderNamesTheFileAndCreatesNothing)
{
    const QString inMissing = dir.filePath("gone/OQCards.INI");
    IniFile ini(inMissing);
    // Load succeeds here although the whole folder is missing; the trouble shows up in Save.
    ASSERT_TRUE(ini.Load().ok);
    ini.WriteInteger("Appear", "StartView", 1);
    const Result r = ini.Save();
    EXPECT_FALSE(r.ok);
    // Compared in full, including the system's own wording of the reason at the end.
    EXPECT_EQ(r.error,
              QStringLiteral("Cannot create file ") + inMissing + QStringLiteral(": No such file or directory"));
    EXPECT_TRUE(ini.IsDirty()) << "the change is still pending after a failed save";
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
}

TEST_F(IniDiskTest, UnreadableFileIsNeverOverwritten)
{
    // A folder under that name cannot be read as a file even by root, whom file permissions would
    // not stop.
    ASSERT_TRUE(QDir(dir.path()).mkdir("OQCFiler.ini")); // a folder where the file should be
    IniFile ini(path);
    const Result loaded = ini.Load();
    EXPECT_FALSE(loaded.ok);
    EXPECT_TRUE(loaded.error.contains(path)) << loaded.error.toStdString();
    EXPECT_EQ(ini.ReadInteger("Groups", "Total", 0), 0);
    ini.WriteInteger("Groups", "Total", 2);
    // Save has to fail after the failed Load, or defaults plus one new key would replace contents
    // that were never read.
    const Result r = ini.Save();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(IniDiskTest, RoundTripOfAWholeStoreKeepsForeignLines)
{
    const QByteArray foreign = "; kept by hand\r\n[Other]\r\nx = \"1\"\r\n\r\n";
    Put(foreign + "[Cards]\r\nTotal=0\r\n");
    {
        IniFile ini(path);
        ASSERT_TRUE(ini.Load().ok);
        for (int i = 0; i < 50; ++i) {
            ini.WriteString("Cards", "LName" + QByteArray::number(i), "Name " + QByteArray::number(i));
            ini.WriteString("Cards", "Notes" + QByteArray::number(i), "line one\r\nline two");
        }
        // Written last, but Total already has a line, so it is replaced there and stays above the
        // 50 names.
        ini.WriteInteger("Cards", "Total", 50);
        ASSERT_TRUE(ini.Save().ok);
    }
    const QByteArray written = Get();
    EXPECT_TRUE(written.startsWith(foreign + "[Cards]\r\nTotal=50\r\nLName0=Name 0\r\n"));
    EXPECT_FALSE(written.contains("\n\n")) << "no blank line added between new keys";
    IniFile ini(path);
    ASSERT_TRUE(ini.Load().ok);
    EXPECT_EQ(ini.ReadInteger("Cards", "Total", 0), 50);
    EXPECT_EQ(ini.ReadString("Cards", "Notes49"), "line one line two");
    // The quotes go when the value is read but stay in the file, as the startsWith check on the
    // foreign lines shows.
    EXPECT_EQ(ini.ReadString("other", "X"), "1");
    EXPECT_EQ(ini.Serialize(), written);
}

// A file loaded from disk hands one section's values to a visitor straight from its bytes; the
// same visit after the lines were built, and every read and write, must see exactly the same.
TEST_F(IniDiskTest, SectionVisitFromTheBytesEqualsTheParsedFile)
{
    using Pairs = std::vector<std::pair<QByteArray, QByteArray>>;
    // Copies each pair, since the views own no bytes and the list is compared after the visit is
    // over.
    const auto visited = [](const IniFile &ini, const char *section) {
        Pairs out;
        ini.VisitSectionValues(
            section, [&](QByteArrayView k, QByteArrayView v) { out.emplace_back(k.toByteArray(), v.toByteArray()); });
        return out;
    };
    const QByteArray files[] = {
        // keys before any section, a header with text after it, quotes, "=" in values, blanks,
        // a duplicate key and a second section of the same name (never read)
        "Files0=outside\n[ Cards ] tail\n  LName0 = \"Ada\"  \nbad line\n; Notes0=comment\n"
        "Files0=a=b\nFiles0=second\nGroup0='\n\n[cards]\nLName1=later\n[Other]\nLName2=x\n",
        // CR-only and mixed line ends, a byte-order mark, no final break
        "\xEF\xBB\xBF[Cards]\rLName0=x\r\n\r\nFName0=y\n\rAffil0=z",
        // Windows-1252 values, the section last
        "[Groups]\r\nTotal=1\r\n[Cards]\r\nLName0=M\xFCller\r\nNotes0=\x93hi\x94\r\n",
        "",
        "[Cards]",
        "no section at all\n",
    };
    for (const QByteArray &bytes : files) {
        SCOPED_TRACE(Shown(bytes));
        Put(bytes);
        IniFile loaded(path);
        ASSERT_TRUE(loaded.Load().ok);
        // This visit must come before any read on the same object, because a read builds the lines
        // and the path straight from the bytes would go untested.
        const Pairs fromBytes = visited(loaded, "CARDS");
        const Pairs fromLines = visited(Parsed(bytes), "CARDS");
        EXPECT_EQ(fromBytes, fromLines);
        // The lines are built on the first read that needs them, and then give the same.
        EXPECT_EQ(loaded.ReadString("cards", "lname0"), Parsed(bytes).ReadString("cards", "lname0"));
        EXPECT_EQ(visited(loaded, "CARDS"), fromLines);
        // Building the lines must not convert anything: the byte-order mark, mixed line ends and
        // Windows-1252 bytes come out as they went in.
        EXPECT_EQ(loaded.Serialize(), bytes);
        // A fresh object, so that the write is the first thing to need the lines and has to build
        // them itself.
        IniFile written(path);
        ASSERT_TRUE(written.Load().ok);
        written.WriteString("Cards", "LName9", "new");
        IniFile expected = Parsed(bytes);
        expected.WriteString("Cards", "LName9", "new");
        EXPECT_EQ(written.Serialize(), expected.Serialize());
    }
}

} // namespace
