#pragma once
// What a use case takes from the program's preferences, read the same way by the window (from
// the options it holds) and by oqctool (from the preferences file of the program folder it
// finds), so that both read and make cards alike.

#include "card/CardModel.h"
#include "settings/ProgramHome.h"

namespace oq {

// The font new and unstyled text objects take: the preferences' text style, or the built-in one
// when the program folder has no preferences yet.
FontSpec PreferredTextFont(const ProgramHome &home);

} // namespace oq
