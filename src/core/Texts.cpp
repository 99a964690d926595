// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Texts.h"

#include "core/ControlNames.h"

QString numberWithSignPlace(int number) {
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

QString fieldName(const Bilingual& caption, int sprache) {
    QString plain = caption.pick(sprache);
    plain.remove(QLatin1Char('&'));
    if (plain.endsWith(QLatin1Char(':'))) {
        plain.chop(1);
    }
    return plain;
}

namespace texts {

QString counted(int count, const Bilingual& one, const Bilingual& many, int sprache) {
    return counted(count, one, many).pick(sprache);
}

Bilingual counted(int count, const Bilingual& one, const Bilingual& many) {
    return count == 1 ? one : many.arg(count);
}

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
        {Control::mnuDatei, K::Caption, {"&Datei", "&File"}},
        {Control::mnuDATEBK3IcondateiLaden,
         K::Caption,
         {"DATEBK3-Icondatei &laden...", "&Load DATEBK3 icon file..."}},
        {Control::mnuDATEBK3IcondateiSpeichern,
         K::Caption,
         {"DATEBK3-Icondatei &speichern...", "&Save DATEBK3 icon file..."}},
        {Control::mnuDATEBK3IcondateiSchließen,
         K::Caption,
         {"DATEBK3-Icondatei s&chließen", "&Close DATEBK3 icon file"}},
        {Control::mnuIconLaden, K::Caption, {"Icon l&aden...", "L&oad icon..."}},
        {Control::mnuIconSpeichern, K::Caption, {"Icon s&peichern...", "S&ave icon..."}},
        {Control::mnuQuit, K::Caption, {"Z.O.F. &beenden", "&Quit Z.O.F."}},
        {Control::mnuBearbeiten, K::Caption, {"&Bearbeiten", "&Edit"}},
        {Control::mnuUndo, K::Caption, {"&Rückgängig", "&Undo"}},
        {Control::mnuÄnderungenÜbernehmen,
         K::Caption,
         {"Änderungen &übernehmen", "&Confirm changes"}},
        {Control::mnuDATEBK3DateiAusDerZwischenablageEinlesen,
         K::Caption,
         {"DATEBK3-Datei aus der Zwischenablage einlesen", "&Insert DATEBK3 file from Clipboard"}},
        {Control::mnuDATEBK3IcondateiInDieZwischenablageKopieren,
         K::Caption,
         {"DATEBK3-Datei in die Zwischenablage kopieren", "Copy DATEBK3 Icon file &to Clipboard"}},
        {Control::mnuAusschneiden, K::Caption, {"&Ausschneiden", "Cu&t"}},
        {Control::mnuKopieren, K::Caption, {"&Kopieren", "C&opy"}},
        {Control::mnuEinfügen, K::Caption, {"&Einfügen", "&Paste"}},
        {Control::mnuTools, K::Caption, {"&Tools", "&Tools"}},
        {Control::mnuAllesSchwarz, K::Caption, {"Alles &schwarz", "&All black"}},
        {Control::mnuAlleslöschen, K::Caption, {"Icon &löschen", "&Delete icon"}},
        {Control::mnuExtras, K::Caption, {"E&xtras", "E&xtras"}},
        {Control::mnuDeutsch, K::Caption, {"&Deutsch", "&German"}},
        {Control::mnuEnglish, K::Caption, {"&English", "&English"}},
        {Control::mnuFragezeichen, K::Caption, {"&Info", "&Info"}},
        {Control::mnuInfo, K::Caption, {"&Info zu Z.O.F. ...", "&About Z.O.F. ..."}},
        {Control::cmdAusschneiden,
         K::ToolTip,
         {"Icon in die Zwischenablage verschieben.", "Move icon to clipboard."}},
        {Control::cmdInClipBoard,
         K::ToolTip,
         {"Icon in die Zwischenablage kopieren.", "Copy icon to clipboard."}},
        {Control::cmdEinfügen,
         K::ToolTip,
         {"Icon aus der Zwischenablage einfügen.", "Insert icon from clipboard."}},
        {Control::cmdAllesLöschen, K::ToolTip, {"Icon löschen.", "Delete icon."}},
        {Control::cmdBrowser,
         K::ToolTip,
         {"Icons der geladenen DATEBK3-Datei anzeigen.", "Show icons from loaded DATEBK3 file."}},
        {Control::cmdDATEBK3inZwischenablageKopieren,
         K::ToolTip,
         {"Geladene DATEBK3-Datei in die Zwischenablage kopieren.",
          "Copy loaded DATEBK3 file to clipboard."}},
        {Control::cmdÄnderungenÜbernehmen,
         K::ToolTip,
         {"Änderungen am aktuellen Icon in die geladede DATEBK3-Datei übernehmen.",
          "Confirm changes of current icon to loaded DATEBK3 file."}},
        {Control::cmdDATEBK3AusZwischenablageEinfügen,
         K::ToolTip,
         {"DATEBK3-Datei aus der Zwischenablage einfügen.", "Insert DATEBK3 file from clipboard."}},
        {Control::cmdUndo,
         K::ToolTip,
         {"Vorgenommene Änderungen rückgängig machen.", "Undo changes."}},
        {Control::lblCodeZeile,
         K::ToolTip,
         {"Code für die DATEBK3 Datei.", "Code for DATEBK3 file."}},
        {Control::txtName, K::ToolTip, {"Icon-Name.", "Icon name."}},
    };
    return table;
}

