list(APPEND ZOF_CORE_SOURCES
    src/editor/Codepage.cpp
    src/editor/Failure.cpp
    src/editor/FileDialogFilter.cpp
    src/editor/TextFile.cpp)
list(APPEND ZOF_APP_SOURCES
    src/editor/ClosingQuestions.cpp
    src/editor/Editor.cpp
    src/editor/MainWindow.cpp
    src/editor/PixelButton.cpp
    src/editor/PreviewRow.cpp
    src/editor/QtPlatform.cpp
    src/editor/ToolbarButton.cpp)
