// Editing map instructions and instruction lists as bytes: building an
// instruction from its fields, changing one field while every other bit
// stays, and the list operations of the map editors (join, insert before an
// element, insert before END, delete one step). No drawing here: the screens
// call these and draw the result.
//
// A split list is the map cut into its instructions, index 0 upwards, the END
// instruction last (what decodemap or splitmap give).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rooms/mapinstr.h"

namespace qv {

// ---- One instruction --------------------------------------------------------

// The bytes of an instruction of type c.type from its fields, each masked to
// its width: single 3 bytes, block 5, serial 4, END the single byte 0xFF.
std::string packcomponent(const MapComponent& c);

// The five bytes of a new instruction: a 1 x 1 solid block of metatile 0 at
// row y, column x with alternative 0 (newmapblock(0, 0) is 40 00 00 41 80).
std::string newmapblock(int y, int x);

// Changes the type (0 single, 1 block, 2 serial, 3 END) and rebuilds the bytes
// from the fields: from single the size becomes 1 x 1; from any type other
// than block to block the alternative becomes the main metatile (and the draw
// mode, which shorter types have no bits for, is 0: the outline).
void setcomptype(std::string& comp, int type);

// Whether choosing main metatile tile should ask to set the alternative too:
// a block whose alternative equals its main metatile, and tile differs.
bool asksaltmatch(std::string_view comp, int tile);

// Sets the main metatile (the first byte's low 6 bits); with matchalt a block
// gets the same alternative. False (nothing changed) for END or an empty
// instruction.
bool setcompmain(std::string& comp, int tile, bool matchalt);

// Moves the first tile to row, column, keeping the high bits of H that share
// byte 2. False (nothing changed) for END, an instruction under 3 bytes, or a
// cell outside rows 0..61 and columns 0..62.
bool setcomplocation(std::string& comp, int row, int column);

// Sets the size from the last tile at row, column: W = column - X + 1 and
// H = row - Y + 1, where 0 is accepted. False (nothing changed) unless the
// instruction is a block or serial of at least 4 bytes, the cell lies inside
// rows 0..61 and columns 0..62, and neither W nor H is negative.
bool setcompsize(std::string& comp, int row, int column);

// The block's draw mode (0..3) and alternative metatile, in byte 4. False
// (nothing changed) unless the instruction is a block of 5 bytes.
bool setcompmode(std::string& comp, int mode);
bool setcompalt(std::string& comp, int tile);

// ---- Instruction lists ------------------------------------------------------


// The map as an editor works on it: its split list joined, so that it ends at
// its first END; a map without END gets 0xFF appended.
std::string closedmap(std::string_view map);

// Every element of the split list, in order.
std::string joinmap(const std::vector<std::string>& instrs);

// The split list joined with comp in place of element index (an index outside
// the list joins the list unchanged).
std::string joinreplacing(const std::vector<std::string>& instrs, int index, std::string_view comp);

// The split list joined with comp placed before element index; index equal to
// the list's size appends, any other index outside the list joins it unchanged.
std::string joininserting(const std::vector<std::string>& instrs, int index, std::string_view comp);

// map with comp placed before its last n bytes, n the length of the split
// list's END element (0, so comp goes last, when the list has no END).
std::string insertbeforeend(std::string_view map, const std::vector<std::string>& instrs, std::string_view comp);

// The delete step: map becomes the split list joined without element index.
// Asked for the END element it prints "warning: maxcmd delete" and removes
// nothing; an index outside the list removes nothing. True when a step went.
bool deletemapstep(std::string& map, const std::vector<std::string>& instrs, int index);

}  // namespace qv
