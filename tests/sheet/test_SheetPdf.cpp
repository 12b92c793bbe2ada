// A sheet's PDF shares what repeats: each card's drawing and each of its pictures once per
// document, however many copies and pages, while every page still shows every card.
#include "../support/PdfPages.h"
#include "../support/TestFiles.h"
#include "sheet/SheetPrint.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

// Encodes a w by h picture as a whole BMP file in memory. One white corner pixel keeps it from
// being a single flat colour.
QByteArray Bitmap(int w, int h, const QColor &colour)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    image.setPixelColor(0, 0, Qt::white);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return out;
}

// The object numbers of the pictures pdfimages lists, one entry per time a page shows one.
QList<int> PictureObjects(const QString &pdf)
{
    QProcess p;
    // A tool that is missing or fails to finish is recorded as a failure, and the test goes on
    // with whatever was listed.
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(p.waitForFinished(60000));
    QList<int> objects;
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    // The first two lines are the column heads and a rule. simplified() folds the padding between
    // columns into single spaces, so the object number is field 10 of each row; the empty piece
    // after the last line break is too short and is skipped.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() > 10)
            objects.append(fields[10].toInt());
    }
    return objects;
}

TEST(SheetPdf, FiftyPagesOfOneCardShareItsDrawingAndPictures)
{
    CardModel card;
    card.Width = 394;
    card.Height = 225;
    // Blue is the high byte and red the low one: this is rgb(208, 224, 240).
    card.Color = 0x00F0E0D0;
    // Two pictures cut by the card's edge (drawn in part) and one whole.
    const int cutRight = card.CreateImage(300, 20, PanelId::Card, Bitmap(200, 80, QColor(200, 40, 40)));
    // 300 + 94 = 394, the card's width, so the object ends at the right edge though its bitmap is
    // 200 pixels wide.
    card.Object(cutRight).Width = 94;
    const int cutBottom = card.CreateImage(20, 180, PanelId::Card, Bitmap(120, 100, QColor(40, 40, 200)));
    // Likewise 180 + 45 = 225, the card's height, for a bitmap 100 pixels high.
    card.Object(cutBottom).Height = 45;
    card.CreateImage(150, 60, PanelId::Card, Bitmap(30, 30, QColor(40, 200, 40)));
    FontSpec font;
    font.Height = -16;
    for (int i = 0; i < 6; ++i)
        card.CreateLabel(20, 20 + 22 * i, PanelId::Card, "Line of text " + QByteArray::number(i), font);

    QTemporaryDir dir;
    // Copies and marks are both part of the file name, so the four PDFs stay side by side in the
    // folder. The checks are EXPECT because ASSERT cannot leave a function that returns a value.
    const auto write = [&](int copies, bool marks) {
        SheetJob job;
        job.Layout = *FindSheetProduct(QStringLiteral("avery-5371"));
        job.Cards = {&card};
        job.Copies = copies;
        job.CropMarks = marks;
        job.Outline = marks;
        QString error;
        const QByteArray pdf = SheetPdf(job, &error);
        EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
        const QString path = dir.filePath(QStringLiteral("sheet%1-%2.pdf").arg(copies).arg(marks));
        EXPECT_TRUE(oq::test::WriteAll(path, pdf));
        return path;
    };
    // The sheet holds 2 x 5 = 10 cards, so 10 copies fill one page and 500 fill fifty.
    for (bool marks : {false, true}) {
        const QString one = write(10, marks);
        const QString fifty = write(500, marks);
        ASSERT_EQ(oq::test::PdfPageCount(fifty), 50);
        // Content repeated on each page would make the file grow with the page count; twice the
        // one-page size leaves room only for small per-page data.
        EXPECT_LE(QFileInfo(fifty).size(), 2 * QFileInfo(one).size()) << QFileInfo(one).size();
        const QList<int> shown = PictureObjects(fifty);
        // Each of the 500 cards must still show its three pictures, 1500 rows in all, while those
        // rows name just three different objects.
        EXPECT_EQ(shown.size(), 500 * 3);
        EXPECT_EQ(QSet<int>(shown.begin(), shown.end()).size(), 3);
        // The last page is drawn as the first.
        const QImage first = oq::test::PdfPage(fifty, 1, 72);
        const QImage last = oq::test::PdfPage(fifty, 50, 72);
        ASSERT_FALSE(first.isNull());
        // A null last page fails here too, since first is known not to be null.
        EXPECT_EQ(first, last);
        EXPECT_EQ(first, oq::test::PdfPage(one, 1, 72));
    }
}

