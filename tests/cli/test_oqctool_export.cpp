// oqctool export run as a user would: the picture in three formats, the options, the failures.
#include "CardFixtures.h"
#include "../support/PdfPages.h"
#include "../support/RunTool.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "card/CardRenderer.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;
using namespace oq::testing;

namespace {

// Runs the tool's export and thumbnail commands on card files in a temporary folder and holds the
// results against what the card code gives inside the test itself. Card() writes the sample card
// there and, from the same bytes read back, hands out the picture and the model a run is measured
// by, so it has to come before the run. The tests then look at the exit code first and at the
// output file after it. Refused runs are judged by exit code, error text and the absence of an
// output file.
class OqcToolExport : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each has its own folder, removed with its
    // files when the fixture is destroyed.
    QTemporaryDir Dir;
    QString Path(const QString &name) const { return Dir.filePath(name); }

    // Returns the full path, ready to pass as an argument. A failed write is reported with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    QString WriteFile(const QString &name, const QByteArray &bytes) const
    {
        EXPECT_TRUE(oq::test::WriteAll(Path(name), bytes)) << name.toStdString();
        return Path(name);
    }
    static QByteArray Contents(const QString &path) { return oq::test::ReadAll(path); }

    // The sample card and the picture the program draws of it, as the program loads it.
    QString Card(QImage *picture = nullptr, CardModel *loaded = nullptr) const
    {
        SampleCard sample;
        const QByteArray bytes = WriteCard(sample.Card, sample.Names, 0);
        // The picture and the measuring function go in before reading, so the expected picture is
        // drawn from a card loaded with both.
        CardReadContext context;
        context.DefaultPicture = DefaultImageBitmap();
        context.Measure = MeasureCaption;
        // The expectations come from the card as read back, not from the sample in memory, so
        // whatever writing and reading change is in them too.
        const CardReadResult read = ReadCard(bytes, context);
        EXPECT_TRUE(read.Ok);
        if (picture)
            *picture = RenderCardPicture(read.Card, CardFrameStyle{});
        if (loaded)
            *loaded = read.Card;
        // The file gets the very bytes that were read above, so the tool and the expected picture
        // start from the same card.
        return WriteFile(QStringLiteral("card.oqc"), bytes);
    }
};

TEST_F(OqcToolExport, BitmapIsTheProgramsPictureAndTheCardStaysAsItWas)
{
    QImage expected;
    const QString card = Card(&expected);
    // Taken before the run, to show at the end that exporting leaves its input untouched.
    const QByteArray before = Contents(card);
    const auto run = oq::test::RunTool({QStringLiteral("export"), card, Path(QStringLiteral("out.bmp"))});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    const QByteArray bmp = Contents(Path(QStringLiteral("out.bmp")));
    // A BMP has 54 bytes of headers (14 for the file, 40 for the picture) before its pixels; this
    // also makes the index below valid.
    ASSERT_GT(bmp.size(), 54);
    // Byte 28 is the low byte of the bits per pixel, 14 bytes into the second header: 24 means
    // three bytes a pixel and no palette.
    EXPECT_EQ(quint8(bmp[28]), 24);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bmp, "BMP"));
    // QImage's comparison also takes the format into account, so both sides are brought to one
    // format and only size and pixels decide.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Contents(card), before);
}

