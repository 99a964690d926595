#pragma once

#include "editor/Platform.h"

class QWidget;

// The platform seam on Qt Widgets: real message boxes, Qt's own file dialog, the system
// clipboard and the program's windows.
class QtPlatform : public Platform {
public:
    // The main window that dialogs are centred on and the wait pointer covers.
    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override;
    bool showFileDialog(FileDialogState& cdo, FileDialogMode mode) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void setWaitPointer(bool on) override;
    QString programDirectory() override;
    std::optional<int> showBrowser(const BrowserContent& content) override;
    int showLanguageWindow() override;
    void showAbout(int sprache) override;
    bool launchProgram(const QString& program, const QStringList& arguments) override;
    void setToolkitLanguage(int sprache) override;

private:
    QWidget* mainWindow_ = nullptr;
};
