// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the editor's icon clipboard commands against the real system clipboard, for the
// end-to-end test (clipboard_e2e.sh) that runs it under an X server beside xclip.
//
//   zof_clipboard_probe copy CODE [SECONDS]  draws CODE by clicking pixels, runs Copy, prints
//                                            READY and serves the clipboard until killed or
//                                            SECONDS (default 20) have passed
//   zof_clipboard_probe paste                runs Paste and prints the code line and the
//                                            eight row bytes
//   zof_clipboard_probe copy-image CODE [S]  the same with Copy as image
//   zof_clipboard_probe paste-image          the same with Paste image
//   zof_clipboard_probe copy-handheld N [S]  loads a list of "#aBäll=..." and N entries
//                                            "#aIcon<k>=" (each row k) and runs Copy for the
//                                            handheld, then serves as copy does
// Any message box is printed as "BOX: <text>" and ends the probe with exit code 2.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/HandheldCopy.h"
#include "commands/IconClipboardCommands.h"
#include "commands/PictureCommands.h"
#include "core/Icon.h"
#include "images/ImageLibrary.h"
#include "widgets/QtPlatform.h"

namespace {

// The real platform, but a message box is printed instead of waiting for a person.
class ProbePlatform : public QtPlatform {
public:
    int boxes = 0;
    MsgAnswer messageBox(const QString& text, const QString&, MsgIcon, MsgButtons,
                         std::optional<MsgAnswer>) override {
        ++boxes;
        std::printf("BOX: %s\n", qPrintable(QString(text).replace(QLatin1Char('\r'), '|')));
        std::fflush(stdout);
        return MsgAnswer::No;
    }
};

void drawByClicks(Editor& editor, const QString& code) {
    for (int r = 0; r < Icon::Size; ++r) {
        const int byte = code.mid(2 * r, 2).toInt(nullptr, 16);
        for (int i = 0; i < 8; ++i) {
            if ((byte >> i) & 1) {
                toggle(editor, r, i);
            }
        }
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: zof_clipboard_probe copy|copy-image CODE [SECONDS] | "
                 "paste|paste-image | copy-handheld COUNT [SECONDS]\n");
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        return usage();
    }
    ProbePlatform platform;
    Editor editor(platform);
    const ImageLibrary pictures;
    editor.pictures = &pictures;
    const bool image = args[1].endsWith(QLatin1String("-image"));

    if ((args[1] == QLatin1String("copy") || args[1] == QLatin1String("copy-image")) &&
        args.size() >= 3) {
        drawByClicks(editor, args[2]);
        image ? copyIconAsImage(editor) : copyIcon(editor);
        if (platform.boxes > 0) {
            return 2;
        }
        std::printf("READY %s\n", qPrintable(editor.icon.codezeile));
        std::fflush(stdout);
        const int seconds = args.size() >= 4 ? args[3].toInt() : 20;
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (args[1] == QLatin1String("copy-handheld") && args.size() >= 3) {
        QStringList entries{QStringLiteral("#aB\u00E4ll=003C7E7E7E7E3C00")};
        for (int k = 1; k <= args[2].toInt(); ++k) {
            entries << QStringLiteral("#aIcon%1=").arg(k) +
                           QStringLiteral("%1")
                               .arg(k % 256, 2, 16, QLatin1Char('0'))
                               .toUpper()
                               .repeated(8);
        }
        editor.zeilen.assign(entries);
        editor.dateigeladen = true;
        copyForHandheld(editor);
        if (platform.boxes > 0) {
            return 2;
        }
        std::printf("READY\n");
        std::fflush(stdout);
        const int seconds = args.size() >= 4 ? args[3].toInt() : 20;
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (args[1] == QLatin1String("paste") || args[1] == QLatin1String("paste-image")) {
        image ? pasteIconImage(editor) : pasteIcon(editor);
        if (platform.boxes > 0) {
            return 2;
        }
        QString rows;
        for (int r = 0; r < Icon::Size; ++r) {
            rows += (r ? QStringLiteral(" ") : QString()) + hexPair(editor.icon.rowByte(r));
        }
        std::printf("codezeile=%s\nlabel=%s\nrows=%s\nicongeaendert=%d\n",
                    qPrintable(editor.icon.codezeile), qPrintable(editor.icon.codeLabel),
                    qPrintable(rows), int(editor.icon.icongeaendert));
        return 0;
    }
    return usage();
}
