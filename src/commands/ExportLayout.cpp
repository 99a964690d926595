// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ExportLayout.h"

#include "core/AdditionSettings.h"
#include "core/IconList.h"

namespace {

const QString kColumnsKey = QStringLiteral("export/columns");
const QString kGapKey = QStringLiteral("export/gap");
const QString kTransparentKey = QStringLiteral("export/transparent");

QString scaleKey(const PictureFormat& format) {
    return QStringLiteral("export/scale-") + QString::fromLatin1(format.name);
}

// The number kept under `key` where it lies within `low` to `high`, else `fallback`.
int numberWithin(const QSettings& settings, const QString& key, int low, int high, int fallback) {
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

// The switch kept under `key` as QSettings writes one, else off.
bool switchOn(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::Bool ? value.toBool()
                                             : value.toString() == QLatin1String("true");
}

}  // namespace

SheetLayout rememberedLayout(const QString& folder, const PictureFormat& format) {
    const auto settings = additionSettingsIn(folder);
    SheetLayout layout;
    layout.scale = numberWithin(*settings, scaleKey(format), 1, 64, format.editorScale);
    layout.columns =
        numberWithin(*settings, kColumnsKey, 1, IconList::MaxEntries, SheetLayout().columns);
    layout.gap = switchOn(*settings, kGapKey);
    layout.transparent = switchOn(*settings, kTransparentKey);
    return layout;
}

void rememberLayout(const QString& folder, const PictureFormat& format, const SheetLayout& layout,
                    bool cells) {
    const auto settings = additionSettingsIn(folder);
    settings->setValue(scaleKey(format), layout.scale);
    // A bitmap written between two PNGs leaves the PNGs' transparency as it was, an icon
    // between two sheets their columns.
    if (cells) {
        settings->setValue(kColumnsKey, layout.columns);
        settings->setValue(kGapKey, layout.gap);
    }
    if (format.lays & HoldsTransparency) {
        settings->setValue(kTransparentKey, layout.transparent);
    }
}
