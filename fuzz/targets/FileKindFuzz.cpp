// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The recognition of a file's kind. Invariants: it agrees with the rules of the readers and
// writers it stands beside (the memo database's claim, the list's header test, the picture
// signatures); it looks at no more than its head; only a Palm database carries a type and
// creator, four bytes each; and the kind in words of either language is never empty and holds
// no control character, whatever bytes a Palm header names.

#include "../FuzzSupport.h"
#include "core/FileKind.h"
#include "core/IconList.h"
#include "core/MemoDatabase.h"

namespace {

void checkWords(const QString& words) {
    fuzz::check(!words.isEmpty(), "a kind without words");
    for (const QChar c : words) {
        fuzz::check(c.unicode() >= 0x20 && c.unicode() != 0x7F, "a control character in the words");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const FileKindFound found = fileKindOf(bytes, bytes.size());

    fuzz::check((found.kind == FileKind::Empty) == bytes.isEmpty(), "empty told wrongly");
    fuzz::check((found.kind == FileKind::MemoDatabase) == claimsMemoDatabase(bytes),
                "a memo database told otherwise than its writer tells it");
    if (!claimsMemoDatabase(bytes) && !bytes.isEmpty()) {
        fuzz::check(
            (found.kind == FileKind::ListFile) == headerTest(QString::fromLatin1(bytes.left(6))),
            "a list told otherwise than its reader tells it");
    }
    const QByteArray picture = pictureFormatOfHead(bytes);
    if (found.kind == FileKind::Png || found.kind == FileKind::Gif || found.kind == FileKind::Bmp ||
        found.kind == FileKind::Pnm || found.kind == FileKind::Xbm) {
        fuzz::check(!picture.isEmpty(), "a picture that the image reader would not take");
    }
    if (picture == "png" || picture == "gif") {
        fuzz::check(found.kind == FileKind::Png || found.kind == FileKind::Gif ||
                        found.kind == FileKind::MemoDatabase || found.kind == FileKind::ListFile,
                    "a PNG or GIF by its signature told as something else");
    }
    const bool palm = found.kind == FileKind::PalmDatabase;
    fuzz::check(palm ? found.type.size() == 4 && found.creator.size() == 4
                     : found.type.isEmpty() && found.creator.isEmpty(),
                "a type and creator where there is no Palm database");

    // Nothing past the head is looked at.
    if (bytes.size() > FileKindHeadSize) {
        const FileKindFound head = fileKindOf(bytes.left(FileKindHeadSize), bytes.size());
        fuzz::check(
            head.kind == found.kind && head.type == found.type && head.creator == found.creator,
            "the kind depends on bytes past the head");
    }
    // A Palm database holds at least its header.
    if (palm) {
        fuzz::check(bytes.size() >= MemoDatabase::HeaderSize,
                    "a Palm database shorter than its header");
    }

    checkWords(describedFileKind(found, 1));
    checkWords(describedFileKind(found, 2));
    return 0;
}
