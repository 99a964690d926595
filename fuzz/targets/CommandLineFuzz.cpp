// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the input, split at its NUL bytes, is the program's argument list, its
// own name first, each decoded as the start-up decodes argv. Whatever it holds, the reader
// answers the same twice; a request to end has a text to print, ending in a line end, and an
// error names the program; a request to start opens at most one file, by its full path.
// One more file makes any start request an error, and a start without a file takes a file
// added after its arguments.

#include <QFileInfo>

#include "../FuzzSupport.h"
#include "commands/CommandLine.h"
#include "core/Texts.h"

namespace {

const QString version = QStringLiteral("1.2.3");
const QString added = QStringLiteral("/tmp/another.txt");

bool same(const CommandLineRequest& a, const CommandLineRequest& b) {
    return a.exit == b.exit && a.exitCode == b.exitCode && a.output == b.output && a.file == b.file;
}

QStringList argumentsOf(const QByteArray& bytes) {
    QStringList arguments;
    if (bytes.isEmpty()) {
        return arguments;
    }
    for (const QByteArray& argument : bytes.split('\0')) {
        arguments << QString::fromLocal8Bit(argument);
    }
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList arguments = argumentsOf(bytes);
    const CommandLineRequest request = readCommandLine(arguments, version);
    fuzz::check(same(request, readCommandLine(arguments, version)), "read differently twice");

    if (request.exit) {
        fuzz::check(request.file.isEmpty(), "a request to end opens a file");
        fuzz::check(request.exitCode == 0 || request.exitCode == 1, "an unexpected exit code");
        fuzz::check(request.output.endsWith(QLatin1Char('\n')), "nothing printed at the end");
        const QString program =
            arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
        if (request.exitCode == 1) {
            // "zofograf: Unknown option 'x'." - with some program name in front.
            const qsizetype colon = request.output.indexOf(QStringLiteral(": "));
            fuzz::check(colon > 0, "an error names no program");
            fuzz::check(
                program.isEmpty() || request.output.startsWith(program + QStringLiteral(": ")),
                "an error names another program");
        } else {
            fuzz::check(!request.output.contains(QStringLiteral("<executable_name>")),
                        "the help names no program");
            fuzz::check(request.output.contains(version) ||
                            request.output.contains(texts::commandLineDescription),
                        "neither the version nor the help printed");
        }
        return 0;
    }
    fuzz::check(request.exitCode == 0 && request.output.isEmpty(), "a start prints something");
    QStringList more = arguments.isEmpty() ? QStringList{QStringLiteral("zofograf")} : arguments;
    more << added;
    const CommandLineRequest withAnother = readCommandLine(more, version);
    if (request.file.isEmpty()) {
        fuzz::check(!withAnother.exit && withAnother.file == added,
                    "a start without a file does not take the one added");
        return 0;
    }
    fuzz::check(QFileInfo(request.file).isAbsolute(), "the file is not named by its full path");
    // The one file is one of the arguments.
    bool found = false;
    for (qsizetype k = 1; k < arguments.size() && !found; ++k) {
        found = QFileInfo(arguments[k]).absoluteFilePath() == request.file;
    }
    fuzz::check(found, "the file is none of the arguments");
    fuzz::check(withAnother.exit && withAnother.exitCode == 1 &&
                    withAnother.output.contains(texts::commandLineTooManyFiles),
                "a second file is not refused");
    // Named again by its full path, the file is the same.
    const CommandLineRequest again =
        readCommandLine({QStringLiteral("zofograf"), request.file}, version);
    fuzz::check(!again.exit && again.file == request.file, "the full path opens another file");
    return 0;
}
