# app
list(APPEND OQCORE_SOURCES
  app/MainLayout.h app/MainLayout.cpp
)
list(APPEND OQUI_SOURCES
  app/TOQCForm.h app/TOQCForm.cpp
  app/TOQCForm_File.cpp app/TOQCForm_Edit.cpp app/TOQCForm_Card.cpp app/TOQCForm_Filer.cpp
  app/TOQCForm_Help.cpp
  app/TAboutForm.h app/TAboutForm.cpp
  app/TSplashForm.h app/TSplashForm.cpp
  app/Panel.h app/Panel.cpp
  app/Globals.h app/Globals.cpp
  app/Application.h app/Application.cpp
)
list(APPEND OQUI_SOURCES app/Glyphs.h app/Glyphs.cpp)