TEST_F(OqcToolExport, PngTakesTheScaleAndTheCardOnlyOption)
{
    CardModel loaded;
    const QString card = Card(nullptr, &loaded);
    // The frame adds 4 pixels each way: 400 x 230 becomes 404 x 234. The scale multiplies the
    // whole, frame included, so 1.5 gives 606 x 351. The value is given both as a separate
    // argument and after an equals sign.
    const struct {
        QStringList options;
        QSize size;
    } cases[] = {
        {{}, QSize(404, 234)},
        {{QStringLiteral("--scale"), QStringLiteral("2")}, QSize(808, 468)},
        {{QStringLiteral("--scale=1.5")}, QSize(606, 351)},
        {{QStringLiteral("--card-only")}, QSize(400, 230)},
        {{QStringLiteral("--card-only"), QStringLiteral("--scale"), QStringLiteral("3")}, QSize(1200, 690)},
    };
    for (const auto &c : cases) {
        const QString out = Path(QStringLiteral("out.png"));
        // All cases share one output name; without this, a picture left by the case before could
        // pass for this run's.
        QFile::remove(out);
        const auto run = oq::test::RunTool(QStringList{QStringLiteral("export")} + c.options + QStringList{card, out});
        ASSERT_EQ(run.Exit, 0) << run.Err.constData();
        // A file that cannot be loaded gives a null image of size 0 x 0, which fails the size
        // check.
        const QImage image(out);
        EXPECT_EQ(image.size(), c.size) << c.options.join(' ').toStdString();
        if (c.options.contains(QStringLiteral("--card-only"))) {
            // Near the bottom right corner, at (398, 228) for 400 x 230, the card's own colour
            // must show, where a frame would otherwise lie.
            EXPECT_EQ(image.pixelColor(c.size.width() - 2, c.size.height() - 2).rgb(), ToQColor(loaded.Color).rgb());
        } else {
            // With the frame, the top left pixel is its light edge at each of the scales tried.
            EXPECT_EQ(image.pixelColor(0, 0).rgb(), CardFrameStyle{}.Light.rgb());
        }
    }
}

TEST_F(OqcToolExport, PdfIsOnePageOfThePictureWithItsText)
{
    QImage expected;
    const QString card = Card(&expected);
    const QString out = Path(QStringLiteral("out.pdf"));
    const auto run = oq::test::RunTool({QStringLiteral("export"), card, out});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    const QByteArray pdf = Contents(out);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/FontFile")); // the text is text, its font embedded

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // A missing pdftoppm fails the test instead of skipping it, so the page comparison cannot drop
    // out unnoticed.
    ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm is not installed (tools/install-deps.sh installs it)";
    QProcess raster;
    // At 96 dots per inch a page pixel matches a picture pixel: 404 pixels are 303 points, and 303
    // * 96 / 72 is 404 again. With -singlefile the output is page.png, with no page number in its
    // name.
    raster.start(pdftoppm,
                 {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  out, Path(QStringLiteral("page"))});
    // Also false when the program could not be started, not only after the 60 seconds.
    ASSERT_TRUE(raster.waitForFinished(60000));
    const QImage page = QImage(Path(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    // A PDF page has whole points: 234 pixels (175.5 points) become 176 points, half a point more.
    ASSERT_EQ(page.width(), 404);
    // 176 points at 96 dots per inch are 234.67 pixels, so either whole number is accepted.
    ASSERT_TRUE(page.height() == 234 || page.height() == 235) << page.height();
    const QImage want = expected.convertToFormat(QImage::Format_RGB32);
    int off = 0;
    // Only the picture's own 234 rows are compared; a 235th row of the page is left out. The size
    // checks above keep each pixel read within both images.
    for (int y = 0; y < 234; ++y)
        for (int x = 0; x < 404; ++x) {
            const QRgb a = page.pixel(x, y), b = want.pixel(x, y);
            // Counts a pixel when its three channel differences add up to more than 96: 30 + 30 +
            // 30 passes, 40 + 40 + 40 counts. This leaves room for edges that the two renderers
            // smooth differently.
            off += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96;
        }
    // 404 * 234 / 50 is 1890 in whole numbers, so just under 2 % of the pixels may differ.
    EXPECT_LT(off, 404 * 234 / 50);
}

// The print shop's page from the command line: the trim and bleed asked for, its boxes set.
TEST_F(OqcToolExport, PrintShopPdfHasTheTrimAndBleedAskedFor)
{
    const QString card = Card();
    const QString out = Path(QStringLiteral("shop.pdf"));
    // The bleed has no unit and counts as millimetres, while the trim carries its own, inches
    // here.
    const auto run =
        oq::test::RunTool({QStringLiteral("export"), QStringLiteral("--print-shop"), QStringLiteral("--trim"),
                           QStringLiteral("3.5x2in"), QStringLiteral("--bleed=2"), card, out});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    QProcess info;
    // The -box option makes pdfinfo list the page's boxes, TrimBox among them; the strings
    // compared below include its column spacing.
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), out});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString boxes = QString::fromUtf8(info.readAllStandardOutput());
    // 3.5 x 2 in and 2 mm on every side: 263.339 x 155.339 points, the trim 5.67 points in.
    EXPECT_TRUE(boxes.contains(QStringLiteral("Page size:       263.339 x 155.339 pts"))) << boxes.toStdString();
    // The first number is the trim's left edge: 2 mm * 72 / 25.4 is 5.67 points, the bleed on that
    // side.
    EXPECT_TRUE(boxes.contains(QStringLiteral("TrimBox:             5.67"))) << boxes.toStdString();
    EXPECT_TRUE(oq::test::PdfText(out).contains(QStringLiteral("Stra\u00DFe"))) << oq::test::PdfText(out).toStdString();
}

