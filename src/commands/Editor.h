// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "commands/EditorState.h"
#include "commands/Platform.h"
#include "commands/StepHistory.h"
#include "core/Texts.h"

// The editor: its state, the platform it works through and its step history. The commands are
// free functions over it, one header per family in commands/.
class Editor : public EditorState {
public:
    explicit Editor(Platform& platform) : platform_(platform) {}

    // Ctrl+Z and Ctrl+Y: every action a step.
    StepHistory history;

    Platform& platform() { return platform_; }

    // The message box with the title "Z.O.F." unless another is given, Enter pressing
    // `defaultAnswer` (the first button unless named).
    MsgAnswer message(const QString& text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                      const QString& title = texts::zof,
                      std::optional<MsgAnswer> defaultAnswer = std::nullopt);

private:
    Platform& platform_;
};
