# platform
list(APPEND OQCORE_SOURCES
  platform/ShortString.h platform/ShortString.cpp
)
list(APPEND OQUI_SOURCES
  platform/Platform.h platform/Platform.cpp
)
list(APPEND OQCORE_SOURCES
)
list(APPEND OQCORE_SOURCES
  platform/SafeFile.h platform/SafeFile.cpp
  platform/IniFile.h platform/IniFile.cpp
)
list(APPEND OQCORE_SOURCES platform/RegistryFile.h platform/RegistryFile.cpp)
