// The Width, Wrap and Inset fields that the text preview and the keyboard
// typing editor show beside their buttons, and the entry of a value in one.
#pragma once

namespace qv {

// Width, Wrap and Inset, one under the other 16 pixels apart from y down:
// each name at x 144 and its value in a field box that ends at x 223.
void drawviewsettings(int y, int width, int wrap, int inset);
// A setting entered in its field box (192..223, y1..y2); kept unless the entry
// gives lo..hi. helplines: the help lines the screen shows below.
void entersetting(int& setting, int lo, int hi, int y1, int y2, int helplines);

}  // namespace qv
