// Runs the vCard and CSV contact readers over any bytes, then writes every contact read as a
// vCard of each version and reads it again: after one round the contact must come back the same.
// For some inputs the first few contacts are then made into cards in a temporary folder, as
// oqctool merge makes them: every card reported must be a file in that folder, and every contact
// a card or a reason.

#include "card/CardModel.h"
#include "contacts/Contact.h"
#include "contacts/CsvContacts.h"
#include "contacts/MergeCards.h"
#include "contacts/VCard.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>

namespace {

void RoundTrips(const oq::Contact &contact)
{
    for (const oq::VCardVersion version : {oq::VCardVersion::V3, oq::VCardVersion::V4}) {
        const oq::ContactList once = oq::ReadVCards(oq::WriteVCard(contact, version));
        if (once.Contacts.size() > 1)
            std::abort();
        if (once.Contacts.isEmpty())
            continue; // a contact of nothing but blanks is no contact
        const oq::Contact &first = once.Contacts.front();
        const oq::ContactList twice = oq::ReadVCards(oq::WriteVCard(first, version));
        if (twice.Contacts.size() != 1 || !(twice.Contacts.front() == first))
            std::abort();
    }
}

// Cards for a handful of contacts: enough to meet names taken twice, not so many that writing
// files slows the fuzzing down.
void MakesCards(const QList<oq::Contact> &contacts)
{
    if (contacts.isEmpty())
        return;
    const QTemporaryDir dir;
    if (!dir.isValid())
        return;
    oq::MergeRequest request;
    request.Template.Measure = [](const QByteArray &text, const oq::FontSpec &, std::int32_t &w, std::int32_t &h) {
        w = std::int32_t(std::min<qsizetype>(text.size(), 100000)) * 7;
        h = 16;
    };
    int y = 4;
    for (const char *caption : {"{FN}", "{ORG} {TITLE}", "Mobile: {TEL.cell}", "{EMAIL}", "{URL}", "{ADR}"})
        request.Template.CreateLabel(4, y += 18, oq::PanelId::Card, caption, oq::FontSpec{});
    request.Contacts = contacts.mid(0, 4);
    request.Folder = dir.filePath(QStringLiteral("out"));
    const oq::MergeOutcome made = oq::MergeCards(request);
    const QString folder = QDir(request.Folder).canonicalPath();
    for (const QString &path : made.Written) {
        const QFileInfo card(path);
        if (!card.isFile() || card.isSymLink() || card.absoluteDir().canonicalPath() != folder)
            std::abort();
    }
    if (made.FolderError.isEmpty() && !made.Cancelled &&
        made.Written.size() + made.Existing.size() + made.Skipped.size() != request.Contacts.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const oq::ContactList vcards = oq::ReadVCards(bytes);
    for (const oq::Contact &contact : vcards.Contacts)
        RoundTrips(contact);
    const oq::ContactList rows = oq::ReadCsvContacts(bytes);
    for (const oq::Contact &contact : rows.Contacts)
        RoundTrips(contact);
    // Writing cards costs milliseconds (the files are made safe on disk): one input in eight,
    // by its length, takes that path, and the fuzzing keeps its pace.
    if (size % 8 == 0)
        MakesCards(vcards.Contacts + rows.Contacts);
    return 0;
}
