#include "cli/ExportCommands.h"

#include "card/CardRenderer.h"
#include "pictures/PictureImport.h"
#include "cli/CardCommands.h"
#include "cli/CommandLine.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <new>

namespace oq::cli {

namespace {

constexpr const char *Synopsis = "[--scale F] [--card-only] CARD OUT";

int Usage(const QString &why)
{
    PrintErr(QCoreApplication::translate("ExportCommands", "oqctool export: %1\nUsage: oqctool export %2")
                 .arg(why, QLatin1String(Synopsis)));
    return ExitUsage;
}

// The largest PDF page: 200 inches on a side, as far as PDF readers go (14400 points).
constexpr double MaxPdfPageInches = 200.0;

// The picture as a one-page PDF of its size, drawn as vectors: text as text, pictures without
// loss. A PDF page is whole points, so a size in between gets up to a point of margin.
QByteArray PdfBytes(const CardModel &card, qreal scale, bool cardOnly)
{
    const QSizeF pixels = cardOnly ? QSizeF(std::max(card.Width, 1), std::max(card.Height, 1)) : QSizeF(CardFrameSize);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("oqctool"));
        pdf.setResolution(1200);
        // 96 pixels to the inch (in points the size would be rounded to whole points).
        pdf.setPageLayout(QPageLayout(QPageSize(pixels * scale / 96.0, QPageSize::Inch, {}, QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        if (!PaintCardPage(pdf, card, CardFrameStyle{}, scale, cardOnly))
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

// The picture in the file's format, or a reason why not. Memory that cannot be had is a reason
// like any other.
QByteArray PictureBytes(const CardModel &model, const QString &format, qreal scale, bool cardOnly, QString &problem)
{
    // The card's pictures are scaled on Qt's thread pool, which waits without end for a thread
    // that could not start.
    if (!ImageThreadsCanStart()) {
        problem = QCoreApplication::translate("ExportCommands", "there is not enough memory to make the picture");
        return {};
    }
    try {
        if (format == QLatin1String("pdf")) {
            problem = PdfPageProblem(model, scale, cardOnly);
            if (!problem.isEmpty())
                return {};
            const QByteArray bytes = PdfBytes(model, scale, cardOnly);
            if (bytes.isEmpty())
                problem = QCoreApplication::translate("ExportCommands", "the picture could not be made");
            return bytes;
        }
        const PictureSize size = CardPictureSize(model, scale, cardOnly);
        if (!size.Drawable()) {
            problem = PictureSizeProblem(size);
            return {};
        }
        const QImage picture = RenderCardPicture(model, CardFrameStyle{}, scale, cardOnly);
        // Never a picture of another size than the one asked for.
        if (picture.isNull() || picture.width() != size.Width || picture.height() != size.Height) {
            problem = QCoreApplication::translate("ExportCommands",
                                                  "there is not enough memory for a picture of %1 x %2 pixels")
                          .arg(size.Width)
                          .arg(size.Height);
            return {};
        }
        QByteArray bytes;
        if (format == QLatin1String("bmp")) {
            bytes = CardPictureBmp(picture);
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        }
        if (bytes.isEmpty())
            problem = QCoreApplication::translate("ExportCommands", "the picture could not be made");
        return bytes;
    } catch (const std::bad_alloc &) {
        problem = QCoreApplication::translate("ExportCommands", "there is not enough memory to make the picture");
        return {};
    }
}

int RunExport(const QStringList &args)
{
    CommandLine line(CommandLine::SingleDash::Argument);
    line.AddFlag({QStringLiteral("card-only")});
    line.AddValue({QStringLiteral("scale")});
    const auto scaleProblem = [] {
        return Usage(QCoreApplication::translate("ExportCommands", "--scale takes a number from 0.1 to 16"));
    };
    if (!line.Parse(args)) {
        if (line.Failure() == CommandLine::Problem::MissingValue)
            return scaleProblem();
        return Usage(QCoreApplication::translate("ExportCommands", "unknown option %1").arg(line.Culprit()));
    }
    qreal scale = 1.0;
    if (line.IsSet(QStringLiteral("scale"))) {
        bool ok = false;
        scale = line.Value(QStringLiteral("scale")).toDouble(&ok);
        if (!ok || !(scale >= 0.1 && scale <= 16))
            return scaleProblem();
    }
    const bool cardOnly = line.IsSet(QStringLiteral("card-only"));
    const QStringList files = line.Positional();
    if (files.size() != 2)
        return Usage(QCoreApplication::translate("ExportCommands", "a card file and an output file"));
    const QString &cardPath = files[0];
    const QString &outPath = files[1];
    const QString format = QFileInfo(outPath).suffix().toLower();
    if (format != QLatin1String("bmp") && format != QLatin1String("png") && format != QLatin1String("pdf"))
        return Usage(QCoreApplication::translate("ExportCommands",
                                                 "%1: the output is chosen by its extension: .bmp, .png or .pdf")
                         .arg(outPath));
    if (QFileInfo(outPath).absoluteFilePath() == QFileInfo(cardPath).absoluteFilePath())
        return Usage(QCoreApplication::translate("ExportCommands", "the output would replace the card"));

    // Read as the program loads a card: auto-sized text takes its caption's size.
    const std::optional<CardFileRead> card = ReadCardOrSay(cardPath, TextSizing::Measured);
    if (!card)
        return ExitFailure;
    QString problem;
    const QByteArray bytes = PictureBytes(card->Read.Card, format, scale, cardOnly, problem);
    if (bytes.isEmpty()) {
        PrintErr(QStringLiteral("%1: %2").arg(outPath, problem));
        return ExitFailure;
    }
    return WriteOutput(outPath, bytes);
}

constexpr const char *ThumbnailSynopsis = "-s SIZE CARD OUT";

// The desktop's thumbnailer: the card's face as a PNG no larger than SIZE pixels on its longer
// side, its proportions kept. A file that is no card gives no output file at all.
int RunThumbnail(const QStringList &args)
{
    const auto usage = [](const QString &why) {
        PrintErr(QCoreApplication::translate("ExportCommands", "oqctool thumbnail: %1\nUsage: oqctool thumbnail %2")
                     .arg(why, QLatin1String(ThumbnailSynopsis)));
        return ExitUsage;
    };
    // Not parsed as the other commands are: a file manager runs this with the paths it has, and a
    // card named "--x.oqc" or "-v.oqc" must still get its thumbnail. Only -s and --size (and their
    // value) are options; every other argument is a file.
    int size = 0;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-s") || args[i] == QLatin1String("--size")) {
            bool ok = false;
            size = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || size < 1 || size > 4096)
                return usage(QCoreApplication::translate("ExportCommands", "-s takes a size from 1 to 4096 pixels"));
        } else {
            files.append(args[i]);
        }
    }
    if (size == 0 || files.size() != 2)
        return usage(QCoreApplication::translate("ExportCommands", "a size, a card file and an output file"));
    // Within the thumbnailer's budget: a file manager runs it on every card it shows.
    const std::optional<CardFileRead> card = ReadCardOrSay(files[0], TextSizing::Measured, ThumbnailBudget);
    if (!card)
        return ExitFailure;
    const CardModel &model = card->Read.Card;
    const int longer = std::max({model.Width, model.Height, 1});
    // Drawn at the thumbnail's scale, so text stays sharp; never larger than the card itself.
    const qreal scale = std::min<qreal>(1.0, qreal(size) / longer);
    QString problem;
    const QByteArray bytes = PictureBytes(model, QStringLiteral("png"), scale, true, problem);
    if (bytes.isEmpty()) {
        PrintErr(QStringLiteral("%1: %2").arg(files[1], problem));
        return ExitFailure;
    }
    return WriteOutput(files[1], bytes);
}

} // namespace

std::vector<ToolCommand> ExportCommands()
{
    return {
        {"export", Synopsis,
         QT_TRANSLATE_NOOP("ExportCommands",
                           "the card's picture (its frame, or the surface alone with --card-only) as BMP, PNG or PDF"),
         true, RunExport},
        {"thumbnail", ThumbnailSynopsis,
         QT_TRANSLATE_NOOP(
             "ExportCommands",
             "the card's face as a PNG no larger than SIZE on its longer side (the desktop's thumbnailer)"),
         true, RunThumbnail}};
}

} // namespace oq::cli
