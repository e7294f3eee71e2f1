// Encounter lists as the game stores them: 8 bytes each, a rate byte and
// seven encounter ids from the most to the least likely.
//
// Everything here works on bytes; only the readers touch the working copy.
#pragma once

#include <array>
#include <string>

namespace qv {

class RomReader;

constexpr int enclistsize = 8;
constexpr int enclistslots = 7;   // bytes 1..7

// File offset of list n (not checked against enclistmax).
int enclistoffset(int n);

// list becomes 8 zero bytes, then, for 0 <= n <= enclistmax, the 8 bytes of
// list n; any other n reads nothing.
void readenclist(int n, std::string& list);

// count bytes from offset of an open handle, 0 where the file has none: the
// screens read a whole page of records and names through one handle.
std::string bytesat(const RomReader& rom, long offset, int count);

// How many of the 256 values i give (2i + 1) x rate < 256: the chance of a
// fight out of 256. A rate of 0 gives 256.
int encratecount(int rate);
// The count right-justified to three places, then "/256": "  4/256".
std::string encratetext(int rate);

// The encounter id of slot s (0..6), byte s + 1 of the list.
int enclistslot(const std::string& list, int s);
// The monster the list is known by: the lead monster of slot 1, or -1.
int enclistsample(const std::string& list);

// The monsters a slot's record and formation show, by group: record byte g
// where group g's largest count is above 0, else -1.
std::array<int, 3> slotmonsters(const std::string& rec, const std::string& form);
// The same for an encounter id, read from the working copy.
std::array<int, 3> encslotmonsters(int encid);

}  // namespace qv
