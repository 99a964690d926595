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
#include "core/AdditionSettings.h"
#include "core/Failure.h"
#include "core/Icon.h"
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

// The options last taken in the options dialog, kept in the additions' settings in the
// platform's configuration folder.
const QString ThresholdKey = QStringLiteral("import/threshold");
const QString LightIsOnKey = QStringLiteral("import/lightIsOn");

PictureReadOptions lastImportOptions(const QString& folder) {
    PictureReadOptions options;
    const auto settings = additionSettingsIn(folder);
    const int threshold = settings->value(ThresholdKey, options.threshold).toInt();
    // A value edited by hand out of its range leaves the default.
    if (threshold >= 1 && threshold <= 255) {
        options.threshold = threshold;
    }
    options.invert = settings->value(LightIsOnKey, false).toBool();
    return options;
}

void keepImportOptions(const QString& folder, const PictureReadOptions& options) {
    const auto settings = additionSettingsIn(folder);
    settings->setValue(ThresholdKey, options.threshold);
    settings->setValue(LightIsOnKey, options.invert);
}

// The icons of the picture at `path` with the options taken in the options dialog, which
// shows what they give before anything changes; nothing when the dialog was cancelled or the
// picture is refused (the reason shown). With `room`, more icons than it are refused.
std::optional<std::vector<PictureEntry>> readChosen(Editor& editor, const QString& path,
                                                    std::optional<int> room) {
    const QString fileName = QFileInfo(path).fileName();
    const auto refuse = [&](const Failure& failure) {
        editor.message(texts::imageNotRead.pick(editor.sprache)
                           .arg(fileName, failure.describedIn(editor.sprache)),
                       MsgIcon::Critical);
    };
    PictureFile file;
    try {
        file = loadPictureFile(pictures(editor), path);
    } catch (const Failure& failure) {
        refuse(failure);
        return std::nullopt;
    }
    const PictureFormats& formats = pictures(editor);
    PictureReadOptions proposed = lastImportOptions(editor.platform().configDirectory());
    PictureReadNotes notes;
    try {
        formats.readPicture(file.bytes, file.format, file.baseName, proposed, &notes);
    } catch (const Failure& failure) {
        // Refused before its pixels were decoded (damaged, too large, a broken font): no option
        // changes that.
        if (notes.size.isEmpty()) {
            refuse(failure);
            return std::nullopt;
        }
    }
    // A sheet that carries its layout is cut as it says while its cell is the one chosen.
    const QSize ownCell = notes.ownCell;
    const auto effective = [ownCell](PictureReadOptions options) {
        options.ownLayout =
            !ownCell.isEmpty() && QSize(options.cellWidth, options.cellHeight) == ownCell;
        return options;
    };
    const QSize cell = ownCell.isEmpty() ? QSize(Icon::Size, Icon::Size) : ownCell;
    proposed.cellWidth = cell.width();
    proposed.cellHeight = cell.height();

    ImportOptionsRequest request;
    request.sprache = editor.sprache;
    request.fileName = fileName;
    request.proposed = proposed;
    request.optionsApply = !notes.size.isEmpty();
    request.pictureSize = notes.size;
    if (notes.framesLeftOut > 0) {
        request.notes << texts::importFramesLeftOut
                             .arg(texts::counted(notes.framesLeftOut + 1, texts::oneFrame,
                                                 texts::manyFrames))
                             .pick(editor.sprache);
    }
    if (!room) {
        request.notes << texts::importFirstIsLoaded.pick(editor.sprache);
    }
    const int sprache = editor.sprache;
    // The picture's bytes are shared, not copied; the request may outlive this call (a test
    // keeps it), the formats outlive the editor.
    const PictureFormats* library = &formats;
    request.preview = [library, file, effective, room, sprache](const PictureReadOptions& options) {
        ImportPreview preview;
        try {
            const std::vector<PictureEntry> icons = library->readPicture(
                file.bytes, file.format, file.baseName, effective(options), nullptr);
            for (const PictureEntry& icon : icons) {
                preview.icons.push_back(icon.rows);
            }
            preview.count =
                texts::counted(int(icons.size()), texts::oneIcon, texts::manyIcons, sprache);
            if (room && int(icons.size()) > *room) {
                preview.refusal =
                    texts::imageDoesNotFit.pick(sprache).arg(preview.count, QString::number(*room));
            }
        } catch (const Failure& failure) {
            preview.icons.clear();
            preview.count.clear();
            preview.refusal = texts::importRefused.pick(sprache).arg(failure.describedIn(sprache));
        }
        return preview;
    };
    const std::optional<PictureReadOptions> taken = editor.platform().showImportOptions(request);
    if (!taken) {
        return std::nullopt;
    }
    if (request.optionsApply) {
        keepImportOptions(editor.platform().configDirectory(), *taken);
    }
    try {
        return formats.readPicture(file.bytes, file.format, file.baseName, effective(*taken),
                                   nullptr);
    } catch (const Failure& failure) {
        refuse(failure);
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
    std::optional<PictureWriteOptions> chosenOptions = chooseOptions(editor, target, entries);
    if (!chosenOptions) {
        return;
    }
    PictureWriteOptions& options = *chosenOptions;
    options.suffix = suffixOfName(*target.format, target.path);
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
                                         pictures(editor).baseName(target.path), options));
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
    const std::optional<std::vector<PictureEntry>> icons = readChosen(editor, *path, std::nullopt);
    if (!icons) {
        return;
    }
    IconAnzeigen(editor, codeOf(icons->front().rows));
    setName(editor, cellName(pictures(editor).baseName(*path), 0));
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
    const int count = editor.dateigeladen ? editor.zeilen.count() : 0;
    const int room = IconList::MaxEntries - count;
    const std::optional<std::vector<PictureEntry>> icons = readChosen(editor, *path, room);
    if (!icons) {
        return false;
    }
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
