// Room maps as lists of drawing instructions. Each instruction paints one
// cell, a rectangle or a numbered run of metatiles onto a grid of 62 rows by
// 63 columns that starts filled with metatile 30; END (a first byte of 0xC0
// or more) closes the list. Pure logic over byte strings, apart from
// readmapdata, which walks the working copy through an open read handle.
//
// An instruction's first byte holds its type (bits 7-6) and main metatile
// (bits 5-0); the following bits, most significant first, give Y, X, H and W
// (6 bits each), the block's draw mode (2 bits) and its alternate metatile.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frame/romhandle.h"

namespace qv {

// Instruction types (bits 7-6 of the first byte).
enum : int {
    mapsingle = 0,   // "single": one cell, 3 bytes
    mapblock = 1,    // "block": a rectangle, 5 bytes
    mapserial = 2,   // "serial": a numbered run, 4 bytes
    mapendtype = 3,  // "END": 1 byte
};

// Block draw modes: bit 0 makes the corners special, bit 1 fills the interior.
enum : int {
    modeoutline = 0,
    modelineplus = 1,
    modesolid = 2,
    modesolidplus = 3,
};

// The grid an instruction list is replayed onto.
constexpr int maprows = 62;       // Y 0..61
constexpr int mapcols = 63;       // X 0..62
constexpr int mapfiller = 30;     // every cell's value before the first instruction
constexpr int mapendbyte = 0xFF;  // the END byte this program writes

// The one length table of map instructions: bytes per instruction, by type.
// Every reader that walks a list goes through it.
inline constexpr std::array<int, 4> mapinstrlengths = {3, 5, 4, 1};

// The type of an instruction from its first byte.
constexpr int mapinstrtype(int b0) { return (b0 >> 6) & 3; }
// The length in bytes of an instruction from its first byte.
constexpr int mapinstrlength(int b0) { return mapinstrlengths[size_t(mapinstrtype(b0))]; }

// A metatile value per cell, indexed [Y][X]; the owner grid holds the index
// of the instruction that last wrote each cell, or -1. Values may exceed 31:
// consumers draw value & 31.
using MapGrid = std::array<std::array<int, mapcols>, maprows>;

// One instruction split into its fields.
struct MapComponent {
    int type = mapendtype;
    int main = 63;
    int y = 0, x = 0, h = 0, w = 0;
    int mode = 0, alt = 0;
};

// What readmapdata gives.
enum : int {
    mapreadend = 0,       // read up to END (the END byte is in the map)
    mapreadstopped = 1,   // no open file (map untouched), past mapend, or the end of the file
};

// Reads the instruction list at offset into map, whole instructions at a
// time, until END, until the next byte would lie past mapend, or until the
// end of the file: an instruction the file cuts short keeps only the bytes
// that exist.
int readmapdata(RomReader& file, long offset, std::string& map);

// Splits one instruction into its fields: an empty string is an END with
// main 63; missing bytes count as 0, and fewer than 3 bytes give no position.
void unpackcomponent(std::string_view comp, MapComponent& c);
MapComponent unpackcomponent(std::string_view comp);

// The column x and row y of the last instruction before END (a block or
// serial instruction cut short after its third byte still counts); 0, 0 when
// there is none.
void lastmapcomp(std::string_view map, int& x, int& y);

// The map cut into its instructions, up to and including the first END; a
// trailing instruction cut short is dropped. Nothing is drawn.
std::vector<std::string> splitmap(std::string_view map);

// Replays the list onto a fresh grid (all 30, owners -1). Every whole
// instruction up to and including END is stored in instrs (resized to hold
// exactly them; left as it was when there is none); instructions with an
// index above limit are listed but not drawn (limit -1 draws them all). A
// trailing piece shorter than its type's length is dropped; cells outside the
// grid are skipped.
void decodemap(std::string_view map, MapGrid& grid, MapGrid& owner, std::vector<std::string>& instrs, int limit);

// The top-left pixel of grid cell (Y, X) on the room canvas, whose frame is
// 5 filler columns and 4 filler rows wide.
void mapcellxy(int y, int x, int& px, int& py);

}  // namespace qv
