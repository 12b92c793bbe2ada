// Pictures at print resolution: a logo imported into an object keeps three times the object's
// pixels, and the PDF of a sheet holds them all, so that it prints at 300 ppi and more; poppler's
// pdfimages reports what a reader of the file finds.
#include "card/CardFile.h"
#include "card/TextMetrics.h"
#include "pictures/PictureImport.h"
#include "sheet/SheetPrint.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

using namespace oq;

namespace {

struct EmbeddedImage {
    int Width = 0;
    int Height = 0;
    int XPpi = 0;
    int YPpi = 0;
};

// The images `pdfimages -list` finds in a PDF: width, height and pixels per inch as placed.
std::vector<EmbeddedImage> PdfImages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    std::vector<EmbeddedImage> images;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        bool number = false;
        if (f.size() < 14 || (f[0].toInt(&number), !number))
            continue;
        images.push_back({f[3].toInt(), f[4].toInt(), f[12].toInt(), f[13].toInt()});
    }
    return images;
}

// A logo as people have it: 1,200 x 800 pixels, with a fine pattern that only its own pixels hold.
QByteArray LogoPng()
{
    QImage logo(1200, 800, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    for (int x = 0; x < 1200; x += 4)
        p.fillRect(QRect(x, 100, 2, 600), QColor(20, 90, 170));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(logo);
    return bytes;
}

} // namespace

TEST(PrintResolution, ALogoPrintsAtMoreThan300PpiOnASheet)
{
    const PictureRead read = ReadPictureBytes(LogoPng(), PictureFormat::Png);
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    const PictureBitmap made = MakeCardPicture(read.Source, QSize(200, 133), ToQColor(clWhite));
    ASSERT_TRUE(made.Ok) << made.Reason.toStdString();

    // Saved and read back, as the sheet gets it from a card file.
    CardModel card;
    const int index = card.CreateImage(20, 30, PanelId::Card, made.BitmapFile);
    card.Object(index).ShowPictureAt(made.Shown.width(), made.Shown.height());
    const CardReadResult back = ReadCard(WriteCard(card, CardNames{}, 0), CardReadContext{});
    ASSERT_TRUE(back.Ok) << back.ErrorText().toStdString();
    EXPECT_EQ(back.Card.Object(back.Card.BaseIndex()).Image().size(), QSize(600, 399));

    SheetJob job;
    job.Layout = *FindSheetProduct(QStringLiteral("avery-5371")); // 3.5 x 2 in cards
    job.Cards = {&back.Card};
    job.Copies = 1;
    QString error;
    const QByteArray pdf = SheetPdf(job, &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
    file.close();

    const std::vector<EmbeddedImage> images = PdfImages(path);
    ASSERT_EQ(images.size(), 1u) << "the logo, once";
    EXPECT_EQ(images[0].Width, 600);
    EXPECT_EQ(images[0].Height, 399);
    // 600 pixels over 200 of the card's 394 for 3.5 in: 338 ppi.
    EXPECT_GE(images[0].XPpi, 300);
    EXPECT_GE(images[0].YPpi, 300);
}
