// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DisplayCheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

const char* const noDisplayMessage =
    "zofograf: cannot open a display (DISPLAY and WAYLAND_DISPLAY unset or unreachable); "
    "zofograf --help works without one\n";

const char* const noWaylandPluginMessage =
    "zofograf: cannot open a display: the toolkit's Wayland plugin is missing (package "
    "qt6-wayland), and no X display (DISPLAY) could be reached either; zofograf --help works "
    "without one\n";

namespace {

struct HeldReport {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldReport>& heldReports() {
    static std::vector<HeldReport> reports;
    return reports;
}

QtMessageHandler usualHandler = nullptr;
// The platform request as the user's environment had it, handed on to programs started later.
QByteArray askedPlatform;
bool platformAsked = false;

// The toolkit said, while it looked for its platform plugins, that it has none for Wayland.
bool waylandPluginMissing() {
    for (const HeldReport& report : heldReports()) {
        if (report.category == QByteArrayLiteral("qt.qpa.plugin") &&
            report.text.startsWith(
                QLatin1String("Could not find the Qt platform plugin \"wayland\""))) {
            return true;
        }
    }
    return false;
}

void holdDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Every platform failed: the toolkit would abort now. Nothing has been set up that an
        // exit would have to take down, and static destructors must not run halfway through
        // the toolkit's constructor.
        std::fputs(waylandPluginMissing() ? noWaylandPluginMessage : noDisplayMessage, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldReports().push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

void beforeToolkitStart() {
    platformAsked = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    askedPlatform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray& asked = askedPlatform;
    if (asked.isEmpty()) {
        const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty() ||
                             qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
        qputenv("QT_QPA_PLATFORM", wayland ? QByteArrayLiteral("wayland;xcb") : "xcb");
    } else if (asked == QByteArrayLiteral("wayland")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland;xcb"));
    }
    heldReports().clear();
    usualHandler = qInstallMessageHandler(holdDuringStart);
}

void toolkitStarted() {
    qInstallMessageHandler(usualHandler);
    if (platformAsked) {
        qputenv("QT_QPA_PLATFORM", askedPlatform);
    } else {
        qunsetenv("QT_QPA_PLATFORM");
    }
    for (const HeldReport& report : heldReports()) {
        if (report.category == QByteArrayLiteral("qt.qpa.plugin")) {
            continue;
        }
        QMessageLogContext context;
        context.category = report.category.constData();
        qt_message_output(report.type, context, report.text);
    }
    heldReports().clear();
}
