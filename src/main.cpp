#include <QApplication>

#include "editor/Editor.h"
#include "editor/MainWindow.h"
#include "editor/QtPlatform.h"

#define ZOF_STRINGIFY2(x) #x
#define ZOF_STRINGIFY(x) ZOF_STRINGIFY2(x)

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zofograf"));
    QApplication::setOrganizationName(QStringLiteral("Zofograf"));
    QApplication::setApplicationVersion(
        QStringLiteral(ZOF_STRINGIFY(ZOF_VERSION_MAJOR) "." ZOF_STRINGIFY(
            ZOF_VERSION_MINOR) "." ZOF_STRINGIFY(ZOF_VERSION_PATCH)));

    QtPlatform platform;
    Editor editor(platform);
    MainWindow window(editor);
    platform.setMainWindow(&window);
    window.start();
    return app.exec();
}
