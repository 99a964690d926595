// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PictureFormats.h"

#include <QFile>
#include <QFileInfo>

#include "core/Failure.h"
#include "core/Icon.h"
#include "core/TextFile.h"
#include "core/Texts.h"

PictureKind pictureKindOfName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        return PictureKind::Png;
    }
    if (suffix == QLatin1String("xbm")) {
        return PictureKind::Xbm;
    }
    if (suffix == QLatin1String("h")) {
        return PictureKind::CHeader;
    }
    if (suffix == QLatin1String("bdf")) {
        return PictureKind::Bdf;
    }
    if (suffix == QLatin1String("psf")) {
        return PictureKind::Psf;
    }
    return PictureKind::None;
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

std::vector<PictureEntry> readPictureFile(const PictureFormats& formats, const QString& path,
                                          const PictureReadOptions& options,
                                          PictureReadNotes* notes) {
    // Far above what a picture of 4096 x 4096 pixels takes in any of the formats read.
    constexpr qint64 MaxPictureFileBytes = 256 * 1024 * 1024;
    QFile file(path);
    openForReading(file);
    if (file.size() > MaxPictureFileBytes) {
        throw Failure::of(Failure::BadFileFormat, texts::pictureTooLarge);
    }
    const QByteArray bytes = file.readAll();
    const bool header =
        QFileInfo(path).suffix().compare(QLatin1String("h"), Qt::CaseInsensitive) == 0 &&
        !formats.isPicture(bytes.left(512));
    return formats.readPicture(bytes, header, QFileInfo(path).completeBaseName(), options, notes);
}
