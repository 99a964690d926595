#pragma once

#include <optional>

#include "editor/Platform.h"

class QWidget;

// Shows the browser window `frmBrowser` modally over the main window: the slot of the
// thumbnail clicked, or nothing when it was closed by its close box.
std::optional<int> runBrowserWindow(QWidget* mainWindow, const BrowserContent& content);
