// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application object, so it goes with it; the pointer notices that.
QPointer<QTranslator>& installedTranslator() {
    static QPointer<QTranslator> translator;
    return translator;
}

}  // namespace

void applyToolkitLanguage(int sprache) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    QPointer<QTranslator>& translator = installedTranslator();
    if (sprache != 1) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        return;
    }
    if (translator) {
        return;  // German is on already
    }
    auto* german = new QTranslator(app);
    // Without the translation Qt's texts stay English; the editor's own texts are German
    // anyway, so a missing file is no reason to bother the user.
    if (!german->load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete german;
        return;
    }
    QCoreApplication::installTranslator(german);
    translator = german;
}
