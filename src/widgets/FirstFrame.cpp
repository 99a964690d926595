// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FirstFrame.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// Waits on the native window for its first expose, then hands `then` to the event loop, so
// that it runs after the expose has been painted and shown.
class FirstExpose : public QObject {
public:
    FirstExpose(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* handle = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && handle && handle->isExposed()) {
            handle->removeEventFilter(this);
            QTimer::singleShot(0, window_, [this] {
                const std::function<void()> then = std::move(then_);
                deleteLater();
                then();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> then_;
};

}  // namespace

void afterFirstFrame(QWidget* window, std::function<void()> then) {
    if (QWindow* handle = window->windowHandle()) {
        handle->installEventFilter(new FirstExpose(window, std::move(then)));
    }
}
