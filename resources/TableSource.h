// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <cstdio>

// Writes a C++ source that the build generates: a comment, the header it includes, `arrays`
// and the rows of a table of `type` that `function` returns as a span, all but the function
// inside an anonymous namespace. False, with a line on stderr naming `tool`, when the file
// cannot be written.
inline bool writeTableSource(const char* tool, const char* path, const QByteArray& comment,
                             const QByteArray& header, const QByteArray& arrays,
                             const QByteArray& type, const QByteArray& rows,
                             const QByteArray& function) {
    const QByteArray source = "// " + comment + "\n#include \"" + header + "\"\n\nnamespace {\n\n" +
                              arrays + "\nconst " + type + " table[] = {\n" + rows +
                              "};\n\n}  // namespace\n\nstd::span<const " + type + "> " + function +
                              "() {\n    return table;\n}\n";
    QSaveFile output(QString::fromLocal8Bit(path));
    if (!output.open(QIODevice::WriteOnly) || output.write(source) != source.size() ||
        !output.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, path);
        return false;
    }
    return true;
}
