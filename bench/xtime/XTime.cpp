// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zof_xtime: starts one program on the current X display and times it from outside, the way
// the X server sees it. Used by scripts/bench.sh; no window manager may be running.
//
//   zof_xtime [OPTIONS] -- PROGRAM [ARGUMENTS...]
//
// It listens on the root window for new top-level windows (SubstructureNotify) and watches
// every one of them with a Damage object, then, in this order:
//   start      fork -> MapNotify of the main window (the first top-level, or the first one
//              named --title), and fork -> its first DamageNotify (the first frame); always
//              measured
//   --rss      once the main window is idle: VmHWM and VmRSS of the program
//   --click X,Y  moves the pointer onto client point X,Y (the client area is the bottom
//              --client-height pixels of the window), presses button 1, waits until the
//              window is idle, releases: release -> first DamageNotify on the main window,
//              and release -> last DamageNotify before it is idle again
//   --key KEYSYM after the click, taps Shift and waits until the window is idle, then presses
//              the key where the click left the focus: press -> first DamageNotify on the
//              main window, and press -> last before it is idle; --keys N presses it N times,
//              each timed, as a user presses it again and again in the one process
//   --open PATH  Ctrl+O, waits for the dialog to map and to be idle, types PATH, waits, then
//              Return -> MapNotify of the next top-level window (checked against
//              --open-size WxH when given), -> its first DamageNotify (its first frame) and
//              -> its last before it is idle; then closes that window (WM_DELETE_WINDOW).
//              --opens N does all that N times in the one process; --settle MS waits that
//              much longer before Return, for what the dialog does on its own threads
//              (slow under valgrind), so that none of it lands in the browser's time
// "Idle" means no DamageNotify and no MapNotify for --quiet milliseconds. Results go to
// stdout as "name value" lines (milliseconds, kB); failures to stderr with exit status 1.
// The program runs in a process group of its own, which is ended when the tool ends.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

double now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

pid_t child = -1;

// Ends the program's process group: politely first, then for certain.
void endChild() {
    const pid_t group = child;
    if (group <= 0) {
        return;
    }
    child = -1;
    kill(-group, SIGTERM);
    for (int k = 0; k < 200; ++k) {
        if (waitpid(group, nullptr, WNOHANG) == group) {
            kill(-group, SIGKILL);  // anything the program left in its group
            return;
        }
        usleep(10000);
    }
    kill(-group, SIGKILL);
    waitpid(group, nullptr, 0);
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "zof_xtime: %s\n", what.c_str());
    endChild();
    std::exit(1);
}

void onSignal(int) {
    if (child > 0) {
        kill(-child, SIGKILL);
    }
    _exit(1);
}

int ignoreXError(Display*, XErrorEvent*) {
    return 0;  // windows come and go while they are looked at
}

struct Options {
    std::string title;
    double timeoutMs = 10000;
    double quietMs = 150;
    bool rss = false;
    bool click = false;
    int clickX = 0;
    int clickY = 0;
    int clientHeight = 0;
    std::string openPath;
    std::string key;  // a key pressed after the click, e.g. "i"
    int keys = 1;     // presses of it, one after the other in the one process
    int opens = 1;    // opens of --open, each browser closed before the next
    double settleMs = 0;
    int openWidth = 0;
    int openHeight = 0;
    std::vector<char*> command;
};

struct Window_ {
    bool overrideRedirect = false;
    bool mapped = false;
};

struct Mapping {
    Window window;
    bool overrideRedirect;
    double time;
};

struct Damaged {
    Window window;
    double time;
};

class Session {
public:
    explicit Session(const Options& options) : options_(options) {
        display_ = XOpenDisplay(nullptr);
        if (!display_) {
            fail("cannot open the display");
        }
        XSetErrorHandler(ignoreXError);
        int error = 0;
        int major = 0;
        int minor = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            fail("the X server has no DAMAGE extension");
        }
        int event = 0;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
            fail("the X server has no XTEST extension");
        }
        fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        // The pointer waits in a corner, away from every window that will appear.
        XTestFakeMotionEvent(display_, -1, 0, 0, CurrentTime);
        XSync(display_, False);
    }

    void run() {
        start();
        const Window main = mainWindow_;
        if (!waitIdle()) {
            fail("the main window did not become idle");
        }
        if (options_.rss) {
            readMemory();
        }
        if (options_.click) {
            click(main);
        }
        for (int k = 0; k < options_.keys && !options_.key.empty(); ++k) {
            press(main, k == 0);
        }
        for (int k = 0; k < options_.opens && !options_.openPath.empty(); ++k) {
            open(main);
        }
    }

