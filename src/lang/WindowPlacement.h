#pragma once

class QWidget;

// Places a window in the middle of its screen: left = (screen width - window width) / 2,
// top likewise; on a screen smaller than the window the edges go negative.
void centreOnScreen(QWidget* window);
