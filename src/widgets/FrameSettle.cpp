// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FrameSettle.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QRegion>
#include <QWidget>
#include <QWindow>

void settleShownFrame(QWidget* window) {
    static const bool onX11 = QGuiApplication::platformName() == QLatin1String("xcb");
    QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    // An empty paint over the whole window: the X11 backing store waits there for the pixels
    // it has handed over, and paints nothing. A window with an alpha channel would have the
    // painted area cleared first, so it is left alone.
    if (!onX11 || !handle || !handle->isExposed() || !store || !store->handle() ||
        handle->format().hasAlpha() || store->size() != window->size()) {
        return;
    }
    store->beginPaint(QRegion(window->rect()));
    store->endPaint();
}
