#include "cli/ExportCommands.h"

#include "card/CardRenderer.h"
#include "card/FontCache.h"
#include "sheet/CardExport.h"
#include "cli/CardCommands.h"
#include "cli/CommandLine.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <optional>
#include <new>

namespace oq::cli {

namespace {

constexpr const char *Synopsis = "[--scale F] [--card-only] [--print-shop [--trim WxH] [--bleed MM]] CARD OUT";

int Usage(const QString &why)
{
    PrintErr(QCoreApplication::translate("ExportCommands", "oqctool export: %1\nUsage: oqctool export %2")
                 .arg(why, QLatin1String(Synopsis)));
    return ExitUsage;
}

// The picture in the file's format, or a reason why not.
QByteArray PictureBytes(const CardModel &model, ExportKind kind, qreal scale, bool cardOnly, QString &problem,
                        const PrintShopOptions &printShop = {})
{
    ExportRequest request;
    request.Kind = kind;
    request.Scale = scale;
    request.CardOnly = cardOnly;
    request.PrintShop = printShop;
    ExportOutcome out = ExportCardBytes(model, request);
    problem = out.Problem;
    return out.Bytes;
}

// The faces earlier runs found, for this run's text: a file manager runs the thumbnailer once
// for every card it shows, and each run would otherwise match every face of its card anew.
// Whatever this run matched is kept for the next.
class RememberedFaces {
public:
    RememberedFaces() { CardFonts().UseHints(std::make_unique<FaceHints>(FaceHints::DefaultFile())); }
    ~RememberedFaces()
    {
        if (FaceHints *hints = CardFonts().Hints())
            hints->Save();
        CardFonts().UseHints(nullptr);
    }
    RememberedFaces(const RememberedFaces &) = delete;
    RememberedFaces &operator=(const RememberedFaces &) = delete;
};

int RunExport(const QStringList &args)
{
    CommandLine line(CommandLine::SingleDash::Argument);
    line.AddFlag({QStringLiteral("card-only")});
    line.AddValue({QStringLiteral("scale")});
    line.AddFlag({QStringLiteral("print-shop")});
    line.AddValue({QStringLiteral("trim")});
    line.AddValue({QStringLiteral("bleed")});
    const auto scaleProblem = [] {
        return Usage(QCoreApplication::translate("ExportCommands", "--scale takes a number from 0.1 to 16"));
    };
    if (!line.Parse(args)) {
        if (line.Failure() == CommandLine::Problem::MissingValue)
            return line.Culprit().contains(QLatin1String("scale"))
                ? scaleProblem()
                : Usage(QCoreApplication::translate("ExportCommands", "%1 needs a value").arg(line.Culprit()));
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
    const bool printShop = line.IsSet(QStringLiteral("print-shop"));
    PrintShopOptions shop;
    if (printShop) {
        if (cardOnly || line.IsSet(QStringLiteral("scale")))
            return Usage(QCoreApplication::translate(
                "ExportCommands", "--print-shop draws the card to its trim size: no --scale or --card-only"));
        if (line.IsSet(QStringLiteral("trim"))) {
            const std::optional<QSizeF> trim = ParseTrimSize(line.Value(QStringLiteral("trim")));
            if (!trim)
                return Usage(QCoreApplication::translate("ExportCommands",
                                                         "--trim takes a size such as 85x55mm or 3.5x2in, "
                                                         "from %1 to %2 mm on a side")
                                 .arg(MinTrimMm)
                                 .arg(MaxTrimMm));
            shop.TrimMm = *trim;
        }
        if (line.IsSet(QStringLiteral("bleed"))) {
            bool ok = false;
            shop.BleedMm = line.Value(QStringLiteral("bleed")).toDouble(&ok);
            if (!ok || !(shop.BleedMm >= 0 && shop.BleedMm <= MaxBleedMm))
                return Usage(QCoreApplication::translate("ExportCommands", "--bleed takes millimetres from 0 to %1")
                                 .arg(MaxBleedMm));
        }
    } else if (line.IsSet(QStringLiteral("trim")) || line.IsSet(QStringLiteral("bleed"))) {
        return Usage(QCoreApplication::translate("ExportCommands", "--trim and --bleed go with --print-shop"));
    }
    const QStringList files = line.Positional();
    if (files.size() != 2)
        return Usage(QCoreApplication::translate("ExportCommands", "a card file and an output file"));
    const QString &cardPath = files[0];
    const QString &outPath = files[1];
    const QString format = QFileInfo(outPath).suffix().toLower();
    if (printShop && format != QLatin1String("pdf"))
        return Usage(QCoreApplication::translate("ExportCommands", "%1: a print shop's output is a PDF file (.pdf)")
                         .arg(outPath));
    if (format != QLatin1String("bmp") && format != QLatin1String("png") && format != QLatin1String("pdf"))
        return Usage(QCoreApplication::translate("ExportCommands",
                                                 "%1: the output is chosen by its extension: .bmp, .png or .pdf")
                         .arg(outPath));
    if (QFileInfo(outPath).absoluteFilePath() == QFileInfo(cardPath).absoluteFilePath())
        return Usage(QCoreApplication::translate("ExportCommands", "the output would replace the card"));

    // A PDF embeds the faces it draws with, named as Qt's match names them.
    std::optional<RememberedFaces> remembered;
    if (format != QLatin1String("pdf"))
        remembered.emplace();
    // Read as the program loads a card: auto-sized text takes its caption's size.
    const std::optional<CardFileRead> card = ReadCardOrSay(cardPath, TextSizing::Measured);
    if (!card)
        return ExitFailure;
    QString problem;
    const ExportKind kind = printShop    ? ExportKind::PrintShopPdf
        : format == QLatin1String("pdf") ? ExportKind::Pdf
        : format == QLatin1String("png") ? ExportKind::Png
                                         : ExportKind::Bitmap;
    const QByteArray bytes = PictureBytes(card->Read.Card, kind, scale, cardOnly, problem, shop);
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
    const RememberedFaces remembered;
    // Within the thumbnailer's budget: a file manager runs it on every card it shows.
    const std::optional<CardFileRead> card = ReadCardOrSay(files[0], TextSizing::Measured, ThumbnailBudget);
    if (!card)
        return ExitFailure;
    const CardModel &model = card->Read.Card;
    const int longer = std::max({model.Width, model.Height, 1});
    // Drawn at the thumbnail's scale, so text stays sharp; never larger than the card itself.
    const qreal scale = std::min<qreal>(1.0, qreal(size) / longer);
    QString problem;
    const QByteArray bytes = PictureBytes(model, ExportKind::Png, scale, true, problem);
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
                           "the card's picture (its frame, or the surface alone with --card-only) as BMP, PNG or PDF, "
                           "or a print shop's PDF with bleed and crop marks"),
         true, RunExport},
        {"thumbnail", ThumbnailSynopsis,
         QT_TRANSLATE_NOOP(
             "ExportCommands",
             "the card's face as a PNG no larger than SIZE on its longer side (the desktop's thumbnailer)"),
         true, RunThumbnail}};
}

} // namespace oq::cli
