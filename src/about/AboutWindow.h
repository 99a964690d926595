#pragma once

#include <QDialog>

class Platform;

// The About window `frmAbout`: the program's icon, title, version, a description in the
// interface language (German unless English is on), the notice line, OK (Enter and Escape
// press it) and the button that starts the system information tool.
class AboutWindow : public QDialog {
public:
    AboutWindow(QWidget* parent, Platform& platform, int sprache);

    // Escape and the close box press OK.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Platform& platform_;
};

// Shows the About window modally, with the description of the language.
void runAboutWindow(QWidget* parent, Platform& platform, int sprache);
