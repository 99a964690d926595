// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstddef>
#include <deque>
#include <vector>

#include "core/Icon.h"
#include "core/IconList.h"

struct EditorState;

// The step history behind Ctrl+Z and Ctrl+Y: every user action that changes what the editor
// shows is one step. A step keeps the icon's side of the state before and after it (grid,
// codes, name, undo source, both numbers, flags) and of the list only the change of its
// entries, never a copy of the whole list. The window marks the edges of every action with
// `checkpoint`; the commands that open, read or close a list start a new history.
class StepHistory {
public:
    static constexpr std::size_t Limit = 1000;  // the oldest steps beyond it are dropped

    // What changed since the last checkpoint becomes one step. A change of the flags alone (a
    // save) is no step: it is taken into the state the next step starts from.
    void checkpoint(const EditorState& editor);
    // A new, empty history from the editor's state as it is; its list counts as saved.
    void restart(const EditorState& editor);
    // The list as it stands has been written: stepping back to it makes it unchanged.
    void markSaved(const EditorState& editor);

    // With `listOnly`, only a step that changed the list's entries counts (in the browser).
    bool canStepBack(bool listOnly = false) const;
    bool canStepForward(bool listOnly = false) const;
    // Restores what the editor showed before the last step (after the next one); false, with
    // nothing changed, when there is none. The list then counts as changed exactly when its
    // entries differ from those last opened or saved.
    bool stepBack(EditorState& editor, bool listOnly = false);
    bool stepForward(EditorState& editor, bool listOnly = false);

    std::size_t stepsBack() const { return position_; }
    std::size_t stepsForward() const { return steps_.size() - position_; }

private:
    // The editor's own side of the state, beside the list.
    struct IconState {
        Icon icon;
        QString name;
        QString iconname;
        QString altcode;
        int nummer = 0;
        int browserNummer = 0;
        bool dateigeladen = false;
        bool dateigeaendert = false;
    };
    // The entries from place `start` on: `removed` became `inserted`, or, for a move, the
    // entry at `moveFrom` went to `moveTo` (no entry kept).
    struct ListDiff {
        int start = 0;
        std::vector<QString> removed;
        std::vector<QString> inserted;
        int moveFrom = 0;
        int moveTo = 0;
        bool isEmpty() const { return moveFrom == 0 && removed.empty() && inserted.empty(); }
    };
    struct Step {
        IconState before;
        IconState after;
        ListDiff list;
    };

    static IconState iconStateOf(const EditorState& editor);
    static bool sameView(const IconState& a, const IconState& b);
    static ListDiff diffOf(const IconList& before, const IconList& after);
    static void apply(IconList& list, const ListDiff& diff, bool forward);
    void restore(EditorState& editor, const IconState& state);

    std::deque<Step> steps_;
    std::size_t position_ = 0;  // steps before it can be stepped back, those after forward
    IconState base_;            // the state at the last checkpoint
    IconList baseList_;
    IconList savedList_;  // the entries last opened or saved
    bool started_ = false;
};
