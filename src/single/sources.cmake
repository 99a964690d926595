list(APPEND ZOF_CORE_SOURCES
    src/single/IconFile.cpp)
list(APPEND ZOF_APP_SOURCES
    src/single/IconClipboardCommands.cpp
    src/single/IconFileCommands.cpp)
