// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatform.h"

#include <QFileInfo>

#include "core/Failure.h"

FakePlatform::FakePlatform(Answering answering) : answering_(answering) {
    if (answering == Answering::Steered) {
        directory = config = state = QStringLiteral("/nonexistent");
        directoryWritable = false;
        return;
    }
    directory = ownDirectory_.emplace().path();
    config = ownConfig_.emplace().path() + QStringLiteral("/.config/Zofograf");
    state = ownConfig_->path() + QStringLiteral("/.local/state/zofograf");
}

MsgAnswer FakePlatform::messageBox(const QString& text, const QString& title, MsgIcon icon,
                                   MsgButtons buttons, std::optional<MsgAnswer> defaultAnswer) {
    aboutToShowModal();
    boxes.push_back(
        Box{text, title, icon, buttons, waitDepth, defaultAnswer.value_or(firstAnswer(buttons))});
    if (!answers.empty()) {
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    if (answering_ == Answering::Steered) {
        const qsizetype k = qsizetype(boxes.size()) - 1;
        const bool second =
            !steeredAnswers.isEmpty() && (steeredAnswers[k % steeredAnswers.size()] & 1) != 0;
        if (second) {
            return dismissAnswer(buttons);
        }
        return firstAnswer(buttons);
    }
    if (buttons != MsgButtons::Ok) {
        ++unscripted;
    }
    return dismissAnswer(buttons);
}

bool FakePlatform::showFileDialog(FileDialogState& cdo, FileDialogMode mode) {
    aboutToShowModal();
    dialogs.push_back(DialogShown{cdo, mode});
    std::optional<QString> choice;
    if (fileChoices.empty()) {
        ++unscripted;
    } else {
        choice = fileChoices.front();
        fileChoices.pop_front();
    }
    if (!choice) {
        if (cdo.cancelError) {
            throw Failure::of(Failure::DialogCancelled);
        }
        return false;
    }
    QString path = *choice;
    // Like the real dialog: a typed name without an extension gets the default one.
    if (!cdo.defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + cdo.defaultExt;
    }
    cdo.fileName = path;
    cdo.fileTitle = QFileInfo(path).fileName();
    return true;
}

void FakePlatform::setClipboardText(const QString& text) {
    if (!clipboardWritable) {
        throw Failure::of(Failure::ClipboardLocked);
    }
    clipboard = text;
}

std::optional<ImageDialogChoice> FakePlatform::showImageDialog(const ImageDialogRequest& request) {
    if (beforeModal) {
        beforeModal();
    }
    imageDialogs.push_back(request);
    if (imageChoices.empty()) {
        ++unscripted;
        return std::nullopt;
    }
    const std::optional<ImageDialogChoice> choice = imageChoices.front();
    imageChoices.pop_front();
    return choice;
}

std::optional<PictureReadOptions> FakePlatform::showImportOptions(
    const ImportOptionsRequest& request) {
    if (beforeModal) {
        beforeModal();
    }
    importDialogs.push_back(request);
    importProposedPreviews.push_back(request.preview(request.proposed));
    std::optional<PictureReadOptions> taken = request.proposed;
    if (!importAnswers.empty()) {
        taken = importAnswers.front();
        importAnswers.pop_front();
    }
    if (taken) {
        importTakenPreviews.push_back(request.preview(*taken));
    }
    return taken;
}

std::optional<SheetLayout> FakePlatform::showExportOptions(const ExportOptionsRequest& request,
                                                           const SheetPreviewer& preview) {
    aboutToShowModal();
    std::optional<SheetLayout> answer = request.layout;
    if (!exportLayouts.empty()) {
        answer = exportLayouts.front();
        exportLayouts.pop_front();
    }
    const SheetPreview proposed = preview(request.layout);
    exportOptions.push_back({request, proposed, answer ? preview(*answer) : SheetPreview{}});
    // The dialog's OK is off for a layout it cannot write: what is left is Cancel.
    if (answer && exportOptions.back().answered.png.isEmpty()) {
        ++unscripted;
        return std::nullopt;
    }
    return answer;
}

QString FakePlatform::clipboardText() {
    ++clipboardReads;
    if (!clipboardAnswers) {
        throw Failure::of(Failure::ClipboardSilent);
    }
    return clipboard;
}

QByteArray FakePlatform::clipboardImage() {
    ++clipboardReads;
    if (!clipboardAnswers) {
        throw Failure::of(Failure::ClipboardSilent);
    }
    return clipboardPng;
}

void FakePlatform::setClipboardImage(const QByteArray& png, const QString& text) {
    if (!clipboardWritable) {
        throw Failure::of(Failure::ClipboardLocked);
    }
    clipboardPng = png;
    clipboard = text;
}

void FakePlatform::setWaitPointer(bool on) {
    if (on) {
        ++waitDepth;
        ++waitShown;
    } else {
        --waitDepth;
    }
}

std::optional<int> FakePlatform::showBrowser(const BrowserContent& content,
                                             const BrowserEditor& editor) {
    aboutToShowModal();
    browsers.push_back(content);
    browserWaitDepths.push_back(waitDepth);
    if (editor) {
        ++browsersWithEditor;
        while (!browserEdits.empty()) {
            const BrowserEdit edit = browserEdits.front();
            browserEdits.pop_front();
            editResults.push_back(editor(edit));
        }
    }
    if (!browserClicks.empty()) {
        const std::optional<int> click = browserClicks.front();
        browserClicks.pop_front();
        return click;
    }
    if (answering_ == Answering::Steered && !steeredClicks.isEmpty() &&
        !content.thumbnails.empty()) {
        const qsizetype k = qsizetype(browsers.size()) - 1;
        const int click = static_cast<unsigned char>(steeredClicks[k % steeredClicks.size()]);
        if (click > 0) {
            const auto n = content.thumbnails.size();
            return content.thumbnails[static_cast<std::size_t>(click - 1) % n].slot;
        }
    }
    return std::nullopt;
}

int FakePlatform::showLanguageWindow() {
    aboutToShowModal();
    ++languageWindowShown;
    return languageChoice;
}

bool FakePlatform::launchProgram(const QString& program, const QStringList& arguments) {
    launches.push_back(Launch{program, arguments});
    return launchSucceeds;
}

void FakePlatform::showAbout(int sprache, const std::function<void()>& sysInfo) {
    aboutToShowModal();
    aboutShown.push_back(sprache);
    aboutSysInfo = sysInfo;
}

void FakePlatform::aboutToShowModal() {
    if (beforeModal) {
        beforeModal();
    }
}

QStringList FakePlatform::boxTexts() const {
    QStringList list;
    for (const Box& box : boxes) {
        list << box.text;
    }
    return list;
}
