#pragma once

class Platform;
class QWidget;

// Shows the About window `frmAbout` modally, with the description of the language.
void runAboutWindow(QWidget* parent, Platform& platform, int sprache);
