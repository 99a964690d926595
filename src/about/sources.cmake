list(APPEND ZOF_APP_SOURCES src/about/AboutWindow.cpp)
