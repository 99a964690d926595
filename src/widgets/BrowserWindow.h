#pragma once

#include <QDialog>
#include <optional>

#include "commands/Platform.h"

class QLabel;
class QWidget;
class ThumbnailGrid;

// The browser window `frmBrowser`: a fixed dialog of 4620 x 3150 twips with the thumbnail
// grid over the hint label. A click on a thumbnail closes it with that thumbnail's slot;
// the close box (or Escape) closes it with none.
class BrowserWindow : public QDialog {
public:
    static constexpr int WidthTwips = 4620;
    static constexpr int HeightTwips = 3150;
    static constexpr int BelowMainWindowTwips = 1000;

    // Builds the window for the content, not yet shown; placed at the main window's left
    // edge, 1000 twips below its top, when there is one.
    BrowserWindow(QWidget* mainWindow, const BrowserContent& content);

    ThumbnailGrid* grid() const { return grid_; }
    QLabel* hintLabel() const { return hint_; }
    // The slot clicked, or nothing while none was.
    std::optional<int> chosenSlot() const { return chosen_; }

private:
    ThumbnailGrid* grid_ = nullptr;
    QLabel* hint_ = nullptr;
    std::optional<int> chosen_;
};

// Shows the browser window modally over the main window: the slot of the thumbnail
// clicked, or nothing when it was closed by its close box.
std::optional<int> runBrowserWindow(QWidget* mainWindow, const BrowserContent& content);
