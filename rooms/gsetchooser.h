// The graphical tileset chooser: the sixteen graphical tilesets two at a
// time, each as its 32 metatiles. In choose mode it hands back a set; in
// edit mode it opens the group editor on one.
#pragma once

namespace qv {

// gset: the set the chooser opens at; in choose mode the set chosen.
// editmode 1 edits, 0 chooses. 0 a set was chosen, 1 left.
int pickgset(int& gset, int editmode);

// One page of the chooser on the canvas: sets top and top + 1, read and
// drawn from the image.
void drawgsetpage(int top, int editmode);

}  // namespace qv
