// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a file as the editor saves a list: `zof_save_probe TARGET NEW_BYTES_FILE STATE_FOLDER`
// writes the bytes of NEW_BYTES_FILE over TARGET through the safe writer, in place (keeping
// the copy in STATE_FOLDER) where TARGET's folder refuses a new file. Prints the failure's
// English description and exits 3 on a failure, 0 once written. For the end-to-end test of
// saves under a full disk, a failing sync and a kill.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "core/Failure.h"
#include "core/SafeWriter.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: zof_save_probe TARGET NEW_BYTES_FILE STATE_FOLDER\n", stderr);
        return 1;
    }
    QFile source(QFile::decodeName(argv[2]));
    if (!source.open(QIODevice::ReadOnly)) {
        return 2;
    }
    try {
        writeFileSafely(QFile::decodeName(argv[1]), source.readAll(),
                        InPlace::keepingCopyIn(QFile::decodeName(argv[3])));
    } catch (const Failure& failure) {
        std::printf("%s\n", failure.description.toUtf8().constData());
        return 3;
    }
    return 0;
}
