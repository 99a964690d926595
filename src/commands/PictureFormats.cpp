// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PictureFormats.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "core/Failure.h"
#include "core/FileRead.h"
#include "core/Icon.h"
#include "core/TextFile.h"
#include "core/Texts.h"

PictureFormats::PictureFormats(std::vector<const PictureFormat*> formats)
    : formats_(std::move(formats)) {}

const PictureFormat& PictureFormats::named(const char* name) const {
    for (const PictureFormat* format : formats_) {
        if (qstrcmp(format->name, name) == 0) {
            return *format;
        }
    }
    throw Failure::of(Failure::Internal);
}

std::vector<const PictureFormat*> PictureFormats::offered(PictureUse use) const {
    std::vector<const PictureFormat*> offered;
    for (const PictureFormat* format : formats_) {
        if (format->write && (format->offered & use)) {
            offered.push_back(format);
        }
    }
    return offered;
}

const PictureFormat* PictureFormats::ofContent(QByteArrayView head) const {
    for (const PictureFormat* format : formats_) {
        if (format->read && format->recognises && format->recognises(head)) {
            return format;
        }
    }
    return nullptr;
}

QString suffixOfName(const PictureFormat& format, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QString longest;
    for (const QString& suffix : format.suffixes) {
        if (suffix.size() > longest.size() && name.size() > suffix.size() &&
            name.endsWith(suffix, Qt::CaseInsensitive) &&
            name[name.size() - suffix.size() - 1] == QLatin1Char('.')) {
            longest = suffix;
        }
    }
    return longest;
}

namespace {

// Of the formats that `fits`, the one with the longest suffix the name of `path` ends with.
template <typename Fits>
const PictureFormat* byName(const std::vector<const PictureFormat*>& formats, const QString& path,
                            Fits fits) {
    const PictureFormat* found = nullptr;
    qsizetype longest = 0;
    for (const PictureFormat* format : formats) {
        const qsizetype size = fits(*format) ? suffixOfName(*format, path).size() : 0;
        if (size > longest) {
            found = format;
            longest = size;
        }
    }
    return found;
}

}  // namespace

const PictureFormat* PictureFormats::toRead(const QString& path, QByteArrayView head) const {
    if (const PictureFormat* format =
            ofContent(head.first(std::min<qsizetype>(head.size(), PictureHeadSize)))) {
        return format;
    }
    return byName(formats_, path,
                  [](const PictureFormat& format) { return format.read && !format.recognises; });
}

const PictureFormat* PictureFormats::toWrite(const QString& path) const {
    return byName(formats_, path, [](const PictureFormat& format) { return format.write; });
}

QString PictureFormats::baseName(const QString& path) const {
    const PictureFormat* format = byName(formats_, path, [](const PictureFormat&) { return true; });
    if (!format) {
        return QFileInfo(path).completeBaseName();
    }
    const QString name = QFileInfo(path).fileName();
    return name.left(name.size() - suffixOfName(*format, path).size() - 1);
}

std::vector<PictureEntry> PictureFormats::readPicture(const QByteArray& bytes,
                                                      const PictureFormat* format,
                                                      const QString& baseName,
                                                      const PictureReadOptions& options,
                                                      PictureReadNotes* notes) const {
    if (!format) {
        format = ofContent(bytes);
    }
    if (!format || !format->read) {
        throw Failure::of(Failure::BadFileFormat, texts::pictureDamaged);
    }
    PictureReadNotes ignored;
    return format->read(bytes, baseName, options, notes ? *notes : ignored);
}

QByteArray PictureFormats::writePicture(const std::vector<PictureEntry>& entries,
                                        const PictureFormat& format, const QString& baseName,
                                        const PictureWriteOptions& options) const {
    if (entries.empty()) {
        throw Failure::of(Failure::InvalidArgument, texts::emptyListNotSaved);
    }
    if (!format.write) {
        throw Failure::of(Failure::Internal);
    }
    return format.write(entries, baseName, options);
}

