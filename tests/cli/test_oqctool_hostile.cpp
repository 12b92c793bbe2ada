// oqctool on cards nobody chose, as the desktop's thumbnailer meets them in a downloads folder:
// each run within a memory limit, and each either does its work or ends with exit 1 and a line
// naming the file, never an abort. The huge files are sparse: a few kilobytes on disk.
#include "CardFixtures.h"
#include "../support/AddressChecker.h"
#include "../support/RunTool.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;
using namespace oq::testing;

namespace {

// The address checker reserves terabytes of address space for itself, so under it the tool runs
// without a memory limit and the runs that need one to mean anything are left out.
using oq::test::UnderAddressChecker;

constexpr rlim_t MiB = rlim_t(1) << 20;
constexpr rlim_t ThumbnailMemory = 512 * MiB; // the thumbnailer's whole process
constexpr rlim_t ToolMemory = 1024 * MiB;

class HostileCards : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Path(const QString &name) const { return Dir.filePath(name); }

    // The card's bytes, then nothing (holes) up to `size`.
    QString Sparse(const QString &name, const QByteArray &start, qint64 size) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(start) == start.size() && file.resize(size));
        return file.fileName();
    }

    static oq::test::ToolRun Run(const QStringList &args, rlim_t memory)
    {
        return oq::test::RunTool(args, {}, 0, UnderAddressChecker ? 0 : memory);
    }

    QString Write(const QString &name, const CardModel &card) const
    {
        EXPECT_TRUE(oq::test::WriteAll(Path(name), WriteCard(card, {}, 0)));
        return Path(name);
    }
};

