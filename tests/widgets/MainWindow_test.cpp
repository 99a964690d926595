// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on the offscreen platform, driven through its widgets, with the
// scripted platform behind the editor.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/IconClipboardCommands.h"
#include "commands/IconFileCommands.h"
#include "commands/LanguageCommands.h"
#include "commands/ListCommands.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"
#include "support/MainWindowFixture.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/MainWindow.h"
#include "widgets/PaintedLabel.h"
#include "widgets/PixelGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

const QColor Silver(192, 192, 192);
const QColor Black(0, 0, 0);
const QColor LightGreen(192, 255, 192);

// The window as its layout makes it, not yet active.
class MainWindowTest : public MainWindowFixture {};

QColor colourAt(const PixelCell& pixel, int x, int y) {
    return pixel.grab().pixelColor(x, y);
}

// Where a control stands in the client area, in logical pixels.
QRect placeOf(QWidget* widget) {
    QWidget* client = qobject_cast<QMainWindow*>(widget->window())->centralWidget();
    return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
}

}  // namespace

TEST_F(MainWindowTest, ControlsStandWhereTheFormPutsThem) {
    EXPECT_EQ(window->centralWidget()->size(), QSize(308, 365));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Z.O.F. - Zofograf"));
    EXPECT_EQ(window->objectName(), QStringLiteral("frmHaupt"));
    struct Place {
        QString name;
        QRect rect;
    };
    struct PixelPlace {
        int row;
        int index;
        QRect rect;
    };
    const PixelPlace pixelPlaces[] = {
        {0, 0, {232, 100, 33, 33}},
        {0, 7, {8, 100, 33, 33}},
        {7, 7, {8, 324, 33, 33}},
        {3, 5, {72, 196, 33, 33}},
    };
    for (const PixelPlace& p : pixelPlaces) {
        // Where the pixel is painted and where assistive tools are told it is.
        const PixelCell cell = pixel(p.row, p.index);
        EXPECT_EQ(cell.place(), p.rect) << p.row << "," << p.index;
        EXPECT_EQ(QRect(placeOf(grid()).topLeft() + cell.rect().topLeft(), cell.rect().size()),
                  p.rect)
            << p.row << "," << p.index;
        const QRect onScreen = cell.accessible()->rect();
        EXPECT_EQ(
            QRect(window->centralWidget()->mapFromGlobal(onScreen.topLeft()), onScreen.size()),
            p.rect)
            << p.row << "," << p.index;
    }
    struct RowPlace {
        int row;
        QRect rect;
    };
    for (const RowPlace& p : {RowPlace{0, {270, 104, 31, 24}}, RowPlace{7, {270, 328, 31, 24}}}) {
        // Where the row's code is painted and where assistive tools are told it is.
        const RowCode code = rowCode(p.row);
        EXPECT_EQ(code.place(), p.rect) << p.row;
        EXPECT_EQ(QRect(placeOf(grid()).topLeft() + code.rect().topLeft(), code.rect().size()),
                  p.rect)
            << p.row;
        const QRect onScreen = code.accessible()->rect();
        EXPECT_EQ(
            QRect(window->centralWidget()->mapFromGlobal(onScreen.topLeft()), onScreen.size()),
            p.rect)
            << p.row;
    }
    for (const RowPlace& p : {RowPlace{0, {58, 74, 16, 2}}, RowPlace{7, {58, 88, 16, 2}}}) {
        // Where the preview's row is painted and where assistive tools are told it is.
        const QRect row = Preview::rowRect(p.row);
        EXPECT_EQ(QRect(placeOf(preview()).topLeft() + row.topLeft(), row.size()), p.rect) << p.row;
        const QRect onScreen = previewRowAccessible(p.row)->rect();
        EXPECT_EQ(
            QRect(window->centralWidget()->mapFromGlobal(onScreen.topLeft()), onScreen.size()),
            p.rect)
            << p.row;
    }
    const Place places[] = {
        {controlName(Control::lblCodeZeile), {128, 72, 137, 18}},
        {controlName(Control::lblCodezeilebezeichnung), {98, 74, 29, 17}},
        {controlName(Control::txtName), {44, 44, 221, 20}},
        {controlName(Control::lblName), {8, 46, 35, 17}},
        {controlName(Control::lblVorschau), {8, 74, 49, 17}},
        {controlName(Control::ShpVorschauRahmen), {57, 73, 18, 18}},
        {controlName(Control::cmdÄnderungenÜbernehmen), {8, 4, 31, 31}},
        {controlName(Control::cmdUndo), {40, 4, 31, 31}},
        {controlName(Control::cmdDATEBK3AusZwischenablageEinfügen), {270, 4, 31, 31}},
    };
    for (const Place& p : places) {
        QWidget* control = window->findChild<QWidget*>(p.name);
        ASSERT_NE(control, nullptr) << p.name.toStdString();
        EXPECT_EQ(placeOf(control), p.rect) << p.name.toStdString();
    }
    // A fixed size without a maximise box; the menu bar sits above the client area.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->height(), window->menuBar()->height() + 365);
    EXPECT_EQ(nameField()->font().family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(rowCode(0).font().pointSizeF(), 15.75);
}

TEST_F(MainWindowTest, MenusInTheirOrderWithShortcutsAndHiddenEntries) {
    QStringList bar;
    for (QAction* a : window->menuBar()->actions()) {
        bar << a->objectName() + QLatin1Char('=') + a->text();
    }
    EXPECT_EQ(bar, QStringList({"mnuDatei=&Datei", "mnuBearbeiten=&Bearbeiten", "mnuTools=&Tools",
                                "mnuExtras=E&xtras", "mnuFragezeichen=&Info"}));
    auto entries = [&](Control menu) {
        QStringList list;
        for (QAction* a : find<QMenu>(menu)->actions()) {
            QString line = a->objectName();
            if (!a->isSeparator()) {
                line += QLatin1Char('=') + a->text();
            }
            if (!a->shortcut().isEmpty()) {
                line += QLatin1Char(' ') + a->shortcut().toString(QKeySequence::PortableText);
            }
            if (!a->isVisible()) {
                line += QStringLiteral(" hidden");
            }
            list << line;
        }
        return list;
    };
    EXPECT_EQ(entries(Control::mnuDatei),
              QStringList({"mnuDATEBK3IcondateiLaden=DATEBK3-Icondatei &laden... Ctrl+O",
                           "mnuDATEBK3IcondateiSpeichern=DATEBK3-Icondatei &speichern... Ctrl+S",
                           "mnuDATEBK3IcondateiSchließen=DATEBK3-Icondatei s&chließen",
                           "mnuIconLaden=Icon l&aden...", "mnuIconSpeichern=Icon s&peichern...",
                           "mnuTrennstrich2", "mnuQuit=Z.O.F. &beenden"}));
    EXPECT_EQ(
        entries(Control::mnuBearbeiten),
        QStringList({"mnuUndo=&Rückgängig", "mnuÄnderungenÜbernehmen=Änderungen &übernehmen Ctrl+U",
                     "mnuDATEBK3DateiAusDerZwischenablageEinlesen=DATEBK3-Datei aus der "
                     "Zwischenablage &einlesen",
                     "mnuDATEBK3IcondateiInDieZwischenablageKopieren=DATEBK3-Datei in die "
                     "Zwischenablage &kopieren",
                     "mnuTrennstrich1", "mnuAusschneiden=&Ausschneiden Ctrl+X",
                     "mnuKopieren=&Kopieren Ctrl+C", "mnuEinfügen=&Einfügen Ctrl+V"}));
    EXPECT_EQ(
        entries(Control::mnuTools),
        QStringList({"mnuIconsDerDATEBK3DateiAnzeigen=Icons der DATEBK3-Datei anzeigen",
                     "mnuAllesSchwarz=Alles &schwarz", "mnuAlleslöschen=Icon &löschen",
                     "mnuInvertieren=&Invertieren hidden", "mnuVerschieben=&Verschieben hidden"}));
    EXPECT_EQ(entries(Control::mnuVerschieben),
              QStringList({"mnuNachLinks=Nach &links", "mnuNachRechts=Nach &rechts",
                           "mnuNachOben=Nach &oben", "mnuNachUnten=Nach &unten"}));
    EXPECT_EQ(entries(Control::mnuExtras),
              QStringList({"mnuDeutsch=&Deutsch", "mnuEnglish=&English"}));
    EXPECT_EQ(entries(Control::mnuFragezeichen), QStringList({"mnuInfo=Optionen"}));
    // Both language entries carry the check mark of the form until start-up decides.
    EXPECT_TRUE(action(Control::mnuDeutsch)->isChecked());
    EXPECT_TRUE(action(Control::mnuEnglish)->isChecked());
}

TEST_F(MainWindowTest, ListGroupFollowsTheEditor) {
    const Control buttons[] = {Control::cmdBrowser, Control::cmdÄnderungenÜbernehmen,
                               Control::cmdDATEBK3inZwischenablageKopieren};
    const Control entries[] = {Control::mnuDATEBK3IcondateiSpeichern,
                               Control::mnuDATEBK3IcondateiSchließen,
                               Control::mnuDATEBK3IcondateiInDieZwischenablageKopieren};
    auto expectGroup = [&](bool six, bool showIcons) {
        for (const Control name : buttons) {
            EXPECT_EQ(find(name)->isEnabled(), six) << controlName(name).toStdString();
        }
        for (const Control name : entries) {
            EXPECT_EQ(action(name)->isEnabled(), six) << controlName(name).toStdString();
        }
        EXPECT_EQ(action(Control::mnuIconsDerDATEBK3DateiAnzeigen)->isEnabled(), showIcons);
        // Never part of the group.
        EXPECT_TRUE(action(Control::mnuÄnderungenÜbernehmen)->isEnabled());
        EXPECT_TRUE(find(Control::cmdDATEBK3AusZwischenablageEinfügen)->isEnabled());
    };
    expectGroup(false, false);
    editor.listControlsEnabled = true;
    editor.windowTitle = QStringLiteral("Z.O.F. - Aus Zwischenablage");
    window->refresh();
    expectGroup(true, false);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Z.O.F. - Aus Zwischenablage"));
    editor.showIconsEntryEnabled = true;
    window->refresh();
    expectGroup(true, true);
}

TEST_F(MainWindowTest, ToggledPixelIsBlackInButtonAndPreviewAndNothingElse) {
    const PixelCell button = pixel(3, 5);
    EXPECT_EQ(colourAt(button, 16, 16), Silver);
    EXPECT_EQ(previewRow(3).pixelColor(4, 0), LightGreen);

    button.click();
    EXPECT_EQ(colourAt(button, 16, 16), Black);
    EXPECT_EQ(colourAt(button, 2, 2), Black);
    for (int i = 0; i < 8; ++i) {
        const QColor expected = i == 5 ? Black : LightGreen;
        EXPECT_EQ(previewRow(3).pixelColor(2 * (7 - i), 0), expected) << i;
        EXPECT_EQ(previewRow(3).pixelColor(2 * (7 - i) + 1, 1), expected) << i;
    }
    EXPECT_EQ(colourAt(pixel(3, 4), 16, 16), Silver);

    // Pressed, hovered and focused the fill stays what the pixel is.
    const PixelCell other = pixel(2, 2);
    other.move();
    other.press();
    EXPECT_EQ(colourAt(other, 16, 16), Silver);
    EXPECT_EQ(colourAt(other, 8, 8), Silver);
    other.release();
    EXPECT_EQ(colourAt(other, 16, 16), Black);
    button.focus();
    EXPECT_EQ(colourAt(button, 16, 16), Black);
    // Every pixel of every button is silver or black.
    for (const PixelCell& p : {button, pixel(0, 0)}) {
        const QImage image = p.grab();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                ASSERT_TRUE(c == Silver || c == Black) << x << "," << y;
            }
        }
    }
}

