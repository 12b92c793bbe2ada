# settings
list(APPEND OQCORE_SOURCES
  settings/TOQCreg.h settings/TOQCreg.cpp
)
list(APPEND OQUI_SOURCES
  settings/TPreferences.h settings/TPreferences.cpp
)
