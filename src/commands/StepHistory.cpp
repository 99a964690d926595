// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/StepHistory.h"

#include <algorithm>

#include "commands/EditorState.h"
#include "core/Texts.h"

StepHistory::IconState StepHistory::iconStateOf(const EditorState& editor) {
    return IconState{editor.icon,         editor.name,          editor.iconname,
                     editor.altcode,      editor.nummer,        editor.browserNummer,
                     editor.dateigeladen, editor.dateigeaendert};
}

bool StepHistory::sameView(const IconState& a, const IconState& b) {
    // Everything the user sees and the commands read, but for the change flags.
    if (a.icon.rows() != b.icon.rows() || a.icon.codezeile != b.icon.codezeile ||
        a.icon.codeLabel != b.icon.codeLabel) {
        return false;
    }
    for (int r = 0; r < Icon::Size; ++r) {
        if (a.icon.rowText(r) != b.icon.rowText(r)) {
            return false;
        }
    }
    return a.name == b.name && a.iconname == b.iconname && a.altcode == b.altcode &&
           a.nummer == b.nummer && a.browserNummer == b.browserNummer &&
           a.dateigeladen == b.dateigeladen;
}

StepHistory::ListDiff StepHistory::diffOf(const IconList& before, const IconList& after) {
    const int nb = before.count();
    const int na = after.count();
    int prefix = 0;
    while (prefix < nb && prefix < na && before.slot(prefix + 1) == after.slot(prefix + 1)) {
        ++prefix;
    }
    int suffix = 0;
    while (suffix < nb - prefix && suffix < na - prefix &&
           before.slot(nb - suffix) == after.slot(na - suffix)) {
        ++suffix;
    }
    ListDiff diff;
    diff.start = prefix + 1;
    const int removed = nb - prefix - suffix;
    const int inserted = na - prefix - suffix;
    if (removed == inserted && removed >= 2) {
        // A move turns the span between its two places by one: kept as the two places alone.
        const int first = diff.start;
        const int last = diff.start + removed - 1;
        bool toEnd = true;    // the first entry went to the last place
        bool toStart = true;  // the last entry went to the first place
        for (int k = 0; k < removed && (toEnd || toStart); ++k) {
            const QString& now = after.slot(first + k);
            toEnd = toEnd && now == before.slot(k + 1 < removed ? first + k + 1 : first);
            toStart = toStart && now == before.slot(k == 0 ? last : first + k - 1);
        }
        if (toEnd || toStart) {
            diff.moveFrom = toEnd ? first : last;
            diff.moveTo = toEnd ? last : first;
            return diff;
        }
    }
    for (int k = 0; k < removed; ++k) {
        diff.removed.push_back(before.slot(diff.start + k));
    }
    for (int k = 0; k < inserted; ++k) {
        diff.inserted.push_back(after.slot(diff.start + k));
    }
    return diff;
}

void StepHistory::apply(IconList& list, const ListDiff& diff, bool forward) {
    if (diff.isEmpty()) {
        return;
    }
    if (diff.moveFrom != 0) {
        forward ? list.move(diff.moveFrom, diff.moveTo) : list.move(diff.moveTo, diff.moveFrom);
        return;
    }
    const std::vector<QString>& gone = forward ? diff.removed : diff.inserted;
    const std::vector<QString>& come = forward ? diff.inserted : diff.removed;
    list.splice(diff.start, static_cast<int>(gone.size()), come);
}

void StepHistory::restart(const EditorState& editor) {
    steps_.clear();
    position_ = 0;
    base_ = iconStateOf(editor);
    baseList_ = editor.zeilen;
    savedList_ = editor.dateigeladen ? editor.zeilen : IconList();
    started_ = true;
}

void StepHistory::markSaved(const EditorState& editor) {
    savedList_ = editor.zeilen;
}

void StepHistory::checkpoint(const EditorState& editor) {
    if (!started_) {
        restart(editor);
        return;
    }
    IconState now = iconStateOf(editor);
    // A list that is not loaded counts as empty: what a closed list left in the table is
    // nothing the user sees, and a step back must not show it again.
    const IconList& list = editor.zeilen;
    const bool listChanged = base_.dateigeladen != now.dateigeladen ||
                             (now.dateigeladen && list.revision() != baseList_.revision() &&
                              !baseList_.sameEntries(list));
    if (!listChanged && sameView(base_, now)) {
        base_ = std::move(now);  // the flags alone, or nothing, changed
        if (baseList_.revision() != list.revision()) {
            baseList_ = list;
        }
        return;
    }
    Step step;
    if (listChanged) {
        const IconList none;
        step.list = diffOf(base_.dateigeladen ? baseList_ : none, now.dateigeladen ? list : none);
    }
    step.before = std::move(base_);
    step.after = now;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > Limit) {
        steps_.pop_front();
    }
    position_ = steps_.size();
    base_ = std::move(now);
    if (baseList_.revision() != list.revision()) {
        baseList_ = list;
    }
}

bool StepHistory::canStepBack(bool listOnly) const {
    return position_ > 0 && (!listOnly || !steps_[position_ - 1].list.isEmpty());
}

bool StepHistory::canStepForward(bool listOnly) const {
    return position_ < steps_.size() && (!listOnly || !steps_[position_].list.isEmpty());
}

void StepHistory::restore(EditorState& editor, const IconState& state) {
    const bool wasLoaded = editor.dateigeladen;
    editor.icon = state.icon;
    editor.name = state.name;
    editor.iconname = state.iconname;
    editor.altcode = state.altcode;
    editor.nummer = state.nummer;
    editor.browserNummer = state.browserNummer;
    editor.dateigeladen = state.dateigeladen;
    if (wasLoaded != state.dateigeladen) {
        // The untitled list that appending started comes and goes with its step.
        editor.listControlsEnabled = state.dateigeladen;
        editor.showIconsEntryEnabled = state.dateigeladen;
        editor.windowTitle =
            state.dateigeladen ? texts::untitledListTitle.pick(editor.sprache) : texts::appTitle;
    }
    editor.dateigeaendert = editor.dateigeladen &&
                            editor.zeilen.revision() != savedList_.revision() &&
                            !editor.zeilen.sameEntries(savedList_);
    base_ = iconStateOf(editor);
    if (baseList_.revision() != editor.zeilen.revision()) {
        baseList_ = editor.zeilen;
    }
}

bool StepHistory::stepBack(EditorState& editor, bool listOnly) {
    checkpoint(editor);  // a name typed since the last step becomes a step of its own
    if (!canStepBack(listOnly)) {
        return false;
    }
    const Step& step = steps_[position_ - 1];
    if (!editor.dateigeladen && !step.list.isEmpty()) {
        editor.zeilen = IconList();  // the list counted as empty when no list was loaded
    }
    apply(editor.zeilen, step.list, false);
    --position_;
    restore(editor, step.before);
    return true;
}

bool StepHistory::stepForward(EditorState& editor, bool listOnly) {
    checkpoint(editor);
    if (!canStepForward(listOnly)) {
        return false;
    }
    const Step& step = steps_[position_];
    if (!editor.dateigeladen && !step.list.isEmpty()) {
        editor.zeilen = IconList();  // the list counted as empty when no list was loaded
    }
    apply(editor.zeilen, step.list, true);
    ++position_;
    restore(editor, step.after);
    return true;
}
