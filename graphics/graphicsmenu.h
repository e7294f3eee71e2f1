// The graphics menu, the entry to every picture of the image. Each picture
// item runs one cycle: its chooser picks a picture, the picture's bytes go
// from the working copy into an array (out of castle order where the image
// stores it so), the pixel editor edits them, and only when it saves are
// they put back in the image's order and written to the same place; then
// the chooser opens again on the same picture until it is left.
#pragma once

namespace qv {

void graphicsmenu();

// The steps of the items after their choosers: each reads the picture,
// edits it and writes it back when the editor saves. 0 the editor was
// opened, 1 nothing was opened (nothing to edit).
int editsmallpicpart(int pic, int part, int walk);   // a part code of picksmallframe
int editlargepic(int lpicid);
int editmaptiles(int tile, int run);                 // run 1, 4, 8 or 16
int edittextcode(int code);                          // 0x60..0xFF with a tile source
int editcrystal(int n);

}  // namespace qv
