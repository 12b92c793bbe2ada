/*
 * Turns cards into vCard bytes by two routes: files read one by one with ReadCardFile, or a single
 * card already in memory. ContactSources prepares the list that ExportContacts takes. In both
 * routes the notes come from the filer and are handed to CardVCard beside the card.
 */
#include "usecases/ContactsOut.h"

#include "contacts/CardAsContact.h"
#include "usecases/CardRead.h"

#include <QDir>

namespace oq {

std::vector<ContactSource> ContactSources(const GroupCards &cards)
{
    std::vector<ContactSource> out;
    out.reserve(cards.Files.size());
    // Rows and Files run in parallel, so one index serves both; cell 3 is the notes column.
    for (size_t r = 0; r < cards.Files.size(); ++r)
        out.push_back(ContactSource{cards.Files[r], cards.Rows[r].Cells[3].toUtf8()});
    return out;
}

ContactsExport ExportContacts(const std::vector<ContactSource> &cards, VCardVersion version)
{
    ContactsExport out;
    for (const ContactSource &source : cards) {
        const CardFileRead card = ReadCardFile(source.Path, TextSizing::AsStored);
        if (!card.Ok) {
            out.Skipped.append(QStringLiteral("%1: %2").arg(source.Path, card.Reason()));
            // A card that fails costs one line in Skipped, not the export.
            continue;
        }
        out.VCards += CardVCard(card.Read.Card, card.Read.Names, source.Notes, version);
        ++out.Written;
    }
    return out;
}

QByteArray CardContactVCard(const CardModel &card, const CardNames &names, const QString &programPath,
                            VCardVersion version)
{
    return CardVCard(card, names, FiledCardNotes(programPath, card.CardFileName), version);
}

QString SuggestedContactsFile(const QString &folder, const QString &base)
{
    return QDir(folder).filePath((base.isEmpty() ? QStringLiteral("card") : base) + QStringLiteral(".vcf"));
}

} // namespace oq
