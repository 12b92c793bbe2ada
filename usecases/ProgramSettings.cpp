#include "usecases/ProgramSettings.h"

#include "settings/Options.h"

namespace oq {

FontSpec PreferredTextFont(const ProgramHome &home)
{
    // A missing file gives the defaults, as it does for the window.
    return ReadOptions(home.OptionsFile, home.ProgramPath).TextFont();
}

} // namespace oq
