# settings
list(APPEND OQCORE_SOURCES
  settings/TOQCreg.h settings/TOQCreg.cpp
  settings/Options.h settings/Options.cpp
)
list(APPEND OQUI_SOURCES
  settings/TPreferences.h settings/TPreferences.cpp
)
