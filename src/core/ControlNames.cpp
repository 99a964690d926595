// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ControlNames.h"

#include <array>

namespace {

// The enumerators spelt out, in their order: the source is UTF-8, as the names are.
constexpr std::array Names = {
#define ZOF_CONTROL_NAME(name) #name,
    ZOF_CONTROLS(ZOF_CONTROL_NAME)
#undef ZOF_CONTROL_NAME
};

}  // namespace

QString controlName(Control control) {
    return QString::fromUtf8(Names[static_cast<std::size_t>(control)]);
}

QString controlName(ControlRow control, int row) {
    return control == ControlRow::lblZeile ? QStringLiteral("lblZeile(%1)").arg(row)
                                           : QStringLiteral("picVorschauZeile%1").arg(row);
}
