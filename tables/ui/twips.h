#pragma once

#include <QRect>

namespace dovrin::tables {

/// A place given in twips (1/1440 inch) as the form's layout was drawn, in pixels at 96 DPI.
/// `top` is taken from the top of the page it stands on.
inline QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

/// Grid column widths are given in twips too.
inline int twipsWide(int width) { return width / 15; }

} // namespace dovrin::tables