TEST_F(OqcToolExport, FailuresNameTheFileAndWriteNothing)
{
    const QString card = Card();
    const QString notACard = WriteFile(QStringLiteral("text.oqc"), "just some words");
    struct Case {
        // What follows the word "export" on the command line.
        QStringList args;
        // 1 when a file cannot be read as a card or written, 2 when the command line itself is
        // refused.
        int exit;
        QString mentioned;
        // The output that must not exist after the run; empty when the case names no output.
        QString absent;
    };
    // Each case that names an output has a name of its own, so a file wrongly written by one
    // cannot be blamed on another.
    const Case cases[] = {
        {{notACard, Path(QStringLiteral("a.bmp"))}, 1, notACard, Path(QStringLiteral("a.bmp"))},
        {{Path(QStringLiteral("missing.oqc")), Path(QStringLiteral("b.png"))},
         1,
         QStringLiteral("missing.oqc"),
         Path(QStringLiteral("b.png"))},
        {{card, Path(QStringLiteral("no folder/c.pdf"))},
         1,
         QStringLiteral("c.pdf"),
         Path(QStringLiteral("no folder/c.pdf"))},
        {{card, Path(QStringLiteral("d.gif"))}, 2, QStringLiteral(".bmp, .png or .pdf"), Path(QStringLiteral("d.gif"))},
        {{card, Path(QStringLiteral("e.png")), QStringLiteral("--scale"), QStringLiteral("zero")},
         2,
         QStringLiteral("--scale"),
         Path(QStringLiteral("e.png"))},
        {{card}, 2, QStringLiteral("Usage"), QString()},
        // The line's own faults: a flag given a value, an unknown option, a value missing at the end.
        {{QStringLiteral("--card-only=yes"), card, Path(QStringLiteral("f.png"))},
         2,
         QStringLiteral("unknown option --card-only=yes"),
         Path(QStringLiteral("f.png"))},
        {{card, QStringLiteral("--frame"), Path(QStringLiteral("g.png"))},
         2,
         QStringLiteral("unknown option --frame"),
         Path(QStringLiteral("g.png"))},
        {{card, Path(QStringLiteral("h.png")), QStringLiteral("--scale")},
         2,
         QStringLiteral("--scale takes"),
         Path(QStringLiteral("h.png"))},
        // A print shop's PDF: its own options only, sizes within their limits, a PDF file.
        {{QStringLiteral("--print-shop"), card, Path(QStringLiteral("i.png"))},
         2,
         QStringLiteral("(.pdf)"),
         Path(QStringLiteral("i.png"))},
        {{QStringLiteral("--print-shop"), QStringLiteral("--scale=2"), card, Path(QStringLiteral("j.pdf"))},
         2,
         QStringLiteral("no --scale"),
         Path(QStringLiteral("j.pdf"))},
        {{QStringLiteral("--print-shop"), QStringLiteral("--trim=85x55cm"), card, Path(QStringLiteral("k.pdf"))},
         2,
         QStringLiteral("--trim takes"),
         Path(QStringLiteral("k.pdf"))},
        {{QStringLiteral("--print-shop"), QStringLiteral("--bleed=11"), card, Path(QStringLiteral("l.pdf"))},
         2,
         QStringLiteral("--bleed takes"),
         Path(QStringLiteral("l.pdf"))},
        {{QStringLiteral("--bleed=3"), card, Path(QStringLiteral("m.pdf"))},
         2,
         QStringLiteral("go with --print-shop"),
         Path(QStringLiteral("m.pdf"))},
        {{QStringLiteral("--print-shop"), card, Path(QStringLiteral("n.pdf")), QStringLiteral("--trim")},
         2,
         QStringLiteral("--trim needs a value"),
         Path(QStringLiteral("n.pdf"))},
    };
    // One copy serves all the cases: the card is compared once, after the last run.
    const QByteArray before = Contents(card);
    for (const Case &c : cases) {
        const auto run = oq::test::RunTool(QStringList{QStringLiteral("export")} + c.args);
        // EXPECT lets the loop go on, so one failing case does not hide those after it.
        EXPECT_EQ(run.Exit, c.exit) << c.args.join(' ').toStdString();
        EXPECT_TRUE(QString::fromLocal8Bit(run.Err).contains(c.mentioned)) << run.Err.constData();
        if (!c.absent.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.absent));
        }
    }
    EXPECT_EQ(Contents(card), before);
}

