// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/KeptWindow.h"

#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

void releaseFocusConnection(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle != nullptr && QGuiApplication::focusWindow() != handle) {
        QObject::disconnect(handle, SIGNAL(focusObjectChanged(QObject*)), qApp,
                            SLOT(_q_updateFocusObject(QObject*)));
    }
}