private:
    void start() {
        std::fflush(stdout);
        const double t0 = now();
        child = fork();
        if (child < 0) {
            fail("fork failed");
        }
        if (child == 0) {
            setpgid(0, 0);
            execvp(options_.command[0], options_.command.data());
            std::fprintf(stderr, "zof_xtime: cannot run %s: %s\n", options_.command[0],
                         std::strerror(errno));
            _exit(127);
        }
        setpgid(child, child);
        const bool found = pumpUntil(t0 + options_.timeoutMs, [this] {
            for (const Mapping& m : maps_) {
                if (!m.overrideRedirect &&
                    (options_.title.empty() || nameOf(m.window) == options_.title)) {
                    mainWindow_ = m.window;
                    mainMapped_ = m.time;
                    return true;
                }
            }
            return false;
        });
        if (!found) {
            fail("no main window was mapped");
        }
        std::printf("start_ms %.3f\n", mainMapped_ - t0);
        // The first frame: the first damage of the main window once it is mapped.
        double frame = 0;
        if (!pumpUntil(mainMapped_ + options_.timeoutMs, [&] {
                for (const Damaged& d : damages_) {
                    if (d.window == mainWindow_ && d.time >= mainMapped_) {
                        frame = d.time;
                        return true;
                    }
                }
                return false;
            })) {
            fail("the main window drew no first frame");
        }
        std::printf("frame_ms %.3f\n", frame - t0);
    }

    void readMemory() {
        std::ifstream status("/proc/" + std::to_string(child) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            for (const char* field : {"VmHWM:", "VmRSS:"}) {
                if (line.rfind(field, 0) == 0) {
                    const long kb = std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
                    std::printf("%s_kb %ld\n", field[2] == 'H' ? "hwm" : "rss", kb);
                }
            }
        }
    }

    void click(Window main) {
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        windowGeometry(main, x, y, width, height);
        const int clientTop = static_cast<int>(height) - options_.clientHeight;
        XTestFakeMotionEvent(display_, -1, x + options_.clickX, y + clientTop + options_.clickY,
                             CurrentTime);
        XSync(display_, False);
        if (!waitIdle()) {
            fail("the window did not become idle after the pointer moved onto it");
        }
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XSync(display_, False);
        if (!waitIdle()) {
            fail("the window did not become idle after the button press");
        }
        damages_.clear();
        const double t0 = now();
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        auto firstOnMain = [this, main]() -> const Damaged* {
            for (const Damaged& d : damages_) {
                if (d.window == main) {
                    return &d;
                }
            }
            return nullptr;
        };
        if (!pumpUntil(t0 + options_.timeoutMs, [&] { return firstOnMain() != nullptr; })) {
            fail("no damage on the main window after the button release");
        }
        const double first = firstOnMain()->time;
        if (!waitIdle()) {
            fail("the window did not become idle after the click");
        }
        double last = first;
        for (const Damaged& d : damages_) {
            if (d.window == main) {
                last = d.time;
            }
        }
        std::printf("click_ms %.3f\nclick_done_ms %.3f\n", first - t0, last - t0);
        // The pointer leaves the window again, so that nothing hovers over a later step.
        XTestFakeMotionEvent(display_, -1, 0, 0, CurrentTime);
        XSync(display_, False);
        waitIdle();
    }

    // The key of --key, pressed where the click left the focus: the time from the press to
    // the window's first and last damage before it is idle again.
    void press(Window main, bool firstPress) {
        const KeySym sym = XStringToKeysym(options_.key.c_str());
        if (sym == NoSymbol) {
            fail("no key named " + options_.key);
        }
        // A key of the test keyboard first that changes nothing: on its first key the X server
        // switches the core keyboard to that device, and every client then reloads its keymap
        // (some milliseconds of round trips that a user's own keyboard never costs). The click
        // readies the pointer the same way with its motion and press.
        if (firstPress) {
            tap(XK_Shift_L, 0);
            XSync(display_, False);
            if (!waitIdle()) {
                fail("the window did not become idle after Shift");
            }
        }
        damages_.clear();
        const double t0 = now();
        XTestFakeKeyEvent(display_, keycode(sym), True, CurrentTime);
        XFlush(display_);
        const auto onMain = [this, main](bool last) -> const Damaged* {
            const Damaged* found = nullptr;
            for (const Damaged& d : damages_) {
                if (d.window == main) {
                    found = &d;
                    if (!last) {
                        break;
                    }
                }
            }
            return found;
        };
        if (!pumpUntil(t0 + options_.timeoutMs, [&] { return onMain(false) != nullptr; })) {
            fail("no damage on the main window after the key");
        }
        const double first = onMain(false)->time;
        XTestFakeKeyEvent(display_, keycode(sym), False, CurrentTime);
        XFlush(display_);
        if (!waitIdle()) {
            fail("the window did not become idle after the key");
        }
        std::printf("key_ms %.3f\nkey_done_ms %.3f\n", first - t0, onMain(true)->time - t0);
    }

    void open(Window main) {
        focus(main);
        maps_.clear();
        tap(XK_o, ControlMask);
        Window dialog = None;
        if (!pumpUntil(now() + options_.timeoutMs, [&] {
                for (const Mapping& m : maps_) {
                    if (!m.overrideRedirect && m.window != main) {
                        dialog = m.window;
                        return true;
                    }
                }
                return false;
            })) {
            fail("Ctrl+O mapped no dialog");
        }
        if (!waitIdle()) {
            fail("the file dialog did not become idle");
        }
        focus(dialog);
        // A kept dialog may still show the last name: it is replaced, not added to.
        tap(XK_a, ControlMask);
        for (const char c : options_.openPath) {
            type(c);
        }
        XSync(display_, False);
        if (!waitIdle()) {
            fail("the file dialog did not become idle after typing");
        }
        pumpUntil(now() + options_.settleMs, [] { return false; });
        // The completion list under the name field may be showing; Return accepts the
        // dialog all the same.
        maps_.clear();
        damages_.clear();
        const double t0 = now();
        XTestFakeKeyEvent(display_, keycode(XK_Return), True, CurrentTime);
        XFlush(display_);
        Mapping shown{};
        const bool found = pumpUntil(t0 + options_.timeoutMs, [&] {
            for (const Mapping& m : maps_) {
                if (!m.overrideRedirect && m.window != main && m.window != dialog) {
                    shown = m;
                    return true;
                }
            }
            return false;
        });
        XTestFakeKeyEvent(display_, keycode(XK_Return), False, CurrentTime);
        XSync(display_, False);
        if (!found) {
            fail("Return mapped no new window");
        }
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        windowGeometry(shown.window, x, y, width, height);
        if (options_.openWidth > 0 && (static_cast<int>(width) != options_.openWidth ||
                                       static_cast<int>(height) != options_.openHeight)) {
            fail("the window after Return is " + std::to_string(width) + "x" +
                 std::to_string(height) + ", named '" + nameOf(shown.window) + "'");
        }
        // Its first frame, and its last damage before it is idle.
        double frame = 0;
        if (!pumpUntil(t0 + options_.timeoutMs, [&] {
                for (const Damaged& d : damages_) {
                    if (d.window == shown.window && d.time >= shown.time) {
                        frame = d.time;
                        return true;
                    }
                }
                return false;
            })) {
            fail("the window after Return drew no frame");
        }
        if (!waitIdle()) {
            fail("the window after Return did not become idle");
        }
        double last = frame;
        for (const Damaged& d : damages_) {
            if (d.window == shown.window) {
                last = d.time;
            }
        }
        std::printf("open_ms %.3f\nopen_frame_ms %.3f\nopen_done_ms %.3f\n", shown.time - t0,
                    frame - t0, last - t0);
        close(shown.window);
    }
    // Asks a window to close as a window manager does, and waits until it is unmapped.
    void close(Window w) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, w, False, NoEventMask, &event);
        XSync(display_, False);
        if (!pumpUntil(now() + options_.timeoutMs, [&] { return !windows_[w].mapped; })) {
            fail("the window after Return did not close");
        }
        if (!waitIdle()) {
            fail("the main window did not become idle after the close");
        }
    }

    // ---- X ------------------------------------------------------------------------------

    void windowGeometry(Window w, int& x, int& y, unsigned& width, unsigned& height) {
        Window rootReturn = None;
        unsigned border = 0;
        unsigned depth = 0;
        if (!XGetGeometry(display_, w, &rootReturn, &x, &y, &width, &height, &border, &depth)) {
            fail("the window is gone");
        }
        Window childReturn = None;
        XTranslateCoordinates(display_, w, root_, 0, 0, &x, &y, &childReturn);
    }

    std::string nameOf(Window w) {
        const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::string name;
        if (XGetWindowProperty(display_, w, netName, 0, 1024, False, utf8, &type, &format, &count,
                               &after, &data) == Success &&
            data) {
            name.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
            return name;
        }
        char* plain = nullptr;
        if (XFetchName(display_, w, &plain) && plain) {
            name = plain;
            XFree(plain);
        }
        return name;
    }

    void focus(Window w) {
        XSetInputFocus(display_, w, RevertToPointerRoot, CurrentTime);
        XSync(display_, False);
        if (!waitIdle()) {
            fail("the window did not become idle after taking the focus");
        }
    }

    KeyCode keycode(KeySym sym) {
        const KeyCode code = XKeysymToKeycode(display_, sym);
        if (code == 0) {
            fail("no key for keysym " + std::to_string(sym));
        }
        return code;
    }

    void tap(KeySym sym, unsigned modifiers) {
        if (modifiers & ControlMask) {
            XTestFakeKeyEvent(display_, keycode(XK_Control_L), True, CurrentTime);
        }
        if (modifiers & ShiftMask) {
            XTestFakeKeyEvent(display_, keycode(XK_Shift_L), True, CurrentTime);
        }
        XTestFakeKeyEvent(display_, keycode(sym), True, CurrentTime);
        XTestFakeKeyEvent(display_, keycode(sym), False, CurrentTime);
        if (modifiers & ShiftMask) {
            XTestFakeKeyEvent(display_, keycode(XK_Shift_L), False, CurrentTime);
        }
        if (modifiers & ControlMask) {
            XTestFakeKeyEvent(display_, keycode(XK_Control_L), False, CurrentTime);
        }
        XSync(display_, False);
    }

    // Printable ASCII characters are their own keysyms.
    void type(char c) {
        const KeySym sym = static_cast<unsigned char>(c);
        const KeyCode code = keycode(sym);
        if (XkbKeycodeToKeysym(display_, code, 0, 0) == sym) {
            tap(sym, 0);
        } else if (XkbKeycodeToKeysym(display_, code, 0, 1) == sym) {
            tap(sym, ShiftMask);
        } else {
            fail(std::string("cannot type '") + c + "'");
        }
    }

    // ---- Events -------------------------------------------------------------------------

    void handle(XEvent& event, double t) {
        switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent == root_) {
                    const Window w = event.xcreatewindow.window;
                    windows_[w].overrideRedirect = event.xcreatewindow.override_redirect;
                    XDamageCreate(display_, w, XDamageReportRawRectangles);
                }
                break;
            case MapNotify:
                if (event.xmap.event == root_) {
                    Window_& w = windows_[event.xmap.window];
                    w.mapped = true;
                    w.overrideRedirect = event.xmap.override_redirect;
                    maps_.push_back({event.xmap.window, w.overrideRedirect != 0, t});
                    lastActivity_ = t;
                }
                break;
            case UnmapNotify:
                if (event.xunmap.event == root_) {
                    windows_[event.xunmap.window].mapped = false;
                    lastActivity_ = t;
                }
                break;
            case DestroyNotify:
                if (event.xdestroywindow.event == root_) {
                    windows_.erase(event.xdestroywindow.window);
                }
                break;
            default:
                if (event.type == damageEvent_ + XDamageNotify) {
                    const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(event);
                    damages_.push_back({damage.drawable, t});
                    lastActivity_ = t;
                }
                break;
        }
    }

    // Handles events until `done` holds or the deadline passes; fails when the program ends.
    bool pumpUntil(double deadline, const std::function<bool()>& done) {
        const int fd = ConnectionNumber(display_);
        for (;;) {
            while (XPending(display_)) {
                const double t = now();
                XEvent event;
                XNextEvent(display_, &event);
                handle(event, t);
            }
            if (done()) {
                return true;
            }
            const double t = now();
            if (t >= deadline) {
                return false;
            }
            int status = 0;
            if (child > 0 && waitpid(child, &status, WNOHANG) == child) {
                const pid_t group = child;
                child = -1;
                kill(-group, SIGKILL);
                fail("the program ended (status " + std::to_string(status) + ")");
            }
            pollfd p{fd, POLLIN, 0};
            const double wait = deadline - t < 50 ? deadline - t : 50;
            poll(&p, 1, static_cast<int>(wait) + 1);
        }
    }

    bool waitIdle() {
        const double since = now();
        lastActivity_ = since;
        return pumpUntil(since + options_.timeoutMs,
                         [this] { return now() - lastActivity_ >= options_.quietMs; });
    }

    const Options& options_;
    Display* display_ = nullptr;
    Window root_ = None;
    int damageEvent_ = 0;
    std::map<Window, Window_> windows_;
    std::vector<Mapping> maps_;
    std::vector<Damaged> damages_;
    double lastActivity_ = 0;
    Window mainWindow_ = None;
    double mainMapped_ = 0;
};

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: zof_xtime [--title NAME] [--timeout S] [--quiet MS] [--rss]\n"
                 "                 [--click X,Y --client-height H] [--open PATH "
                 "[--open-size WxH] [--opens N] [--settle MS]]\n"
                 "                 [--key KEYSYM [--keys N]]\n"
                 "                 -- PROGRAM [ARGUMENTS...]\n");
    std::exit(2);
}

