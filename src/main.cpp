// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "commands/CommandLine.h"
#include "commands/Convert.h"
#include "commands/Editor.h"
#include "core/Version.h"
#include "images/ImageLibrary.h"
#include "widgets/DisplayCheck.h"
#include "widgets/FirstFrame.h"
#include "widgets/MainWindow.h"
#include "widgets/QtPlatform.h"
#include "widgets/QuietStyle.h"

namespace {

// Prints a text of the program's own in the locale's encoding, through the printf family that
// the build's fortification checks.
void print(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s", text.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before the toolkit starts: --help and --version print without any window, also
    // where no display can be reached.
    QStringList arguments;
    for (int k = 0; k < argc; ++k) {
        arguments << QString::fromLocal8Bit(argv[k]);
    }
    // `zofograf convert` works without any window system: no application object at all.
    if (isConvertCommand(arguments)) {
        // The image reader's own warnings ("libpng error: Read Error") would stand beside
        // the command's message, which already says why a picture was refused.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const ImageLibrary pictures;
        const ConvertOutcome outcome =
            runConvert(arguments.mid(2), messageLanguageOfEnvironment(), &pictures);
        print(stdout, outcome.out);
        print(stderr, outcome.err);
        return outcome.exitCode;
    }
    const CommandLineRequest request = readCommandLine(arguments, programVersion());
    if (request.exit) {
        print(request.exitCode ? stderr : stdout, request.output);
        return request.exitCode;
    }

    beforeToolkitStart();  // no display: a message and exit code 1, not the toolkit's abort
    QApplication app(argc, argv);
    toolkitStarted();
    QApplication::setApplicationName(QStringLiteral("Zofograf"));
    // The desktop matches the window to its entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zofograf.Zofograf"));
    QApplication::setApplicationVersion(programVersion());
    installQuietStyle();

    QtPlatform platform;
    Editor editor(platform);
    MainWindow window(editor);
    window.attachPlatform(platform);
    window.start();
    if (!request.file.isEmpty()) {
        // Once the window is up, the start-up has asked its questions and the first frame is
        // on the screen: reading a large database must not leave the window blank meanwhile.
        afterFirstFrame(&window, [&window, &request] { window.openFile(request.file); });
    }
    return app.exec();
}
