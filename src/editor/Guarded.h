#pragma once

#include <exception>
#include <new>

#include "editor/Editor.h"
#include "editor/Failure.h"
#include "lang/Texts.h"

// Runs a command so that nothing it throws ends the program: every command reports its own
// failures, and whatever still escapes (out of memory, say) is shown as a failure box.
template <typename Command>
void guarded(Editor& editor, Command&& command) {
    try {
        command();
    } catch (const Failure& failure) {
        editor.message(texts::windowsFailure(failure.description, failure.number),
                       MsgIcon::Critical);
    } catch (const std::bad_alloc&) {
        editor.message(texts::windowsFailure(QStringLiteral("Out of memory"), 7),
                       MsgIcon::Critical);
    } catch (const std::exception& e) {
        editor.message(texts::windowsFailure(QString::fromLocal8Bit(e.what()), 51),
                       MsgIcon::Critical);
    }
}
