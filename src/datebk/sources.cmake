list(APPEND ZOF_CORE_SOURCES
    src/datebk/IconList.cpp
    src/datebk/Thumbnails.cpp)
list(APPEND ZOF_APP_SOURCES
    src/datebk/BrowserWindow.cpp
    src/datebk/ListCommands.cpp
    src/datebk/ThumbnailGrid.cpp)
