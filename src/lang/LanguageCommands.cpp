#include "editor/Editor.h"

// Placeholder bodies until start-up and the language switches are written.
void Editor::startUp() {}
void Editor::switchToGerman() { sprache = 1; }
void Editor::switchToEnglish() { sprache = 2; }
void Editor::about() { platform().showAbout(sprache); }
