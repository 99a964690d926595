// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Editor;

// The icon and the list as pictures: copied to and pasted from the clipboard as an image,
// loaded from and saved to picture files through the image dialog, which never touches the
// list and icon commands' dialog `cdo`. Every failure is shown in a message box; nothing is
// half read.

// Puts the icon on the clipboard as a PNG of scale 16 and, in the same data, its code line
// as text.
void copyIconAsImage(Editor& editor);
// Loads an 8 x 8 picture (or the first cell of a sheet) as the icon file load does: the
// name field takes the file's base name, the icon counts as changed, no undo source.
void loadIconImage(Editor& editor);
// Writes the icon as a PNG or an X bitmap, by the chosen filter, at the scale chosen in the
// options dialog (a PNG at first 16, a bitmap 1); Cancel there writes nothing.
void saveIconAsImage(Editor& editor);
// Takes the clipboard's image as the icon, after the paste's question when it would replace
// a change (No keeps everything); the name field stays as it is.
void pasteIconImage(Editor& editor);

// Appends the cells of a picture to the list as entries; a picture that does not fit is
// refused before anything changes. Returns whether the list changed.
bool appendIconsFromImage(Editor& editor);
// Writes the list as a PNG sheet, an X bitmap, a C header or a BDF or PSF font, by the chosen
// filter; a sheet in the layout chosen in the options dialog, which a header and a font skip
// (they have none); Cancel there writes nothing.
void exportListAsPicture(Editor& editor);
