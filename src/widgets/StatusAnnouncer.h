// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

struct EditorState;

// What a command did, in the interface language of `after`, as a screen reader should say it:
// the list opened or saved, the icon applied, deleted or loaded, or its new code line; empty
// when nothing of that changed from `before`.
QString commandResult(const EditorState& before, const EditorState& after);

// Speaks short results through assistive tools: to them a notification ("statusAnnouncer")
// that shows anew, named by the text, each time; to the eye nothing (it is never shown). The
// text is told a moment later (SettleMs), once the windows that a command closed have gone: a
// screen reader flooded with their events (or with a new picture's 64 pixels) drops a
// notification among them. A change of the focus meanwhile (a window that the command closed
// giving it back) starts the moment anew: Orca, behind with its events, drops the
// notifications it still holds when a focus event comes after them.
class StatusAnnouncer : public QWidget {
    Q_OBJECT
public:
    // Orca writing its debug log needs about this long to catch up after a file dialog closed.
    static constexpr int SettleMs = 1500;

    explicit StatusAnnouncer(QWidget* parent = nullptr);

    // Tells assistive tools (when there are any) `text` SettleMs after the later of now and the
    // last change of the focus, in place of a text not yet told; nothing for an empty text.
    void announce(const QString& text);
    // The text told last.
    QString text() const { return accessibleName(); }
    // The text told next, or last when nothing waits.
    QString pending() const { return pending_; }

private:
    void tell();

    QTimer settle_;
    QString pending_;
};
