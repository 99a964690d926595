// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the MIME type that the desktop's shared MIME database gives each file name, judged by
// the name alone, and whether that type is a kind of plain text: "NAME TYPE text" or
// "NAME TYPE binary", one line each. The database is the one XDG_DATA_DIRS leads to.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QMimeType>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    for (int i = 1; i < argc; ++i) {
        const QMimeType type = database.mimeTypeForFile(QString::fromLocal8Bit(argv[i]),
                                                        QMimeDatabase::MatchExtension);
        std::printf("%s %s %s\n", argv[i], qPrintable(type.name()),
                    type.inherits(QStringLiteral("text/plain")) ? "text" : "binary");
    }
    return 0;
}
