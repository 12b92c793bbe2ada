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

#include <vector>

namespace oq::cli {

std::vector<ToolCommand> FilerCommands();

} // namespace oq::cli
