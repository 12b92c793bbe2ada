#include "usecases/CardRead.h"

#include "card/TextMetrics.h"
#include "pictures/DefaultImage.h"
#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <new>

namespace oq {

namespace {

CardFileRead CannotOpen(const QString &path, const QString &problem)
{
    CardFileRead out;
    out.OpenProblem = problem;
    out.Error = QCoreApplication::translate("CardCommands", "cannot open %1: %2").arg(path, problem);
    return out;
}

} // namespace

CardReadContext ProgramReadContext(TextSizing sizing, const FontSpec &defaultFont)
{
    CardReadContext context;
    context.DefaultPicture = DefaultImageBitmap();
    context.DefaultFont = defaultFont;
    if (sizing == TextSizing::Measured)
        context.Measure = MeasureCaption;
    return context;
}

CardFileRead ReadCardFile(const QString &path, TextSizing sizing, const CardReadBudget &budget,
                          const FontSpec &defaultFont)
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
        CardReadContext context = ProgramReadContext(sizing, defaultFont);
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

} // namespace oq
