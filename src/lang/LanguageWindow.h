#pragma once

class QWidget;

// Shows the language window `frmSprache` modally: 1 German, 2 English, 0 closed otherwise.
int runLanguageWindow(QWidget* parent);
