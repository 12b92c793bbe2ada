// Auto-sized text objects keep their sizes to the pixel: every text object of the sample cards and
// templates, of the shared 200-object card when it is beside the project, and of a sweep of faces,
// heights, styles and captions measures exactly what data/text_sizes.txt records. The file was
// written by the measuring code before its fonts were set up differently; a card laid out before
// must not move when it is loaded again. Two inputs are not the project's own and are compared
// only where they are the same as when recorded: the shared card (keyed by its content's hash)
// and the faces a machine falls back to for a family it lacks (keyed by the faces installed).
//
// To write the file anew (only when a change of sizes is intended), run the test with
// OQ_RECORD_TEXT_SIZES naming the file to write.

#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTextStream>

#include <gtest/gtest.h>

#include <set>

#include <map>
#include <string>
#include <vector>

using namespace oq;

namespace {

const QString ProgramDir = QStringLiteral(OQ_PROGRAM_DIR);
const QString SharedBench = QStringLiteral(OQ_SHARED_BENCH);

using Sizes = std::map<std::string, std::pair<std::int32_t, std::int32_t>>;

void InstallFonts()
{
    static const bool done = [] {
        InstallFontSubstitutes();
        return true;
    }();
    (void)done;
}

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text objects of one card file as the program loads it, under "file NAME INDEX".
void MeasureFile(const QString &path, const QString &name, Sizes &out)
{
    CardReadContext context;
    context.Measure = MeasureCaption;
    context.DefaultPicture = DefaultImageBitmap();
    const CardReadResult read = ReadCard(ReadAll(path), context);
    ASSERT_TRUE(read.Ok) << path.toStdString();
    const CardModel &m = read.Card;
    for (int index : m.LayerOrder(PanelId::Card)) {
        const CardObject &o = m.Object(index);
        if (o.IsText())
            out["file " + name.toStdString() + " " + std::to_string(index)] = {o.Width, o.Height};
    }
}

// Faces the cards name (installed, substituted and missing ones), character and cell heights from
// the smallest to the largest a card may hold, the styles that change the face, the pitches that
// change the fallback, and captions of every kind a text object measures differently.
// A short name for the set of font families installed on this machine.
std::string InstalledFaces()
{
    static const std::string faces = [] {
        QStringList families = QFontDatabase::families();
        families.sort();
        return QCryptographicHash::hash(families.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(12)
            .toStdString();
    }();
    return faces;
}

void MeasureSweep(Sizes &out)
{
    static const char *const Names[] = {"Arial",         "Times New Roman", "Courier New", "Verdana",
                                        "Comic Sans MS", "Garamond",        "DejaVu Sans", "No Such Face"};
    static const QByteArray Captions[] = {
        "Ann Smith", "", "&", "A&&B &Sales\r\nLine two\rthree", "Tab\there \xE2\x82\xAC \xABna\xEFve\xBB", "Wj|"};
    std::vector<std::int32_t> heights;
    for (std::int32_t h = 1; h <= 40; ++h) {
        heights.push_back(-h);
        heights.push_back(h);
    }
    for (std::int32_t h : {0, 48, -48, 72, -72, 100, -100, 200, -200, 2048, -2048, 100000, -100000})
        heights.push_back(h);
    for (const char *name : Names) {
        for (std::uint8_t style : {std::uint8_t(0), std::uint8_t(fsBold), std::uint8_t(fsItalic),
                                   std::uint8_t(fsBold | fsItalic | fsUnderline)}) {
            for (FontPitch pitch : {FontPitch::Default, FontPitch::Fixed}) {
                if (pitch == FontPitch::Fixed && style != 0)
                    continue;
                // A face that is not installed is drawn in whatever the machine's font
                // configuration falls back to; its sizes are only comparable on a machine with
                // the same faces installed, so their list is part of the key.
                std::string key = "sweep " + std::string(name);
                if (!QFontDatabase::hasFamily(QFont::substitute(QString::fromLatin1(name))))
                    key += ">" + InstalledFaces();
                for (std::int32_t height : heights) {
                    FontSpec font;
                    font.Name = name;
                    font.Height = height;
                    font.Style = style;
                    font.Pitch = pitch;
                    int c = 0;
                    for (const QByteArray &caption : Captions) {
                        std::int32_t w = -1, h = -1;
                        MeasureCaption(caption, font, w, h);
                        out[key + "|" + std::to_string(height) + "|" + std::to_string(style) + "|" +
                            std::to_string(int(pitch)) + "|" + std::to_string(c++)] = {w, h};
                    }
                }
            }
        }
    }
}

// The shared card is an input from outside the project that may be replaced by another card of
// the same name: its keys carry the start of its content's hash, so sizes recorded for one card
// are never held against another.
QString SharedKey(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("shared/card200.oqc");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return QStringLiteral("shared/card200.oqc#") + QString::fromLatin1(hash.result().toHex().left(12));
}

Sizes MeasureAll(bool &sharedThere)
{
    InstallFonts();
    Sizes out;
    for (const QString &folder : {QStringLiteral("Cards"), QStringLiteral("Template")}) {
        const QDir dir(ProgramDir + QLatin1Char('/') + folder);
        for (const QString &file :
             dir.entryList({QStringLiteral("*.oqc"), QStringLiteral("*.oqt")}, QDir::Files, QDir::Name))
            MeasureFile(dir.filePath(file), folder + QLatin1Char('/') + file, out);
    }
    const QString shared = SharedBench + QStringLiteral("/card200.oqc");
    sharedThere = QFileInfo::exists(shared);
    if (sharedThere)
        MeasureFile(shared, SharedKey(shared), out);
    MeasureSweep(out);
    return out;
}

// Keys hold no blanks but the two that part "file", the name and the index; a key runs up to
// the last two numbers of its line.
Sizes ReadRecorded(const QString &path)
{
    Sizes out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype b = line.lastIndexOf(' ');
        const qsizetype a = line.lastIndexOf(' ', b - 1);
        if (a <= 0 || b <= a)
            continue;
        out[line.left(a).toStdString()] = {line.mid(a + 1, b - a - 1).toInt(), line.mid(b + 1).toInt()};
    }
    return out;
}

TEST(TextSizes, EveryObjectKeepsTheSizeItHadBefore)
{
    bool sharedThere = false;
    const Sizes now = MeasureAll(sharedThere);
    const QByteArray record = qgetenv("OQ_RECORD_TEXT_SIZES");
    if (!record.isEmpty()) {
        QFile f(QString::fromLocal8Bit(record));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream s(&f);
        s << "# Sizes of auto-sized text objects: key, width, height.\n";
        for (const auto &[key, size] : now)
            s << QString::fromStdString(key) << ' ' << size.first << ' ' << size.second << '\n';
        GTEST_SKIP() << "recorded " << now.size() << " sizes";
    }
    const Sizes recorded = ReadRecorded(QStringLiteral(OQ_TEST_DATA "/text_sizes.txt"));
    ASSERT_FALSE(recorded.empty()) << "data/text_sizes.txt is missing or empty";
    // Keys of a shared card other than the one measured now (or of none) are not compared: that
    // card is not the project's.
    const auto isShared = [](const std::string &key) { return key.rfind("file shared/", 0) == 0; };
    const auto sameCard = [&](const std::string &key) {
        if (!isShared(key))
            return true;
        const std::string tag = key.substr(0, key.rfind(' ') + 1);
        for (const auto &entry : now)
            if (entry.first.rfind(tag, 0) == 0)
                return true;
        return false;
    };
    // A face that is not installed, swept on a machine with other faces than the recording
    // machine's, has nothing recorded to compare with.
    const auto prefix = [](const std::string &key) { return key.substr(0, key.find('|')); };
    const auto isFallback = [](const std::string &key) {
        return key.rfind("sweep ", 0) == 0 && key.find('>') < key.find('|');
    };
    std::set<std::string> recordedSweeps, measuredSweeps;
    for (const auto &entry : recorded)
        recordedSweeps.insert(prefix(entry.first));
    for (const auto &entry : now)
        measuredSweeps.insert(prefix(entry.first));
    int compared = 0;
    for (const auto &[key, size] : recorded) {
        if (!sameCard(key) || (isFallback(key) && !measuredSweeps.count(prefix(key))))
            continue;
        const auto found = now.find(key);
        if (found == now.end()) {
            ADD_FAILURE() << key << " was not measured";
            continue;
        }
        ++compared;
        EXPECT_EQ(found->second.first, size.first) << key << " width";
        EXPECT_EQ(found->second.second, size.second) << key << " height";
    }
    bool sharedRecorded = false;
    for (const auto &entry : recorded)
        sharedRecorded = sharedRecorded || (isShared(entry.first) && now.count(entry.first));
    for (const auto &[key, size] : now)
        EXPECT_TRUE(recorded.count(key) || (isShared(key) && !sharedRecorded) ||
                    (isFallback(key) && !recordedSweeps.count(prefix(key))))
            << key << " is measured but was not recorded";
    EXPECT_GT(compared, 0);
}

} // namespace
