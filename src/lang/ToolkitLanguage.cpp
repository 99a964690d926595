#include "lang/ToolkitLanguage.h"

// Placeholder until the toolkit translation is loaded.
void applyToolkitLanguage(int) {}
