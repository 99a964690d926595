// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "core/SafeNames.h"
#include "core/Texts.h"

namespace {

// The toolkit's own options, read by it from the same command line.
void addToolkitOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "display",
                                     "geometry",
                                     "qwindowgeometry",
                                     "qwindowtitle",
                                     "qwindowicon",
                                     "style",
                                     "stylesheet",
                                     "session",
                                     "name",
                                     "title",
                                     "visual",
                                     "im",
                                     "inputstyle"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const char* const flags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

CommandLineRequest readCommandLine(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    // "-platform offscreen" is one option with a value, as the toolkit reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(texts::commandLineDescription + QLatin1Char('\n') +
                                     texts::commandLineConvert);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addPositionalArgument(texts::commandLineFileName, texts::commandLineFile,
                                 QStringLiteral("[%1]").arg(texts::commandLineFileName));
    addToolkitOptions(parser);

    CommandLineRequest request;
    // The name the program was started by; whoever started it may have given none, or one
    // that holds controls: every text printed from here goes to a terminal.
    QString program =
        arguments.isEmpty() ? QString() : terminalSafe(QFileInfo(arguments.first()).fileName());
    if (program.isEmpty()) {
        program = QStringLiteral("zofograf");
    }
    const auto failWith = [&](const QString& reason) {
        request.exit = true;
        request.exitCode = 1;
        request.output = program + QStringLiteral(": ") + reason + QLatin1Char('\n');
        return request;
    };
    if (!parser.parse(arguments)) {
        return failWith(terminalSafe(parser.errorText()));  // it names the unknown option
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.exit = true;
        // Read before the application object exists, the parser cannot know the name.
        request.output = parser.helpText().replace(QStringLiteral("<executable_name>"), program);
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.exit = true;
        request.output = program + QLatin1Char(' ') + version + QLatin1Char('\n');
        return request;
    }
    QStringList files = parser.positionalArguments();
    // An empty argument (a script's unset variable) names no file: it neither opens nor
    // counts against the one file.
    files.removeAll(QString());
    if (files.size() > 1) {
        return failWith(texts::commandLineTooManyFiles);
    }
    if (!files.isEmpty()) {
        request.file = QFileInfo(files.first()).absoluteFilePath();
    }
    return request;
}
