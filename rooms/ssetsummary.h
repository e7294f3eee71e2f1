// What the structural tileset screens say about a tile and a set, apart
// from the screens: the two summary lines of a tile, the one word that sums
// up its access bits, the rooms that use each set and the room-name note.
#pragma once

#include <string>
#include <vector>

namespace qv {

// "block" for access bits 15, "foot" for 14, "island" for 13, "glider" for
// 11, "bike" for 7 (the one vehicle that may pass), "open" for any other.
std::string accessword(int access);

// The two lines beside a metatile in the tileset editor. A basic tile: its
// subtype name and "/", then "enc", the zone digit, "/" and the access word.
// T = 1: "???    /" and "???". T = 2..15: "special/" and the response's name.
struct TileSummary {
    std::string line1, line2;
};
TileSummary tilesummary(int a, int b);

// For each set 0..ssetmax, the rooms whose record byte 3 is that set, in
// room order; records shorter than 4 bytes and rooms past roommax count for
// none.
using SetUsers = std::vector<std::vector<int>>;
SetUsers ssetusers(const std::vector<std::string>& rooms);

// The users column of a set's row: "none", or its first seven users each in
// two hex digits followed by one blank.
std::string userscolumn(const std::vector<int>& users);

// The room-name note of a set: the first user when the set has users and
// that room has a slot in roomnames; -1 when R shows nothing.
int noteroom(const std::vector<int>& users);
// The note's name: the first 20 characters of the room's name.
std::string notename(int room);

// The lowest room whose record is at least 4 bytes long and names the set
// in byte 3; 0 when none does.
int firstuser(const std::vector<std::string>& rooms, int sset);

}  // namespace qv
