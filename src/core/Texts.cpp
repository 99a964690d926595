// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Texts.h"

QString numberWithSignPlace(int number) {
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

namespace texts {

QString windowsFailure(const QString& description, int number) {
    return QStringLiteral("Ein Windows-Fehler ist aufgetreten:\r%1\rFehlernummer: %2\r")
        .arg(description, numberWithSignPlace(number));
}

QString windowsFailureSave(const QString& description, int number) {
    return QStringLiteral("Windows:\r\r%1\rFehlernummer/Error Number: %2")
        .arg(description, numberWithSignPlace(number));
}

QString windowsFailureCopy(const QString& description, int number) {
    return QStringLiteral("Windows:\r%1\rFehlernummer/Error Number: %2\r")
        .arg(description, numberWithSignPlace(number));
}

QString windowsFailurePaste(const QString& description, int number) {
    return QStringLiteral("Windows:\r\r%1\rFehler/Error: %2")
        .arg(description, numberWithSignPlace(number));
}

QString languageFileFailure(const QString& description, int number) {
    return description + QLatin1Char('\r') + QString::number(number);
}

const std::vector<ControlText>& switchedTexts() {
    using K = TextKind;
    static const std::vector<ControlText> table = {
        {"mnuDatei", K::Caption, {"&Datei", "&File"}},
        {"mnuDATEBK3IcondateiLaden",
         K::Caption,
         {"DATEBK3-Icondatei &laden...", "&Load DATEBK3 icon file..."}},
        {"mnuDATEBK3IcondateiSpeichern",
         K::Caption,
         {"DATEBK3-Icondatei &speichern...", "&Save DATEBK3 icon file..."}},
        {"mnuDATEBK3IcondateiSchließen",
         K::Caption,
         {"DATEBK3-Icondatei s&chließen", "&Close DATEBK3 icon file"}},
        {"mnuIconLaden", K::Caption, {"Icon l&aden...", "L&oad icon..."}},
        {"mnuIconSpeichern", K::Caption, {"Icon s&peichern...", "S&ave icon..."}},
        {"mnuQuit", K::Caption, {"Z.O.F. &beenden", "&Quit Z.O.F."}},
        {"mnuBearbeiten", K::Caption, {"&Bearbeiten", "&Edit"}},
        {"mnuUndo", K::Caption, {"&Rückgängig", "&Undo"}},
        {"mnuÄnderungenÜbernehmen", K::Caption, {"Änderungen &übernehmen", "&Confirm changes"}},
        {"mnuDATEBK3DateiAusDerZwischenablageEinlesen",
         K::Caption,
         {"DATEBK3-Datei aus der Zwischenablage einlesen", "&Insert DATEBK3 file from Clipboard"}},
        {"mnuDATEBK3IcondateiInDieZwischenablageKopieren",
         K::Caption,
         {"DATEBK3-Datei in die Zwischenablage kopieren", "Copy DATEBK3 Icon file &to Clipboard"}},
        {"mnuAusschneiden", K::Caption, {"&Ausschneiden", "Cu&t"}},
        {"mnuKopieren", K::Caption, {"&Kopieren", "C&opy"}},
        {"mnuEinfügen", K::Caption, {"&Einfügen", "&Paste"}},
        {"mnuTools", K::Caption, {"&Tools", "&Tools"}},
        {"mnuAllesSchwarz", K::Caption, {"Alles &schwarz", "&All black"}},
        {"mnuAlleslöschen", K::Caption, {"Icon &löschen", "&Delete icon"}},
        {"mnuExtras", K::Caption, {"E&xtras", "E&xtras"}},
        {"mnuDeutsch", K::Caption, {"&Deutsch", "&German"}},
        {"mnuEnglish", K::Caption, {"&English", "&English"}},
        {"mnuFragezeichen", K::Caption, {"&Info", "&Info"}},
        {"mnuInfo", K::Caption, {"&Info zu Z.O.F. ...", "&About Z.O.F. ..."}},
        {"cmdAusschneiden",
         K::ToolTip,
         {"Icon in die Zwischenablage verschieben.", "Move icon to clipboard."}},
        {"cmdInClipBoard",
         K::ToolTip,
         {"Icon in die Zwischenablage kopieren.", "Copy icon to clipboard."}},
        {"cmdEinfügen",
         K::ToolTip,
         {"Icon aus der Zwischenablage einfügen.", "Insert icon from clipboard."}},
        {"cmdAllesLöschen", K::ToolTip, {"Icon löschen.", "Delete icon."}},
        {"cmdBrowser",
         K::ToolTip,
         {"Icons der geladenen DATEBK3-Datei anzeigen.", "Show icons from loaded DATEBK3 file."}},
        {"cmdDATEBK3inZwischenablageKopieren",
         K::ToolTip,
         {"Geladene DATEBK3-Datei in die Zwischenablage kopieren.",
          "Copy loaded DATEBK3 file to clipboard."}},
        {"cmdÄnderungenÜbernehmen",
         K::ToolTip,
         {"Änderungen am aktuellen Icon in die geladede DATEBK3-Datei übernehmen.",
          "Confirm changes of current icon to loaded DATEBK3 file."}},
        {"cmdDATEBK3AusZwischenablageEinfügen",
         K::ToolTip,
         {"DATEBK3-Datei aus der Zwischenablage einfügen.", "Insert DATEBK3 file from clipboard."}},
        {"cmdUndo", K::ToolTip, {"Vorgenommene Änderungen rückgängig machen.", "Undo changes."}},
        {"lblCodeZeile", K::ToolTip, {"Code für die DATEBK3 Datei.", "Code for DATEBK3 file."}},
        {"txtName", K::ToolTip, {"Icon-Name.", "Icon name."}},
    };
    return table;
}

const std::vector<FormText>& formTexts() {
    using K = TextKind;
    static const std::vector<FormText> table = {
        {"mnuDatei", K::Caption, "&Datei"},
        {"mnuDATEBK3IcondateiLaden", K::Caption, "DATEBK3-Icondatei &laden..."},
        {"mnuDATEBK3IcondateiSpeichern", K::Caption, "DATEBK3-Icondatei &speichern..."},
        {"mnuDATEBK3IcondateiSchließen", K::Caption, "DATEBK3-Icondatei s&chließen"},
        {"mnuIconLaden", K::Caption, "Icon l&aden..."},
        {"mnuIconSpeichern", K::Caption, "Icon s&peichern..."},
        {"mnuQuit", K::Caption, "Z.O.F. &beenden"},
        {"mnuBearbeiten", K::Caption, "&Bearbeiten"},
        {"mnuUndo", K::Caption, "&Rückgängig"},
        {"mnuÄnderungenÜbernehmen", K::Caption, "Änderungen &übernehmen"},
        {"mnuDATEBK3DateiAusDerZwischenablageEinlesen", K::Caption,
         "DATEBK3-Datei aus der Zwischenablage &einlesen"},
        {"mnuDATEBK3IcondateiInDieZwischenablageKopieren", K::Caption,
         "DATEBK3-Datei in die Zwischenablage &kopieren"},
        {"mnuAusschneiden", K::Caption, "&Ausschneiden"},
        {"mnuKopieren", K::Caption, "&Kopieren"},
        {"mnuEinfügen", K::Caption, "&Einfügen"},
        {"mnuTools", K::Caption, "&Tools"},
        {"mnuIconsDerDATEBK3DateiAnzeigen", K::Caption, "Icons der DATEBK3-Datei anzeigen"},
        {"mnuAllesSchwarz", K::Caption, "Alles &schwarz"},
        {"mnuAlleslöschen", K::Caption, "Icon &löschen"},
        {"mnuInvertieren", K::Caption, "&Invertieren"},
        {"mnuVerschieben", K::Caption, "&Verschieben"},
        {"mnuNachLinks", K::Caption, "Nach &links"},
        {"mnuNachRechts", K::Caption, "Nach &rechts"},
        {"mnuNachOben", K::Caption, "Nach &oben"},
        {"mnuNachUnten", K::Caption, "Nach &unten"},
        {"mnuExtras", K::Caption, "E&xtras"},
        {"mnuDeutsch", K::Caption, "&Deutsch"},
        {"mnuEnglish", K::Caption, "&English"},
        {"mnuFragezeichen", K::Caption, "&Info"},
        {"mnuInfo", K::Caption, "Optionen"},
        {"cmdÄnderungenÜbernehmen", K::ToolTip,
         "Änderungen des aktuellen Icons in die geladene DATEBK3-Datei übernehmen."},
        {"cmdUndo", K::ToolTip, "Vorgenommen Änderungen rückgängig machen."},
        {"cmdAusschneiden", K::ToolTip, "Icon löschen und in die Zwischenablage befördern."},
        {"cmdInClipBoard", K::ToolTip, "Icon in die Zwischenablage kopieren."},
        {"cmdEinfügen", K::ToolTip, "Icon-Codezeile aus der Zwischenablage einlesen."},
        {"cmdAllesLöschen", K::ToolTip, "Aktuelles Icon löschen."},
        {"cmdBrowser", K::ToolTip, "DATEBK3 Icon-Übersicht anzeigen."},
        {"cmdDATEBK3inZwischenablageKopieren", K::ToolTip,
         "Geladene DATEBK3-Datei in die Zwischenablage kopieren."},
        {"cmdDATEBK3AusZwischenablageEinfügen", K::ToolTip,
         "Geladene DATEBK3-Datei aus der Zwischenablage einlesen."},
        {"txtName", K::ToolTip, "Icon-Name"},
        {"lblCodeZeile", K::ToolTip, "Codezeile für die DATEBK3-Datei"},
    };
    return table;
}

QString formText(const QString& objectName, TextKind kind) {
    for (const FormText& entry : formTexts()) {
        if (entry.kind == kind && entry.objectName == objectName) {
            return entry.text;
        }
    }
    return QString();
}

}  // namespace texts
