// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include "core/Failure.h"

// The number of the Failure that `run` throws, or nothing when it returns normally.
inline std::optional<int> failureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Failure& f) {
        return f.number;
    }
    return std::nullopt;
}
