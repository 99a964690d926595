// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringList>
#include <vector>

#include "core/IconList.h"

// What keeps a list from working on the handheld, as sentences of the language, one each:
// the entries past the 52 tag letters, each group of entries that hold the same icon, then
// the handheld's own checks of the memo (handheldFindings) but the count of icons, which the
// first sentence says with the entries' numbers. `memoData` is the record of the DATEBK3 memo
// the list stands in and `iconMemos` the database's DATEBK3 memos; for a list of no database
// (both empty) the memo is the one the list would be written as.
QStringList listCheckFindings(const IconList& list, QByteArrayView memoData,
                              const std::vector<int>& iconMemos, int sprache);
