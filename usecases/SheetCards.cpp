/*
 * Reads the card files of a sheet in the order given, passing over empty paths; a file that fails
 * becomes a line in Unreadable and the rest are still read.
 */
#include "usecases/SheetCards.h"

#include "usecases/CardRead.h"

namespace oq {

SheetCards ReadSheetCards(const std::vector<QString> &files, const FontSpec &textFont)
{
    SheetCards out;
    for (const QString &path : files) {
        if (path.isEmpty())
            continue;
        CardFileRead read = ReadCardFile(path, TextSizing::Measured, CardReadBudget{}, textFont);
        if (!read.Ok) {
            out.Unreadable.append(QStringLiteral("%1: %2").arg(path, read.Reason()));
            continue;
        }
        // Set before the move below hands the card over.
        read.Read.Card.CardFileName = path;
        out.Cards.push_back(std::move(read.Read.Card));
    }
    return out;
}

} // namespace oq
