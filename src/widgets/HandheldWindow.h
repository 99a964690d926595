// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/IconTransforms.h"

class DayView;
class QCheckBox;
class QLabel;
struct EditorState;

// One entry's cell in the table of tag letters: the letter above the icon at twice its size,
// framed while the entry is the one being edited. Assistive tools read its letter, place,
// name and twins from its accessible name.
class TagCell : public QWidget {
public:
    static constexpr int Width = 34;
    static constexpr int Height = 36;
    explicit TagCell(int entry, QWidget* parent = nullptr);

    // Nothing shown when `filled` is false (the list is shorter).
    void setEntry(bool filled, const IconRows& rows, bool edited);
    // The place of the icon's 16 x 16 pixels in the cell.
    static QRect iconRect();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int entry_;
    bool filled_ = false;
    bool edited_ = false;
    IconRows rows_{};
};

// "Wie auf dem Handheld" / "As on the handheld": a window beside the main window that shows
// the editor's list and icon as the handheld would use them: a day view with the icon being
// edited before an appointment (DayView), the first 52 entries in 13 columns and 4 rows with
// their tag letters, the entries past 52 that no note can name, the entries that hold the
// same icon, and which letters the last move in the browser changed. It follows the editor:
// the main window hands it the state after every refresh. Its place and the density switch
// are kept in the additions' settings.
class HandheldWindow : public QWidget {
public:
    static constexpr int Columns = 13;
    static constexpr int Rows = 4;

    explicit HandheldWindow(QWidget* mainWindow);
    ~HandheldWindow() override;

    // Shows the state; does only the work of what changed since the last call.
    void showState(const EditorState& state);
    // Shows the edited icon alone: what a pixel's click changes.
    void showIcon(const IconRows& rows);

    DayView* dayView() const { return dayView_; }
    TagCell* cell(int entry) const { return cells_[static_cast<std::size_t>(entry - 1)]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void retranslate();
    void showList(const EditorState& state);
    void keepSettings();

    DayView* dayView_ = nullptr;
    QCheckBox* density_ = nullptr;
    QLabel* tableCaption_ = nullptr;
    QLabel* notUsable_ = nullptr;
    QLabel* duplicates_ = nullptr;
    QLabel* letterChanges_ = nullptr;
    std::vector<TagCell*> cells_;

    int sprache_ = 0;
    std::uint64_t revision_ = 0;
    int nummer_ = -1;
    QStringList entries_;  // the list as last shown, for the letters a move changes
    bool listShown_ = false;
};