namespace {

QString openFilter(const PictureFormats& formats, const Bilingual& name, int sprache) {
    QStringList patterns;
    for (const PictureFormat* format : formats.all()) {
        if (format->openFilter == &name) {
            for (const QString& suffix : format->suffixes) {
                patterns << QStringLiteral("*.") + suffix;
            }
        }
    }
    return name.pick(sprache) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

}  // namespace

QString openPictureFilter(const PictureFormats& formats, int sprache) {
    return openFilter(formats, texts::imagesFilterName, sprache);
}

QString openFontFilter(const PictureFormats& formats, int sprache) {
    return openFilter(formats, texts::fontsFilterName, sprache);
}

namespace {

QString codeOfRows(const IconRows& rows) {
    QString code;
    for (const std::uint8_t byte : rows) {
        code += hexPair(byte);
    }
    return code;
}

}  // namespace

std::vector<PictureEntry> pictureEntriesOfList(const IconList& list) {
    std::vector<PictureEntry> entries;
    const int count = list.count();
    entries.reserve(count);
    for (int k = 1; k <= count; ++k) {
        const EntryParts parts = splitEntry(list.slot(k));
        if (!isLoadableCodeLine(parts.code)) {
            throw Failure::of(Failure::TypeMismatch);
        }
        PictureEntry entry{parts.name, *rowsOfCodeLine(parts.code)};
        entry.prefix = list.slot(k).left(2);
        if (parts.code != codeOfRows(entry.rows)) {
            entry.code = parts.code;
        }
        entries.push_back(entry);
    }
    return entries;
}

std::optional<IconRows> rowsOfCodeLine(const QString& code) {
    if (!isLoadableCodeLine(code)) {
        return std::nullopt;
    }
    Icon icon;
    icon.IconEinfuegen(code);
    return icon.rows();
}

QString listEntryOfPicture(const PictureEntry& entry) {
    // A kept code line only where it still says the pixels: a sheet edited elsewhere gives
    // its edited pixels.
    const bool kept = entry.code && rowsOfCodeLine(*entry.code) == entry.rows;
    return keptPrefix(entry.prefix) + entry.name + QLatin1Char('=') +
           (kept ? *entry.code : codeOfRows(entry.rows));
}

QString keptName(const QString& name) {
    QString kept = name;
    for (QChar& c : kept) {
        if (c == QLatin1Char('=') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            c = QLatin1Char('_');
        }
    }
    return kept;
}

QString keptPrefix(const QString& prefix) {
    return prefix.size() == 2 && !prefix.contains(QLatin1Char('=')) &&
                   !prefix.contains(QLatin1Char('\r')) && !prefix.contains(QLatin1Char('\n'))
               ? prefix
               : QStringLiteral("#a");
}

QString cellName(const QString& baseName, int number) {
    constexpr int MaxName = 25;
    const QString digits = number > 0 ? QString::number(number) : QString();
    QString name = baseName.left(MaxName - digits.size()) + digits;
    // An "=" would end the name in the entry and shift the rest into its code line; a line
    // break would end the entry.
    for (QChar& c : name) {
        if (c == QLatin1Char('=') || c.category() == QChar::Other_Control) {
            c = QLatin1Char('_');
        }
    }
    return name;
}

PictureFile loadPictureFile(const PictureFormats& formats, const QString& path) {
    FileForReading file(path);
    return loadPictureFile(formats, file);
}

PictureFile loadPictureFile(const PictureFormats& formats, QFile& file) {
    // Far above what a picture of 4096 x 4096 pixels takes in any of the formats read.
    constexpr qint64 MaxPictureFileBytes = 256 * 1024 * 1024;
    if (file.size() > MaxPictureFileBytes) {
        throw Failure::of(Failure::BadFileFormat, texts::pictureTooLarge);
    }
    PictureFile picture;
    picture.bytes = readWhole(file, MaxPictureFileBytes).value_or(QByteArray());
    const QString path = file.fileName();
    picture.format = formats.toRead(path, picture.bytes);
    picture.baseName = formats.baseName(path);
    return picture;
}

std::vector<PictureEntry> readPictureFile(const PictureFormats& formats, const QString& path,
                                          const PictureReadOptions& options,
                                          PictureReadNotes* notes) {
    const PictureFile picture = loadPictureFile(formats, path);
    return formats.readPicture(picture.bytes, picture.format, picture.baseName, options, notes);
}

std::vector<PictureEntry> readPictureFile(const PictureFormats& formats, QFile& file,
                                          const PictureReadOptions& options,
                                          PictureReadNotes* notes) {
    const PictureFile picture = loadPictureFile(formats, file);
    return formats.readPicture(picture.bytes, picture.format, picture.baseName, options, notes);
}
