/*
 * Draws the boxes that show an encounter's monsters, group counts and variant ids. Names and
 * counts share the same 16-pixel row step, so a monster box and a count box drawn at the same y
 * line up group by group.
 */
#include "tables/encboxes.h"

#include "frame/draw.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "tables/encounters.h"
#include "text/gametext.h"

namespace qv {

void drawmonsterbox(int grid, int x, int y, const std::string& rec) {
    // An empty palette falls back to colour 0 instead of being indexed.
    fillbox(grid, x, y, x + 79, y + 49, g.gamecolours.empty() ? 0 : g.gamecolours[0]);
    for (int gi = 0; gi < formationsize; ++gi) drawcharactername(grid, recbyte(rec, gi), x + 8, y + 8 + 16 * gi, 0);
}

void drawcountbox(int grid, int x, int y, const std::string& form) {
    fillbox(grid, x, y, x + 39, y + 49, g.fieldcolour);
    for (int gi = 0; gi < formationsize; ++gi)
        drawtext(grid, counttext(recbyte(form, gi)), x + 8, y + 8 + 16 * gi, g.fieldtextcolour);
}

void drawidbox(int grid, int x, int y, int id, int linex) {
    fillbox(grid, x, y, x + 19, y + 11, g.indexcolour);
    drawtext(grid, hexdigits(id & 0xFF, 2), x + 2, y + 2, g.indextextcolour);
    drawline(grid, linex, y + 12, linex, y + 17, g.dividercolour);
}

}  // namespace qv
