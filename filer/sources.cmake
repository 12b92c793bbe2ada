# filer
list(APPEND OQCORE_SOURCES
)
list(APPEND OQUI_SOURCES
  filer/TGroupForm.h filer/TGroupForm.cpp
)
list(APPEND OQCORE_SOURCES filer/FilerStore.h filer/FilerStore.cpp)
