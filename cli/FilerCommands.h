#pragma once
// oqctool's filer command: the filer store of a program folder from the command line.
//
//   oqctool filer [--program-dir DIR] groups [add NAME | rename OLD NEW | remove NAME... |
//                                              move NAME up|down | sort]
//   oqctool filer [--program-dir DIR] list [--sort C[,C...]] [GROUP]
//   oqctool filer [--program-dir DIR] add GROUP FILE...
//   oqctool filer [--program-dir DIR] remove GROUP FILE...
//
// DIR is the program folder whose OQCFiler.ini is used; by default the folder oqctool lies in,
// which in the portable program folder is the program's own. Adding and removing follow the
// filer's Add and Remove commands through the same store operations; the groups commands follow
// the group dialog's rules; list prints the rows in the order the grid shows them.

#include "cli/ToolCommand.h"

#include <QString>

#include <functional>
#include <vector>

namespace oq {
class FilerStore;
}

namespace oq::cli {

// Runs `run` on the filer store of the program's home found from programDir (taken as it is when
// named), laid out and seeded as the program's first start would: what filer commands run in.
// Returns run's exit code, or ExitFailure after saying why the store could not be opened.
int InProgramHome(const QString &programDir, bool named,
                  const std::function<int(FilerStore &store, const QString &programPath)> &run);

std::vector<ToolCommand> FilerCommands();

} // namespace oq::cli
