# messages
list(APPEND OQCORE_SOURCES
  messages/AppMessages.h messages/AppMessages.cpp
)
list(APPEND OQUI_SOURCES
)
