#pragma once
// oqctool export: the card's picture, as the program exports and prints it, in a file; and
// oqctool thumbnail: the card's face for the desktop's file manager.
#include "cli/ToolCommand.h"

namespace oq::cli {

std::vector<ToolCommand> ExportCommands();

} // namespace oq::cli
