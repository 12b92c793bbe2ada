/*
 * Lays out cards on sheets at their real size and writes them as one PDF. RunSheet turns the
 * options into a SheetJob and has the job checked with empty card places, then reads the cards,
 * draws the PDF in memory and writes it. Mistakes in the command line end with the usage text and
 * ExitUsage; trouble with cards, memory or the output ends with ExitFailure. The --list-products
 * option answers alone and needs no files.
 */
#include "cli/SheetCommand.h"

#include "card/CardFile.h"
#include "cli/CardCommands.h"
#include "cli/CommandLine.h"
#include "platform/SafeFile.h"
#include "sheet/SheetPrint.h"
#include "usecases/ProgramSettings.h"
#include "usecases/SheetCards.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <list>
#include <new>

namespace oq::cli {

namespace {

constexpr const char *Synopsis = "[--product ID] [--copies N] [--start K] [--crop-marks] [--outline] [--fit] [--offset "
                                 "X,Y] [--bleed MM] CARD... OUT.pdf";

int Usage(const QString &why)
{
    PrintErr(QCoreApplication::translate(
                 "SheetCommand", "oqctool sheet: %1\nUsage: oqctool sheet %2\n       oqctool sheet --list-products")
                 .arg(why, QLatin1String(Synopsis)));
    return ExitUsage;
}

// A count as the command line gives it: decimal digits only, within the limit.
bool ParseCount(const QString &text, int maximum, int *value)
{
    // Parsing in 64 bits lets a number too large for an int be refused by the limit instead of
    // wrapping. As the limit is an int, the cast below cannot lose anything, and *value stays
    // untouched on failure.
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < 1 || n > maximum)
        return false;
    *value = int(n);
    return true;
}

int RunSheet(const QStringList &args)
{
    CommandLine line(CommandLine::SingleDash::Argument);
    line.AddFlag({QStringLiteral("list-products")});
    line.AddFlag({QStringLiteral("crop-marks")});
    line.AddFlag({QStringLiteral("outline")});
    line.AddFlag({QStringLiteral("fit")});
    line.AddValue({QStringLiteral("product")});
    line.AddValue({QStringLiteral("copies")});
    line.AddValue({QStringLiteral("start")});
    line.AddValue({QStringLiteral("offset")});
    line.AddValue({QStringLiteral("bleed")});
    if (!line.Parse(args)) {
        if (line.Failure() == CommandLine::Problem::MissingValue)
            return Usage(QCoreApplication::translate("SheetCommand", "%1 needs a value").arg(line.Culprit()));
        return Usage(QCoreApplication::translate("SheetCommand", "unknown option %1").arg(line.Culprit()));
    }
    if (line.IsSet(QStringLiteral("list-products"))) {
        // The option must be the only argument: "sheet --list-products out.pdf" is refused, not
        // half obeyed.
        if (args.size() != 1)
            return Usage(QCoreApplication::translate("SheetCommand", "--list-products takes no other arguments"));
        for (const SheetLayout &product : SheetProducts())
            PrintOut(ProductSummary(product));
        return ExitOk;
    }
    QString productId = DefaultSheetProductId();
    if (line.IsSet(QStringLiteral("product"))) {
        const QString value = line.Value(QStringLiteral("product"));
        if (!FindSheetProduct(value))
            return Usage(QCoreApplication::translate("SheetCommand",
                                                     "unknown product %1 (oqctool sheet --list-products lists them)")
                             .arg(value));
        productId = value;
    }
    // Zero marks that --copies was not given; ParseCount refuses 0, so a user cannot enter it.
    int copies = 0;
    // The page limit decides below; this only keeps the count a number.
    if (line.IsSet(QStringLiteral("copies")) &&
        !ParseCount(line.Value(QStringLiteral("copies")), MaxSheetPages * 10000, &copies))
        return Usage(QCoreApplication::translate("SheetCommand", "--copies takes a whole number from 1 up"));
    // Places count from 1, so without --start the first place is used.
    int start = 1;
    if (line.IsSet(QStringLiteral("start")) && !ParseCount(line.Value(QStringLiteral("start")), 10000, &start))
        return Usage(QCoreApplication::translate("SheetCommand", "--start takes a place on the sheet, from 1"));
    QPointF offset;
    if (line.IsSet(QStringLiteral("offset"))) {
        const QStringList parts = line.Value(QStringLiteral("offset")).split(QLatin1Char(','));
        // Both flags stay false unless there are exactly two parts, so "5" and "1,2,3" fail the
        // same test as a part that is no number. "3,-2" gives x = 3 and y = -2.
        bool okX = false, okY = false;
        const double x = parts.size() == 2 ? parts[0].toDouble(&okX) : 0;
        const double y = parts.size() == 2 ? parts[1].toDouble(&okY) : 0;
        // The usage message below spells out this limit in its text, so the two must change
        // together.
        constexpr double MaxOffsetMm = 50;
        if (!okX || !okY || !(std::abs(x) <= MaxOffsetMm) || !(std::abs(y) <= MaxOffsetMm))
            return Usage(
                QCoreApplication::translate("SheetCommand", "--offset takes X,Y in millimetres, each from -50 to 50"));
        offset = QPointF(x, y);
    }
    qreal bleed = 0;
    if (line.IsSet(QStringLiteral("bleed"))) {
        bool ok = false;
        bleed = line.Value(QStringLiteral("bleed")).toDouble(&ok);
        // Written as a negated range for the same reason as the offset: NaN fails it. Zero is
        // allowed and equals leaving the option out.
        if (!ok || !(bleed >= 0 && bleed <= MaxSheetBleedMm))
            return Usage(QCoreApplication::translate("SheetCommand", "--bleed takes millimetres from 0 to %1")
                             .arg(MaxSheetBleedMm));
    }
    const bool cropMarks = line.IsSet(QStringLiteral("crop-marks"));
    const bool outline = line.IsSet(QStringLiteral("outline"));
    const bool fit = line.IsSet(QStringLiteral("fit"));
    QStringList files = line.Positional();
    if (files.size() < 2)
        return Usage(QCoreApplication::translate("SheetCommand", "one or more card files and the output file"));
    // The last argument is the output and whatever remains in files is a card, so the order on the
    // command line matters.
    const QString outPath = files.takeLast();
    if (QFileInfo(outPath).suffix().toLower() != QLatin1String("pdf"))
        return Usage(QCoreApplication::translate("SheetCommand", "%1: the output is a PDF file (.pdf)").arg(outPath));
    for (const QString &card : files)
        if (QFileInfo(outPath).absoluteFilePath() == QFileInfo(card).absoluteFilePath())
            return Usage(QCoreApplication::translate("SheetCommand", "the output would replace the card %1").arg(card));

    SheetJob job;
    // A product given by the user was looked up above. The default id is not checked, so it must
    // name an entry of the product list.
    job.Layout = *FindSheetProduct(productId);
    // A bleed of 0 passes for any product; only a real bleed needs a layout that is Centred.
    if (bleed > 0 && !job.Layout.Centred)
        return Usage(QCoreApplication::translate("SheetCommand",
                                                 "--bleed is for plain paper to cut; %1 is card stock, cut already")
                         .arg(productId));
    // The layout and BleedMm must come from the same bleed value, so both are set here together.
    job.Layout = LayoutWithBleed(job.Layout, bleed);
    job.BleedMm = bleed;
    job.Copies = copies;
    job.Start = start;
    job.CropMarks = cropMarks;
    job.Outline = outline;
    job.Fit = fit;
    job.OffsetMm = offset;
    // The command line is checked whole before a card is read.
    {
        // This copy holds one null pointer for each file, so Problem() can judge the number of
        // cards but must not look into them. It runs on a copy because the real pointers are
        // appended to job.Cards later.
        SheetJob counted = job;
        counted.Cards.assign(std::size_t(files.size()), nullptr);
        if (QString problem = counted.Problem(); !problem.isEmpty())
            return Usage(problem);
    }
    // Read as the program loads a card: auto-sized text takes its caption's size. Cards of many
    // large pictures may need more memory than there is: a message naming the output, no file.
    try {
        const ProgramHome home =
            FindProgramHome(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("oqcards")));
        const SheetCards cards = ReadSheetCards({files.begin(), files.end()}, PreferredTextFont(home));
        // One unreadable card stops the whole sheet, and only the first message is printed.
        if (!cards.Unreadable.isEmpty()) {
            PrintErr(cards.Unreadable.front());
            return ExitFailure;
        }
        // The job keeps pointers into cards.Cards, hence the loop by reference. The list must stay
        // alive and unchanged until SheetPdf returns, and since job outlives it, job.Cards must
        // not be used after this block.
        for (const CardModel &card : cards.Cards)
            job.Cards.push_back(&card);
        QString error;
        const QByteArray pdf = SheetPdf(job, &error);
        // An empty result is how SheetPdf reports failure, with the reason in error.
        if (pdf.isEmpty()) {
            PrintErr(QStringLiteral("%1: %2").arg(outPath, error));
            return ExitFailure;
        }
        if (WriteOutput(outPath, pdf) != ExitOk)
            return ExitFailure;
    } catch (const std::bad_alloc &) {
        // The cards and the PDF went out of scope on the way here, so their memory is free again
        // for building the message.
        PrintErr(QStringLiteral("%1: %2").arg(outPath, SheetNoMemoryText()));
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace

std::vector<ToolCommand> SheetCommands()
{
    // The true is NeedsGui: main then makes a QGuiApplication, which measuring text with fonts
    // requires.
    return {{"sheet", Synopsis,
             QT_TRANSLATE_NOOP("SheetCommand",
                               "cards at their real size, many to a sheet of card stock or of plain paper, as a PDF "
                               "(--list-products lists the sheets)"),
             true, RunSheet}};
}

} // namespace oq::cli
