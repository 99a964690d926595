// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

struct EditorState;

// What a command did, in the interface language of `after`, as a screen reader should say it:
// the list opened or saved, the icon applied, deleted or loaded, or its new code line; empty
// when nothing of that changed from `before`.
QString commandResult(const EditorState& before, const EditorState& after);

// Speaks short results through assistive tools: to them a notification ("statusAnnouncer")
// that shows anew, named by the text, each time; to the eye nothing (it is never shown).
class StatusAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit StatusAnnouncer(QWidget* parent = nullptr);

    // Tells assistive tools (when there are any) `text`; nothing for an empty text.
    void announce(const QString& text);
    // The text told last.
    QString text() const { return accessibleName(); }
};
