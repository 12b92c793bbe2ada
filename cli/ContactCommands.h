#pragma once
// oqctool's contact commands: vcard (cards as vCards on standard output) and merge (a card for
// every contact of a vCard or CSV file, made from a template). "filer vcard" is the filer
// family's, run through RunFilerVCard.

#include "cli/ToolCommand.h"

#include <vector>

namespace oq {
class FilerStore;
}

namespace oq::cli {

std::vector<ToolCommand> ContactCommands();

// filer vcard [--version 3|4] GROUP OUT.vcf: every card of the group, in the store's order, with
// its notes, into one file.
int RunFilerVCard(FilerStore &store, const QStringList &args);

} // namespace oq::cli
