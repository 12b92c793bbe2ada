# builder
list(APPEND OQCORE_SOURCES
)
list(APPEND OQUI_SOURCES
  builder/TLabelDial.h builder/TLabelDial.cpp
  builder/TImageDial.h builder/TImageDial.cpp
)
