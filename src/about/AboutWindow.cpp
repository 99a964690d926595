#include "about/AboutWindow.h"

// Placeholder until the About window is written.
void runAboutWindow(QWidget*, Platform&, int) {}
