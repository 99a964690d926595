// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that scripts/bench.sh holds the editor against: what stock Qt widgets cost for
// the same window. Nothing of the editor is linked in.
//
//   zof_floor empty     an empty QMainWindow of the editor's client size
//   zof_floor widgets   the editor's window rebuilt from stock widgets: the same size, a menu
//                       bar with the same menus and entries, 9 tool buttons, 64 checkable
//                       push buttons in the pixel grid's places, 8 row labels, the name
//                       field, the labels and 8 preview rows. Ctrl+O opens a stock
//                       QFileDialog, made once and kept, as the editor keeps its own;
//                       accepting it shows the list's icons in a stock icon-mode QListWidget
//                       in a dialog of the editor's browser size.
//   zof_floor plain     the same window as widgets, but its tool buttons get no pictures: the
//                       style's standard icons are PNGs that each start decodes (libpng,
//                       zlib), work that the editor, which draws its own, does not do
//   zof_floor grid      the same window with a stock painted 8 x 8 grid in place of the 64
//                       buttons: a click turns a cell over and repaints that cell; I inverts
//                       every cell and repaints the grid.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <cstdio>
#include <cstring>

namespace {

// The editor's window in logical pixels.
constexpr int ClientWidth = 308;
constexpr int ClientHeight = 365;
constexpr int BrowserWidth = 322;  // a long list's browser, with its scroll bar
constexpr int BrowserHeight = 210;

void centre(QWidget& window) {
    window.adjustSize();
    if (QScreen* screen = window.screen()) {
        const QRect area = screen->geometry();
        const QSize size = window.frameGeometry().size();
        window.move(area.left() + (area.width() - size.width()) / 2,
                    area.top() + (area.height() - size.height()) / 2);
    }
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

void addEntries(QMenu* menu, std::initializer_list<const char*> captions) {
    for (const char* caption : captions) {
        menu->addAction(QString::fromUtf8(caption));
    }
}

// The chosen file, or nothing. One dialog for the whole run, hidden after each use.
QString chooseFile(QWidget* parent) {
    static QFileDialog* dialog = nullptr;
    if (dialog == nullptr) {
        dialog = new QFileDialog(parent);
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
        dialog->setWindowTitle(QStringLiteral("Open a list"));
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setNameFilters(
            {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*.*)")});
        dialog->setDefaultSuffix(QStringLiteral("txt"));
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog->selectedFiles().constFirst();
}

// The 8 x 8 picture of a line "#aName=0123456789ABCDEF" at three screen pixels a pixel.
QIcon iconOf(const QString& code) {
    QImage image(8, 8, QImage::Format_Mono);
    image.fill(0);
    for (int r = 0; r < 8; ++r) {
        const uint byte = code.mid(2 * r, 2).toUInt(nullptr, 16);
        for (int c = 0; c < 8; ++c) {
            image.setPixel(c, r, (byte >> (7 - c)) & 1);
        }
    }
    return QIcon(QPixmap::fromImage(image.scaled(24, 24)));
}

// The list's icons in a stock icon-mode list, as big as the editor's browser.
void showList(QWidget* parent, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QDialog browser(parent);
    browser.setWindowTitle(QStringLiteral("Icons"));
    auto* list = new QListWidget(&browser);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(24, 24));
    list->setGridSize(QSize(30, 30));
    list->setUniformItemSizes(true);
    int count = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        auto* item = new QListWidgetItem(iconOf(line.mid(equals + 1)), QString(), list);
        item->setToolTip(line.mid(2, equals - 2));
        ++count;
    }
    // The editor's browser: 308 x 210, and 14 more with the scroll bar of a long list.
    browser.setFixedSize(count > 60 ? BrowserWidth : BrowserWidth - 14, BrowserHeight);
    list->setGeometry(browser.rect());
    browser.exec();
}

// A stock painted grid of 8 x 8 cells in the places of the editor's pixels.
class PaintedGrid : public QWidget {
public:
    explicit PaintedGrid(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(8, 100, 32 * 8 + 1, 32 * 8 + 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                const QRect cell = cellRect(r, c);
                if (event->rect().intersects(cell)) {
                    painter.fillRect(cell, on_[r][c] ? Qt::black : QColor(192, 192, 192));
                    painter.setPen(Qt::black);
                    painter.drawRect(cell.adjusted(0, 0, -1, -1));
                }
            }
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        const int r = p.y() / 32;
        const int c = p.x() / 32;
        if (r >= 0 && r < 8 && c >= 0 && c < 8) {
            on_[r][c] = !on_[r][c];
            update(cellRect(r, c));
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_I) {
            QWidget::keyPressEvent(event);
            return;
        }
        for (auto& row : on_) {
            for (bool& cell : row) {
                cell = !cell;
            }
        }
        update();
    }

private:
    static QRect cellRect(int r, int c) { return QRect(32 * c, 32 * r, 33, 33); }
    bool on_[8][8] = {};
};

void buildMenus(QMainWindow& window, QWidget* dialogParent) {
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(QStringLiteral("&Open list..."));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QObject::connect(open, &QAction::triggered, dialogParent, [dialogParent] {
        const QString path = chooseFile(dialogParent);
        if (!path.isEmpty()) {
            showList(dialogParent, path);
        }
    });
    file->addAction(QStringLiteral("&Save list..."))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addEntries(file, {"&Close list", "Open &icon...", "Save ic&on..."});
    file->addSeparator();
    file->addAction(QStringLiteral("&Quit"));

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"));
    edit->addAction(QStringLiteral("&Apply"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    addEntries(edit, {"&Read list from clipboard", "&Copy list to clipboard"});
    edit->addSeparator();
    edit->addAction(QStringLiteral("Cu&t"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    edit->addAction(QStringLiteral("&Copy"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    edit->addAction(QStringLiteral("&Paste"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    addEntries(tools, {"Show icons", "All &black", "&Delete icon"});
    tools->addAction(QStringLiteral("&Invert"))->setVisible(false);
    QMenu* move = tools->addMenu(QStringLiteral("&Move"));
    move->menuAction()->setVisible(false);
    addEntries(move, {"&Left", "&Right", "&Up", "&Down"});

    QMenu* extras = bar->addMenu(QStringLiteral("E&xtras"));
    extras->addAction(QStringLiteral("&Deutsch"))->setCheckable(true);
    extras->addAction(QStringLiteral("&English"))->setCheckable(true);

    QMenu* info = bar->addMenu(QStringLiteral("&Info"));
    info->addAction(QStringLiteral("Options"));
}

void buildClient(QWidget* client, bool paintedGrid, bool pictured) {
    const QStyle::StandardPixmap pictures[9] = {
        QStyle::SP_DialogApplyButton,  QStyle::SP_ArrowBack,        QStyle::SP_TrashIcon,
        QStyle::SP_FileIcon,           QStyle::SP_DialogOpenButton, QStyle::SP_DialogDiscardButton,
        QStyle::SP_FileDialogListView, QStyle::SP_ArrowUp,          QStyle::SP_ArrowDown};
    const int toolLefts[9] = {8, 40, 76, 106, 138, 170, 206, 238, 270};
    for (int k = 0; k < 9; ++k) {
        auto* tool = new QToolButton(client);
        if (pictured) {
            tool->setIcon(client->style()->standardIcon(pictures[k]));
        }
        tool->setAutoRaise(true);
        tool->setGeometry(toolLefts[k], 4, 31, 31);
        tool->setToolTip(QStringLiteral("Command %1").arg(k + 1));
    }

    label(client, QStringLiteral("Name"), QRect(8, 46, 35, 17));
    auto* name = new QLineEdit(client);
    name->setGeometry(44, 44, 221, 20);
    label(client, QStringLiteral("Preview"), QRect(8, 74, 49, 17));
    for (int r = 0; r < 8; ++r) {
        auto* row = new QWidget(client);
        row->setAutoFillBackground(true);
        QPalette white = row->palette();
        white.setColor(QPalette::Window, Qt::white);
        row->setPalette(white);
        row->setGeometry(58, 74 + 2 * r, 16, 2);
    }
    label(client, QStringLiteral("Code"), QRect(98, 74, 29, 17));
    auto* code = label(client, QStringLiteral("0000000000000000"), QRect(128, 72, 137, 18));
    code->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    code->setAlignment(Qt::AlignCenter);

    // The same places as the editor's pixel grid, so that a click lands on a cell in both.
    if (paintedGrid) {
        new PaintedGrid(client);
    }
    for (int r = 0; r < 8; ++r) {
        for (int i = 7; !paintedGrid && i >= 0; --i) {
            auto* pixel = new QPushButton(client);
            pixel->setCheckable(true);
            pixel->setGeometry(232 - 32 * i, 100 + 32 * r, 33, 33);
        }
        auto* hex = label(client, QStringLiteral("00"), QRect(270, 104 + 32 * r, 31, 24));
        hex->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        hex->setAlignment(Qt::AlignCenter);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool empty = argc > 1 && std::strcmp(argv[1], "empty") == 0;
    const bool grid = argc > 1 && std::strcmp(argv[1], "grid") == 0;
    const bool plain = argc > 1 && std::strcmp(argv[1], "plain") == 0;
    const bool widgets = grid || plain || (argc > 1 && std::strcmp(argv[1], "widgets") == 0);
    if (!empty && !widgets) {
        std::fprintf(stderr, "usage: %s empty|widgets|plain|grid\n", argv[0]);
        return 2;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zofograf floor"));
    auto* client = new QWidget(&window);
    client->setFixedSize(ClientWidth, ClientHeight);
    window.setCentralWidget(client);
    if (widgets) {
        buildClient(client, grid, !plain);
        buildMenus(window, &window);
    }
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    centre(window);
    window.show();
    return app.exec();
}
