list(APPEND ZOF_CORE_SOURCES
    src/about/Registry.cpp
    src/about/SysInfo.cpp)
list(APPEND ZOF_APP_SOURCES src/about/AboutWindow.cpp)
