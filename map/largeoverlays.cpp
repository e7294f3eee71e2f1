#include "map/largeoverlays.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"
#include "rooms/entities.h"
#include "rooms/exits.h"
#include "rooms/mapinstr.h"
#include "rooms/schemes.h"

namespace qv {

namespace {

constexpr int cell = 16;
constexpr int entrancecolour = 155;   // palette index of the entrance outlines
constexpr int edgecolour = 30;        // palette index of the screen-edge frame

// The map view on the display image, inclusive.
constexpr int viewx1 = 168, viewy1 = 16, viewx2 = 551, viewy2 = 399;

// The outline of map cell (x, y) on the map image; a cell outside the map
// shows nothing.
void outlinecell(int grid, int x, int y, int colour) {
    if (x < 0 || x >= mapcols || y < 0 || y >= maprows) return;
    platform::drawBox(grid, cell * x, cell * y, cell * x + cell - 1, cell * y + cell - 1, palettecolour(colour));
}

void npcframes(const LargeWindowState& s) {
    if (s.room.npcdata.empty()) return;
    std::vector<std::vector<int>> npcs;
    parsenpcs(s.room.npcdata, s.room.npcset, npcs);
    for (const std::vector<int>& n : npcs)
        if (n.size() >= 2) outlinecell(s.mapimage, n[0], n[1], g.npcframecolour);
}

// The exits of this room: the whole table read at once (what readexit gives
// for each n in 0..exitmax), so a render opens the working copy once.
void entrances(const LargeWindowState& s) {
    if (g.exitmax == 0) return;
    std::string table(size_t(exitlength) * size_t(g.exitmax + 1), '\0');
    readromstring(g.exitspos, table);
    for (size_t at = 0; at + exitlength <= table.size(); at += exitlength) {
        auto byte = [&](size_t k) { return int(static_cast<unsigned char>(table[at + k])); };
        if (byte(0) == s.m.roomid) outlinecell(s.mapimage, byte(1), byte(2), entrancecolour);
    }
}

struct LegendRow {
    int palette;
    const char* label;
};

}  // namespace

void drawlargeoverlays(const LargeWindowState& s) {
    if (!s.mapimage) return;
    if (s.npcframes) npcframes(s);
    if (s.entrances) entrances(s);
}

void drawscreenedge(const LargeWindowState& s) {
    if (!s.screenedge) return;
    const int grid = g.largedisplaygrid;
    const platform::Colour c = palettecolour(edgecolour);
    const int px = viewx1 + cell * s.cursorcol, py = viewy1 + cell * s.cursorrow;
    const int x1 = px - 72, x2 = px + 87, y1 = py - 64, y2 = py + 79;
    // Each edge only when it lies inside the view, clipped to the view.
    const int cx1 = std::max(x1, viewx1), cx2 = std::min(x2, viewx2);
    const int cy1 = std::max(y1, viewy1), cy2 = std::min(y2, viewy2);
    if (y1 >= viewy1 && cx1 <= cx2) platform::drawLine(grid, cx1, y1, cx2, y1, c);
    if (x1 >= viewx1 && cy1 <= cy2) platform::drawLine(grid, x1, cy1, x1, cy2, c);
    if (y2 <= viewy2 && cx1 <= cx2) platform::drawLine(grid, cx1, y2, cx2, y2, c);
    if (x2 <= viewx2 && cy1 <= cy2) platform::drawLine(grid, x2, cy1, x2, cy2, c);
}

void drawlargelegend(const LargeWindowState& s, int grid) {
    const int scheme = s.m.scheme;
    if (scheme != g.schemeencs && scheme != g.schemecurrents && scheme != g.schemeaccess) return;
    const LegendRow encs[5] = {{g.palclass0, "no enc."}, {g.palclass1, "encs. 1"}, {g.palclass2, "encs. 2"},
                               {g.palclass3, "encs. 3"}, {g.palspecial, "special"}};
    const LegendRow currents[5] = {{g.palclass0, "south  "}, {g.palclass1, "west   "}, {g.palclass2, "north  "},
                                   {g.palclass3, "east   "}, {g.palspecial, "special"}};
    const LegendRow access[5] = {{g.palclass1, "walk   "}, {g.palclass0, "ride   "}, {g.palclass2, "both   "},
                                 {g.palclass3, "damage "}, {g.palspecial, "special"}};
    const LegendRow* rows = scheme == g.schemeencs ? encs : scheme == g.schemecurrents ? currents : access;
    // In the size selection the W/H readout takes y 144, so the legend moves
    // down one row there.
    const int top = s.mode == largepicksize ? 160 : 144;
    for (int i = 0; i < 5; ++i) {
        const int y = top + 16 * i;
        ColourMap pal;
        schemepalette(rows[i].palette, pal);
        fillbox(grid, 24, y, 27, y + 3, pal[0]);
        fillbox(grid, 28, y, 31, y + 3, pal[1]);
        fillbox(grid, 24, y + 4, 27, y + 7, pal[2]);
        fillbox(grid, 28, y + 4, 31, y + 7, pal[3]);
        drawtext(grid, rows[i].label, 40, y, g.paneltextcolour);
    }
}

}  // namespace qv
