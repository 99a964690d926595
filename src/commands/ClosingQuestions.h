#pragma once

class Editor;

// Asks about unsaved work before the window closes; returns whether it may close now. A Yes
// whose save did not write keeps the window open with the work kept.
bool closeRequested(Editor& editor);
