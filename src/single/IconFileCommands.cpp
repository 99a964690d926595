#include "editor/Editor.h"

// Placeholder bodies until the single-icon file commands are written.
void Editor::loadIcon() {}
bool Editor::saveIcon() { return false; }
