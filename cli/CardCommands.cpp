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
    const std::optional<CardFileRead> card = ReadCardOrSay(files.front(), TextSizing::AsStored);
    if (!card)
        return ExitFailure;
    WriteOut(QJsonDocument(CardToJson(card->Read)).toJson(QJsonDocument::Indented));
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

std::optional<CardFileRead> ReadCardOrSay(const QString &path, TextSizing sizing, const CardReadBudget &budget)
{
    CardFileRead card = ReadCardFile(path, sizing, budget);
    if (card.Ok)
        return card;
    PrintErr(QStringLiteral("%1: %2").arg(path, card.Reason()));
    return std::nullopt;
}

int WriteOutput(const QString &path, const QByteArray &bytes)
{
    const Result written = WriteFileAtomically(path, bytes);
    if (written.ok)
        return ExitOk;
    PrintErr(written.error);
    return ExitFailure;
}

} // namespace oq::cli
