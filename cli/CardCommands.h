#pragma once
// oqctool's card commands: info (a card as JSON), check (valid or the reason, per file) and
// upgrade (a card of either version written back in the current one, in place).

#include "cli/ToolCommand.h"
#include "usecases/CardRead.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace oq::cli {

std::vector<ToolCommand> CardCommands();

// What every command that reads a card and writes a file ends with.
// The card of `path` as `sizing` reads it, or nothing when it does not read ("PATH: why" said).
std::optional<CardFileRead> ReadCardOrSay(const QString &path, TextSizing sizing, const CardReadBudget &budget = {});
// `bytes` written to `path` atomically: ExitOk, or ExitFailure with why said.
int WriteOutput(const QString &path, const QByteArray &bytes);

} // namespace oq::cli
