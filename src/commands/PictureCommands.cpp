// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PictureCommands.h"

#include <QFileInfo>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/PictureFormats.h"
#include "commands/PictureLosses.h"
#include "commands/Report.h"
#include "core/Failure.h"
#include "core/SafeNames.h"
#include "core/SafeWriter.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

QString codeOf(const IconRows& rows) {
    QString code;
    for (const std::uint8_t byte : rows) {
        code += hexPair(byte);
    }
    return code;
}

const PictureFormats& pictures(const Editor& editor) {
    if (!editor.pictures) {
        throw Failure::of(Failure::Internal);
    }
    return *editor.pictures;
}

// The picture chosen in an open dialog of `title`; nothing when cancelled.
std::optional<QString> choosePicture(Editor& editor, const Bilingual& title) {
    const std::optional<ImageDialogChoice> choice = editor.platform().showImageDialog(
        {title.pick(editor.sprache),
         FileDialogMode::Open,
         {texts::imagesFilter.pick(editor.sprache), texts::fontsFilter.pick(editor.sprache),
          texts::allFilesFilter.pick(editor.sprache)},
         QString()});
    return choice ? std::optional<QString>(choice->path) : std::nullopt;
}

// The icons of the picture at `path`, or nothing with the reason shown.
std::optional<std::vector<PictureEntry>> readChosen(Editor& editor, const QString& path) {
    try {
        return readPictureFile(pictures(editor), path, {});
    } catch (const Failure& failure) {
        editor.message(texts::imageNotRead.pick(editor.sprache)
                           .arg(QFileInfo(path).fileName(), failure.describedIn(editor.sprache)),
                       MsgIcon::Critical);
        return std::nullopt;
    }
}

// A file to write, chosen in a save dialog among `kinds` (one filter each), proposed as
// `baseName` made a plain file name; the kind by a picture extension the user typed, else by
// the filter, whose extension is then appended.
struct WriteChoice {
    QString path;
    PictureKind kind;
};
std::optional<WriteChoice> chooseTarget(
    Editor& editor, const Bilingual& title, const QString& baseName,
    const std::vector<std::pair<PictureKind, Bilingual>>& kinds) {
    static const QHash<PictureKind, QString> extensions = {
        {PictureKind::Png, QStringLiteral(".png")},
        {PictureKind::Xbm, QStringLiteral(".xbm")},
        {PictureKind::CHeader, QStringLiteral(".h")},
        {PictureKind::Bdf, QStringLiteral(".bdf")},
        {PictureKind::Psf, QStringLiteral(".psf")}};
    QStringList filters;
    for (const auto& kind : kinds) {
        filters << kind.second.pick(editor.sprache);
    }
    const std::optional<ImageDialogChoice> choice = editor.platform().showImageDialog(
        {title.pick(editor.sprache), FileDialogMode::Save, filters,
         plainFileName(baseName) + extensions.value(kinds.front().first)});
    if (!choice) {
        return std::nullopt;
    }
    const PictureKind typed = pictureKindOfName(choice->path);
    for (const auto& kind : kinds) {
        if (kind.first == typed) {
            return WriteChoice{choice->path, typed};
        }
    }
    const PictureKind chosen =
        kinds[std::clamp<std::size_t>(choice->filter, 0, kinds.size() - 1)].first;
    return WriteChoice{choice->path + extensions.value(chosen), chosen};
}

void writeChosen(Editor& editor, const WriteChoice& target,
                 const std::vector<PictureEntry>& entries) {
    PictureWriteOptions options;
    // A PNG shows the icons at a size a page can show; an X bitmap is the bitmap itself.
    options.layout.scale = target.kind == PictureKind::Png ? EditorPictureScale : 1;
    // What the file cannot keep is told before it is written; Cancel writes nothing.
    const QStringList losses =
        wordedLosses(pictureLosses(entries, target.kind, options.layout), editor.sprache);
    if (!losses.isEmpty() &&
        editor.message(texts::lossQuestion.pick(editor.sprache)
                           .arg(QFileInfo(target.path).fileName(), losses.join(QLatin1Char('\r'))),
                       MsgIcon::Information, MsgButtons::OkCancel, texts::zof,
                       MsgAnswer::Ok) != MsgAnswer::Ok) {
        return;
    }
    try {
        writeFileSafely(target.path, pictures(editor).writePicture(
                                         entries, target.kind,
                                         QFileInfo(target.path).completeBaseName(), options));
    } catch (const Failure& failure) {
        editor.message(
            texts::imageNotWritten.pick(editor.sprache)
                .arg(QFileInfo(target.path).fileName(), failure.describedIn(editor.sprache)),
            MsgIcon::Critical);
    }
}

PictureEntry currentIcon(const Editor& editor) {
    PictureEntry entry{editor.name, editor.icon.rows()};
    if (editor.icon.codezeile != codeOf(entry.rows)) {
        entry.code = editor.icon.codezeile;
    }
    return entry;
}

}  // namespace

