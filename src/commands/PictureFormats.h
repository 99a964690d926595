// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

#include "commands/PictureFormat.h"
#include "core/IconList.h"

// Icons as pictures and as source code: the formats the image library (src/images) registers,
// which alone decodes and encodes images, and the one interface through which the commands
// reach them.

// The largest picture read, in either direction.
inline constexpr int MaxPictureSide = 4096;
// The scale of a picture that the editor copies or saves.
inline constexpr int EditorPictureScale = 16;

// The entries of the list as pictures; throws Failure 13 for a code line that is no
// hexadecimal number.
std::vector<PictureEntry> pictureEntriesOfList(const IconList& list);
// The list entry of a picture's icon: its prefix ("#a" unless kept), the name, "=", the kept
// code line where it gives the icon's rows, else the rows' own code line.
QString listEntryOfPicture(const PictureEntry& entry);
// The rows a code line loads as (a short line's missing rows empty, a long line's rest
// unread); nothing for one that does not load.
std::optional<IconRows> rowsOfCodeLine(const QString& code);
// A name as read from a file, made one that a list entry holds whole wherever it goes (a
// memo's lines end at LF): "=", CR and LF as "_".
QString keptName(const QString& name);
// A prefix as read from a file: two characters without "=", CR and LF, else "#a".
QString keptPrefix(const QString& prefix);
// The name of cell `number` of a picture named `baseName`: the base name and the number,
// at most 25 characters, with no "=" that would end it early.
QString cellName(const QString& baseName, int number);

// The longest of the format's suffixes that the file name of `path` ends with, after a dot and
// in any case ("psf.gz" of "Font.PSF.GZ", not "psf" of "a.psf.txt"); empty for none. The one
// rule by which a name chooses a format, whatever the number of parts of its suffixes.
QString suffixOfName(const PictureFormat& format, const QString& path);

// The formats of the image library, given to the commands by the program (and by the tests),
// in the order the dialogs list them.
class PictureFormats {
public:
    explicit PictureFormats(std::vector<const PictureFormat*> formats);

    const std::vector<const PictureFormat*>& all() const { return formats_; }
    // The format of that short name; throws Failure 51 when there is none.
    const PictureFormat& named(const char* name) const;
    // The formats that the save dialogs of `use` offer.
    std::vector<const PictureFormat*> offered(PictureUse use) const;

    // Whether the first bytes of a file are those of a picture a format reads by its content:
    // PNG, GIF, BMP, PBM/PGM/PPM by their signatures, XBM by its "#define NAME_width".
    const PictureFormat* ofContent(QByteArrayView head) const;
    bool isPicture(QByteArrayView head) const { return ofContent(head) != nullptr; }
    // The format a file at `path` that starts with `head` is read as: the one its content
    // shows (in its first PictureHeadSize bytes), else one told by its suffix alone (a C
    // header by ".h"); null for neither.
    const PictureFormat* toRead(const QString& path, QByteArrayView head) const;
    // The format a file written by name becomes, by the longest suffix of a written format
    // that its name ends with (suffixOfName); null for none.
    const PictureFormat* toWrite(const QString& path) const;
    // The file name of `path` without the longest suffix of a format that it ends with ("font"
    // of "font.psf.gz"), else without its last suffix: the name a picture's icons, a header's
    // identifier and a font are given.
    QString baseName(const QString& path) const;

    // The icons of a picture given as bytes, read as `format`, or by their content when it
    // is null; names from the picture or else from `baseName`. All or nothing: throws
    // Failure 321 naming why a picture is refused (damaged, too large, not a multiple of its
    // cell, too large once decoded, more than 299 cells), 9 for more entries than a list
    // holds; `notes`, when given, learns what was left out.
    std::vector<PictureEntry> readPicture(const QByteArray& bytes, const PictureFormat* format,
                                          const QString& baseName,
                                          const PictureReadOptions& options,
                                          PictureReadNotes* notes = nullptr) const;
    // The bytes of the entries as a file of `format`; `baseName` gives a header's identifier
    // and a font's name. Throws Failure 5 for no entries or a layout outside its bounds.
    QByteArray writePicture(const std::vector<PictureEntry>& entries, const PictureFormat& format,
                            const QString& baseName, const PictureWriteOptions& options) const;

private:
    std::vector<const PictureFormat*> formats_;
};

// How many of a file's first bytes tell which format it is read as (toRead).
inline constexpr qsizetype PictureHeadSize = 512;

// A picture file's bytes, the format they are read as (a C header by ".h" unless they start
// like a picture; null for none) and the base name its icons are named from.
struct PictureFile {
    QByteArray bytes;
    const PictureFormat* format = nullptr;
    QString baseName;
};
// Reads the file at `path` whole; throws what FileForReading and readWhole throw, and Failure
// 321 for a file larger than any picture read.
PictureFile loadPictureFile(const PictureFormats& formats, const QString& path);
// The same of a file already open (FileForReading) and not yet read from, read once.
PictureFile loadPictureFile(const PictureFormats& formats, QFile& file);

// The icons of the picture file at `path`, as loadPictureFile finds it; throws what that and
// readPicture throw.
std::vector<PictureEntry> readPictureFile(const PictureFormats& formats, const QString& path,
                                          const PictureReadOptions& options,
                                          PictureReadNotes* notes = nullptr);
// The same of a file already open (FileForReading) and not yet read from, read from its start
// to its end once.
std::vector<PictureEntry> readPictureFile(const PictureFormats& formats, QFile& file,
                                          const PictureReadOptions& options,
                                          PictureReadNotes* notes = nullptr);

// The filter of the editor's dialog that opens a picture: "Bilder (*.png *.gif ...)".
QString openPictureFilter(const PictureFormats& formats, int sprache);
// The filter of fonts of that dialog: "Schriften (*.bdf *.psf *.psf.gz)".
QString openFontFilter(const PictureFormats& formats, int sprache);
