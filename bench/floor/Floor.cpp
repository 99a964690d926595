// The floor that scripts/bench.sh holds the editor against: what stock Qt widgets cost for
// the same window. Nothing of the editor is linked in.
//
//   zof_floor empty     an empty QMainWindow of the editor's client size
//   zof_floor widgets   the editor's window rebuilt from stock widgets: the same size, a menu
//                       bar with the same menus and entries, 9 tool buttons, 64 checkable
//                       push buttons in the pixel grid's places, 8 row labels, the name
//                       field, the labels and 8 preview rows. Ctrl+O opens a stock
//                       QFileDialog; accepting it shows a fixed QDialog of the browser's size.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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

bool chooseFile(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(QStringLiteral("Open a list"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
}

void buildMenus(QMainWindow& window, QWidget* dialogParent) {
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(QStringLiteral("&Open list..."));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QObject::connect(open, &QAction::triggered, dialogParent, [dialogParent] {
        // The dialog is gone before the next window shows, as after getOpenFileName.
        if (!chooseFile(dialogParent)) {
            return;
        }
        QDialog browser(dialogParent);
        browser.setWindowTitle(QStringLiteral("Icons"));
        browser.setFixedSize(BrowserWidth, BrowserHeight);
        browser.exec();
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

void buildClient(QWidget* client) {
    const QStyle::StandardPixmap pictures[9] = {
        QStyle::SP_DialogApplyButton,  QStyle::SP_ArrowBack,        QStyle::SP_TrashIcon,
        QStyle::SP_FileIcon,           QStyle::SP_DialogOpenButton, QStyle::SP_DialogDiscardButton,
        QStyle::SP_FileDialogListView, QStyle::SP_ArrowUp,          QStyle::SP_ArrowDown};
    const int toolLefts[9] = {8, 40, 76, 106, 138, 170, 206, 238, 270};
    for (int k = 0; k < 9; ++k) {
        auto* tool = new QToolButton(client);
        tool->setIcon(client->style()->standardIcon(pictures[k]));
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

    // The same places as the editor's pixel grid, so that a click lands on a button in both.
    for (int r = 0; r < 8; ++r) {
        for (int i = 7; i >= 0; --i) {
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
    const bool widgets = argc > 1 && std::strcmp(argv[1], "widgets") == 0;
    if (!empty && !widgets) {
        std::fprintf(stderr, "usage: %s empty|widgets\n", argv[0]);
        return 2;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zofograf floor"));
    auto* client = new QWidget(&window);
    client->setFixedSize(ClientWidth, ClientHeight);
    window.setCentralWidget(client);
    if (widgets) {
        buildClient(client);
        buildMenus(window, &window);
    }
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    centre(window);
    window.show();
    return app.exec();
}
