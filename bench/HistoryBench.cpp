// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The step history: a pixel click with and without its two checkpoints (as the main window
// runs it), a step back and forward, and the heap that 1000 steps of clicks and 1000 list
// edits on a list of 299 entries keep (the counters "heap_kB").

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QBuffer>
#include <cstdlib>
#include <vector>

#include "BenchList.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/ListEditCommands.h"
#include "core/Thumbnails.h"
#include "support/FakePlatform.h"

namespace {

// An editor over the scripted platform with the 299-entry list loaded and its history started.
struct LoadedEditor {
    LoadedEditor() {
        QBuffer buffer;
        buffer.setData(listFile(299));
        buffer.open(QIODevice::ReadOnly);
        std::vector<Thumbnail> thumbnails;
        if (!readListFile(editor.zeilen, buffer, thumbnails)) {
            std::abort();
        }
        editor.dateigeladen = true;
        editor.history.restart(editor);
    }
    void act(void (*command)(Editor&, int), int k) {
        editor.history.checkpoint(editor);
        command(editor, k);
        editor.history.checkpoint(editor);
    }
    FakePlatform platform;
    Editor editor{platform};
};

long heapBytes() {
    return static_cast<long>(mallinfo2().uordblks);
}

void click(Editor& editor, int k) {
    toggle(editor, (k / 8) % 8, k % 8);
}

// One list edit of a varied kind: a move across the list, an insert, a delete.
void listEdit(Editor& editor, int k) {
    const int count = editor.zeilen.count();
    BrowserEdit edit{BrowserEdit::Kind::Move, 1 + (k * 7) % count, 1 + (k * 13) % count};
    if (k % 3 == 1 && count < 299) {
        edit = {BrowserEdit::Kind::Insert, 1 + k % count, 0};
    } else if (k % 3 == 2) {
        edit = {BrowserEdit::Kind::Delete, 1 + (k * 5) % count, 0};
    }
    editList(editor, BrowserContent{}, edit);
}

void PixelClick(benchmark::State& state) {
    LoadedEditor loaded;
    int k = 0;
    for (auto _ : state) {
        click(loaded.editor, k++);
    }
}

void PixelClickAsAStep(benchmark::State& state) {
    LoadedEditor loaded;
    int k = 0;
    for (auto _ : state) {
        loaded.act(click, k++);
    }
}

void StepBackAndForward(benchmark::State& state) {
    LoadedEditor loaded;
    for (int k = 0; k < 100; ++k) {
        loaded.act(click, k);
    }
    for (auto _ : state) {
        loaded.editor.history.stepBack(loaded.editor);
        loaded.editor.history.stepForward(loaded.editor);
    }
}

// What 1000 steps keep: clicks, or list edits (every delete answered Yes).
void HeapOf1000Steps(benchmark::State& state) {
    const bool listEdits = state.range(0) == 1;
    for (auto _ : state) {
        LoadedEditor loaded;
        if (listEdits) {
            loaded.platform.answers.assign(1000, MsgAnswer::Yes);
        }
        const long before = heapBytes();
        for (int k = 0; k < 1000; ++k) {
            if (listEdits) {
                listEdit(loaded.editor, k);  // checkpoints of its own, as in the browser
            } else {
                loaded.act(click, k);
            }
        }
        state.counters["heap_kB"] = static_cast<double>(heapBytes() - before) / 1024.0;
        state.counters["steps"] = static_cast<double>(loaded.editor.history.stepsBack());
    }
}

}  // namespace

BENCHMARK(PixelClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(PixelClickAsAStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepBackAndForward)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeapOf1000Steps)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
