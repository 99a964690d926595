#pragma once

// Loads Qt's own German translation (standard buttons, file dialogs) while German is on
// (1) and removes it for any other language.
void applyToolkitLanguage(int sprache);
