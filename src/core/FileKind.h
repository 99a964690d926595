// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a file is, told by its content alone, so that a command can tell a file of the kind
// it writes from one it would destroy, and name the other kind to the user.

enum class FileKind {
    Empty,         // 0 bytes
    ListFile,      // a DATEBK3 icon list (the list reader's header test)
    MemoDatabase,  // a Palm database that claims to be a memo database (claimsMemoDatabase)
    PalmDatabase,  // any other Palm database or application (.pdb, .prc)
    Zip,
    Png,
    Gif,
    Bmp,
    Pnm,  // PBM, PGM or PPM
    Xbm,
    CHeader,  // a text file that reads as C source
    Bdf,
    Psf,   // a PSF1 or PSF2 console font
    Text,  // a text file of none of the kinds above
    Unknown,
};

// A file's kind, with a Palm database's type and creator (4 bytes each, as in its header).
struct FileKindFound {
    FileKind kind = FileKind::Unknown;
    QByteArray type;
    QByteArray creator;
};

// How many of a file's first bytes fileKindOf looks at.
inline constexpr qsizetype FileKindHeadSize = 4096;

// The kind of a file whose first bytes are `head` (up to FileKindHeadSize of them) and whose
// whole size is `size` bytes.
FileKindFound fileKindOf(QByteArrayView head, qint64 size);

// The kind of the plain file at `path`, read through FileForReading; throws what it and
// readAtMost throw.
FileKindFound fileKindOfFile(const QString& path);

// The picture format of Qt's image reader that a file's first bytes show: "png", "gif",
// "bmp", "pbm", "pgm", "ppm" by their signatures, "xbm" by its "#define NAME_width"; empty
// when none fits.
QByteArray pictureFormatOfHead(QByteArrayView head);

// The kind in words of the language (1 German, 2 English), with its article: "a PNG
// picture", "a Palm database of type DATA, creator addr (an address book)".
QString describedFileKind(const FileKindFound& found, int sprache);

// Four bytes of a Palm header as text: printable ASCII as it is, every other byte (and the
// backslash) as \xNN.
QString palmCode(QByteArrayView code);
