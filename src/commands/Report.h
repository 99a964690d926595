// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <new>

#include "commands/Editor.h"
#include "core/Failure.h"

// How a command words a failure: each family of commands has its own box text.
enum class FailureWording {
    General,       // opening a list, loading an icon file, undo, the browser
    Save,          // saving a list
    Copy,          // copying to the clipboard, saving an icon file
    Paste,         // pasting an icon, reading the clipboard
    LanguageFile,  // writing the language file
};

// The one place where a failure becomes a message box: the critical box titled "Z.O.F."
// with the description (in the interface language where the program words it itself) and
// the number, worded as the command's family words them.
void reportFailure(Editor& editor, const Failure& failure,
                   FailureWording wording = FailureWording::General);

// Runs a command so that nothing it throws ends the program: every command reports its own
// failures, and whatever still escapes (out of memory, say) is shown as a failure box.
template <typename Command>
void guarded(Editor& editor, Command&& command) {
    try {
        command();
    } catch (const Failure& failure) {
        reportFailure(editor, failure);
    } catch (const std::bad_alloc&) {
        reportFailure(editor, Failure::of(Failure::OutOfMemory));
    } catch (const std::exception& e) {
        reportFailure(editor, Failure::of(Failure::Internal, QString::fromLocal8Bit(e.what())));
    }
}
