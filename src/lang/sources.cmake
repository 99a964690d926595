list(APPEND ZOF_CORE_SOURCES
    src/lang/LanguageFile.cpp
    src/lang/Texts.cpp)
list(APPEND ZOF_APP_SOURCES
    src/lang/LanguageCommands.cpp
    src/lang/LanguageWindow.cpp
    src/lang/ToolkitLanguage.cpp
    src/lang/WindowPlacement.cpp)
