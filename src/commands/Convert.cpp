// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Convert.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include "commands/ListCheck.h"
#include "commands/MemoDatabaseFile.h"
#include "commands/PictureFormats.h"
#include "commands/PictureLosses.h"
#include "core/Failure.h"
#include "core/FileKind.h"
#include "core/FileRead.h"
#include "core/IconList.h"
#include "core/MemoDatabase.h"
#include "core/SafeNames.h"
#include "core/SafeWriter.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

const QString kPrefix = QStringLiteral("zofograf convert: ");

// A message for standard error: the prefix, the text with its CR line breaks as new lines.
// Every name and path in it (of the command line, of a file, of an entry) is put in as
// terminalSafe shows it: any character may stand in one, and an escape sequence in a file's
// name must not steer the terminal that shows the message.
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

// The options, read from the command line.
struct ConvertOptions {
    PictureWriteOptions write;
    PictureReadOptions read;
    bool force = false;        // an OUTPUT of another kind is replaced
    bool newDatabase = false;  // a memo database is made where there is none
    bool check = false;        // INPUT is only checked for the handheld; nothing is written
};

// Reads a whole number from `from` to `to`; nothing otherwise.
std::optional<int> number(const QString& text, int from, int to) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= from && value <= to ? std::optional<int>(value) : std::nullopt;
}

// Takes the option at `arguments[k]` (and its value, given after "=" or as the next
// argument) into `options`; returns the message of a usage error, or nothing.
std::optional<QString> takeOption(const QStringList& arguments, qsizetype& k,
                                  ConvertOptions& options, int sprache, bool& known) {
    QString name = arguments[k];
    QString value;
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals > 0) {
        value = name.mid(equals + 1);
        name = name.left(equals);
    }
    known = true;
    if (name == QLatin1String("--gap")) {
        options.write.layout.gap = options.read.gap = true;
        return std::nullopt;
    }
    if (name == QLatin1String("--transparent")) {
        options.write.layout.transparent = true;
        return std::nullopt;
    }
    if (name == QLatin1String("--uint64")) {
        options.write.uint64 = true;
        return std::nullopt;
    }
    if (name == QLatin1String("--force")) {
        options.force = true;
        return std::nullopt;
    }
    if (name == QLatin1String("--check")) {
        options.check = true;
        return std::nullopt;
    }
    if (name == QLatin1String("--new-database")) {
        options.newDatabase = true;
        return std::nullopt;
    }
    if (name == QLatin1String("--invert")) {
        options.read.invert = true;
        return std::nullopt;
    }
    if (name == QLatin1String("--frames")) {
        options.read.allFrames = true;
        return std::nullopt;
    }
    const QStringList valued = {QStringLiteral("--columns"), QStringLiteral("--scale"),
                                QStringLiteral("--first"), QStringLiteral("--threshold"),
                                QStringLiteral("--cell")};
    if (!valued.contains(name)) {
        known = false;
        return std::nullopt;
    }
    if (equals < 0) {
        if (k + 1 >= arguments.size()) {
            return texts::convertBadValue.pick(sprache).arg(terminalSafe(name), QString());
        }
        value = arguments[++k];
    }
    const QString bad =
        texts::convertBadValue.pick(sprache).arg(terminalSafe(name), terminalSafe(value));
    if (name == QLatin1String("--cell")) {
        const QStringList sides = value.split(QLatin1Char('x'));
        const auto width = sides.size() == 2 ? number(sides[0], 1, MaxPictureSide) : std::nullopt;
        const auto height = sides.size() == 2 ? number(sides[1], 1, MaxPictureSide) : std::nullopt;
        if (!width || !height) {
            return bad;
        }
        options.read.cellWidth = *width;
        options.read.cellHeight = *height;
        return std::nullopt;
    }
    const int max = name == QLatin1String("--columns") ? IconList::MaxEntries
                    : name == QLatin1String("--scale") ? 64
                    : name == QLatin1String("--first") ? 0x10FFFF
                                                       : 256;
    const auto n = number(value, name == QLatin1String("--first") ? 0 : 1, max);
    if (!n) {
        return bad;
    }
    if (name == QLatin1String("--columns")) {
        options.write.layout.columns = *n;
    } else if (name == QLatin1String("--scale")) {
        options.write.layout.scale = options.read.scale = *n;
    } else if (name == QLatin1String("--first")) {
        options.write.first = *n;
    } else {
        options.read.threshold = *n;
    }
    return std::nullopt;
}

// Reads INPUT, open in `file`, as a picture into `list`, all or nothing.
void readPictureInto(IconList& list, QFile& file, const PictureFormats& pictures,
                     const PictureReadOptions& options, PictureReadNotes& notes) {
    QStringList entries;
    for (const PictureEntry& entry : readPictureFile(pictures, file, options, &notes)) {
        entries << listEntryOfPicture(entry);
    }
    list.assign(entries);
}