Options parse(int argc, char* argv[]) {
    Options o;
    int k = 1;
    auto value = [&]() -> const char* {
        if (k + 1 >= argc) {
            usage();
        }
        return argv[++k];
    };
    for (; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--") {
            ++k;
            break;
        } else if (a == "--title") {
            o.title = value();
        } else if (a == "--timeout") {
            o.timeoutMs = std::atof(value()) * 1000;
        } else if (a == "--quiet") {
            o.quietMs = std::atof(value());
        } else if (a == "--rss") {
            o.rss = true;
        } else if (a == "--click") {
            o.click = std::sscanf(value(), "%d,%d", &o.clickX, &o.clickY) == 2;
            if (!o.click) {
                usage();
            }
        } else if (a == "--client-height") {
            o.clientHeight = std::atoi(value());
        } else if (a == "--open") {
            o.openPath = value();
        } else if (a == "--key") {
            o.key = value();
        } else if (a == "--keys") {
            o.keys = std::atoi(value());
        } else if (a == "--opens") {
            o.opens = std::atoi(value());
        } else if (a == "--settle") {
            o.settleMs = std::atof(value());
        } else if (a == "--open-size") {
            if (std::sscanf(value(), "%dx%d", &o.openWidth, &o.openHeight) != 2) {
                usage();
            }
        } else {
            usage();
        }
    }
    if (k >= argc) {
        usage();
    }
    for (; k < argc; ++k) {
        o.command.push_back(argv[k]);
    }
    o.command.push_back(nullptr);
    return o;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    signal(SIGINT, onSignal);
    signal(SIGTERM, onSignal);
    signal(SIGALRM, onSignal);
    // Whatever happens inside, the tool and its program are gone after five minutes.
    alarm(300);
    Session session(options);
    session.run();
    std::fflush(stdout);
    endChild();
    return 0;
}