TEST(SheetBleed, PlainPaperMakesRoomForEachCardsBleed)
{
    // Layout lengths are in points, 72 to the inch; this is how many make a millimetre.
    constexpr qreal Mm = 72.0 / 25.4;
    // On plain paper the pitch is the card plus its bleed on both sides: 85 + 2 x 3 = 91 mm. With
    // 10 mm it is 105 x 75 mm, where two columns would take the full 210 mm of A4 and four rows
    // 300 of its 297 mm.
    const struct {
        const char *Product;
        qreal Bleed;
        int Columns, Rows;
        QSizeF PitchMm;
    } cases[] = {
        {"a4-85x55", 0, 2, 5, QSizeF(85, 55)},
        {"a4-85x55", 3, 2, 4, QSizeF(91, 61)}, // five rows of 61 mm leave no printable margin
        {"a4-85x55", 10, 1, 3, QSizeF(105, 75)},
        {"avery-5371", 3, 2, 5, QSizeF(3.5 * 25.4, 2 * 25.4)}, // card stock keeps its layout
    };
    for (const auto &c : cases) {
        const SheetLayout l = LayoutWithBleed(*FindSheetProduct(QLatin1String(c.Product)), c.Bleed);
        EXPECT_EQ(l.Columns, c.Columns) << c.Product << " " << c.Bleed;
        EXPECT_EQ(l.Rows, c.Rows) << c.Product << " " << c.Bleed;
        EXPECT_NEAR(l.Pitch.width() / Mm, c.PitchMm.width(), 0.01) << c.Product;
        EXPECT_NEAR(l.Pitch.height() / Mm, c.PitchMm.height(), 0.01) << c.Product;
        EXPECT_TRUE(l.Problem().isEmpty()) << l.Problem().toStdString();
    }
    // The stock's pitch has no room for bleed, so a job that asks for 3 mm on it must report a
    // problem.
    SheetJob stock;
    stock.Layout = *FindSheetProduct(QStringLiteral("avery-5371"));
    stock.Cards = {nullptr};
    stock.BleedMm = 3;
    EXPECT_FALSE(stock.Problem().isEmpty());
}

// Cards drawn into their bleeds on plain paper: the card's colour beyond its trim on every side,
// the crop marks on the trim's lines but clear of every bleed.
TEST(SheetBleed, CardsReachIntoTheirBleedAndMarksStayClear)
{
    constexpr qreal Mm = 72.0 / 25.4;
    CardModel card;
    // 377 x 244 has the proportions of the 85 x 55 mm trim, about 1.545 to 1.
    card.Width = 377;
    card.Height = 244;
    card.Color = 0x00C86400; // rgb(0, 100, 200)
    const QColor surface(0, 100, 200);
    SheetJob job;
    job.Layout = LayoutWithBleed(*FindSheetProduct(QStringLiteral("a4-85x55")), 3);
    // The bleed is given twice: the layout spaces the slots for it, and the job carries it to the
    // drawing and to SheetCropMarks.
    job.BleedMm = 3;
    job.CropMarks = true;
    job.Cards = {&card};
    QString error;
    const QByteArray pdf = SheetPdf(job, &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bleed.pdf"));
    ASSERT_TRUE(oq::test::WriteAll(path, pdf));
    constexpr int Dpi = 150;
    const QImage page = oq::test::PdfPage(path, 1, Dpi);
    ASSERT_FALSE(page.isNull());
    // The preview draws the same page.
    const QImage preview = SheetPreview(job, 0, page.width());
    const qreal px = Dpi / 72.0;
    // Each channel may differ by less than 30; bare white paper is 255 away in red, so it cannot
    // pass for the card's colour.
    const auto near = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 &&
            std::abs(a.blue() - b.blue()) < 30;
    };
    for (int slot = 0; slot < job.Layout.CardsPerSheet(); ++slot) {
        const QRectF r = job.Layout.SlotRect(slot);
        const QPointF c = r.center();
        // 2.5 mm beyond each edge: within the bleed.
        for (const QPointF &p : {QPointF(r.left() - 2.5 * Mm, c.y()), QPointF(r.right() + 2.5 * Mm, c.y()),
                                 QPointF(c.x(), r.top() - 2.5 * Mm), QPointF(c.x(), r.bottom() + 2.5 * Mm)}) {
            // The probe is 0.5 mm inside the bleed's outer edge, about 3 pixels at 150 dpi, so
            // rounding to a whole pixel keeps it within the bleed.
            EXPECT_TRUE(near(page.pixelColor((p * px).toPoint()), surface)) << slot << " " << p.x() << "," << p.y();
            EXPECT_TRUE(near(preview.pixelColor((p * px).toPoint()), surface)) << slot;
        }
    }
    const std::vector<QLineF> marks = SheetCropMarks(job.Layout, job.BleedMm);
    // With no marks the loop below would pass without checking anything.
    ASSERT_FALSE(marks.empty());
    for (const QLineF &m : marks)
        for (int slot = 0; slot < job.Layout.CardsPerSheet(); ++slot) {
            // SlotRect is the trim; 3 mm more on each side gives the card's full bleed. Each mark
            // is held against every slot, as it could also run into a neighbour's bleed.
            const QRectF bled = job.Layout.SlotRect(slot).adjusted(-3 * Mm, -3 * Mm, 3 * Mm, 3 * Mm);
            // contains() counts the border as inside, so a mark that just touches the bleed fails
            // as well.
            EXPECT_FALSE(bled.contains(m.p1()) || bled.contains(m.p2()) || bled.contains(m.center())) << slot;
        }
}

} // namespace
