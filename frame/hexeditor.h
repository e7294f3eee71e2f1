// The hex editor and the pieces other screens share: the hex list page and
// the entry of an address.
#pragma once

#include <vector>

namespace qv {

void hexeditor();
// Clears the canvas and draws the frame, Exit and Jump buttons and one page of
// offsets from offset on with their bytes (where the array has an element).
void drawhexlist(int offset, const std::vector<int>& bytes, int flag);
// Where x, y lies on the button row of the hex list page: 0 on Exit, 1 on
// Jump, 2 elsewhere on the row, -1 off the row (and with no button step).
int hexbuttonat(int x, int y);
// The scroll bar of the hex list page whose rows hold y: -1 the up bar, 1 the
// down bar, 0 neither.
int hexscrollat(int y);
// The row of the hex list page whose band (from 8 pixels above its text to
// the next band) holds y; -1 for none.
int hexrowat(int y);
// 0 entered (address set, unchecked), 1 cancelled.
int askhexaddress(int& address, int helplines);
// The Edit / Copy Next / Copy Prev / Cancel popup: 1 cancel, 2 edit, 3 copy next, 4 copy previous.
int hexmenu(int x, int y, int helplines);

}  // namespace qv