// What is written to OUTPUT, as a kind of file, and what a file of another kind is not.
struct KindWritten {
    FileKind kind;
    const Bilingual& notIt;
};
KindWritten kindWritten(const PictureFormat* picture, bool intoDatabase) {
    if (picture) {
        return {picture->kind, *picture->notThisKind};
    }
    if (intoDatabase) {
        return {FileKind::MemoDatabase, texts::convertNotMemoDatabase};
    }
    return {FileKind::ListFile, texts::convertNotList};
}

// What is at OUTPUT before it is written.
struct OutputThere {
    std::optional<QString> otherKind;  // why it is not replaced without --force
    bool keepsNothing = false;         // empty or of another kind: nothing of it is kept
};

// What is at `output` for a file of kind `written`: nothing to say when there is no plain
// file (the writer says what is wrong with anything else), when it is empty (nothing is
// lost) or when it is of that kind. A Palm database is told that it is no memo database:
// the only one that is written into.
OutputThere outputThere(const QString& output, const KindWritten& writing, int sprache) {
    const FileKind written = writing.kind;
    if (!QFileInfo(output).isFile()) {
        return {};
    }
    const QString hint = QStringLiteral("; ") + texts::convertForceHint.pick(sprache);
    FileKindFound found;
    try {
        found = fileKindOfFile(output);
    } catch (const Failure& failure) {
        return {texts::convertKindUnread.pick(sprache).arg(failure.describedIn(sprache)) + hint,
                true};
    }
    if (found.kind == FileKind::Empty || found.kind == written) {
        return {std::nullopt, found.kind == FileKind::Empty};
    }
    // A zip is written into when it holds a memo database; one that cannot be read is left
    // for the save to say why.
    if (found.kind == FileKind::Zip && written == FileKind::MemoDatabase &&
        !isZipWithoutMemoDatabase(output)) {
        return {};
    }
    const Bilingual& notIt =
        found.kind == FileKind::PalmDatabase ? texts::convertNotMemoDatabase : writing.notIt;
    return {texts::convertOtherKind.pick(sprache).arg(describedFileKind(found, sprache),
                                                      notIt.pick(sprache)) +
                hint,
            true};
}

}  // namespace

bool isConvertCommand(const QStringList& arguments) {
    return arguments.size() >= 2 && arguments[1] == QLatin1String("convert");
}

