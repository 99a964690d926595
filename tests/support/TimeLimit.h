// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <functional>
#include <future>

// Runs `body` on a thread of its own and waits up to 20 seconds for it: true when it came
// back. A body that is stuck opening the pipe at `pipe` (which waits for the other end for
// ever) is released by opening that pipe from here, so the test fails instead of hanging.
// A guard against a hang, not a measure of speed.
inline bool finishesWithin20Seconds(const std::function<void()>& body, const QString& pipe) {
    std::future<void> run = std::async(std::launch::async, body);
    if (run.wait_for(std::chrono::seconds(20)) == std::future_status::ready) {
        run.get();
        return true;
    }
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK);
    run.wait();
    if (fd >= 0) {
        ::close(fd);
    }
    return false;
}
