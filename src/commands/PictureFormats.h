// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/IconList.h"
#include "core/IconTransforms.h"

// Icons as pictures and as source code: the kinds of file, their options and the one
// interface through which the commands reach the image library (src/images), which alone
// decodes and encodes images.

// One icon of a picture: its name and its eight rows, and what of its list entry pixels
// cannot hold: the two characters before the name and the code line as written.
struct PictureEntry {
    QString name;
    IconRows rows{};
    QString prefix = QStringLiteral("#a");
    std::optional<QString> code = std::nullopt;  // nothing: the rows' own 16 upper-case digits

    friend bool operator==(const PictureEntry&, const PictureEntry&) = default;
};

// What a file written by name becomes, by its extension in any case.
enum class PictureKind { None, Png, Xbm, CHeader, Bdf, Psf };
PictureKind pictureKindOfName(const QString& path);

// How icons are laid out as a picture: entries left to right, top to bottom.
struct SheetLayout {
    int columns = 16;          // cells in a row of a sheet, 1 to 299
    int scale = 1;             // pixels of a picture per icon pixel, 1 to 64
    bool gap = false;          // one pixel between the cells
    bool transparent = false;  // black on transparent rather than on white
};

struct PictureWriteOptions {
    SheetLayout layout;
    bool uint64 = false;  // a C header of 64-bit constants rather than arrays of bytes
    int first = 32;       // the encoding of a font's first glyph
};

struct PictureReadOptions {
    int scale = 1;      // used when a picture carries no layout of its own
    bool gap = false;   // likewise
    int cellWidth = 0;  // a cell's size in pixels, scaled down to 8 x 8; 0: 8 x scale
    int cellHeight = 0;
    int threshold = 128;     // a pixel is dark when its grey is below this
    bool invert = false;     // light pixels are on rather than dark ones
    bool allFrames = false;  // every frame of an animation, one after the other
};

// What a read leaves out without failing.
struct PictureReadNotes {
    int framesLeftOut = 0;  // frames of an animation after the first, when not all are read
};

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

class PictureFormats;
// The icons of the picture file at `path` (a C header by ".h" unless it starts like a
// picture), names from its base name; throws what openForReading and readPicture throw, and
// Failure 321 for a file larger than any picture read.
std::vector<PictureEntry> readPictureFile(const PictureFormats& formats, const QString& path,
                                          const PictureReadOptions& options,
                                          PictureReadNotes* notes = nullptr);

// The image library, given to the commands by the program (and by the tests).
class PictureFormats {
public:
    virtual ~PictureFormats() = default;

    // Whether the first bytes of a file are those of a picture the library reads: PNG, GIF,
    // BMP, PBM/PGM/PPM by their signatures, XBM by its "#define NAME_width".
    virtual bool isPicture(const QByteArray& head) const = 0;

    // The icons of a picture (or of a C header, by `isHeader`) given as bytes; names from
    // the picture or else from `baseName`. All or nothing: throws Failure 321 naming why a
    // picture is refused (damaged or cut, too large, too large once decoded, not a multiple
    // of its cell, more than 299 cells), 9 for more entries than a list holds; `notes`, when
    // given, learns what was left out.
    virtual std::vector<PictureEntry> readPicture(const QByteArray& bytes, bool isHeader,
                                                  const QString& baseName,
                                                  const PictureReadOptions& options,
                                                  PictureReadNotes* notes = nullptr) const = 0;

    // The bytes of the entries as a file of `kind`; `baseName` gives a header's identifier
    // and a font's name. Throws Failure 5 for a layout outside its bounds.
    virtual QByteArray writePicture(const std::vector<PictureEntry>& entries, PictureKind kind,
                                    const QString& baseName,
                                    const PictureWriteOptions& options) const = 0;
};
