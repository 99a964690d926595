// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "core/SafeNames.h"
#include "core/Texts.h"

namespace {

// The toolkit's own options, read by it from the same command line. --help leaves them out;
// --help-all lists them, from this table: listing them needs no window system, where the
// toolkit's own listing would need its application object and with it a display.
void addToolkitOptions(QCommandLineParser& parser, bool listed) {
    for (int k = 0; k < texts::toolkitOptionCount; ++k) {
        const texts::ToolkitOption& known = texts::toolkitOptions[k];
        QCommandLineOption option(QString::fromLatin1(known.name),
                                  QString::fromLatin1(known.description),
                                  QString::fromLatin1(known.valueName));
        if (!listed) {
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        }
        parser.addOption(option);
    }
}

// The parser's description and its reading of options with one dash.
QCommandLineParser& describe(QCommandLineParser& parser) {
    // "-platform offscreen" is one option with a value, as the toolkit reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(texts::commandLineDescription + QLatin1Char('\n') +
                                     texts::commandLineConvert);
    return parser;
}

// The program's options, its file, then the toolkit's options.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    explicit Parser(bool toolkitListed)
        : help(describe(parser).addHelpOption()), version(parser.addVersionOption()) {
        parser.addPositionalArgument(texts::commandLineFileName, texts::commandLineFile,
                                     QStringLiteral("[%1]").arg(texts::commandLineFileName));
        addToolkitOptions(parser, toolkitListed);
    }
};

}  // namespace

CommandLineRequest readCommandLine(const QStringList& arguments, const QString& version) {
    Parser read(false);
    QCommandLineParser& parser = read.parser;
    const QCommandLineOption& help = read.help;
    const QCommandLineOption& versionOption = read.version;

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
        const Parser all(parser.isSet(QStringLiteral("help-all")));
        // Read before the application object exists, the parser cannot know the name.
        request.output =
            all.parser.helpText().replace(QStringLiteral("<executable_name>"), program);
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
