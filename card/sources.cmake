# card
list(APPEND OQCORE_SOURCES
  card/CardModel.h card/CardModel.cpp
  card/TextMetrics.h card/TextMetrics.cpp
  card/NewCardName.h card/NewCardName.cpp
)
list(APPEND OQUI_SOURCES
)
list(APPEND OQUI_SOURCES
  card/CardPanelWidget.h card/CardPanelWidget.cpp
  card/TCardInfo.h card/TCardInfo.cpp
  card/TPasswordDlg.h card/TPasswordDlg.cpp
)
list(APPEND OQCORE_SOURCES
)
list(APPEND OQCORE_SOURCES card/DefaultImage.h card/DefaultImage.cpp)
list(APPEND OQCORE_SOURCES card/Bitmap.h card/Bitmap.cpp)
list(APPEND OQCORE_SOURCES card/Scramble.h card/Scramble.cpp card/CardFile.h card/CardFile.cpp)
list(APPEND OQCORE_SOURCES card/CardJson.h card/CardJson.cpp)
