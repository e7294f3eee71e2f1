// The X or Y byte of an ability shown and edited under its meaning code: the
// info-box drawing and the entry or chooser that each meaning opens.
#pragma once

namespace qv {

// Draws byte v under the code on the canvas with its origin at (ox, oy); x is
// the record's byte 4.
void drawmeaning(int code, int v, int x, int ox, int oy);
// Opens the entry of the code for byte v (by reference); id is the ability,
// rowy the y of the X or Y row's text. True when v changed.
bool editmeaning(int code, int& v, int x, int id, int ox, int oy, int rowy);

}  // namespace qv