ConvertOutcome runConvert(const QStringList& arguments, int sprache,
                          const PictureFormats* pictures) {
    QStringList files;
    ConvertOptions options;
    bool optionsEnded = false;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        if (!optionsEnded &&
            (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            return ConvertOutcome{Written, texts::convertHelp, QString()};
        }
        bool known = false;
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (const auto error = takeOption(arguments, k, options, sprache, known)) {
                return failed(UsageError,
                              *error + QLatin1Char('\r') + texts::convertUsage.pick(sprache));
            }
            if (!known) {
                return failed(
                    UsageError,
                    texts::convertUnknownOption.pick(sprache).arg(terminalSafe(argument)) +
                        QLatin1Char('\r') + texts::convertUsage.pick(sprache));
            }
        } else {
            files << argument;
        }
    }
    if (files.size() != (options.check ? 1 : 2)) {
        return failed(UsageError, texts::convertUsage.pick(sprache));
    }
    const QString& input = files[0];
    const QString output = options.check ? QString() : files[1];

    // The input, read as the editor's open command reads it.
    IconList list;
    ListFileDetails details;
    // Without the image library no name is a picture's.
    const PictureFormat* outputFormat = pictures ? pictures->toWrite(output) : nullptr;
    QString warnings;
    bool picture = false;
    try {
        // Opened once: the head that tells a picture (or a C header by ".h") from a list is
        // what the reader goes on to read.
        FileForReading file(input);
        const QByteArray head = peekChecked(file, FileKindHeadSize);
        if (pictures && pictures->toRead(input, head)) {
            picture = true;
            PictureReadNotes notes;
            readPictureInto(list, file, *pictures, options.read, notes);
            if (notes.framesLeftOut > 0) {
                const QString frames = texts::counted(notes.framesLeftOut + 1, texts::oneFrame,
                                                      texts::manyFrames, sprache);
                warnings += line(
                    texts::convertWarning.pick(sprache).arg(texts::convertLoss.pick(sprache).arg(
                        terminalSafe(input),
                        texts::pictureFramesLeftOut.pick(sprache).arg(frames))));
            }
        } else {
            const FileKindFound kind = fileKindOf(head, file.size());
            if (kind.kind == FileKind::PalmDatabase) {
                return failed(InputFailed, texts::convertCannotRead.pick(sprache).arg(
                                               terminalSafe(input),
                                               texts::convertOtherKind.pick(sprache).arg(
                                                   describedFileKind(kind, sprache),
                                                   texts::convertNotMemoDatabase.pick(sprache))));
            }
            std::vector<Thumbnail> thumbnails;
            switch (readListOrMemoDatabase(list, file, thumbnails, &details)) {
                case ListSource::NotAList:
                    return failed(InputFailed,
                                  texts::convertCannotRead.pick(sprache).arg(
                                      terminalSafe(input), texts::convertNoList.pick(sprache)));
                case ListSource::MemoDatabaseWithoutMemo:
                    return failed(InputFailed,
                                  texts::convertCannotRead.pick(sprache).arg(
                                      terminalSafe(input), texts::convertNoMemo.pick(sprache)));
                case ListSource::ListFile:
                case ListSource::MemoDatabase:
                    break;
            }
        }
    } catch (const Failure& failure) {
        // A failure's description may name the file; a picture's failures say their own why.
        const QString reason =
            picture ? failure.describedIn(sprache) : inputReason(failure, sprache);
        return failed(InputFailed, texts::convertCannotRead.pick(sprache).arg(
                                       terminalSafe(input), terminalSafe(reason)));
    }
    // The range of a font's first encoding depends on how many glyphs follow it.
    const int lastFirst = 0x10FFFF - std::max(0, list.count() - 1);
    const bool font = outputFormat &&
                      (outputFormat->kind == FileKind::Bdf || outputFormat->kind == FileKind::Psf);
    if (font && options.write.first > lastFirst) {
        return failed(UsageError,
                      texts::convertFirstOutOfRange.pick(sprache).arg(
                          QString::number(options.write.first), QString::number(lastFirst),
                          texts::counted(list.count(), texts::oneIcon, texts::manyIcons, sprache)) +
                          QLatin1Char('\r') + texts::convertUsage.pick(sprache));
    }

    if (options.check) {
        QString found;
        for (const QString& finding :
             listCheckFindings(list, details.iconMemoData, details.iconMemos, sprache)) {
            found += terminalSafe(finding) + QLatin1Char('\n');
        }
        return ConvertOutcome{found.isEmpty() ? Written : CheckFound, found, QString()};
    }

    // The output, written as the editor's save command writes it, over a file of another
    // kind only when asked to.
    const bool intoDatabase = !outputFormat && savesAsMemoDatabase(output);
    const OutputThere there = outputThere(output, kindWritten(outputFormat, intoDatabase), sprache);
    if (there.otherKind && !options.force) {
        return failed(OutputFailed, texts::convertCannotWrite.pick(sprache).arg(
                                        terminalSafe(output), *there.otherKind));
    }
    try {
        if (outputFormat) {
            const std::vector<PictureEntry> entries = pictureEntriesOfList(list);
            PictureWriteOptions write = options.write;
            write.suffix = suffixOfName(*outputFormat, output);
            const QByteArray bytes =
                pictures->writePicture(entries, *outputFormat, pictures->baseName(output), write);
            for (const QString& loss : wordedLosses(
                     pictureLosses(entries, *outputFormat, options.write.layout), sprache)) {
                warnings += line(texts::convertWarning.pick(sprache).arg(
                    texts::convertLoss.pick(sprache).arg(terminalSafe(output), loss)));
            }
            writeFileSafely(output, bytes);
        } else if (intoDatabase) {
            const MemoDatabaseSave save = prepareMemoDatabaseSave(
                list, output, palmTime(QDateTime::currentDateTime()), !there.keepsNothing);
            // Installed, a new database takes the place of all the memos on the handheld.
            if (!save.previous && !options.newDatabase) {
                const QString name = terminalSafe(QFileInfo(output).fileName());
                return failed(OutputFailed, texts::convertCannotWrite.pick(sprache).arg(
                                                terminalSafe(output),
                                                texts::convertNewDatabase.pick(sprache).arg(name) +
                                                    QStringLiteral("; ") +
                                                    texts::convertNewDatabaseHint.pick(sprache)));
            }
            for (const QString& finding : wordedFindings(save.findings, sprache)) {
                warnings += line(texts::convertWarning.pick(sprache).arg(terminalSafe(finding)));
            }
            commitMemoDatabaseSave(save, true);
        } else {
            if (list.count() == 0) {
                return failed(OutputFailed,
                              texts::convertCannotWrite.pick(sprache).arg(
                                  terminalSafe(output), texts::emptyListNotSaved.pick(sprache)));
            }
            writeFileSafely(output, list.fileBytes());
        }
    } catch (const Failure& failure) {
        return failed(OutputFailed,
                      texts::convertCannotWrite.pick(sprache).arg(
                          terminalSafe(output), terminalSafe(failure.describedIn(sprache))),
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
