// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PictureFormats.h"

#include <QFile>
#include <QFileInfo>

#include "core/Failure.h"
#include "core/FileRead.h"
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
    return PictureKind::None;
}

std::vector<PictureEntry> pictureEntriesOfList(const IconList& list) {
    std::vector<PictureEntry> entries;
    const int count = list.count();
    entries.reserve(count);
    for (int k = 1; k <= count; ++k) {
        const EntryParts parts = splitEntry(list.slot(k));
        if (!isLoadableCodeLine(parts.code)) {
            throw Failure::of(Failure::TypeMismatch);
        }
        Icon icon;
        icon.IconEinfuegen(parts.code);
        entries.push_back(PictureEntry{parts.name, icon.rows()});
    }
    return entries;
}

QString listEntryOfPicture(const PictureEntry& entry) {
    QString code;
    for (const std::uint8_t byte : entry.rows) {
        code += hexPair(byte);
    }
    return makeEntry(entry.name, code);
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
                                          const PictureReadOptions& options) {
    // Far above what a picture of 4096 x 4096 pixels takes in any of the formats read.
    constexpr qint64 MaxPictureFileBytes = 256 * 1024 * 1024;
    FileForReading file(path);
    if (file.size() > MaxPictureFileBytes) {
        throw Failure::of(Failure::BadFileFormat, texts::pictureTooLarge);
    }
    const QByteArray bytes = readWhole(file, MaxPictureFileBytes).value_or(QByteArray());
    const bool header =
        QFileInfo(path).suffix().compare(QLatin1String("h"), Qt::CaseInsensitive) == 0 &&
        !formats.isPicture(bytes.left(512));
    return formats.readPicture(bytes, header, QFileInfo(path).completeBaseName(), options);
}
