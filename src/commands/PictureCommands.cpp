// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PictureCommands.h"

#include <QFileInfo>
#include <algorithm>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/ExportLayout.h"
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
    const std::optional<ImageDialogChoice> choice =
        editor.platform().showImageDialog({title.pick(editor.sprache),
                                           FileDialogMode::Open,
                                           {openPictureFilter(pictures(editor), editor.sprache),
                                            openFontFilter(pictures(editor), editor.sprache),
                                            texts::allFilesFilter.pick(editor.sprache)},
                                           QString(),
                                           editor.cdo.fileName});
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

// A file to write, chosen in a save dialog among the formats of `use` (one filter each),
// proposed as `baseName` made a plain file name; the format by a suffix of one of them that
// the user typed, else by the filter, whose suffix is then appended.
struct WriteChoice {
    QString path;
    const PictureFormat* format;
};
std::optional<WriteChoice> chooseTarget(Editor& editor, const Bilingual& title,
                                        const QString& baseName, PictureUse use) {
    const std::vector<const PictureFormat*> formats = pictures(editor).offered(use);
    if (formats.empty()) {
        throw Failure::of(Failure::Internal);
    }
    const auto suffixOf = [](const PictureFormat* format) {
        return QLatin1Char('.') + format->suffixes.front();
    };
    QStringList filters;
    for (const PictureFormat* format : formats) {
        filters << format->saveFilter->pick(editor.sprache);
    }
    const std::optional<ImageDialogChoice> choice = editor.platform().showImageDialog(
        {title.pick(editor.sprache), FileDialogMode::Save, filters,
         plainFileName(baseName) + suffixOf(formats.front()), editor.cdo.fileName});
    if (!choice) {
        return std::nullopt;
    }
    const PictureFormat* typed = pictures(editor).toWrite(choice->path);
    if (std::find(formats.begin(), formats.end(), typed) != formats.end()) {
        return WriteChoice{choice->path, typed};
    }
    const PictureFormat* chosen =
        formats[std::clamp<std::size_t>(choice->filter, 0, formats.size() - 1)];
    return WriteChoice{choice->path + suffixOf(chosen), chosen};
}

// How the entries are written to `target`: a picture of cells in the layout chosen in the
// options dialog, proposed as chosen last (nothing when it was cancelled); a font or a header,
// which has no layout, as it is.
std::optional<PictureWriteOptions> chooseOptions(Editor& editor, const WriteChoice& target,
                                                 const std::vector<PictureEntry>& entries) {
    const PictureFormat& format = *target.format;
    PictureWriteOptions options;
    options.layout.scale = format.editorScale;
    if (!(format.lays & LaysOutCells)) {
        return options;
    }
    const QString folder = editor.platform().configDirectory();
    ExportOptionsRequest request;
    request.sprache = editor.sprache;
    request.fileName = QFileInfo(target.path).fileName();
    request.layout = rememberedLayout(folder, format);
    request.cells = entries.size() > 1;
    request.transparency = (format.lays & HoldsTransparency) != 0;
    // What means nothing for this file is what it has always been written with.
    if (!request.cells) {
        request.layout.columns = SheetLayout().columns;
        request.layout.gap = false;
    }
    request.layout.transparent = request.layout.transparent && request.transparency;
    const PictureFormats& formats = pictures(editor);
    const int sprache = editor.sprache;
    const bool transparency = request.transparency;
    // Shown as a PNG: every format of cells checks a layout as a PNG does.
    const SheetPreviewer preview = [&formats, &entries, sprache,
                                    transparency](const SheetLayout& layout) {
        PictureWriteOptions shown;
        shown.layout = layout;
        shown.layout.transparent = layout.transparent && transparency;
        try {
            return SheetPreview{formats.writePicture(entries, formats.named("png"), {}, shown), {}};
        } catch (const Failure& failure) {
            return SheetPreview{{}, failure.describedIn(sprache)};
        }
    };
    const std::optional<SheetLayout> chosen = editor.platform().showExportOptions(request, preview);
    if (!chosen) {
        return std::nullopt;
    }
    options.layout = *chosen;
    if (!request.cells) {
        options.layout.columns = request.layout.columns;
        options.layout.gap = false;
    }
    options.layout.transparent = chosen->transparent && request.transparency;
    rememberLayout(folder, format, options.layout, request.cells);
    return options;
}

void writeChosen(Editor& editor, const WriteChoice& target,
                 const std::vector<PictureEntry>& entries) {
    const std::optional<PictureWriteOptions> chosenOptions = chooseOptions(editor, target, entries);
    if (!chosenOptions) {
        return;
    }
    const PictureWriteOptions& options = *chosenOptions;
    // What the file cannot keep is told before it is written; Cancel writes nothing.
    const QStringList losses =
        wordedLosses(pictureLosses(entries, *target.format, options.layout), editor.sprache);
    if (!losses.isEmpty() &&
        editor.message(texts::lossQuestion.pick(editor.sprache)
                           .arg(QFileInfo(target.path).fileName(), losses.join(QLatin1Char('\r'))),
                       MsgIcon::Information, MsgButtons::OkCancel, texts::zof,
                       MsgAnswer::Ok) != MsgAnswer::Ok) {
        return;
    }
    try {
        writeFileSafely(target.path, pictures(editor).writePicture(
                                         entries, *target.format,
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
        // The clipboard carries a picture as a PNG.
        const PictureFormats& formats = pictures(editor);
        const QByteArray png =
            formats.writePicture({currentIcon(editor)}, formats.named("png"), {}, options);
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
        chooseTarget(editor, texts::saveImageTitle, base, PictureUse::ForIcon);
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
        icons = pictures(editor).readPicture(bytes, nullptr, QString(), {});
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
        chooseTarget(editor, texts::exportListTitle, base, PictureUse::ForList);
    if (target) {
        writeChosen(editor, *target, entries);
    }
}
