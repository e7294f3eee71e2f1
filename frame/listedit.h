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