const std::vector<FormText>& formTexts() {
    using K = TextKind;
    static const std::vector<FormText> table = {
        {Control::mnuDatei, K::Caption, "&Datei"},
        {Control::mnuDATEBK3IcondateiLaden, K::Caption, "DATEBK3-Icondatei &laden..."},
        {Control::mnuDATEBK3IcondateiSpeichern, K::Caption, "DATEBK3-Icondatei &speichern..."},
        {Control::mnuDATEBK3IcondateiSchließen, K::Caption, "DATEBK3-Icondatei s&chließen"},
        {Control::mnuIconLaden, K::Caption, "Icon l&aden..."},
        {Control::mnuIconSpeichern, K::Caption, "Icon s&peichern..."},
        {Control::mnuQuit, K::Caption, "Z.O.F. &beenden"},
        {Control::mnuBearbeiten, K::Caption, "&Bearbeiten"},
        {Control::mnuUndo, K::Caption, "&Rückgängig"},
        {Control::mnuÄnderungenÜbernehmen, K::Caption, "Änderungen &übernehmen"},
        {Control::mnuDATEBK3DateiAusDerZwischenablageEinlesen, K::Caption,
         "DATEBK3-Datei aus der Zwischenablage &einlesen"},
        {Control::mnuDATEBK3IcondateiInDieZwischenablageKopieren, K::Caption,
         "DATEBK3-Datei in die Zwischenablage &kopieren"},
        {Control::mnuAusschneiden, K::Caption, "&Ausschneiden"},
        {Control::mnuKopieren, K::Caption, "&Kopieren"},
        {Control::mnuEinfügen, K::Caption, "&Einfügen"},
        {Control::mnuTools, K::Caption, "&Tools"},
        {Control::mnuIconsDerDATEBK3DateiAnzeigen, K::Caption, "Icons der DATEBK3-Datei anzeigen"},
        {Control::mnuAllesSchwarz, K::Caption, "Alles &schwarz"},
        {Control::mnuAlleslöschen, K::Caption, "Icon &löschen"},
        {Control::mnuInvertieren, K::Caption, "&Invertieren"},
        {Control::mnuVerschieben, K::Caption, "&Verschieben"},
        {Control::mnuNachLinks, K::Caption, "Nach &links"},
        {Control::mnuNachRechts, K::Caption, "Nach &rechts"},
        {Control::mnuNachOben, K::Caption, "Nach &oben"},
        {Control::mnuNachUnten, K::Caption, "Nach &unten"},
        {Control::mnuExtras, K::Caption, "E&xtras"},
        {Control::mnuDeutsch, K::Caption, "&Deutsch"},
        {Control::mnuEnglish, K::Caption, "&English"},
        {Control::mnuFragezeichen, K::Caption, "&Info"},
        {Control::mnuInfo, K::Caption, "Optionen"},
        {Control::cmdÄnderungenÜbernehmen, K::ToolTip,
         "Änderungen des aktuellen Icons in die geladene DATEBK3-Datei übernehmen."},
        {Control::cmdUndo, K::ToolTip, "Vorgenommen Änderungen rückgängig machen."},
        {Control::cmdAusschneiden, K::ToolTip, "Icon löschen und in die Zwischenablage befördern."},
        {Control::cmdInClipBoard, K::ToolTip, "Icon in die Zwischenablage kopieren."},
        {Control::cmdEinfügen, K::ToolTip, "Icon-Codezeile aus der Zwischenablage einlesen."},
        {Control::cmdAllesLöschen, K::ToolTip, "Aktuelles Icon löschen."},
        {Control::cmdBrowser, K::ToolTip, "DATEBK3 Icon-Übersicht anzeigen."},
        {Control::cmdDATEBK3inZwischenablageKopieren, K::ToolTip,
         "Geladene DATEBK3-Datei in die Zwischenablage kopieren."},
        {Control::cmdDATEBK3AusZwischenablageEinfügen, K::ToolTip,
         "Geladene DATEBK3-Datei aus der Zwischenablage einlesen."},
        {Control::txtName, K::ToolTip, "Icon-Name"},
        {Control::lblCodeZeile, K::ToolTip, "Codezeile für die DATEBK3-Datei"},
    };
    return table;
}

QString formText(Control control, TextKind kind) {
    for (const FormText& entry : formTexts()) {
        if (entry.kind == kind && entry.control == control) {
            return entry.text;
        }
    }
    return QString();
}

}  // namespace texts
