#pragma once
// oqctool sheet: cards at their real size, many to a sheet of business-card stock or of plain
// paper to cut, as a PDF.
#include "cli/ToolCommand.h"

namespace oq::cli {

std::vector<ToolCommand> SheetCommands();

} // namespace oq::cli
