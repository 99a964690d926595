// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a list from the clipboard as the command does it: the header test, the reader,
// the check that every entry can be shown and taken over, the thumbnails and the take-over
// of the thumbnail clicked. A text is refused with the editor as it was, or read whole; a
// click shows that entry in the editor; applying it back and copying the list never fails.

#include <algorithm>

#include "../FuzzSupport.h"
#include "commands/Editor.h"
#include "commands/ListCommands.h"
#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/Texts.h"
#include "core/Thumbnails.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    for (const bool utf8 : {false, true}) {
        const QString text = utf8 ? QString::fromUtf8(input.text) : decode1252(input.text);
        FakePlatform platform(FakePlatform::Answering::Steered);
        platform.steeredClicks = input.steering;
        platform.clipboard = text;
        Editor editor(platform);
        editor.sprache = utf8 ? 2 : 1;
        editor.zeilen = previousList();
        const QStringList before = allSlots(editor.zeilen);
        const QString codeBefore = editor.icon.codezeile;

        // What the command must decide, worked out beside it.
        IconList expected = editor.zeilen;
        const bool readable = expected.readText(text) && allEntriesLoadable(expected);

        readListFromClipboard(editor);
        fuzz::check(platform.waitDepth == 0, "the wait pointer stays on");
        fuzz::check(
            std::ranges::all_of(platform.browserWaitDepths, [](int depth) { return depth == 0; }),
            "the browser shows with the wait pointer on");
        if (!readable) {
            fuzz::check(platform.boxes.size() == 1 && platform.browsers.empty(),
                        "a refused text opens the browser");
            fuzz::check(platform.boxes.back().text == texts::noListInClipboard.pick(editor.sprache),
                        "refused with another message");
            fuzz::check(allSlots(editor.zeilen) == before, "a refused text changed the list");
            fuzz::check(editor.icon.codezeile == codeBefore, "a refused text changed the icon");
            fuzz::check(!editor.dateigeladen, "a refused text loaded a list");
            continue;
        }
        fuzz::check(platform.browsers.size() == 1, "a readable list shows no browser");
        fuzz::check(entriesOf(editor.zeilen) == entriesOf(expected), "not the entries read");
        fuzz::check(editor.dateigeladen, "no list loaded");
        const std::vector<Thumbnail> thumbnails = buildThumbnails(editor.zeilen);
        fuzz::check(static_cast<int>(thumbnails.size()) == editor.zeilen.count(),
                    "one thumbnail each");
        if (editor.nummer > 0) {
            fuzz::check(editor.nummer <= editor.zeilen.count(), "a pick outside the list");
            const EntryParts parts = splitEntry(editor.zeilen.slot(editor.nummer));
            fuzz::check(editor.icon.codezeile == parts.code, "the pick is not in the editor");
            fuzz::check(editor.altcode == parts.code, "the pick is not the undo source");
            fuzz::check(editor.name == parts.name.left(25), "the pick's name is not in the field");
            // Applied back unchanged: refused only for a name no file can hold.
            const QString entry = editor.zeilen.slot(editor.nummer);
            const std::size_t boxes = platform.boxes.size();
            applyChanges(editor);
            if (editor.dateigeaendert) {
                fuzz::check(firstCharacterNot1252(editor.name).isEmpty(),
                            "a name outside Windows-1252 was applied");
                fuzz::check(
                    editor.zeilen.slot(editor.nummer) ==
                        entry.left(2) + editor.name + QLatin1Char('=') + editor.icon.codeLabel,
                    "apply did not write the entry");
            } else {
                fuzz::check(platform.boxes.size() == boxes + 1 && platform.nameFocusRequests == 1,
                            "apply refused without a word");
                fuzz::check(editor.zeilen.slot(editor.nummer) == entry,
                            "a refused apply changed the entry");
            }
        }
        copyList(editor);
        fuzz::check(platform.clipboard == editor.zeilen.text(), "copy does not give the list text");
        IconList again;
        fuzz::check(again.readText(platform.clipboard) && allEntriesLoadable(again),
                    "a copied list cannot be read again");
    }
    return 0;
}
