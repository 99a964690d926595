#include "widgets/BrowserWindow.h"

#include <QLabel>

#include "core/Texts.h"
#include "widgets/Geometry.h"
#include "widgets/ThumbnailGrid.h"

BrowserWindow::BrowserWindow(QWidget* mainWindow, const BrowserContent& content)
    // A dialog owned by the main window has no task bar button of its own.
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(content.title);
    setFixedSize(twips(WidthTwips), twips(HeightTwips));
    setSizeGripEnabled(false);

    hint_ = new QLabel(content.hint.isEmpty() ? texts::browserHint : content.hint, this);
    hint_->setObjectName(QStringLiteral("lblHierKlicken"));
    hint_->setGeometry(twips(120), twips(2820), twips(4365), twips(285));
    hint_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint_->setAutoFillBackground(false);

    // Above the hint: the seventh row covers it, and the window cuts that row off.
    grid_ = new ThumbnailGrid(content.thumbnails, this);
    grid_->setGeometry(0, 0, width(), height());
    grid_->raise();
    grid_->setFocus();
    connect(grid_, &ThumbnailGrid::chosen, this, [this](int slot) {
        chosen_ = slot;
        accept();
    });

    if (mainWindow) {
        const QRect frame = mainWindow->frameGeometry();
        move(frame.left(), frame.top() + twips(BelowMainWindowTwips));
    }
}

std::optional<int> runBrowserWindow(QWidget* mainWindow, const BrowserContent& content) {
    BrowserWindow window(mainWindow, content);
    window.exec();
    return window.chosenSlot();
}
