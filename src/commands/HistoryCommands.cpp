#include "commands/HistoryCommands.h"

#include "commands/Editor.h"

void stepBack(Editor& editor) {
    editor.history.stepBack(editor);
}

void stepForward(Editor& editor) {
    editor.history.stepForward(editor);
}
