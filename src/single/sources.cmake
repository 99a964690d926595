list(APPEND ZOF_APP_SOURCES
    src/single/IconClipboardCommands.cpp
    src/single/IconFileCommands.cpp)
