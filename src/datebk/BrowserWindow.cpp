#include "datebk/BrowserWindow.h"

// Placeholder until the browser window is written.
std::optional<int> runBrowserWindow(QWidget*, const BrowserContent&) { return std::nullopt; }
