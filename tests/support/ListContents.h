#pragma once

#include <QStringList>

#include "core/IconList.h"

// Every slot of the list, so a test can tell that a failed command changed nothing at all.
inline QStringList allSlots(const IconList& list) {
    QStringList all;
    for (int k = 0; k < IconList::SlotCount; ++k) {
        all << list.slot(k);
    }
    return all;
}

// The entries of the list: slot 1 up to its count.
inline QStringList entriesOf(const IconList& list) {
    QStringList entries;
    for (int k = 1; k <= list.count(); ++k) {
        entries << list.slot(k);
    }
    return entries;
}
