// The pixel editor's picture exchange: Load (another picture of the same
// kind from the working copy, through the chooser its callers use), Import
// (from a file), Export (to a file) and Colours (each shade to another).
// Each works on the edited copy only; nothing reaches the working copy
// before the editor is saved and its caller writes the picture.
#pragma once

#include <vector>

#include "frame/values.h"

namespace qv {

// Replaces edit with a picture chosen for the mode; a cancelled chooser or
// grab, and a choice with nothing to load, leave it as it was. Modes without
// a Load print "load for this mode not ready".
void loadpicture(std::vector<int>& edit, int mode, int rows, int cols);
// Chooses a file and imports it through the import browser.
void importpicture(std::vector<int>& edit, int mode, int rows, int cols, const ColourMap& display);
void exportpicture(const std::vector<int>& edit, int rows, int cols, const ColourMap& display);
// The colour dialog over the display colours, then the shades mapped.
void replacepictureshades(std::vector<int>& edit, const ColourMap& display);

// The colour dialog: map[s] is the shade that shade s becomes (it starts as
// s). from and to give the colours of the upper and lower rows. 0 applied, 1
// cancelled.
int replacecolours(std::vector<int>& map, const ColourMap& from, const ColourMap& to, int x, int y, int helplines);

// Every pixel of every whole row byte pair takes shade map[its shade].
void mapshades(std::vector<int>& picture, const std::vector<int>& map);

}  // namespace qv
