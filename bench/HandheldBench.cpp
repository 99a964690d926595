// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offscreen figure of the window "As on the handheld": its repaint after a pixel click in the
// main window, beside the click's own command, refresh and repaint, and their ratio.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>

#include "commands/Editor.h"
#include "core/ControlNames.h"
#include "widgets/HandheldWindow.h"
#include "widgets/MainWindow.h"
#include "widgets/PixelGrid.h"
#include "widgets/QtPlatform.h"

namespace {

void HandheldRepaintAfterPixelClick(benchmark::State& state) {
    // The window keeps its place in the additions' settings: not in the user's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QtPlatform platform;
    Editor editor(platform);
    MainWindow window(editor);
    window.attachPlatform(platform);
    window.show();
    window.showHandheldWindow();
    QCoreApplication::processEvents();
    auto* grid = window.findChild<PixelGrid*>(controlName(Control::pixelGrid));
    HandheldWindow* handheld = window.handheldWindow();
    if (!grid || !handheld) {
        state.SkipWithError("no pixel grid or handheld window");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration click{};
    Clock::duration repaint{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        grid->click({2, 4});  // the command, the refresh and the main window's repaint
        const Clock::time_point clicked = Clock::now();
        QCoreApplication::sendPostedEvents(handheld, QEvent::UpdateRequest);
        const Clock::time_point painted = Clock::now();
        click += clicked - start;
        repaint += painted - clicked;
        QCoreApplication::processEvents();
    }
    const auto us = [&state](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["click_us"] = us(click);
    state.counters["handheld_repaint_us"] = us(repaint);
    state.counters["repaint_per_click"] = us(click) > 0 ? us(repaint) / us(click) : 0;
}

}  // namespace

BENCHMARK(HandheldRepaintAfterPixelClick)->Unit(benchmark::kMicrosecond);
