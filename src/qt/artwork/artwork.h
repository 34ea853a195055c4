#pragma once
// The game's bitmaps, drawn by code and carried in the executable. A picture
// is asked for by name, in any case ("BOARD2", "board2" and "Board2" are the
// same picture); it is drawn on first use and kept. Every picture is 8 bits
// per pixel with a palette of its own (QImage::Format_Indexed8).
//
// Drawing needs a QGuiApplication (for the fonts).

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace keno::qtui {

// The picture of that name, or a null QImage when there is none.
QImage bitmap(std::string_view name);

// Whether a picture of that name exists; draws nothing.
bool hasBitmap(std::string_view name);

// Every name in the catalogue, in lower case.
std::vector<std::string> bitmapNames();

}  // namespace keno::qtui