// "PATH: ..." on the tool's error output (or its output, for check), and no picture left behind.
void ExpectRefused(const oq::test::ToolRun &run, const QString &named, const char *why, const QString &out = {})
{
    EXPECT_EQ(run.Exit, 1) << run.Err.constData();
    const QByteArray said = run.Err + run.Out;
    EXPECT_TRUE(said.contains((named + QStringLiteral(": ")).toUtf8())) << said.constData();
    EXPECT_TRUE(said.contains(why)) << said.constData();
    if (!out.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

// A file of 1.6 GB that begins as a card: the thumbnailer refuses it before reading it; the
// other commands read as far as the card's records go, its first megabyte.
TEST_F(HostileCards, SparseFileWithACardsSignature)
{
    const QString card = Sparse(QStringLiteral("sparse.oqc"), WriteCard(CardModel{}, {}, 0), 1600000000);
    const QString png = Path(QStringLiteral("face.png"));
    ExpectRefused(
        Run({QStringLiteral("thumbnail"), QStringLiteral("-s"), QStringLiteral("256"), card, png}, ThumbnailMemory),
        card, "more than the 67108864 bytes read here", png);
    const auto check = Run({QStringLiteral("check"), card}, ThumbnailMemory);
    EXPECT_EQ(check.Exit, 0) << check.Out.constData();
    EXPECT_EQ(check.Out, (card + QStringLiteral(": valid\n")).toUtf8());
    EXPECT_EQ(Run({QStringLiteral("info"), card}, ThumbnailMemory).Exit, 0);
    EXPECT_EQ(Run({QStringLiteral("export"), card, png}, ThumbnailMemory).Exit, 0);
}

// Two hundred valid pictures of 8 MB each, their pixels holes in the file.
TEST_F(HostileCards, TwoHundredLargestPictures)
{
    const int width = 1920;
    const int stride = width * 3;
    const int rows = int((MaxBitmapFileBytes - 54) / stride);
    const qint64 pixels = qint64(stride) * rows;
    QByteArray header = WriteCard(CardModel{}, {}, 0);
    header.chop(4);
    header += I32(200);
    QFile file(Path(QStringLiteral("pictures.oqc")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header);
    const QByteArray bitmapHeader = BitmapFile(1, 1, QImage::Format_RGB888).left(54);
    for (int i = 0; i < 200; ++i) {
        QByteArray bitmap = bitmapHeader;
        const auto set = [&bitmap](int at, std::int32_t v) { bitmap.replace(at, 4, I32(v)); };
        set(2, std::int32_t(54 + pixels));
        set(18, width);
        set(22, rows);
        set(34, std::int32_t(pixels));
        const std::int32_t bitmapSize = std::int32_t(54 + pixels);
        file.write(I32(2) + "TPF0" + '\x06' + "TImage" + '\0' + '\x0C' + "Picture.Data" + '\x0A' +
                   I32(1 + 7 + 4 + bitmapSize) + '\x07' + "TBitmap" + I32(bitmapSize) + bitmap);
        ASSERT_TRUE(file.seek(file.pos() + pixels));
        file.write(QByteArray(2, '\0'));
    }
    file.close();
    const QString card = file.fileName();
    ASSERT_LE(QFileInfo(card).size(), MaxCardFileBytes);
    const QString png = Path(QStringLiteral("face.png"));
    ExpectRefused(
        Run({QStringLiteral("thumbnail"), QStringLiteral("-s"), QStringLiteral("256"), card, png}, ThumbnailMemory),
        card, "more than the 67108864 bytes read here", png);
    if (UnderAddressChecker)
        GTEST_SKIP() << "the rest reads a gigabyte without a memory limit";
    // Short of memory or beyond the pixels a card's pictures may have, whichever comes first.
    ExpectRefused(Run({QStringLiteral("check"), card}, ToolMemory), card, "");
}

// Cards the thumbnailer reads: more picture pixels than its budget (eighteen of a million pixels
// in 2.3 MB), and a caption of two million lines in an 8 MB card. Both within
// the thumbnailer's memory; the caption is kept as it was, byte for byte.
TEST_F(HostileCards, PicturesAndCaptionsBeyondWhatCanShow)
{
    CardModel pictures;
    const QByteArray mega = BitmapFile(1024, 1024, QImage::Format_Mono);
    for (int i = 0; i < 18; ++i)
        pictures.CreateImage(i, i, PanelId::Card, mega);
    const QString many = Write(QStringLiteral("many.oqc"), pictures);
    const QString png = Path(QStringLiteral("face.png"));
    ExpectRefused(
        Run({QStringLiteral("thumbnail"), QStringLiteral("-s"), QStringLiteral("256"), many, png}, ThumbnailMemory),
        many, "more pixels together", png);
    EXPECT_EQ(Run({QStringLiteral("export"), many, png}, ToolMemory).Exit, 0);

    CardModel lines;
    const QByteArray text = QByteArray("ab\r\n").repeated(2000000);
    lines.CreateLabel(10, 10, PanelId::Card, text, FontSpec{});
    const QString caption = Write(QStringLiteral("lines.oqc"), lines);
    // Read in steps beyond the first megabyte, to the end of its one record.
    EXPECT_EQ(Run({QStringLiteral("check"), caption}, ThumbnailMemory).Out,
              (caption + QStringLiteral(": valid\n")).toUtf8());
    const auto thumb =
        Run({QStringLiteral("thumbnail"), QStringLiteral("-s"), QStringLiteral("256"), caption, png}, ThumbnailMemory);
    ASSERT_EQ(thumb.Exit, 0) << thumb.Err.constData();
    QImage face;
    ASSERT_TRUE(face.load(png, "PNG"));
    EXPECT_EQ(face.size(), QSize(256, 146));
    // Written back as the program saves it: sized as far as it can show, its text whole.
    const auto upgrade = Run({QStringLiteral("upgrade"), caption}, ToolMemory);
    EXPECT_EQ(upgrade.Exit, 0) << upgrade.Err.constData();
    const CardReadResult back = ReadCard(oq::test::ReadAll(caption), {});
    ASSERT_TRUE(back.Ok);
    const CardObject &o = back.Card.Object(back.Card.LayerOrder(PanelId::Card).front());
    EXPECT_TRUE(o.Caption == text);
    EXPECT_GT(o.Height, 30000);
}

// Sizes that cannot be drawn: a picture beyond the stated limit is refused naming it, never made
// at another size; a PDF page beyond 200 inches likewise. The thumbnail of the same card is the
// card scaled down.
TEST_F(HostileCards, GeometryBeyondWhatCanBeDrawn)
{
    CardModel vast;
    vast.Width = 40000;
    vast.Height = 40000;
    vast.CreateLabel(0, 0, PanelId::Card, "vast", FontSpec{});
    const QString card = Write(QStringLiteral("vast.oqc"), vast);
    const QString png = Path(QStringLiteral("vast.png"));
    const QString pdf = Path(QStringLiteral("vast.pdf"));
    ExpectRefused(Run({QStringLiteral("export"), QStringLiteral("--card-only"), card, png}, ToolMemory), png,
                  "40000 x 40000 pixels", png);
    ExpectRefused(Run({QStringLiteral("export"), QStringLiteral("--card-only"), card, pdf}, ToolMemory), pdf,
                  "200 inches", pdf);
    const auto thumb =
        Run({QStringLiteral("thumbnail"), QStringLiteral("-s"), QStringLiteral("256"), card, png}, ThumbnailMemory);
    ASSERT_EQ(thumb.Exit, 0) << thumb.Err.constData();
    EXPECT_EQ(QImage(png).size(), QSize(256, 256));
    QFile::remove(png);

    CardModel wide;
    wide.Width = INT32_MAX;
    wide.Height = 1;
    const QString line = Write(QStringLiteral("wide.oqc"), wide);
    ExpectRefused(Run({QStringLiteral("export"), QStringLiteral("--card-only"), QStringLiteral("--scale"),
                       QStringLiteral("16"), line, png},
                      ToolMemory),
                  png, "34359738352 x 16 pixels", png);

    // Objects placed and sized near 2^31 either way draw as far as they lie on the card.
    CardModel far;
    int i = far.CreateLabel(0, 0, PanelId::Card, "far", FontSpec{});
    far.Object(i).AutoSize = false;
    far.Object(i).Left = far.Object(i).Top = INT32_MAX - 2;
    far.Object(i).Width = far.Object(i).Height = INT32_MAX;
    i = far.CreateLabel(0, 0, PanelId::Card, "wide", FontSpec{});
    far.Object(i).AutoSize = false;
    far.Object(i).Left = INT32_MIN + 1;
    far.Object(i).Width = INT32_MAX;
    far.Object(i).Height = 30;
    const QString farCard = Write(QStringLiteral("far.oqc"), far);
    const auto drawn =
        Run({QStringLiteral("export"), QStringLiteral("--scale"), QStringLiteral("2"), farCard, png}, ToolMemory);
    ASSERT_EQ(drawn.Exit, 0) << drawn.Err.constData();
    EXPECT_EQ(QImage(png).size(), QSize(808, 468));
}

} // namespace
