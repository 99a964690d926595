// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs `body` in a child process, as the user nobody when asked, with an alarm that ends it
// after 20 seconds: its exit code, or -1 when it had to be ended. 77 when the child could not
// become nobody. Root writes into any folder: a test of a folder without write permission
// runs its writes as nobody when root runs it.
inline int inChild(bool asNobody, const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (asNobody && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(77);
        }
        alarm(20);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
