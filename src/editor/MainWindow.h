#pragma once

#include <QMainWindow>

class Editor;

// The main window `frmHaupt`: shows the editor's state and runs its commands.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Editor& editor, QWidget* parent = nullptr);

    // The load handler: centres the window, runs the editor's start-up, shows the window.
    void start();

private:
    Editor& editor_;
};
