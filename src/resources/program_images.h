#pragma once

// The program's pictures. All are made for this program: the icon (resource 128) and the
// eleven tool-bar images (bitmap 128, 17 by 15 pixels each) are drawn here in code, and the
// splash picture splash3.bmp beside this file was drawn for it as well.

#include <QPixmap>

// The program's icon, a small house, at the given size in pixels.
QPixmap AppIconPixmap(int size);

// The tool-bar images in button order: Open, Cut, Copy, Paste, First Record, Previous Record,
// Next Record, Last Record, About, Calculate Results, Calculate by orientation.
inline constexpr int toolBarImageCount = 11;
inline constexpr int toolBarImageWidth = 17;
inline constexpr int toolBarImageHeight = 15;
QPixmap ToolBarImage(int index);
