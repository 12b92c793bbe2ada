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
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(p.waitForFinished(60000));
    QList<int> objects;
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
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
    card.Color = 0x00F0E0D0;
    // Two pictures cut by the card's edge (drawn in part) and one whole.
    const int cutRight = card.CreateImage(300, 20, PanelId::Card, Bitmap(200, 80, QColor(200, 40, 40)));
    card.Object(cutRight).Width = 94;
    const int cutBottom = card.CreateImage(20, 180, PanelId::Card, Bitmap(120, 100, QColor(40, 40, 200)));
    card.Object(cutBottom).Height = 45;
    card.CreateImage(150, 60, PanelId::Card, Bitmap(30, 30, QColor(40, 200, 40)));
    FontSpec font;
    font.Height = -16;
    for (int i = 0; i < 6; ++i)
        card.CreateLabel(20, 20 + 22 * i, PanelId::Card, "Line of text " + QByteArray::number(i), font);

    QTemporaryDir dir;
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
    for (bool marks : {false, true}) {
        const QString one = write(10, marks);
        const QString fifty = write(500, marks);
        ASSERT_EQ(oq::test::PdfPageCount(fifty), 50);
        EXPECT_LE(QFileInfo(fifty).size(), 2 * QFileInfo(one).size()) << QFileInfo(one).size();
        const QList<int> shown = PictureObjects(fifty);
        EXPECT_EQ(shown.size(), 500 * 3);
        EXPECT_EQ(QSet<int>(shown.begin(), shown.end()).size(), 3);
        // The last page is drawn as the first.
        const QImage first = oq::test::PdfPage(fifty, 1, 72);
        const QImage last = oq::test::PdfPage(fifty, 50, 72);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first, last);
        EXPECT_EQ(first, oq::test::PdfPage(one, 1, 72));
    }
}

} // namespace
