// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Turns a filter in bar notation ("Text files (*.txt)|*.txt|All files|*.*": descriptions
// and patterns in turn) into the name filters of QFileDialog ("Text files (*.txt)",
// "All files (*)"). Every pattern is kept; patterns separated by ";" are listed with
// blanks; "*.*" means every file, as on Windows, and becomes "*". A description that
// already ends with its patterns in parentheses is not given them twice. A description
// without a pattern after it matches every file.
QStringList nameFiltersFromBarNotation(const QString& filter);

// The extension that a typed name without one gets while filter entry `index` (0 the first)
// is chosen: the entry's own when it stands for files of one extension ("*.pdb") other than
// `defaultExt` (case aside), `defaultExt` otherwise ("*.*", or "*.zof" beside "ZOF").
QString defaultSuffixFor(const QString& filter, int index, const QString& defaultExt);

// Splits a proposed file name at its last folder separator: "/", or "\" where the text
// before it is an existing folder, since the program proposes names like "folder\NoName".
// Gives the folder (empty when none) and the name.
struct ProposedName {
    QString folder;
    QString name;
};
ProposedName splitProposedName(const QString& fileName);

// The folder itself when it exists, else the nearest folder above it that does: where a
// dialog opens for a proposal whose folder is gone. Empty for an empty or relative folder
// with nothing of it left, so that the working folder is never taken for it.
QString nearestExistingFolder(const QString& folder);
