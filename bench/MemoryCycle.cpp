// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over many opens and closes of a DATEBK3 icon list of 299 entries: the real main
// window, Qt's own file dialog and the browser window on the offscreen platform, each modal
// window answered by a timer as a user would (the file chosen in the dialog, the browser
// closed by its close box). Prints the resident set size and the heap in use after 100, 1000
// and 3000 cycles (or the counts given as arguments, in rising order) and the growth per cycle
// between each count and the one before. Nothing is asserted here: the figures are read by a
// person.
//
//   build/bench/zof_memory_cycle [count...] [--browser-only] [--exit-at-once]
//
// --browser-only leaves out the main window and the file dialog: only the list is read
// and the browser window shown and closed, to tell where memory goes. --exit-at-once ends
// the program without tearing anything down, so that a heap profiler (heaptrack) run over
// two counts of cycles shows what the program still holds after each.

#include <malloc.h>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "BenchList.h"
#include "commands/Editor.h"
#include "core/ControlNames.h"
#include "core/Thumbnails.h"
#include "widgets/BrowserWindow.h"
#include "widgets/MainWindow.h"
#include "widgets/QtPlatform.h"

namespace {

// The resident set size in kB, from /proc/self/status.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The bytes of the heap in use: what the program still holds, whatever the allocator keeps
// for later or has not given back to the system.
long heapKb() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

// Answers every modal window as soon as it shows: the file dialog picks `path`, the browser
// window is closed by its close box, a message box (none is expected) by its default button.
void answerModalWindows(const QString& path) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [path] {
        static QPointer<QWidget> seen;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        // Answered on the next tick, when it has been shown and painted.
        if (seen != modal) {
            seen = modal;
            return;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // As a user does it: the whole path typed into the name field, then Enter.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                name->setText(path);
            }
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            if (modal->objectName() != QLatin1String("frmBrowser")) {
                std::fprintf(stderr, "unexpected window: %s\n", qPrintable(modal->objectName()));
            }
            dialog->close();
        }
    });
    timer->start();
}

QAction* action(QWidget& window, const QString& name) {
    auto* found = window.findChild<QAction*>(name);
    if (found == nullptr) {
        std::fprintf(stderr, "no action %s\n", qPrintable(name));
        std::exit(2);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::vector<int> counts;
    bool browserOnly = false;
    bool exitAtOnce = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--browser-only")) {
            browserOnly = true;
        } else if (argument == QLatin1String("--exit-at-once")) {
            exitAtOnce = true;
        } else {
            counts.push_back(argument.toInt());
        }
    }
    if (counts.empty()) {
        counts = {100, 1000, 3000};
    }
    if (!std::is_sorted(counts.begin(), counts.end()) || counts.front() < 1) {
        std::fprintf(stderr,
                     "usage: zof_memory_cycle [count...] [--browser-only] [--exit-at-once]\n");
        return 2;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("icons.txt"));
    const QByteArray bytes = listFile(299);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 2;
        }
    }
    answerModalWindows(path);

    QtPlatform platform;
    Editor editor(platform);
    MainWindow window(editor);
    window.attachPlatform(platform);
    window.show();
    QAction* open = action(window, controlName(Control::mnuDATEBK3IcondateiLaden));
    QAction* close = action(window, controlName(Control::mnuDATEBK3IcondateiSchließen));

    const auto cycle = [&] {
        if (browserOnly) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            BrowserContent content;
            IconList list;
            readListFile(list, buffer, content.thumbnails);
            runBrowserWindow(&window, content);
        } else {
            open->trigger();
            close->trigger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };

    std::printf("memory cycle (%s, 299 entries)\n",
                browserOnly ? "browser window only" : "open and close through the main window");
    std::printf("                     RSS kB   heap in use kB   per cycle: RSS kB  heap kB\n");
    long rss = residentKb();
    long heap = heapKb();
    std::printf("at start         %10ld %12ld\n", rss, heap);
    int done = 0;
    int previous = 0;
    for (const int count : counts) {
        for (; done < count; ++done) {
            cycle();
        }
        if (!browserOnly && (editor.windowTitle != QStringLiteral("Z.O.F. - Zofograf") ||
                             editor.zeilen.count() != 299)) {
            std::fprintf(stderr, "the cycle did not open and close the list\n");
            return 1;
        }
        const long nowRss = residentKb();
        const long nowHeap = heapKb();
        if (count == counts.front()) {
            std::printf("after %5d      %10ld %12ld\n", count, nowRss, nowHeap);
        } else {
            const double cycles = count - previous;
            std::printf("after %5d      %10ld %12ld %18.3f %8.3f\n", count, nowRss, nowHeap,
                        static_cast<double>(nowRss - rss) / cycles,
                        static_cast<double>(nowHeap - heap) / cycles);
        }
        std::fflush(stdout);
        rss = nowRss;
        heap = nowHeap;
        previous = count;
    }
    if (exitAtOnce) {
        std::fflush(stdout);
        std::_Exit(0);  // what is still held shows as unfreed in a heap profiler
    }
    return 0;
}
