// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>

// The type of the controls' typed names, declared without its names: enough to hold one or key
// a table by it. Only the files that name a control include core/ControlNames.h, so that a new
// control rebuilds those alone.
enum class Control : int;

inline size_t qHash(Control control, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(control), seed);
}
