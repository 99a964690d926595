#include "editor/Editor.h"

// Placeholder bodies until the list commands are written.
void Editor::openList() {}
bool Editor::saveList() { return false; }
void Editor::closeList() {}
void Editor::copyList() {}
void Editor::readListFromClipboard() {}
void Editor::applyChanges() {}
void Editor::showBrowser() {}
