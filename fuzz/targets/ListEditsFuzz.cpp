// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list edits, decoded from the text as a sequence of three-byte edits on a list whose
// length the steering bytes give: once on the list itself (insert, append, remove, move
// with places inside and outside the list), once through the browser's edits and the Add
// button of the main window, between changes of the name field, answers to the delete
// question and picks of entries. A model of the entries follows alongside. After every edit
// the end marker stands after the last entry, there are at most 299 entries, the entries
// are the model's, a refused edit changed nothing at all, and the numbers that point at an
// entry (ListChange::follow, `nummer`, the browser's number) still point at it, or are 0
// when it was deleted; a number that pointed at no entry points at none. The edited list
// can always be saved and read back.

#include <QBuffer>

#include "../FuzzSupport.h"
#include "commands/Editor.h"
#include "commands/ListEditCommands.h"
#include "core/Failure.h"
#include "core/Texts.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"

namespace {

// The entries of the model, each known by a number of its own.
struct Model {
    std::vector<int> ids;
    QStringList entries;  // the entries of the ids, kept alongside
    int nextId = 1;

    static QString entry(int id) { return iconEntry(id).replace(0, 6, QStringLiteral("#aE")); }
    int count() const { return static_cast<int>(ids.size()); }
    // Whether the list holds exactly the model's entries (its count walked once, as it is
    // the walk of the whole table).
    bool holds(const IconList& list) const {
        if (list.count() != count()) {
            return false;
        }
        for (int k = 1; k <= count(); ++k) {
            if (list.slot(k) != entries[k - 1]) {
                return false;
            }
        }
        return true;
    }
    // The id of the entry at place k (1-based), or 0 for a place that holds none.
    int idAt(int k) const { return k >= 1 && k <= count() ? ids[k - 1] : 0; }
    // The place of the entry with this id, or 0 when it is gone.
    int placeOf(int id) const {
        for (int k = 1; k <= count(); ++k) {
            if (ids[k - 1] == id) {
                return k;
            }
        }
        return 0;
    }
    void insert(int k, int id) {
        ids.insert(ids.begin() + (k - 1), id);
        entries.insert(k - 1, entry(id));
    }
    void remove(int k) {
        ids.erase(ids.begin() + (k - 1));
        entries.removeAt(k - 1);
    }
    void move(int from, int to) {
        const int id = ids[from - 1];
        remove(from);
        insert(to, id);
    }
};

// A place around the list of `count` entries: below 128 counted from its start (-1 to 126),
// from 128 on from its end (count + 2 down to count - 125), so that both edges of every
// length are in reach.
int placeOf(unsigned char byte, int count) {
    return byte < 128 ? byte - 1 : count + 2 - (byte - 128);
}

// At most this many edits an input: enough to fill and empty a list, few enough to be quick.
constexpr qsizetype MaxEdits = 400;

Model startModel(IconList& list, int n) {
    Model model;
    QString text = QStringLiteral("DATEBK3\r\n");
    for (int k = 1; k <= n; ++k) {
        model.insert(k, model.nextId++);
        text += model.entries.back() + QStringLiteral("\r\n");
    }
    fuzz::check(list.readText(text), "the start list");
    return model;
}

void checkSavable(const IconList& list) {
    QBuffer file;
    file.setData(list.fileBytes());  // a Failure here would abort
    file.open(QIODevice::ReadOnly);
    IconList back;
    fuzz::check(list.count() == 0 || back.readFile(file), "the edited list is no list");
    fuzz::check(list.count() == 0 || entriesOf(back) == entriesOf(list),
                "the edited list reads back differently");
}

void editTheList(int n, const QByteArray& edits) {
    IconList list;
    Model model = startModel(list, n);
    for (qsizetype p = 0; p + 2 < edits.size() && p < 3 * MaxEdits; p += 3) {
        const int kind = static_cast<unsigned char>(edits[p]) % 4;
        const int count = model.count();
        const int a = placeOf(static_cast<unsigned char>(edits[p + 1]), count);
        const int b = placeOf(static_cast<unsigned char>(edits[p + 2]), count);
        const QStringList before = allSlots(list);
        const Model old = model;
        bool valid = false;
        try {
            ListChange change;
            switch (kind) {
                case 0:
                    valid = count < IconList::MaxEntries && a >= 1 && a <= count + 1;
                    change = list.insert(a, Model::entry(model.nextId));
                    model.insert(a, model.nextId++);
                    break;
                case 1:
                    valid = count < IconList::MaxEntries;
                    change = list.append(Model::entry(model.nextId));
                    model.insert(count + 1, model.nextId++);
                    break;
                case 2:
                    valid = a >= 1 && a <= count;
                    change = list.remove(a);
                    model.remove(a);
                    break;
                default:
                    valid = a >= 1 && a <= count && b >= 1 && b <= count;
                    change = list.move(a, b);
                    model.move(a, b);
                    break;
            }
            fuzz::check(valid, "an edit outside the list was made");
            fuzz::check(change.follow(0) == 0, "no entry became one");
            std::vector<int> placeById(static_cast<std::size_t>(model.nextId), 0);
            for (int k = 1; k <= model.count(); ++k) {
                placeById[static_cast<std::size_t>(model.idAt(k))] = k;
            }
            for (int k = 1; k <= count; ++k) {
                fuzz::check(change.follow(k) == placeById[static_cast<std::size_t>(old.idAt(k))],
                            "a number does not follow its entry");
            }
        } catch (const Failure& failure) {
            fuzz::check(!valid && failure.number == Failure::SubscriptOutOfRange,
                        "an edit inside the list was refused");
            fuzz::check(allSlots(list) == before, "a refused edit changed the list");
        }
        fuzz::checkEnded(list);
        fuzz::check(model.holds(list), "the list is not the model's");
    }
    checkSavable(list);
}

struct NameCase {
    const char* utf8;
    bool fit;
};
const NameCase names[] = {{"Ball", true},        {"\xc3\x84pfel", true}, {"a=b", false},
                          {"", false},           {"\xce\xa9", false},    {"x\ry", false},
                          {"\xe2\x82\xac", true}};

// The editor's numbers before an edit.
struct Numbers {
    int nummer;
    int browser;
};

void editInTheEditor(int n, bool loaded, const QByteArray& edits) {
    FakePlatform platform;
    Editor editor(platform);
    Model model = startModel(editor.zeilen, n);
    editor.dateigeladen = loaded;
    editor.listControlsEnabled = editor.showIconsEntryEnabled = loaded;
    BrowserContent shown;
    shown.title = QStringLiteral("Titel");
    shown.hint = QStringLiteral("Hint");
    shown.sprache = 1;
    for (qsizetype p = 0; p + 2 < edits.size() && p < 3 * MaxEdits; p += 3) {
        const auto op = static_cast<unsigned char>(edits[p]);
        const int count = model.count();
        const int a = placeOf(static_cast<unsigned char>(edits[p + 1]), count);
        const int b = placeOf(static_cast<unsigned char>(edits[p + 2]), count);
        if (op % 8 == 6) {
            editor.name = QString::fromUtf8(names[(op >> 3) % std::size(names)].utf8);
            editor.icon.toggle(a & 7, b & 7);
            continue;
        }
        if (op % 8 == 7) {
            // A pick in the browser, or a number left from an earlier, longer list.
            editor.nummer = std::clamp(a, 0, count);
            editor.browserNummer = std::max(b, 0);
            continue;
        }
        if (!editor.dateigeladen && op % 8 >= 2 && op % 8 != 5) {
            continue;  // the browser offers its deletes and moves on a loaded list only
        }
        const bool fit = [&] {
            for (const NameCase& c : names) {
                if (editor.name == QString::fromUtf8(c.utf8)) {
                    return c.fit;
                }
            }
            return true;
        }();
        const bool newList = !editor.dateigeladen;
        const bool full = !newList && count >= IconList::MaxEntries;
        const bool yes = op & 0x80;
        if (yes) {
            platform.answers.push_back(MsgAnswer::Yes);
        }
        const QStringList before = allSlots(editor.zeilen);
        const int nummerId = model.idAt(editor.nummer);
        const int browserId = model.idAt(editor.browserNummer);
        const Numbers old{editor.nummer, editor.browserNummer};
        const bool changedBefore = editor.dateigeaendert;
        const std::size_t boxes = platform.boxes.size();

        bool valid = false;
        bool asked = false;  // a message or the question is due
        int place = 0;       // where a new entry goes
        std::optional<BrowserContent> next;
        const auto run = [&](const BrowserEdit& edit) { next = editList(editor, shown, edit); };
        switch (op % 8) {
            case 0:  // Insert in the browser
                place = newList ? 1 : a;
                valid = a >= 1 && (newList || (!full && a <= count)) && fit;
                asked = a >= 1 && (full || ((newList || a <= count) && !fit));
                run({BrowserEdit::Kind::Insert, a, 0});
                break;
            case 1:  // Append in the browser
            case 5:  // the Add button
                place = newList ? 1 : count + 1;
                valid = !full && fit;
                asked = !valid;
                if (op % 8 == 1) {
                    run({BrowserEdit::Kind::Append, 0, 0});
                } else {
                    appendIcon(editor);
                    if (allSlots(editor.zeilen) != before) {
                        next = BrowserContent{};
                        next->thumbnails.resize(static_cast<std::size_t>(editor.zeilen.count()));
                        next->title = shown.title;
                        next->hint = shown.hint;
                    }
                }
                break;
            case 2:
            case 3:  // Delete, asked first
                valid = a >= 1 && a <= count && yes;
                asked = a >= 1 && a <= count;
                run({BrowserEdit::Kind::Delete, a, 0});
                break;
            default:  // Move
                valid = a >= 1 && a <= count && b >= 1 && b <= count && a != b;
                run({BrowserEdit::Kind::Move, a, b});
                break;
        }
        platform.answers.clear();
        fuzz::check(next.has_value() == valid, "an edit made or refused against the rules");
        fuzz::check(platform.boxes.size() == boxes + (asked ? 1 : 0), "a word too many or few");
        fuzz::check(platform.waitDepth == 0, "the wait pointer stays on");
        fuzz::checkEnded(editor.zeilen);
        if (!valid) {
            fuzz::check(allSlots(editor.zeilen) == before, "a refused edit changed the list");
            fuzz::check(editor.nummer == old.nummer && editor.browserNummer == old.browser,
                        "a refused edit moved a number");
            fuzz::check(editor.dateigeaendert == changedBefore && editor.dateigeladen == !newList,
                        "a refused edit changed the flags");
            continue;
        }
        fuzz::check(editor.dateigeaendert && editor.dateigeladen, "an edit set no flags");
        fuzz::check(next->title == shown.title && next->hint == shown.hint &&
                        next->thumbnails.size() == static_cast<std::size_t>(editor.zeilen.count()),
                    "the browser shows another list");
        switch (op % 8) {
            case 0:
            case 1:
            case 5:
                if (newList) {
                    model = Model{{}, {}, model.nextId};
                }
                model.insert(place, model.nextId);
                fuzz::check(
                    editor.zeilen.slot(place) == makeEntry(editor.name, editor.icon.codeLabel),
                    "the new entry is not the name and the code line");
                // The model's stand-in for the new entry.
                {
                    const EntryParts parts = splitEntry(Model::entry(model.nextId));
                    editor.zeilen.replace(place, parts.name, parts.code);
                }
                ++model.nextId;
                fuzz::check(editor.nummer == place && editor.browserNummer == place,
                            "the new entry is not the one picked");
                break;
            case 2:
            case 3:
                model.remove(a);
                break;
            default:
                model.move(a, b);
                break;
        }
        fuzz::check(model.holds(editor.zeilen), "the list is not the model's");
        if (op % 8 >= 2 && op % 8 != 5) {
            const auto followed = [&](int id, int number) {
                return id != 0 ? number == model.placeOf(id)
                               : number == 0 || number > model.count();
            };
            fuzz::check(followed(nummerId, editor.nummer), "nummer does not follow its entry");
            fuzz::check(followed(browserId, editor.browserNummer),
                        "the browser's number does not follow its entry");
        }
    }
    checkSavable(editor.zeilen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    const auto s = [&](qsizetype k) {
        return k < input.steering.size() ? static_cast<unsigned char>(input.steering[k]) : 0;
    };
    const int n = (s(0) << 8 | s(1)) % (IconList::MaxEntries + 1);
    editTheList(n, input.text);
    editInTheEditor(n, s(2) & 1, input.text);
    return 0;
}
