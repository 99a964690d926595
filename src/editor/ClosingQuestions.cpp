#include "editor/Editor.h"

// Placeholder until the closing questions are written.
bool Editor::closeRequested() { return true; }
