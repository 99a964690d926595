#include "editor/MainWindow.h"

#include "editor/Editor.h"

MainWindow::MainWindow(Editor& editor, QWidget* parent) : QMainWindow(parent), editor_(editor) {
    setObjectName(QStringLiteral("frmHaupt"));
    setWindowTitle(editor_.windowTitle);
}

void MainWindow::start() {
    editor_.startUp();
    show();
}
