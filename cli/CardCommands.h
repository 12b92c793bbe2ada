#pragma once
// oqctool's card commands: info (a card as JSON), check (valid or the reason, per file) and
// upgrade (a card of either version written back in the current one, in place).

#include "cli/ToolCommand.h"
#include "usecases/CardRead.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace oq::cli {

std::vector<ToolCommand> CardCommands();

} // namespace oq::cli
