// The state of the map instruction editor, shared by the editor screen, the
// instruction field editor and the configuration screen (and the tidy that
// runs at each render). The editor owns it from entry to return; the screens
// it opens read and change it in place.
//
// The map is one byte string: every accepted change replaces it at once, so
// it always holds the current map. The split list, the tile and owner grids
// are the map as last rendered: the instruction at index i is split[i].
#pragma once

#include <string>
#include <vector>

#include "rooms/gsets.h"
#include "rooms/mapinstr.h"
#include "rooms/schemes.h"

namespace qv {

struct MapEditorState {
    // The map being edited and the designated-space figures it is shown against.
    std::string map;
    long origlen = 0;   // the map's length when the editor opened
    long total = 0;     // the length of all maps then
    long space = 0;     // mapend - mapstart + 1
    int edited = 0;     // the map was changed since the editor opened

    // The room whose tilesets draw the map, and the tilesets themselves.
    int roomid = 0;
    std::vector<std::string> rooms;   // records 0..roommax
    std::string roomrecord;           // rooms[roomid]
    int gset = 0, sset = 0;           // graphical and structural tileset numbers
    int customsets = 0;               // 1 once a tileset was chosen by hand
    int scheme = 0;                   // schemeclassic .. schemeaccess
    int autotidy = 0;                 // "Auto tidy"
    int mini = 0;                     // 0 scroll mode, 1 mini mode

    // Where the user is.
    int focus = 0;                    // 0 the instruction list, 1 the map
    int listtop = 0;                  // index of the instruction in list row 0
    int handrow = 0;                  // list row 0..6 under the hand
    int targetrow = 0;                // list row the next action applies to
    int cursorx = 0, cursory = 0;     // map cursor: column 0..62, row 0..61
    int showflag = 0, showstep = 0;   // draw only up to instruction showstep
    int openonend = 0;                // pending: place the list on END at the next render

    // Derived at rebuild: the tilesets read, decoded and classed under scheme.
    std::string gsetbytes, ssetbytes;
    DecodedTileset tiles{};
    MetatileClasses classes{};
    // Derived at render: the split list (END last) and the two grids.
    std::vector<std::string> split;
    MapGrid tilegrid{}, ownergrid{};

    // Off-screen grids: the room canvas (1168 x 1120) and the highlight strip
    // (512 x 16), both owned by the editor; the normal strip is g.stripgrid.
    int canvas = 0;
    int highlight = 0;

    // Requests consumed at the top of the next pass, in this order.
    bool rebuildwanted = false, renderwanted = false, redrawwanted = false;

    // The index of END, the last element of the split list (-1 when empty).
    int endindex() const { return int(split.size()) - 1; }
    // The index an action applies to: list top + target row.
    int target() const { return listtop + targetrow; }
    // Whether i lies in the list (0..END index), and whether it is an
    // instruction (in the list and not END).
    bool inlist(int i) const { return i >= 0 && i <= endindex(); }
    bool isinstruction(int i) const { return i >= 0 && i < endindex(); }
    // total - origlen + current length.
    long totalnow() const { return total - origlen + long(map.size()); }
};

// Keeps a map position within columns 0..62 and rows 0..61.
void clampmappos(int& x, int& y);
// The (clamped) column and row an instruction names in bytes 1 and 2; 0, 0
// when it has fewer than 3 bytes (END).
void mapposof(const std::string& instr, int& x, int& y);

// Reads the graphical and structural tilesets of the state, decodes the
// first and classes the metatiles under the state's scheme.
void readmaptiles(MapEditorState& s);
// Clears g.stripgrid to palette index 0 and draws the 32 metatiles on it,
// each in its scheme palette row (the field editor's restrip too).
void drawmapstrip(const MapEditorState& s);
// Clears the highlight strip and draws the 32 metatiles on it in row
// palhighlight of the scheme palettes.
void drawhighlightstrip(const MapEditorState& s);
// Copies every cell of the tile grid onto the room canvas as metatile
// (tile AND 0x1F): from the highlight strip where the owner grid holds
// highlightowner (pass -2 for none), else from g.stripgrid.
void drawmapcells(const MapEditorState& s, int highlightowner);
// Copies the 160 x 144 part of the room canvas around map cell (row, col) to
// g.canvasgrid at (x, y), the cell 72 right and 64 down of the corner, and
// draws the scroll bar beside each side the view can still move towards.
void drawmapwindow(const MapEditorState& s, int row, int col, int x, int y);

}  // namespace qv
