// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/Control.h"

// The names of the windows' controls, one typed name each: the text tables, the windows and
// the tests say Control::cmdUndo where the control's objectName is "cmdUndo", so that a
// misspelt name does not build. Each name stands once, in the list below; the enumerator is
// the objectName itself (umlauts included), and controlName() gives it as a string.

// The main window: the window, its client area and menu bar, the toolbar, the name, preview
// and code line, the pixel grid, the menus with their entries and separators, the window's
// shortcuts in no menu, and the grid's context menu.
#define ZOF_MAIN_WINDOW_CONTROLS(X)                   \
    X(frmHaupt)                                       \
    X(clientArea)                                     \
    X(menuBar)                                        \
    X(cmdÄnderungenÜbernehmen)                        \
    X(cmdUndo)                                        \
    X(cmdAusschneiden)                                \
    X(cmdInClipBoard)                                 \
    X(cmdEinfügen)                                    \
    X(cmdAllesLöschen)                                \
    X(cmdBrowser)                                     \
    X(cmdDATEBK3inZwischenablageKopieren)             \
    X(cmdDATEBK3AusZwischenablageEinfügen)            \
    X(lblName)                                        \
    X(txtName)                                        \
    X(lblVorschau)                                    \
    X(ShpVorschauRahmen)                              \
    X(picVorschau)                                    \
    X(lblCodezeilebezeichnung)                        \
    X(lblCodeZeile)                                   \
    X(pixelGrid)                                      \
    X(statusAnnouncer)                                \
    X(mnuDatei)                                       \
    X(mnuDATEBK3IcondateiLaden)                       \
    X(mnuDATEBK3IcondateiSpeichern)                   \
    X(mnuDATEBK3IcondateiSchließen)                   \
    X(mnuIconLaden)                                   \
    X(mnuIconSpeichern)                               \
    X(mnuTrennstrich2)                                \
    X(mnuQuit)                                        \
    X(mnuBearbeiten)                                  \
    X(mnuUndo)                                        \
    X(mnuÄnderungenÜbernehmen)                        \
    X(mnuDATEBK3DateiAusDerZwischenablageEinlesen)    \
    X(mnuDATEBK3IcondateiInDieZwischenablageKopieren) \
    X(mnuTrennstrich1)                                \
    X(mnuAusschneiden)                                \
    X(mnuKopieren)                                    \
    X(mnuEinfügen)                                    \
    X(mnuTools)                                       \
    X(mnuIconsDerDATEBK3DateiAnzeigen)                \
    X(mnuAllesSchwarz)                                \
    X(mnuAlleslöschen)                                \
    X(mnuInvertieren)                                 \
    X(mnuVerschieben)                                 \
    X(mnuNachLinks)                                   \
    X(mnuNachRechts)                                  \
    X(mnuNachOben)                                    \
    X(mnuNachUnten)                                   \
    X(mnuExtras)                                      \
    X(mnuDeutsch)                                     \
    X(mnuEnglish)                                     \
    X(mnuFragezeichen)                                \
    X(mnuInfo)                                        \
    X(stepBackShortcut)                               \
    X(stepForwardShortcut)                            \
    X(appendIconShortcut)                             \
    X(handheldViewShortcut)                           \
    X(mnuRaster)                                      \
    X(mnuRasterSchrittZurueck)                        \
    X(mnuRasterSchrittVor)                            \
    X(mnuRasterInvertieren)                           \
    X(mnuRasterNachLinks)                             \
    X(mnuRasterNachRechts)                            \
    X(mnuRasterNachOben)                              \
    X(mnuRasterNachUnten)                             \
    X(mnuRasterLinksRechts)                           \
    X(mnuRasterObenUnten)                             \
    X(mnuRasterRechtsDrehen)                          \
    X(mnuRasterLinksDrehen)                           \
    X(mnuRasterAlsBildKopieren)                       \
    X(mnuRasterBildEinfuegen)                         \
    X(mnuRasterBildLaden)                             \
    X(mnuRasterAlsBildSpeichern)                      \
    X(mnuRasterIconBeschreiben)                       \
    X(mnuRasterWieAufDemHandheld)

// The browser window: the hint, the scroll area and the thumbnails, the context menu with its
// entries, and its keys.
#define ZOF_BROWSER_CONTROLS(X)   \
    X(frmBrowser)                 \
    X(lblHierKlicken)             \
    X(browserScroll)              \
    X(picBrowser)                 \
    X(browserMenu)                \
    X(browserStepBack)            \
    X(browserStepForward)         \
    X(browserInsert)              \
    X(browserAppend)              \
    X(browserDelete)              \
    X(browserMoveEarlier)         \
    X(browserMoveLater)           \
    X(browserAppendFromImage)     \
    X(browserExportList)          \
    X(browserStepBackShortcut)    \
    X(browserStepForwardShortcut) \
    X(browserHandheldView)        \
    X(browserCopyForHandheld)     \
    X(browserHandheldShortcut)

// The language window of the first start: its two prompts and two buttons.
#define ZOF_LANGUAGE_CONTROLS(X) \
    X(frmSprache)                \
    X(lblSprache1)               \
    X(lblSprache2)               \
    X(cmdDeutsch)                \
    X(cmdEnglish)

// The About window: the program's icon, its title, version, description and notice, the
// etched line and the two buttons.
#define ZOF_ABOUT_CONTROLS(X) \
    X(frmAbout)               \
    X(picIcon)                \
    X(lblTitle)               \
    X(lblVersion)             \
    X(lblDescription)         \
    X(lblTamrik)              \
    X(Line1)                  \
    X(cmdOK)                  \
    X(cmdSysInfo)

// Every control of every window, in that order.
#define ZOF_CONTROLS(X)         \
    ZOF_MAIN_WINDOW_CONTROLS(X) \
    ZOF_BROWSER_CONTROLS(X) ZOF_LANGUAGE_CONTROLS(X) ZOF_ABOUT_CONTROLS(X)

enum class Control : int {
#define ZOF_CONTROL_ENUMERATOR(name) name,
    ZOF_CONTROLS(ZOF_CONTROL_ENUMERATOR)
#undef ZOF_CONTROL_ENUMERATOR
};

// Controls that form an array, one per row of the icon: the row codes beside the grid
// "lblZeile(0)" to "lblZeile(7)" and the preview's rows "picVorschauZeile0" to
// "picVorschauZeile7". The grid's 64 pixels are cells of pixelGrid (GridCell), not controls,
// and so are the row codes, which the grid paints beside them (RowCodes), and the preview's
// rows, which picVorschau paints.
enum class ControlRow { lblZeile, picVorschauZeile };

// The control's objectName.
QString controlName(Control control);
// The objectName of the control of row `row` (0 at the top).
QString controlName(ControlRow control, int row);
