// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QObject>

#include "core/ControlNames.h"

// The control of that name under `root` (a window), as a test reaches it: a failure when
// there is none of that type.
template <typename T = QObject>
T* find(const QObject* root, Control name) {
    T* child = root->findChild<T*>(controlName(name));
    EXPECT_NE(child, nullptr) << controlName(name).toStdString();
    return child;
}

// The control of row `row` of that array under `root`; a failure when there is none.
template <typename T = QObject>
T* find(const QObject* root, ControlRow name, int row) {
    T* child = root->findChild<T*>(controlName(name, row));
    EXPECT_NE(child, nullptr) << controlName(name, row).toStdString();
    return child;
}
