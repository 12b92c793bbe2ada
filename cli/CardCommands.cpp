#include "cli/CardCommands.h"

#include "card/CardJson.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"
#include "platform/SafeFile.h"
#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <new>

namespace oq::cli {

namespace {

CardFileRead CannotOpen(const QString &path, const QString &problem)
{
    CardFileRead out;
    out.OpenProblem = problem;
    out.Error = QCoreApplication::translate("CardCommands", "cannot open %1: %2").arg(path, problem);
    return out;
}

int RunInfo(const QStringList &args)
{
    QStringList files;
    if (!TakeFileArguments(QStringLiteral("info"), args, 1, files))
        return ExitUsage;
    if (files.size() > 1) {
        PrintErr(QCoreApplication::translate("CardCommands", "oqctool info: one file at a time"));
        return ExitUsage;
    }
    // The sizes shown are those the file stores; image objects show their picture's size, which
    // is what the reader gives them.
    const CardFileRead card = ReadCardFile(files.front(), TextSizing::AsStored);
    if (!card.Ok) {
        PrintErr(QStringLiteral("%1: %2").arg(files.front(), card.Reason()));
        return ExitFailure;
    }
    WriteOut(QJsonDocument(CardToJson(card.Read)).toJson(QJsonDocument::Indented));
    return ExitOk;
}

int RunCheck(const QStringList &args)
{
    QStringList files;
    if (!TakeFileArguments(QStringLiteral("check"), args, 1, files))
        return ExitUsage;
    int exitCode = ExitOk;
    for (const QString &path : files) {
        const CardFileRead card = ReadCardFile(path, TextSizing::AsStored);
        PrintOut(QStringLiteral("%1: %2").arg(
            path, card.Ok ? QCoreApplication::translate("CardCommands", "valid") : card.Reason()));
        if (!card.Ok)
            exitCode = ExitFailure;
    }
    return exitCode;
}

// Each file is read as the program loads it and written as the program saves it after loading
// it in Builder mode, keeping the counter the file holds: in Builder mode every object shows the
// default cursor (the link cursor belongs to Filer mode), so no Cursor property is written. A
// file that does not read, or whose new bytes would be the old ones, is not touched.
int RunUpgrade(const QStringList &args)
{
    QStringList files;
    if (!TakeFileArguments(QStringLiteral("upgrade"), args, 1, files))
        return ExitUsage;
    int exitCode = ExitOk;
    for (const QString &path : files) {
        CardReadBudget whole;
        whole.UpToTheLastRecord = false; // compared with what is written back
        const CardFileRead card = ReadCardFile(path, TextSizing::Measured, whole);
        if (!card.Ok) {
            PrintErr(QCoreApplication::translate("CardCommands", "%1: %2, left unchanged").arg(path, card.Reason()));
            exitCode = ExitFailure;
            continue;
        }
        // What a save in Builder mode writes: every object with the default cursor.
        CardModel model = card.Read.Card;
        model.SetCursorsForMode(true);
        const QByteArray bytes = WriteCard(model, card.Read.Names, card.Read.CardsViewed);
        if (bytes == card.Bytes) {
            PrintOut(QCoreApplication::translate("CardCommands", "%1: already current").arg(path));
            continue;
        }
        const Result saved = WriteFileAtomically(path, bytes);
        if (!saved.ok) {
            PrintErr(QStringLiteral("%1: %2").arg(path, saved.error));
            exitCode = ExitFailure;
            continue;
        }
        if (card.Read.Version == CardVersion::Current)
            PrintOut(QCoreApplication::translate("CardCommands", "%1: rewritten").arg(path));
        else
            PrintOut(QCoreApplication::translate("CardCommands", "%1: upgraded from %2 to %3")
                         .arg(path, CardVersionName(card.Read.Version), CardVersionName(CardVersion::Current)));
    }
    return exitCode;
}

} // namespace

std::vector<ToolCommand> CardCommands()
{
    return {
        {"info", "FILE", QT_TRANSLATE_NOOP("CardCommands", "print the card as JSON (never its password)"), false,
         RunInfo},
        {"check", "FILE...",
         QT_TRANSLATE_NOOP("CardCommands", "print for each file whether it is a valid card, or why not"), false,
         RunCheck},
        {"upgrade", "FILE...",
         QT_TRANSLATE_NOOP("CardCommands",
                           "write each card back in the current version, in place, as the program saves it"),
         true, RunUpgrade},
    };
}

CardReadContext ProgramReadContext(TextSizing sizing)
{
    CardReadContext context;
    context.DefaultPicture = DefaultImageBitmap();
    context.DefaultFont = FontSpec{};
    if (sizing == TextSizing::Measured)
        context.Measure = MeasureCaption;
    return context;
}

CardFileRead ReadCardFile(const QString &path, TextSizing sizing, const CardReadBudget &budget)
{
    const QFileInfo info(path);
    if (!info.exists())
        return CannotOpen(path, QCoreApplication::translate("CardCommands", "No such file or directory"));
    // A directory or a device has no end to read up to.
    if (!info.isFile())
        return CannotOpen(path, QCoreApplication::translate("CardCommands", "not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen(path, file.errorString());
    CardFileRead out;
    out.Opened = true;
    // The signature and the size first, as the program loads: a huge file that is no card costs
    // its first bytes, not its whole size in memory.
    if (!CardSignatureOf(file.read(CardSignatureBytes))) {
        out.Error = ToQString(CardReadErrorText(CardReadError::NotACard));
        return out;
    }
    const qint64 maxBytes = std::min(budget.FileBytes, qint64(MaxCardFileBytes));
    if (file.size() > maxBytes) {
        out.Error = CardFileTooLargeText(file.size(), maxBytes);
        return out;
    }
    if (!file.seek(0))
        return CannotOpen(path, file.errorString());
    try {
        CardReadContext context = ProgramReadContext(sizing);
        context.PicturePixels = budget.PicturePixels;
        // A file of a gigabyte whose card ends after a few kilobytes costs those: each step reads
        // four times as much as the last while the card goes on beyond what was read.
        const qint64 size = file.size();
        qint64 step = budget.UpToTheLastRecord ? std::min<qint64>(size, qint64(1) << 20) : size;
        for (;;) {
            const qsizetype had = out.Bytes.size();
            if (step > had) {
                out.Bytes.resize(qsizetype(step));
                const qint64 got = file.read(out.Bytes.data() + had, step - had);
                if (got < 0 || file.error() != QFileDevice::NoError)
                    return CannotOpen(path, file.errorString());
                out.Bytes.truncate(had + qsizetype(got));
            }
            out.Read = ReadCard(out.Bytes, context);
            if (out.Read.Ok || !out.Read.RanOut || out.Bytes.size() >= size || out.Bytes.size() < step)
                break;
            step = std::min(size, step * 4);
        }
    } catch (const std::bad_alloc &) {
        CardFileRead failed;
        failed.Opened = true;
        failed.Error = CardOutOfMemoryText(info.size());
        return failed;
    }
    out.Ok = out.Read.Ok;
    if (!out.Ok)
        out.Error = ToQString(out.Read.ErrorText());
    return out;
}

} // namespace oq::cli
