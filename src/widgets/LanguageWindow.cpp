// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LanguageWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/ControlNames.h"
#include "core/Texts.h"
#include "widgets/Fonts.h"
#include "widgets/Geometry.h"

namespace {

QLabel* prompt(QWidget* parent, Control name, const QString& text, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(controlName(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(twips(60), twips(top), twips(1785), twips(465));
    return label;
}

}  // namespace

LanguageWindow::LanguageWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(controlName(Control::frmSprache));
    setFont(formFont());
    setWindowTitle(texts::zof);
    setFixedSize(twips(1920), twips(1980));

    prompt(this, Control::lblSprache1, texts::languagePromptDe, 90);
    prompt(this, Control::lblSprache2, texts::languagePromptEn, 600);

    auto* deutsch = new QPushButton(QStringLiteral("&Deutsch"), this);
    deutsch->setObjectName(controlName(Control::cmdDeutsch));
    deutsch->setGeometry(twips(60), twips(1140), twips(1785), twips(345));
    deutsch->setDefault(true);
    connect(deutsch, &QPushButton::clicked, this, [this] { pick(1); });

    auto* english = new QPushButton(QStringLiteral("&English"), this);
    english->setObjectName(controlName(Control::cmdEnglish));
    english->setGeometry(twips(60), twips(1560), twips(1785), twips(345));
    connect(english, &QPushButton::clicked, this, [this] { pick(2); });

    deutsch->setFocus();
    centreOnScreen(this);
}

void LanguageWindow::pick(int language) {
    auswahl_ = language;
    done(language);
}

void LanguageWindow::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Escape must not close the window. Closing it through the
    // window system still ends it with no choice.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LanguageWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnScreen(this);
}

int runLanguageWindow(QWidget* parent) {
    LanguageWindow window(parent);
    window.exec();
    return window.auswahl();
}
