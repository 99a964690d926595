#pragma once

class Editor;

// Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z) of the main window: one step of the history back or
// forward. Nothing happens when there is no step to go to.
void stepBack(Editor& editor);
void stepForward(Editor& editor);