void copyIconAsImage(Editor& editor) {
    try {
        PictureWriteOptions options;
        options.layout.scale = EditorPictureScale;
        const QByteArray png =
            pictures(editor).writePicture({currentIcon(editor)}, PictureKind::Png, {}, options);
        editor.platform().setClipboardImage(png, editor.icon.codezeile);
    } catch (const Failure& failure) {
        editor.message(failure.describedIn(editor.sprache), MsgIcon::Critical);
    }
}

void loadIconImage(Editor& editor) {
    const std::optional<QString> path = choosePicture(editor, texts::loadImageTitle);
    if (!path) {
        return;
    }
    const std::optional<std::vector<PictureEntry>> icons = readChosen(editor, *path);
    if (!icons) {
        return;
    }
    IconAnzeigen(editor, codeOf(icons->front().rows));
    setName(editor, cellName(QFileInfo(*path).completeBaseName(), 0));
    editor.icon.icongeaendert = true;
}

void saveIconAsImage(Editor& editor) {
    const QString base = editor.name.isEmpty() ? QStringLiteral("ZOF_Icon") : editor.name;
    const std::optional<WriteChoice> target =
        chooseTarget(editor, texts::saveImageTitle, base,
                     {{PictureKind::Png, texts::pngFilter}, {PictureKind::Xbm, texts::xbmFilter}});
    if (target) {
        writeChosen(editor, *target, {currentIcon(editor)});
    }
}

void pasteIconImage(Editor& editor) {
    QByteArray bytes;
    try {
        bytes = editor.platform().clipboardImage();
    } catch (const Failure& failure) {
        // A clipboard that cannot be read is told as the icon's text paste tells it.
        reportFailure(editor, failure, FailureWording::Paste);
        return;
    }
    if (bytes.isEmpty()) {
        editor.message(texts::clipboardNoImage.pick(editor.sprache), MsgIcon::Critical);
        return;
    }
    std::vector<PictureEntry> icons;
    try {
        icons = pictures(editor).readPicture(bytes, false, QString(), {});
    } catch (const Failure& failure) {
        editor.message(texts::imageNotRead.pick(editor.sprache)
                           .arg(texts::clipboardName.pick(editor.sprache),
                                failure.describedIn(editor.sprache)),
                       MsgIcon::Critical);
        return;
    }
    // The paste's question, asked where it would replace a change; unlike the text paste a
    // No keeps the icon, and the name field stays whatever the answer.
    if ((editor.icon.icongeaendert || editor.dateigeaendert || editor.dateigeladen) &&
        !confirmDelete(editor)) {
        return;
    }
    IconAnzeigen(editor, codeOf(icons.front().rows));
    editor.icon.icongeaendert = true;
}

bool appendIconsFromImage(Editor& editor) {
    const std::optional<QString> path = choosePicture(editor, texts::appendImageTitle);
    if (!path) {
        return false;
    }
    const std::optional<std::vector<PictureEntry>> icons = readChosen(editor, *path);
    if (!icons) {
        return false;
    }
    const int count = editor.dateigeladen ? editor.zeilen.count() : 0;
    const int room = IconList::MaxEntries - count;
    if (int(icons->size()) > room) {
        editor.message(texts::imageDoesNotFit.pick(editor.sprache)
                           .arg(texts::counted(int(icons->size()), texts::oneIcon, texts::manyIcons,
                                               editor.sprache),
                                QString::number(room)),
                       MsgIcon::Exclamation);
        return false;
    }
    std::vector<QString> entries;
    for (const PictureEntry& icon : *icons) {
        entries.push_back(listEntryOfPicture(icon));
    }
    if (!editor.dateigeladen) {
        editor.zeilen = IconList();
        editor.dateigeladen = true;
        editor.listControlsEnabled = true;
        editor.showIconsEntryEnabled = true;
        editor.windowTitle = texts::untitledListTitle.pick(editor.sprache);
        editor.cdo.fileTitle.clear();
    }
    editor.zeilen.splice(count + 1, 0, entries);
    editor.dateigeaendert = true;
    return true;
}

void exportListAsPicture(Editor& editor) {
    std::vector<PictureEntry> entries;
    try {
        entries = pictureEntriesOfList(editor.zeilen);
    } catch (const Failure& failure) {
        editor.message(failure.describedIn(editor.sprache), MsgIcon::Critical);
        return;
    }
    const QString base = editor.cdo.fileTitle.isEmpty()
                             ? QStringLiteral("NoName")
                             : QFileInfo(editor.cdo.fileTitle).completeBaseName();
    const std::optional<WriteChoice> target =
        chooseTarget(editor, texts::exportListTitle, base,
                     {{PictureKind::Png, texts::pngFilter},
                      {PictureKind::Xbm, texts::xbmFilter},
                      {PictureKind::CHeader, texts::headerFilter},
                      {PictureKind::Bdf, texts::bdfFilter},
                      {PictureKind::Psf, texts::psfFilter}});
    if (target) {
        writeChosen(editor, *target, entries);
    }
}
