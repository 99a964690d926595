#pragma once

class Editor;

// Loading and saving the single-icon file (*.zof).

void loadIcon(Editor& editor);
// Returns whether the icon file was written.
bool saveIcon(Editor& editor);