TEST_F(MainWindowTest, ARowOfClicksUpdatesRowLabelsAndCodeLine) {
    struct Click {
        int row;
        int index;
        const char* rowText;
        const char* code;
    };
    const Click clicks[] = {
        {0, 7, "80", "8000000000000000"}, {7, 0, "01", "8000000000000001"},
        {7, 4, "11", "8000000000000011"}, {0, 0, "81", "8100000000000011"},
        {0, 7, "01", "0100000000000011"}, {4, 3, "08", "0100000008000011"},
    };
    for (const Click& c : clicks) {
        pixel(c.row, c.index).click();
        EXPECT_EQ(rowCode(c.row).text(), QString::fromUtf8(c.rowText));
        EXPECT_EQ(codeLine(), QString::fromUtf8(c.code));
        EXPECT_EQ(editor.icon.codezeile, QString::fromUtf8(c.code));
    }
    EXPECT_TRUE(editor.icon.icongeaendert);
    // The keyboard clicks a focused pixel too.
    pixel(1, 1).focus();
    pixel(1, 1).key(Qt::Key_Space);
    EXPECT_EQ(rowCode(1).text(), QStringLiteral("02"));
}

TEST_F(MainWindowTest, CommandsFromMenusShowTheirResult) {
    action(Control::mnuAllesSchwarz)->trigger();
    EXPECT_EQ(codeLine(), QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(rowCode(5).text(), QStringLiteral("FF"));
    EXPECT_EQ(colourAt(pixel(6, 6), 16, 16), Black);

    platform.answers.push_back(MsgAnswer::Yes);
    QTest::mouseClick(find(Control::cmdAllesLöschen), Qt::LeftButton);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Das aktuelle Icon löschen?"));
    EXPECT_EQ(codeLine(), QStringLiteral("0000000000000000"));
    EXPECT_EQ(colourAt(pixel(6, 6), 16, 16), Silver);

    QTest::mouseClick(find(Control::cmdUndo), Qt::LeftButton);
    EXPECT_EQ(codeLine(), QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(previewRow(6).pixelColor(0, 0), Black);

    action(Control::mnuNachRechts)->trigger();
    action(Control::mnuNachUnten)->trigger();
    ASSERT_EQ(platform.boxes.size(), 3u);
    EXPECT_EQ(platform.boxes[2].text,
              QStringLiteral("Diese Funktion ist leider noch nicht implemementiert."));
}

// Every button and menu entry of the command map runs its command: the control and the
// command called directly leave the same trace, and the commands all leave different ones.
TEST(MainWindowCommandMap, EveryControlRunsItsCommand) {
    using Command = std::function<void(Editor&)>;
    // A loaded list with a changed icon, an undo source and a code line on the clipboard, so
    // that every command does something of its own.
    auto traceOf = [](const std::function<void(MainWindow&, Editor&)>& act) {
        FakePlatform platform;
        platform.clipboard = QStringLiteral("8000000000000001");
        Editor editor(platform);
        MainWindow window(editor);
        platform.beforeModal = [&window] { window.refresh(); };
        window.show();
        editor.dateigeladen = true;
        editor.listControlsEnabled = true;
        editor.showIconsEntryEnabled = true;
        editor.altcode = QStringLiteral("FF00FF00FF00FF00");
        toggle(editor, 3, 3);
        window.refresh();
        act(window, editor);
        QStringList trace = platform.boxTexts();
        for (const FakePlatform::DialogShown& d : platform.dialogs) {
            trace << QString::number(int(d.mode)) + d.settings.title;
        }
        trace << QString::number(platform.browsers.size())
              << QString::number(platform.aboutShown.size()) << platform.clipboard
              << editor.icon.codezeile << editor.icon.codeLabel << editor.name
              << QString::number(editor.sprache) << editor.captions.value(Control::mnuDatei)
              << editor.windowTitle
              << QString::number(editor.dateigeladen * 4 + editor.dateigeaendert * 2 +
                                 editor.icon.icongeaendert);
        return trace.join(QLatin1Char('|'));
    };
    struct Binding {
        std::vector<Control> controls;
        Command command;
    };
    const std::vector<Binding> bindings = {
        {{Control::cmdÄnderungenÜbernehmen, Control::mnuÄnderungenÜbernehmen}, applyChanges},
        {{Control::cmdUndo, Control::mnuUndo}, undo},
        {{Control::cmdAusschneiden, Control::mnuAusschneiden}, cutIcon},
        {{Control::cmdInClipBoard, Control::mnuKopieren}, copyIcon},
        {{Control::cmdEinfügen, Control::mnuEinfügen}, pasteIcon},
        {{Control::cmdAllesLöschen, Control::mnuAlleslöschen}, deleteIcon},
        {{Control::cmdBrowser, Control::mnuIconsDerDATEBK3DateiAnzeigen}, showBrowser},
        {{Control::cmdDATEBK3inZwischenablageKopieren,
          Control::mnuDATEBK3IcondateiInDieZwischenablageKopieren},
         copyList},
        {{Control::cmdDATEBK3AusZwischenablageEinfügen,
          Control::mnuDATEBK3DateiAusDerZwischenablageEinlesen},
         readListFromClipboard},
        {{Control::mnuDATEBK3IcondateiLaden}, openList},
        {{Control::mnuDATEBK3IcondateiSpeichern}, [](Editor& e) { saveList(e); }},
        {{Control::mnuDATEBK3IcondateiSchließen}, closeList},
        {{Control::mnuIconLaden}, loadIcon},
        {{Control::mnuIconSpeichern}, [](Editor& e) { saveIcon(e); }},
        {{Control::mnuAllesSchwarz}, allBlack},
        {{Control::mnuNachRechts, Control::mnuNachUnten}, sorry},
        {{Control::mnuDeutsch}, switchToGerman},
        {{Control::mnuEnglish}, switchToEnglish},
        {{Control::mnuInfo}, about},
    };
    QStringList traces;
    for (const Binding& b : bindings) {
        const QString expected = traceOf([&](MainWindow&, Editor& e) { b.command(e); });
        for (const Control control : b.controls) {
            const QString name = controlName(control);
            const QString trace = traceOf([&](MainWindow& w, Editor&) {
                if (auto* button = w.findChild<QAbstractButton*>(name)) {
                    QTest::mouseClick(button, Qt::LeftButton);
                } else {
                    QAction* action = w.findChild<QAction*>(name);
                    ASSERT_NE(action, nullptr) << name.toStdString();
                    action->trigger();
                }
            });
            EXPECT_EQ(trace, expected) << name.toStdString();
        }
        EXPECT_FALSE(traces.contains(expected)) << controlName(b.controls.front()).toStdString();
        traces << expected;
    }
}

TEST_F(MainWindowTest, CaptionsToolTipsAndLabelsComeFromTheEditor) {
    EXPECT_EQ(find(Control::cmdUndo)->toolTip(),
              QStringLiteral("Vorgenommen Änderungen rückgängig machen."));
    EXPECT_EQ(nameField()->toolTip(), QStringLiteral("Icon-Name"));
    editor.captions.insert(Control::mnuDatei, QStringLiteral("&File"));
    editor.captions.insert(Control::mnuInfo, QStringLiteral("&About Z.O.F. ..."));
    editor.toolTips.insert(Control::cmdUndo, QStringLiteral("Undo changes."));
    editor.toolTips.insert(Control::lblCodeZeile, QStringLiteral("Code for DATEBK3 file."));
    editor.lblVorschau = QStringLiteral("Preview");
    editor.deutschChecked = false;
    window->refresh();
    EXPECT_EQ(find<QMenu>(Control::mnuDatei)->title(), QStringLiteral("&File"));
    EXPECT_EQ(action(Control::mnuInfo)->text(), QStringLiteral("&About Z.O.F. ..."));
    EXPECT_EQ(find(Control::cmdUndo)->toolTip(), QStringLiteral("Undo changes."));
    EXPECT_EQ(find(Control::lblCodeZeile)->toolTip(), QStringLiteral("Code for DATEBK3 file."));
    EXPECT_EQ(find<QLabel>(Control::lblVorschau)->text(), QStringLiteral("Preview"));
    EXPECT_FALSE(action(Control::mnuDeutsch)->isChecked());
    EXPECT_TRUE(action(Control::mnuEnglish)->isChecked());
    // What the editor does not name keeps the form's text.
    EXPECT_EQ(action(Control::mnuQuit)->text(), QStringLiteral("Z.O.F. &beenden"));
    EXPECT_EQ(find(Control::cmdBrowser)->toolTip(),
              QStringLiteral("DATEBK3 Icon-Übersicht anzeigen."));
}

TEST_F(MainWindowTest, ClipboardKeysInTheNameFieldRunTheIconCommands) {
    activate();
    QLineEdit* field = nameField();
    field->setFocus();
    field->setText(QStringLiteral("Haus"));
    field->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
    struct Key {
        Control entry;
        Qt::Key key;
    };
    for (const Key& k :
         {Key{Control::mnuKopieren, Qt::Key_C}, Key{Control::mnuAusschneiden, Qt::Key_X},
          Key{Control::mnuEinfügen, Qt::Key_V}}) {
        const std::string name = controlName(k.entry).toStdString();
        QSignalSpy spy(action(k.entry), &QAction::triggered);
        QTest::keyClick(field, k.key, Qt::ControlModifier);
        EXPECT_EQ(spy.count(), 1) << name;
        // The field's own clipboard keys did not run.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("untouched")) << name;
        EXPECT_FALSE(field->text().contains(QStringLiteral("untouched"))) << name;
    }
    // Other keys still edit the field.
    field->setText(QStringLiteral("Haus"));
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("boot"));
    EXPECT_EQ(editor.name, QStringLiteral("Hausboot"));
    EXPECT_EQ(editor.iconname, QStringLiteral("Hausboot"));
}

TEST_F(MainWindowTest, TheTwentySixthCharacterTypedIsCutWithTheMessage) {
    activate();
    QLineEdit* field = nameField();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(editor.iconname.size(), 25);
    QTest::keyClicks(field, QStringLiteral("z"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0],
                     QStringLiteral("Der Icon-Name darf maximal 25 Zeichen lang sein."),
                     MsgIcon::Information, MsgButtons::Ok);
    EXPECT_EQ(field->text(), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(field->cursorPosition(), 25);
    EXPECT_EQ(editor.iconname, QStringLiteral("abcdefghijklmnopqrstuvwxy"));

    // A 26th character typed in the middle is cut off the end, cursor at the end.
    field->setCursorPosition(3);
    QTest::keyClicks(field, QStringLiteral("_"));
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(field->text(), QStringLiteral("abc_defghijklmnopqrstuvwx"));
    EXPECT_EQ(field->cursorPosition(), 25);
}

TEST_F(MainWindowTest, ANameSetByACommandRunsTheLimitOnce) {
    setName(editor, QString(30, QLatin1Char('q')));
    window->refresh();  // as after every command the window runs
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(nameField()->text(), QString(25, QLatin1Char('q')));
    EXPECT_EQ(nameField()->cursorPosition(), 25);
    AllesLoeschen(editor);
    window->refresh();
    EXPECT_EQ(nameField()->text(), QStringLiteral("Unbenannt"));
    EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(MainWindowTest, FocusRequestMovesToTheNameField) {
    activate();
    pixel(0, 0).focus();
    window->focusName();
    EXPECT_TRUE(nameField()->hasFocus());
}

// The window shows what each command left, without the command telling it.
TEST_F(MainWindowTest, EveryCommandShowsInTheWindow) {
    const auto shown = [this] {
        QString rows;
        for (int r = 0; r < 8; ++r) {
            rows += rowCode(r).text();
        }
        return rows + QLatin1Char('|') + find<PaintedLabel>(Control::lblCodeZeile)->text();
    };
    const auto expected = [this] {
        QString rows;
        for (int r = 0; r < 8; ++r) {
            rows += editor.icon.rowText(r);
        }
        return rows + QLatin1Char('|') + editor.icon.codeLabel;
    };
    pixel(0, 0).click();
    EXPECT_EQ(shown(), expected());
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("0100000000000000"));
    action(Control::mnuAllesSchwarz)->trigger();
    EXPECT_EQ(shown(), expected());
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("FFFFFFFFFFFFFFFF"));
    editor.altcode = QStringLiteral("0000000000000000");
    action(Control::mnuUndo)->trigger();
    EXPECT_EQ(shown(), expected());
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("0000000000000000"));
    pixel(0, 0).click();
    platform.answers.push_back(MsgAnswer::Yes);
    action(Control::mnuAlleslöschen)->trigger();
    EXPECT_EQ(shown(), expected());
    EXPECT_EQ(editor.icon.rowText(0), QStringLiteral("00"));
}

