#include <QApplication>

#include "editor/Editor.h"
#include "editor/MainWindow.h"
#include "editor/QtPlatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtPlatform platform;
    Editor editor(platform);
    MainWindow window(editor);
    platform.setMainWindow(&window);
    window.start();
    return app.exec();
}
