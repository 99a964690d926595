#include "lang/LanguageWindow.h"

// Placeholder until the language window is written.
int runLanguageWindow(QWidget*) { return 0; }
