#include "editor/QtPlatform.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "about/AboutWindow.h"
#include "datebk/BrowserWindow.h"
#include "lang/LanguageWindow.h"
#include "lang/ToolkitLanguage.h"

// Placeholder bodies until the Qt platform is written.
MsgAnswer QtPlatform::messageBox(const QString&, const QString&, MsgIcon, MsgButtons) {
    return MsgAnswer::Ok;
}
bool QtPlatform::showFileDialog(FileDialogState&, FileDialogMode) { return false; }
void QtPlatform::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
QString QtPlatform::clipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}
void QtPlatform::setWaitPointer(bool) {}
QString QtPlatform::programDirectory() { return QCoreApplication::applicationDirPath(); }
std::optional<int> QtPlatform::showBrowser(const BrowserContent& content) {
    return runBrowserWindow(mainWindow_, content);
}
int QtPlatform::showLanguageWindow() { return runLanguageWindow(mainWindow_); }
void QtPlatform::showAbout(int sprache) { runAboutWindow(mainWindow_, *this, sprache); }
bool QtPlatform::launchProgram(const QString&, const QStringList&) { return false; }
void QtPlatform::setToolkitLanguage(int sprache) { applyToolkitLanguage(sprache); }
