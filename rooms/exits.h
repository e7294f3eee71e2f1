// Exits: the places doors, stairs, teleports and vehicles lead to. Exit n
// (0..exitmax) is three bytes at exitspos + 3n: the target room, then the
// target cell's column X and row Y in that room's map. A room reaches its
// local exits through its Exit0 (record bytes 0-1): local exit k is exit
// Exit0 + k. This file holds the record reader and the pure rules by which
// the exits list labels its rows.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qv {

constexpr int exitlength = 3;          // bytes of one exit record
constexpr int exitidmask = 0x1FF;      // exit numbers in responses have 9 bits
constexpr int localexittile = 0x8D;    // byte A of a structural tile holding a local exit

// exit = 3 zero bytes, then, when n <= exitmax, the 3 bytes at exitspos + 3n.
// 0 read, 1 n above exitmax (no lower bound test).
int readexit(int n, std::string& exit);

// The local exits one room's structural tileset holds.
struct RoomExits {
    int room = 0;
    int exit0 = 0;
    unsigned locals = 0;   // bit k set: local exit k (0..15) is named by some tile
    bool has(int k) const { return k >= 0 && k < 16 && ((locals >> k) & 1) != 0; }
};

// The local exits a structural tileset names: bit B & 15 for every tile whose
// byte A is exactly 0x8D.
unsigned localexits(const std::string& sset);

// The rooms of the scan that have a record of at least 4 bytes, in room
// order, each with its Exit0 and the local exits of its structural tileset
// (read from the working copy). Rooms past the end of the array are skipped.
std::vector<RoomExits> scanlocalexits(const std::vector<std::string>& rooms, const std::vector<int>& which);

// The record of the room an exit names: the array's record when room lies
// within it and within 0..roommax, else an empty record (nothing is looked
// up outside the array).
std::string exitroomrecord(const std::vector<std::string>& rooms, int room);

// The label of a row of the exits list.
struct ExitLabel {
    std::string text;       // empty: no label
    bool highlighted = false;   // the boxed Exit0 of the room in hand (mode 1)
};

// What the labels depend on besides the exit number: the list's mode, the
// room in hand with its Exit0 (-1 when roomid is outside 0..roommax) and the
// rooms scanned.
struct ExitLabelContext {
    int mode = 0;
    int roomid = 0;
    int exit0 = -1;
    std::vector<RoomExits> scanned;
};

ExitLabel exitlabel(int n, const ExitLabelContext& c);

}  // namespace qv
