#include "commands/FileChoice.h"

#include "core/Failure.h"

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
