// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/AboutWindow.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/ControlNames.h"
#include "core/Texts.h"
#include "core/Version.h"
#include "widgets/Contrast.h"
#include "widgets/Fonts.h"
#include "widgets/Geometry.h"
#include "widgets/Pictures.h"

namespace {

const char* const iconResource = ":/icons/zofograf.svg";

QLabel* label(QWidget* parent, Control name, const QString& text, int left, int top, int width,
              int height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(controlName(name));
    l->setGeometry(twips(left), twips(top), twips(width), twips(height));
    // The window's places are fixed; a text wider than its label is set smaller rather than
    // cut off.
    QFont font = l->font();
    while (font.pointSizeF() > 6.0 && QFontMetrics(font).horizontalAdvance(text) > l->width()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    l->setFont(font);
    return l;
}

// Black text where black is readable on the window's background; on a dark theme, where it
// is not, the theme's own text colour.
bool blackIsReadable(const QWidget* window) {
    return contrastRatio(window->palette().color(QPalette::Window), Qt::black) >= ReadableContrast;
}

void blackText(QLabel* l, bool black) {
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText,
                     black ? QColor(Qt::black) : palette.color(QPalette::WindowText));
    l->setPalette(palette);
}

// The etched separator: a grey line with a white one, two pixels wide, just below it; on a
// dark theme, where the white line would glare, the theme's Mid and Light.
class EtchedLine : public QWidget {
public:
    EtchedLine(QWidget* parent, bool fixedColours)
        : QWidget(parent),
          dark_(fixedColours ? QColor(0x80, 0x80, 0x80) : palette().color(QPalette::Mid)),
          light_(fixedColours ? QColor(Qt::white) : palette().color(QPalette::Light)) {
        setObjectName(controlName(Control::Line1));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QColor darkLine() const { return dark_; }
    QColor lightLine() const { return light_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Line1(1): from 105, 2100 to 5669, 2100 (twips, in the window).
        painter.fillRect(QRect(twips(105) - x(), 0, twips(5669) - twips(105), 1), dark_);
        // Line1(0): two pixels wide, from 120, 2115 to 5669, 2115.
        painter.fillRect(QRect(twips(120) - x(), 1, twips(5669) - twips(120), 2), light_);
    }

private:
    QColor dark_;
    QColor light_;
};

}  // namespace

AboutWindow::AboutWindow(QWidget* parent, int sprache, std::function<void()> runSysInfo)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      sysInfo_(std::move(runSysInfo)) {
    setObjectName(controlName(Control::frmAbout));
    // Before the labels, which take it over and are fitted to it.
    setFont(formFont());
    setFixedSize(twips(5730), twips(3555));
    setWindowTitle(texts::aboutTitlePrefix + texts::appTitle);
    const QIcon programIcon = pictureIcon(QString::fromUtf8(iconResource));
    setWindowIcon(programIcon);

    auto* picIcon = label(this, Control::picIcon, QString(), 240, 240, 540, 540);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(programIcon.pixmap(QSize(32, 32)));

    const bool black = blackIsReadable(this);
    blackText(label(this, Control::lblTitle, texts::appTitle, 1050, 210, 3885, 315), black);
    const QString version = QStringLiteral("Version ") + programVersion();
    // Screen readers read a dialog's labels of three words and more: to them the version line
    // names the program too.
    label(this, Control::lblVersion, version, 1050, 510, 3885, 225)
        ->setAccessibleName(texts::appTitle + QStringLiteral(", ") + version);
    const QString description =
        sprache == 2 ? texts::aboutDescription.en : texts::aboutDescription.de;
    blackText(label(this, Control::lblDescription, description, 1050, 840, 4575, 255), black);
    label(this, Control::lblTamrik, texts::aboutNotice.pick(sprache == 2 ? 2 : 1), 1050, 1110, 3885,
          225);

    auto* line = new EtchedLine(this, black);
    line->setGeometry(twips(105), twips(2100), twips(5669) - twips(105), 3);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(controlName(Control::cmdOK));
    ok->setGeometry(twips(4245), twips(2220), twips(1260), twips(345));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* sysInfo = new QPushButton(QStringLiteral("&Systeminfo..."), this);
    sysInfo->setObjectName(controlName(Control::cmdSysInfo));
    sysInfo->setGeometry(twips(4260), twips(3075), twips(1260), twips(345));
    connect(sysInfo, &QPushButton::clicked, this, [this] {
        if (sysInfo_) {
            sysInfo_();
        }
    });

    ok->setFocus();
    centreOnScreen(this);
}

void AboutWindow::reject() {
    if (auto* ok = findChild<QPushButton*>(controlName(Control::cmdOK))) {
        ok->click();
    } else {
        QDialog::reject();
    }
}

void AboutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void runAboutWindow(QWidget* parent, int sprache, const std::function<void()>& sysInfo) {
    AboutWindow window(parent, sprache, sysInfo);
    window.exec();
}
