#include "editor/Editor.h"

// Placeholder bodies until the icon clipboard commands are written.
void Editor::copyIcon() {}
void Editor::cutIcon() {}
void Editor::pasteIcon() {}
