#include "editor/Editor.h"
#include "editor/Failure.h"
#include "editor/TextFile.h"
#include "icon/Icon.h"
#include "lang/Texts.h"
#include "single/IconFile.h"

namespace {

// Shows `cdo`; false when the user cancelled. A cancel arrives either as the dialog's
// cancel failure or as no file name; every other failure passes on.
bool chooseFile(Platform& platform, FileDialogState& cdo, FileDialogMode mode) {
    try {
        return platform.showFileDialog(cdo, mode) && !cdo.fileName.isEmpty();
    } catch (const Failure& failure) {
        if (failure.number == Failure::DialogCancelled) {
            return false;
        }
        throw;
    }
}

}  // namespace

void Editor::loadIcon() {
    // The load sets only these three; the proposed name, the cancel setting and the flags
    // stay as the previous file command left them.
    cdo.title = texts::loadIconTitle;
    cdo.defaultExt = QStringLiteral("ZOF");
    cdo.filter = texts::iconFilter.de;
    try {
        if (!chooseFile(platform(), cdo, FileDialogMode::Open)) {
            return;
        }
        const QString line = readIconFileLine(cdo.fileName);
        // A line that cannot be drawn whole is refused before anything changes, so that
        // the grid, the code line and its label never disagree.
        if (!isLoadableCodeLine(line)) {
            throw Failure::of(Failure::TypeMismatch);
        }
        IconAnzeigen(line);
        // A file name too short to give a name fails here, with the loaded icon shown and
        // the name field and the change flag as they were.
        setName(iconNameFromFileTitle(cdo.fileTitle));
        icon.icongeaendert = true;
    } catch (const Failure& failure) {
        message(texts::windowsFailure(failure.description, failure.number), MsgIcon::Critical);
    }
    notify();
}

bool Editor::saveIcon() {
    cdo.title = texts::saveIconTitle.pick(sprache);
    cdo.defaultExt = QStringLiteral("zof");
    cdo.filter = texts::iconFilter.pick(sprache);
    cdo.fileName = proposedIconFileName(platform().programDirectory(), name);
    cdo.cancelError = true;
    cdo.flags = FileDialogState::OverwritePrompt;
    try {
        if (!chooseFile(platform(), cdo, FileDialogMode::Save)) {
            return false;
        }
        // The bytes are made before the file is touched, and the file is replaced only
        // when all of them are written: a failure leaves the previous file as it was.
        writeFileSafely(cdo.fileName, iconFileBytes(icon.codeLabel));
        return true;
    } catch (const Failure& failure) {
        message(texts::windowsFailureCopy(failure.description, failure.number), MsgIcon::Critical);
        return false;
    }
}
