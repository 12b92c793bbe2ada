#pragma once
// oqctool carddav: a filer group linked to a CardDAV address book, and synced with it.
#include "cli/ToolCommand.h"

namespace oq::cli {

std::vector<ToolCommand> CardDavCommands();

} // namespace oq::cli
