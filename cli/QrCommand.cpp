/*
 * Turns a text, or the contact on a card, into a QR code and writes it as a bitmap or PNG file.
 * RunQr checks the whole command line first, so a wrong option, extension or argument count ends
 * with the usage text before a card is read. The text then goes through MakeQrCode, and the
 * finished bytes reach the output file only at the very end.
 */
#include "cli/QrCommand.h"

#include "pictures/QrCode.h"
#include "contacts/CardAsContact.h"
#include "cli/CardCommands.h"
#include "cli/CommandLine.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace oq::cli {

namespace {

constexpr const char *Synopsis = "[--module N] [--level L|M|Q|H] [--vcard CARD | TEXT] OUT.bmp|OUT.png";

// Returns the exit code as well as printing, so a check can report and leave in one statement.
int Usage(const QString &why)
{
    PrintErr(QCoreApplication::translate("QrCommand", "oqctool qr: %1\nUsage: oqctool qr %2")
                 .arg(why, QLatin1String(Synopsis)));
    return ExitUsage;
}

int RunQr(const QStringList &args)
{
    CommandLine line(CommandLine::SingleDash::Argument);
    line.AddValue({QStringLiteral("module")});
    line.AddValue({QStringLiteral("level")});
    line.AddValue({QStringLiteral("vcard")});
    // Each of these messages serves both a missing value and a value that is refused later.
    const auto moduleProblem = [] {
        return Usage(QCoreApplication::translate("QrCommand", "--module takes a whole number of pixels from %1 to %2")
                         .arg(MinQrModulePixels)
                         .arg(MaxQrModulePixels));
    };
    const auto levelProblem = [] {
        return Usage(QCoreApplication::translate("QrCommand", "--level takes L, M, Q or H"));
    };
    const auto vcardProblem = [] {
        return Usage(QCoreApplication::translate("QrCommand", "--vcard takes a card file"));
    };
    if (!line.Parse(args)) {
        if (line.Failure() == CommandLine::Problem::MissingValue) {
            if (line.Culprit() == QLatin1String("--module"))
                return moduleProblem();
            if (line.Culprit() == QLatin1String("--level"))
                return levelProblem();
            // Three options take a value and two are ruled out above, so --vcard is left. A
            // further value option needs its own test here.
            return vcardProblem();
        }
        return Usage(QCoreApplication::translate("QrCommand", "unknown option %1").arg(line.Culprit()));
    }
    int module = DefaultQrModulePixels;
    if (line.IsSet(QStringLiteral("module"))) {
        bool ok = false;
        module = line.Value(QStringLiteral("module")).toInt(&ok);
        if (!ok || module < MinQrModulePixels || module > MaxQrModulePixels)
            return moduleProblem();
    }
    QrLevel level = QrLevel::M;
    if (line.IsSet(QStringLiteral("level"))) {
        // An unknown name gives no level and is refused; M stands only when the option is absent.
        const std::optional<QrLevel> chosen = QrLevelFromName(line.Value(QStringLiteral("level")));
        if (!chosen)
            return levelProblem();
        level = *chosen;
    }
    const QString vcardPath = line.Value(QStringLiteral("vcard"));
    // From here on an empty path means that no card was given. Without this check, an empty
    // --vcard value would have the command ask for a text instead.
    if (line.IsSet(QStringLiteral("vcard")) && vcardPath.isEmpty())
        return vcardProblem();
    const QStringList rest = line.Positional();
    // A text and an output make two arguments, as in "qr hello out.png"; with --vcard only the
    // output remains.
    const int wanted = vcardPath.isEmpty() ? 2 : 1;
    if (rest.size() != wanted)
        return Usage(vcardPath.isEmpty()
                         ? QCoreApplication::translate("QrCommand", "a text and an output file")
                         : QCoreApplication::translate(
                               "QrCommand", "--vcard takes the place of the text: only an output file follows"));
    const QString outPath = rest.back();
    // Lower case lets OUT.PNG pass as png.
    const QString format = QFileInfo(outPath).suffix().toLower();
    if (format != QLatin1String("bmp") && format != QLatin1String("png"))
        return Usage(QCoreApplication::translate("QrCommand", "%1: the output is chosen by its extension: .bmp or .png")
                         .arg(outPath));

    QString text;
    if (!vcardPath.isEmpty()) {
        // Both paths are made absolute, so a relative and a full name of one file match.
        if (QFileInfo(outPath).absoluteFilePath() == QFileInfo(vcardPath).absoluteFilePath())
            return Usage(QCoreApplication::translate("QrCommand", "the output would replace the card"));
        const std::optional<CardFileRead> card = ReadCardOrSay(vcardPath, TextSizing::AsStored);
        if (!card)
            return ExitFailure;
        text = CardQrContact(card->Read.Card, card->Read.Names);
    } else {
        // The shell hands the argument over in the locale's encoding; the code holds UTF-8.
        text = rest.front();
    }
    const QrPicture code = MakeQrCode(text, level, module);
    if (!code.Ok) {
        PrintErr(QCoreApplication::translate("QrCommand", "oqctool qr: %1").arg(code.Error));
        return ExitFailure;
    }
    QByteArray bytes = code.BitmapFile;
    if (format == QLatin1String("png")) {
        // The buffer writes over the array from its start, so the end of a longer bitmap would
        // otherwise stay behind the PNG data.
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Encoding in memory means a failure here leaves the output file untouched.
        if (!QImageWriter(&buffer, "png").write(code.Image)) {
            PrintErr(QCoreApplication::translate("QrCommand", "%1: the picture could not be made").arg(outPath));
            return ExitFailure;
        }
    }
    return WriteOutput(outPath, bytes);
}

} // namespace

std::vector<ToolCommand> QrCommands()
{
    // The false is NeedsGui: this command runs with a plain QCoreApplication.
    return {{"qr", Synopsis,
             QT_TRANSLATE_NOOP("QrCommand", "write a QR code of a text or of a card's contact as a picture"), false,
             RunQr}};
}

} // namespace oq::cli