// The desktop's thumbnailer: the card's face no larger than the size asked for, its proportions
// kept, the same pixels the renderer gives at that scale; a file that is no card leaves nothing.
TEST_F(OqcToolExport, ThumbnailsKeepTheCardsProportions)
{
    CardModel loaded;
    const QString card = Card(nullptr, &loaded);
    // The longer side is 400, so 128 and 256 scale the card down, by 0.32 and 0.64, while 1000
    // would be 2.5 times and checks that it is not enlarged.
    for (const int size : {128, 256, 1000}) {
        const QString out = Path(QStringLiteral("thumb%1.png").arg(size));
        const auto run =
            oq::test::RunTool({QStringLiteral("thumbnail"), QStringLiteral("-s"), QString::number(size), card, out});
        ASSERT_EQ(run.Exit, 0) << run.Err.constData();
        QImage thumb;
        ASSERT_TRUE(thumb.load(out, "PNG")) << size;
        const int longer = std::max(loaded.Width, loaded.Height);
        // The conversion to qreal comes before the division; in whole numbers 128 / 400 would be
        // 0.
        const qreal scale = std::min<qreal>(1.0, qreal(size) / longer);
        EXPECT_LE(std::max(thumb.width(), thumb.height()), size);
        const QImage expected = RenderCardPicture(loaded, CardFrameStyle{}, scale, true);
        EXPECT_EQ(thumb.size(), expected.size()) << size;
        // Compared in one format, so that how the PNG was stored does not matter.
        EXPECT_EQ(thumb.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32)) << size;
    }
    const QString junk = WriteFile(QStringLiteral("junk.oqc"), "not a card");
    const QString none = Path(QStringLiteral("none.png"));
    const auto refused =
        oq::test::RunTool({QStringLiteral("thumbnail"), QStringLiteral("-s"), QStringLiteral("128"), junk, none});
    // A file that is no card gives 1, the same code export uses for it.
    EXPECT_EQ(refused.Exit, 1);
    EXPECT_FALSE(QFileInfo::exists(none));
    // The card is good here and only the -s size is left out, so 2 can come only from the command
    // line. It runs after the check for the file, since both runs name the same output.
    EXPECT_EQ(oq::test::RunTool({QStringLiteral("thumbnail"), card, none}).Exit, 2);
}

} // namespace
