#include "commands/Convert.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include "commands/MemoDatabaseFile.h"
#include "core/Failure.h"
#include "core/IconList.h"
#include "core/MemoDatabase.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

const QString kPrefix = QStringLiteral("zofograf convert: ");

// A message for standard error: the prefix, the text with its CR line breaks as new lines.
QString line(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return kPrefix + shown + QLatin1Char('\n');
}

ConvertOutcome failed(int exitCode, const QString& text, const QString& err = {}) {
    return ConvertOutcome{exitCode, QString(), err + line(text)};
}

// Why the list could not be read, as the command line says it.
QString inputReason(const Failure& failure, int sprache) {
    switch (failure.number) {
        case Failure::InvalidArgument:
            return texts::convertNoList.pick(sprache);
        case Failure::InputPastEnd:
            return texts::convertEmptyFile.pick(sprache);
        case Failure::SubscriptOutOfRange:
            return texts::convertTooManyLines.pick(sprache);
        case Failure::TypeMismatch:
            return texts::convertBadCode.pick(sprache);
        default:
            return failure.describedIn(sprache);
    }
}

}  // namespace

bool isConvertCommand(const QStringList& arguments) {
    return arguments.size() >= 2 && arguments[1] == QLatin1String("convert");
}

ConvertOutcome runConvert(const QStringList& arguments, int sprache) {
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded &&
            (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            return ConvertOutcome{Written, texts::convertHelp, QString()};
        }
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            return failed(UsageError, texts::convertUnknownOption.pick(sprache).arg(argument) +
                                          QLatin1Char('\r') + texts::convertUsage.pick(sprache));
        } else {
            files << argument;
        }
    }
    if (files.size() != 2) {
        return failed(UsageError, texts::convertUsage.pick(sprache));
    }
    const QString& input = files[0];
    const QString& output = files[1];

    // The input, read as the editor's open command reads it.
    IconList list;
    try {
        QFile file(input);
        openForReading(file);
        std::vector<Thumbnail> thumbnails;
        switch (readListOrMemoDatabase(list, file, thumbnails)) {
            case ListSource::NotAList:
                return failed(InputFailed, texts::convertCannotRead.pick(sprache).arg(
                                               input, texts::convertNoList.pick(sprache)));
            case ListSource::MemoDatabaseWithoutMemo:
                return failed(InputFailed, texts::convertCannotRead.pick(sprache).arg(
                                               input, texts::convertNoMemo.pick(sprache)));
            case ListSource::ListFile:
            case ListSource::MemoDatabase:
                break;
        }
    } catch (const Failure& failure) {
        return failed(InputFailed, texts::convertCannotRead.pick(sprache).arg(
                                       input, inputReason(failure, sprache)));
    }

    // The output, written as the editor's save command writes it.
    QString warnings;
    try {
        if (savesAsMemoDatabase(output)) {
            const MemoDatabaseSave save =
                prepareMemoDatabaseSave(list, output, palmTime(QDateTime::currentDateTime()));
            for (const QString& finding : wordedFindings(save.findings, sprache)) {
                warnings += line(texts::convertWarning.pick(sprache).arg(finding));
            }
            commitMemoDatabaseSave(save, true);
        } else {
            if (list.count() == 0) {
                return failed(OutputFailed, texts::convertCannotWrite.pick(sprache).arg(
                                                output, texts::emptyListNotSaved.pick(sprache)));
            }
            writeFileSafely(output, list.fileBytes());
        }
    } catch (const Failure& failure) {
        return failed(
            OutputFailed,
            texts::convertCannotWrite.pick(sprache).arg(output, failure.describedIn(sprache)),
            warnings);
    }
    return ConvertOutcome{Written, QString(), warnings};
}

int messageLanguage(const QString& lcAll, const QString& lcMessages, const QString& lang) {
    for (const QString& value : {lcAll, lcMessages, lang}) {
        if (!value.isEmpty()) {
            return value.startsWith(QLatin1String("de")) ? 1 : 2;
        }
    }
    return 2;
}

int messageLanguageOfEnvironment() {
    return messageLanguage(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                           qEnvironmentVariable("LANG"));
}
