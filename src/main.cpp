#include <QApplication>

#include "commands/Editor.h"
#include "core/Version.h"
#include "widgets/MainWindow.h"
#include "widgets/QtPlatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zofograf"));
    // The desktop matches the window to its entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zofograf.Zofograf"));
    QApplication::setApplicationVersion(programVersion());

    QtPlatform platform;
    Editor editor(platform);
    MainWindow window(editor);
    platform.setMainWindow(&window);
    window.start();
    return app.exec();
}
