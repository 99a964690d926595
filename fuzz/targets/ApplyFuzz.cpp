// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Applying the editor's icon to the list: a name that is empty, holds "=", a line break or
// a character that Windows-1252 cannot hold is refused with a word, the focus in the name
// field and the list unchanged; any other is written into slot `nummer` with the slot's old
// prefix, and the list can then still be saved and read back. The entry replacement itself
// refuses only slots outside 0 to 300.

#include <QBuffer>

#include "../FuzzSupport.h"
#include "commands/Editor.h"
#include "commands/ListCommands.h"
#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/Icon.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    const int pick =
        input.steering.isEmpty() ? 1 : static_cast<unsigned char>(input.steering[0]) % 6;
    for (const bool utf8 : {false, true}) {
        const QString typed = utf8 ? QString::fromUtf8(input.text) : decode1252(input.text);
        FakePlatform platform(FakePlatform::Answering::Steered);
        Editor editor(platform);
        editor.sprache = utf8 ? 2 : 1;
        fuzz::check(editor.zeilen.readText(QStringLiteral(
                        "DATEBK3\r\n#aA=0000000000000000\r\nxyB=FF\r\n#aC=1818FF3C3C66C381\r\n")),
                    "the start list");
        editor.nummer = pick == 5 ? 0 : pick;  // 4: the end marker's slot is never picked
        if (editor.nummer > editor.zeilen.count()) {
            editor.nummer = 0;
        }
        editor.name = NameLimit::cut(typed);
        editor.icon.toggle(3, 3);
        const QStringList before = allSlots(editor.zeilen);
        const QString old = editor.zeilen.slot(editor.nummer);

        applyChanges(editor);
        const bool refusable = editor.name.isEmpty() || editor.name.contains(QLatin1Char('=')) ||
                               editor.name.contains(QLatin1Char('\r')) ||
                               editor.name.contains(QLatin1Char('\n')) ||
                               !firstCharacterNot1252(editor.name).isEmpty();
        if (refusable) {
            fuzz::check(platform.boxes.size() == 1 && platform.nameFocusRequests == 1,
                        "refused without a word");
            fuzz::check(platform.boxes.back().icon == MsgIcon::Information,
                        "refused with another icon");
            fuzz::check(allSlots(editor.zeilen) == before, "a refused name changed the list");
            fuzz::check(!editor.dateigeaendert && editor.icon.icongeaendert,
                        "a refusal changed the flags");
            continue;
        }
        fuzz::check(platform.boxes.empty(), "a good name asked something");
        fuzz::check(editor.dateigeaendert && !editor.icon.icongeaendert, "apply set no flags");
        fuzz::check(editor.zeilen.slot(editor.nummer) ==
                        old.left(2) + editor.name + QLatin1Char('=') + editor.icon.codeLabel,
                    "the entry is not prefix, name, = and code line");
        const QByteArray bytes = editor.zeilen.fileBytes();  // a Failure here would abort
        IconList back;
        QBuffer file;
        file.setData(bytes);
        file.open(QIODevice::ReadOnly);
        fuzz::check(back.readFile(file), "the saved list is no list");
        fuzz::check(entriesOf(back) == entriesOf(editor.zeilen),
                    "the saved list reads back differently");
        if (editor.nummer > 0) {
            const EntryParts parts = splitEntry(back.slot(editor.nummer));
            fuzz::check(parts.name == editor.name && parts.code == editor.icon.codeLabel,
                        "the applied entry reads back differently");
        }
    }
    // The replacement itself.
    IconList list = previousList();
    const int slot =
        input.steering.size() > 1 ? static_cast<signed char>(input.steering[1]) * 3 : 1;
    try {
        list.replace(slot, decode1252(input.text), QStringLiteral("00"));
        fuzz::check(slot >= 0 && slot < IconList::SlotCount, "a slot outside the table replaced");
        fuzz::check(list.slot(slot).endsWith(QStringLiteral("=00")), "not the code line");
    } catch (const Failure& failure) {
        fuzz::check(failure.number == Failure::SubscriptOutOfRange &&
                        (slot < 0 || slot >= IconList::SlotCount),
                    "replace refused a slot of the table");
    }
    return 0;
}
