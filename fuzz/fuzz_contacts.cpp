// Runs the vCard and CSV contact readers over any bytes, then writes every contact read as a
// vCard of each version and reads it again: after one round the contact must come back the same.

#include "contacts/Contact.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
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
    return 0;
}