TEST_F(MainWindowTest, QuitClosesTheWindow) {
    ASSERT_TRUE(window->isVisible());
    action(Control::mnuQuit)->trigger();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, TheEndOfTheSessionAsksOnceAndClosesUnlessASaveFailed) {
    pixel(0, 7).click();  // a changed icon, no list

    // Yes, but the save dialog is cancelled: nothing saved, so the window stays.
    platform.answers.push_back(MsgAnswer::Yes);
    platform.fileChoices.push_back(std::nullopt);
    EXPECT_FALSE(window->endSession());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(
        platform.boxes[0],
        QStringLiteral("Das Icon wurde geändert.\rMöchten Sie die Änderungen speichern?"),
        MsgIcon::Question, MsgButtons::YesNo, QStringLiteral("Z.O.F"));
    // The close box the same way.
    platform.answers.push_back(MsgAnswer::Yes);
    platform.fileChoices.push_back(std::nullopt);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(platform.boxes.size(), 2u);

    // No: the window closes, and the closing that quitting the program brings asks nothing.
    platform.answers.push_back(MsgAnswer::No);
    EXPECT_TRUE(window->endSession());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(platform.boxes.size(), 3u);
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(platform.boxes.size(), 3u);
}

namespace {

// The first start with English picked: the window takes the English captions, tool tips
// and check marks, and the language file holds the choice.
TEST_F(MainWindowTest, StartWithEnglishPickedShowsEnglishTexts) {
    window.reset();
    platform.languageChoice = 2;
    window = std::make_unique<MainWindow>(editor);
    window->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();  // the wait pointer made ready after the first frame
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_EQ(platform.languageWindowShown, 1);
    // Centred on the screen, give or take the frame that the window system adds later.
    const QPoint offCentre =
        window->frameGeometry().center() - window->screen()->geometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 8);
    EXPECT_EQ(action(Control::mnuDatei)->text(), QStringLiteral("&File"));
    EXPECT_EQ(action(Control::mnuDeutsch)->text(), QStringLiteral("&German"));
    EXPECT_FALSE(action(Control::mnuDeutsch)->isChecked());
    EXPECT_TRUE(action(Control::mnuEnglish)->isChecked());
    EXPECT_EQ(find(Control::cmdUndo)->toolTip(), QStringLiteral("Undo changes."));
    EXPECT_EQ(nameField()->text(), QStringLiteral("Unnamed"));
    EXPECT_EQ(find<QLabel>(Control::lblVorschau)->text(), QStringLiteral("Preview"));
    QFile file(platform.directory + QStringLiteral("/lang.sel"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(" 2\r\n"));
}

}  // namespace
