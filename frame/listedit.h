// What list editors share: the head of a list of packed entries, the popup
// that asks what to do with the chosen entry, and inserting or removing one
// byte of a byte string in memory.
#pragma once

#include <string>

namespace qv {

// Clears the canvas and draws the panel of a list of packed entries with its
// Save and Cancel buttons, the bytes used of the total (used in the warning
// colour past the total) and the Size heading.
void drawpackedlisthead(int used, int total);

// The rows of a packed-entry list shown at once, the first at y 56.
constexpr int packedlistrows = 12;

// The list box of entries top.. (of 1..last) with the scroll bars where
// there is more above or below, and each shown entry's number in hex.
void drawpackedlistids(int top, int last);

// What one input did to a packed-entry list. The arrow keys move row (the
// cursor's row) and give Up or Down at the list's top or bottom; a click on
// a row gives Select with that row in chosen, Z gives Select with chosen at
// row. Other keys give Key (keycode() tells which); a close gives Cancel.
enum class PackedListInput { None, Save, Cancel, Up, Down, Select, Key };
PackedListInput packedlistinput(int& row, int& chosen);

// The Edit / Insert / Delete / Cancel popup with its top-left at x, y; the
// bottom helplines help lines are blanked while it shows.
// 1 cancel, 2 edit, 3 insert, 4 delete.
int editpopup(int x, int y, int helplines);

// Puts byte (its low 8 bits) before position pos of s; pos at or past the
// end appends, pos 0 or below prepends.
void insertbyte(std::string& s, int byte, int pos);
// Removes byte pos of s; a position outside s leaves it unchanged.
void deletebyte(std::string& s, int pos);

}  // namespace qv
