// The faces of earlier runs: a card's text measures the same whether its faces were matched by
// Qt afresh or through the hints an earlier run left; hint files that are damaged, too large,
// made for another font set-up or wrong about a face are not trusted, and are written anew.

#include "../support/TestFiles.h"
#include "card/FaceHints.h"
#include "card/FontCache.h"
#include "card/TextMetrics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace oq;

namespace {

// The faces card files commonly name (most of them missing here, so matched through fallbacks),
// in every style, and one that is nowhere.
std::vector<FontSpec> Faces()
{
    std::vector<FontSpec> specs;
    for (const char *name : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "Tahoma", "Verdana", "Georgia",
                             "Comic Sans MS", "Garamond", "Arial Narrow", "No Such Face"})
        for (std::uint8_t style = 0; style < 4; ++style)
            for (const FontPitch pitch : {FontPitch::Default, FontPitch::Fixed}) {
                FontSpec spec;
                spec.Name = name;
                spec.Style = style;
                spec.Pitch = pitch;
                specs.push_back(spec);
            }
    return specs;
}

// Every face's family and style, and the size of a line at the heights text is commonly set in.
std::map<std::string, std::string> Measure(FontCache &cache)
{
    std::map<std::string, std::string> out;
    const QString text = QStringLiteral("Ann Lindqvist, Gr\u00E4nsv\u00E4gen 12 \u00C5\u00E9 &Co (+46) WMil");
    for (FontSpec spec : Faces()) {
        for (const std::int32_t height : {-8, -11, -13, -16, -24, -37, 20}) {
            spec.Height = height;
            const FontCache::Entry &entry = cache.Get(spec);
            const QSize size = CaptionSize(entry.Font, entry.Raw, text);
            const std::string key = spec.Name.toStdString() + '/' + std::to_string(spec.Style) + '/' +
                std::to_string(int(spec.Pitch)) + '/' + std::to_string(height);
            out[key] = entry.Raw.familyName().toStdString() + ' ' + entry.Raw.styleName().toStdString() + ' ' +
                std::to_string(size.width()) + 'x' + std::to_string(size.height());
        }
    }
    return out;
}

QByteArray HintFileStart()
{
    return "OQCards face matches 1\n" + FaceHints::SetupStamp() + '\n';
}

class FaceHintsTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString File = Dir.filePath(QStringLiteral("cache/faces"));

    // A cache as the tool sets one up, with the hints of the file.
    std::unique_ptr<FontCache> CacheWithHints()
    {
        auto cache = std::make_unique<FontCache>();
        cache->UseHints(std::make_unique<FaceHints>(File));
        return cache;
    }
    QByteArray FileBytes() const
    {
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(FaceHintsTest, HintedFacesMeasureAsQtsOwnMatches)
{
    FontCache plain;
    const auto qtsOwn = Measure(plain);

    auto first = CacheWithHints();
    EXPECT_EQ(Measure(*first), qtsOwn) << "remembering changes nothing";
    first->Hints()->Save();
    const std::size_t remembered = first->Hints()->Count();
    EXPECT_GE(remembered, Faces().size() / 2);
    ASSERT_TRUE(FileBytes().startsWith(HintFileStart()));

    auto second = CacheWithHints();
    EXPECT_EQ(Measure(*second), qtsOwn) << "every face and size as Qt's own match gives it";
    EXPECT_EQ(second->Hints()->Hits(), int(remembered)) << "each hint used";
    EXPECT_EQ(second->Hints()->Count(), remembered) << "and each held";
}

TEST_F(FaceHintsTest, FilesNotToBeTrustedAreIgnoredAndWrittenAnew)
{
    FontCache plain;
    const auto qtsOwn = Measure(plain);
    const QByteArray start = HintFileStart();
    const struct {
        const char *Name;
        QByteArray Bytes;
    } files[] = {
        {"not a hint file", QByteArray("\x89PNG\r\n\x1a\n garbage\0\xff", 18)},
        {"another font set-up",
         "OQCards face matches 1\n0000000000000000000000000000000000000000\n"
         "V0%3AArial\tLiberation%20Sans\tRegular\t" +
             QByteArray(40, 'a') + '\n'},
        {"a damaged line", start + "V0%3AArial\tLiberation%20Sans\n"},
        {"too large", start + QByteArray(FaceHints::FileLimit, '\n')},
        {"wrong about every face",
         [&] {
             QByteArray text = start;
             for (const char *key : {"V0", "V1", "V2", "V3", "F0", "F1", "F2", "F3"})
                 text += QByteArray(key) + "%3AArial\tDejaVu%20Serif\tBook\t" + QByteArray(40, '0') + '\n';
             return text;
         }()},
    };
    ASSERT_TRUE(QDir().mkpath(Dir.filePath(QStringLiteral("cache"))));
    for (const auto &file : files) {
        SCOPED_TRACE(file.Name);
        ASSERT_TRUE(oq::test::WriteAll(File, file.Bytes));
        auto cache = CacheWithHints();
        EXPECT_EQ(Measure(*cache), qtsOwn);
        cache->Hints()->Save();
        const QByteArray written = FileBytes();
        EXPECT_TRUE(written.startsWith(start)) << "written anew";
        EXPECT_FALSE(written.contains(QByteArray(40, '0'))) << "a hint that did not hold is forgotten";
        EXPECT_LT(written.size(), FaceHints::FileLimit);
        auto next = CacheWithHints();
        EXPECT_EQ(Measure(*next), qtsOwn);
        EXPECT_GT(next->Hints()->Hits(), 0) << "the new file is used";
    }
}

TEST_F(FaceHintsTest, AHomeThatCannotBeWrittenIsNoError)
{
    File = QStringLiteral("/proc/oqcards-no-such-folder/faces");
    auto cache = CacheWithHints();
    FontCache plain;
    EXPECT_EQ(Measure(*cache), Measure(plain));
    cache->Hints()->Save();
    EXPECT_FALSE(QFile::exists(File));
}

} // namespace

namespace {

// A font put into one of fontconfig's folders (here the user's own, in a home of the test's), or
// taken out, makes every hint stale.
TEST(FaceHintsStamp, ChangesWhenAFontIsInstalled)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("fonts"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(FcInitReinitialize());
    const QByteArray before = FaceHints::SetupStamp();
    EXPECT_EQ(FaceHints::SetupStamp(), before) << "the same set-up, the same stamp";
    // A second later, so that the folder's time tells the change on any file system.
    QThread::sleep(1);
    ASSERT_TRUE(oq::test::WriteAll(home.filePath(QStringLiteral("fonts/new.ttf")), QByteArray(64, '\0')));
    EXPECT_NE(FaceHints::SetupStamp(), before);
}

} // namespace
