// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/FileKind.h"
#include "core/IconTransforms.h"

struct Bilingual;

// One icon of a picture: its name and its eight rows, and what of its list entry pixels
// cannot hold: the two characters before the name and the code line as written.
struct PictureEntry {
    QString name;
    IconRows rows{};
    QString prefix = QStringLiteral("#a");
    std::optional<QString> code = std::nullopt;  // nothing: the rows' own 16 upper-case digits

    friend bool operator==(const PictureEntry&, const PictureEntry&) = default;
};

// How icons are laid out as a picture: entries left to right, top to bottom.
struct SheetLayout {
    int columns = 16;          // cells in a row of a sheet, 1 to 299
    int scale = 1;             // pixels of a picture per icon pixel, 1 to 64
    bool gap = false;          // one pixel between the cells
    bool transparent = false;  // black on transparent rather than on white

    friend bool operator==(const SheetLayout&, const SheetLayout&) = default;
};

struct PictureWriteOptions {
    SheetLayout layout;
    bool uint64 = false;  // a C header of 64-bit constants rather than arrays of bytes
    int first = 32;       // the encoding of a font's first glyph
    // The suffix of the file written, one of its format's (suffixOfName): a console font is
    // gzipped as ".psf.gz". Empty: the first.
    QString suffix;
};

struct PictureReadOptions {
    int scale = 1;      // used when a picture carries no layout of its own
    bool gap = false;   // likewise
    int cellWidth = 0;  // a cell's size in pixels, scaled down to 8 x 8; 0: 8 x scale
    int cellHeight = 0;
    int threshold = 128;     // a pixel is dark when its grey is below this
    bool invert = false;     // light pixels are on rather than dark ones
    bool allFrames = false;  // every frame of an animation, one after the other
    // A sheet that carries its own layout in its text is cut as that layout says (names,
    // prefixes and code lines with it) rather than by the cell above.
    bool ownLayout = true;

    friend bool operator==(const PictureReadOptions&, const PictureReadOptions&) = default;
};

// What a read leaves out without failing.
struct PictureReadNotes {
    int framesLeftOut = 0;  // frames of an animation after the first, when not all are read
    // A picture cut from its pixels: its size once decoded, known before it is cut (so a
    // refusal after it depends on the options); empty for a font or a header.
    QSize size;
    // The cell of the layout the picture carries in its text; empty when it carries none.
    QSize ownCell;
};

// What a file written and read back keeps beside the rows.
enum PictureKeeps : unsigned {
    KeepsNames = 1,          // the entries' names
    KeepsPrefixes = 2,       // the letter after "#"
    KeepsCodeLines = 4,      // a code line as written
    KeepsTrailingEmpty = 8,  // empty entries at the end of the last row
    KeepsAll = KeepsNames | KeepsPrefixes | KeepsCodeLines | KeepsTrailingEmpty,
};

// What of a sheet's layout a written format holds: a font or a header holds none.
enum PictureLays : unsigned {
    LaysOutCells = 1,       // a picture of cells: the scale, the columns and the gap
    HoldsTransparency = 2,  // transparent pixels
};

// The save dialogs that offer a format.
enum PictureUse : unsigned { ForIcon = 1, ForList = 2 };

// One kind of picture file, described once: the image library (src/images) gives one per
// file of src/images/formats and registers them; the commands, `convert` and the dialogs
// take their lists, filters, suffixes and recognition from these.
struct PictureFormat {
    // Its short name: "png", "pnm", "h".
    const char* name;
    // Lower-case suffixes of its files, without the dot and compared whole ("psf.gz"); the
    // first is the one a save appends.
    QStringList suffixes;
    // What a file of it is, told by its content (fileKindOf).
    FileKind kind;
    // Whether a file's first bytes are of this format; null for one told by its suffix alone
    // (a C header), which is read so only when no format knows the content.
    bool (*recognises)(QByteArrayView head);
    // The filter of the editor's dialog that opens a picture that lists its suffixes, by its
    // name ("Images", "Fonts"); null for none.
    const Bilingual* openFilter;
    // The icons of a file's bytes, names from the file or else from `baseName`; all or
    // nothing, throwing Failure 321 naming why a file is refused; `notes` learns what was
    // left out. Null: not read.
    std::vector<PictureEntry> (*read)(const QByteArray& bytes, const QString& baseName,
                                      const PictureReadOptions& options, PictureReadNotes& notes);
    // The bytes of (at least one) entries; `baseName` gives an identifier or a font's name.
    // Throws Failure 5 for options outside its bounds. Null: not written.
    QByteArray (*write)(const std::vector<PictureEntry>& entries, const QString& baseName,
                        const PictureWriteOptions& options);
    // For a written format: its filter in a save dialog, the dialogs that offer it (PictureUse),
    // the scale the editor writes it at, and what `convert` says a file of another kind is
    // not ("not a PNG picture").
    const Bilingual* saveFilter;
    unsigned offered;
    int editorScale;
    const Bilingual* notThisKind;
    // What a file written and read back keeps beside the rows (PictureKeeps).
    unsigned keeps;
    // What of a sheet's layout a file written holds (PictureLays).
    unsigned lays;
};
