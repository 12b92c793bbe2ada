#include "sheet/CardExport.h"

#include "pictures/PictureImport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <new>

namespace oq {

namespace {

// The largest PDF page: 200 inches on a side, as far as PDF readers go (14400 points).
constexpr double MaxPdfPageInches = 200.0;

// The picture as a one-page PDF of its size, drawn as vectors: text as text, pictures without
// loss. A PDF page is whole points, so a size in between gets up to a point of margin.
QByteArray PdfBytes(const CardModel &card, const ExportRequest &request)
{
    const QSizeF pixels =
        request.CardOnly ? QSizeF(std::max(card.Width, 1), std::max(card.Height, 1)) : QSizeF(CardFrameSize);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("oqctool"));
        pdf.setResolution(1200);
        // 96 pixels to the inch (in points the size would be rounded to whole points).
        pdf.setPageLayout(
            QPageLayout(QPageSize(pixels * request.Scale / 96.0, QPageSize::Inch, {}, QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        if (!PaintCardPage(pdf, card, request.Style, request.Scale, request.CardOnly))
            return {};
    }
    return bytes;
}

// Why the PDF page of this card is not made, or nothing when it can be.
QString PdfPageProblem(const CardModel &card, qreal scale, bool cardOnly)
{
    const double width = double(cardOnly ? std::max(card.Width, 1) : CardFrameSize.width()) * scale / 96.0;
    const double height = double(cardOnly ? std::max(card.Height, 1) : CardFrameSize.height()) * scale / 96.0;
    if (width <= MaxPdfPageInches && height <= MaxPdfPageInches)
        return {};
    return QCoreApplication::translate(
               "ExportCommands", "the page would be %1 x %2 inches; a PDF page may have at most %3 inches on a side")
        .arg(width, 0, 'f', 1)
        .arg(height, 0, 'f', 1)
        .arg(MaxPdfPageInches, 0, 'f', 0);
}

QString NoMemory()
{
    return QCoreApplication::translate("ExportCommands", "there is not enough memory to make the picture");
}

} // namespace

QString ExportExtension(ExportKind kind)
{
    switch (kind) {
    case ExportKind::Bitmap: return QStringLiteral("bmp");
    case ExportKind::Png: return QStringLiteral("png");
    case ExportKind::Pdf:
    case ExportKind::PrintShopPdf: break;
    }
    return QStringLiteral("pdf");
}

ExportOutcome ExportCardBytes(const CardModel &model, const ExportRequest &request)
{
    ExportOutcome out;
    if (request.Kind == ExportKind::PrintShopPdf) {
        out.Bytes = PrintShopPdf::Make({&model}, request.PrintShop, &out.Problem);
        return out;
    }
    // The card's pictures are scaled on Qt's thread pool, which waits without end for a thread
    // that could not start.
    if (!ImageThreadsCanStart()) {
        out.Problem = NoMemory();
        return out;
    }
    try {
        if (request.Kind == ExportKind::Pdf) {
            out.Problem = PdfPageProblem(model, request.Scale, request.CardOnly);
            if (!out.Problem.isEmpty())
                return out;
            out.Bytes = PdfBytes(model, request);
            if (out.Bytes.isEmpty())
                out.Problem = QCoreApplication::translate("ExportCommands", "the picture could not be made");
            return out;
        }
        const PictureSize size = CardPictureSize(model, request.Scale, request.CardOnly);
        if (!size.Drawable()) {
            out.Problem = PictureSizeProblem(size);
            return out;
        }
        const QImage picture = RenderCardPicture(model, request.Style, request.Scale, request.CardOnly);
        // Never a picture of another size than the one asked for.
        if (picture.isNull() || picture.width() != size.Width || picture.height() != size.Height) {
            out.Problem = QCoreApplication::translate("ExportCommands",
                                                      "there is not enough memory for a picture of %1 x %2 pixels")
                              .arg(size.Width)
                              .arg(size.Height);
            return out;
        }
        if (request.Kind == ExportKind::Bitmap) {
            out.Bytes = CardPictureBmp(picture);
        } else {
            QBuffer buffer(&out.Bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        }
        if (out.Bytes.isEmpty())
            out.Problem = QCoreApplication::translate("ExportCommands", "the picture could not be made");
    } catch (const std::bad_alloc &) {
        out.Bytes.clear();
        out.Problem = NoMemory();
    }
    return out;
}

} // namespace oq
