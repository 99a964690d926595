// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting a code line from the clipboard: an empty clipboard, a text of another length than
// 16 and a text that cannot be drawn are refused with the editor as it was; a text that can
// is drawn whole, shown in the label and marked as a change, whatever the delete question
// before it was answered.

#include "../FuzzSupport.h"
#include "commands/Editor.h"
#include "commands/IconClipboardCommands.h"
#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/Icon.h"
#include "core/Texts.h"
#include "support/FakePlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    for (const bool utf8 : {false, true}) {
        const QString text = utf8 ? QString::fromUtf8(input.text) : decode1252(input.text);
        FakePlatform platform(FakePlatform::Answering::Steered);
        platform.steeredAnswers = input.steering;
        platform.clipboard = text;
        Editor editor(platform);
        editor.sprache = utf8 ? 2 : 1;
        editor.dateigeladen = !input.steering.isEmpty() && (input.steering[0] & 2);
        editor.icon.IconEinfuegen(QStringLiteral("1818FF3C3C66C381"));
        editor.icon.codezeile = editor.icon.codeLabel = QStringLiteral("1818FF3C3C66C381");
        const Icon before = editor.icon;

        pasteIcon(editor);
        if (text.isEmpty() || text.size() != 16 || !isLoadableCodeLine(text)) {
            fuzz::check(platform.boxes.size() == 1, "a refused paste without exactly one box");
            fuzz::check(platform.boxes.back().icon == MsgIcon::Critical,
                        "refused without the error icon");
            if (text.isEmpty()) {
                fuzz::check(
                    platform.boxes.back().text == texts::clipboardEmpty.pick(editor.sprache),
                    "an empty clipboard with another message");
            } else if (text.size() != 16) {
                fuzz::check(platform.boxes.back().text ==
                                texts::clipboardUninterpretable.pick(editor.sprache),
                            "a text of another length with another message");
            } else {
                fuzz::check(platform.boxes.back().text.endsWith(QStringLiteral(" 13")),
                            "an undrawable text not as type mismatch");
            }
            fuzz::check(editor.icon.codezeile == before.codezeile &&
                            editor.icon.codeLabel == before.codeLabel,
                        "a refused paste changed the code line");
            for (int r = 0; r < Icon::Size; ++r) {
                fuzz::check(editor.icon.rowByte(r) == before.rowByte(r),
                            "a refused paste changed a row");
            }
            continue;
        }
        fuzz::check(editor.icon.codezeile == text && editor.icon.codeLabel == text,
                    "the pasted line is not shown");
        fuzz::check(editor.icon.icongeaendert, "a paste is no change");
        for (int r = 0; r < Icon::Size; ++r) {
            fuzz::check(
                pairByte(text.mid(2 * r, 2)) == std::optional<std::uint8_t>(editor.icon.rowByte(r)),
                "a row is not the pasted pair");
        }
    }
    return 0;
}
