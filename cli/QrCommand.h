#pragma once
// oqctool qr: a QR code as the program puts it on a card, written to a bitmap or PNG file.
#include "cli/ToolCommand.h"

namespace oq::cli {

std::vector<ToolCommand> QrCommands();

} // namespace oq::cli
