// The screen-effect table: 15 definitions, definition n (1..15) reached
// through the banked pointer at scrdefaddr + 2(n - 1) (resolved in the bank
// of scrstart) and packed one after another in scrstart..scrend. A
// definition (ScreenEffectList) is a string of effect-type bytes closed by a
// 0x00 that belongs to it. In memory the table is an array of byte strings
// 0..15: element n holds definition n with its closing 0x00, element 0 is the
// single byte 0x00 and no definition.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "frame/packer.h"

namespace qv {

using ScreenEffectList = std::string;

// "fade", "quake", "flash", "stripes", "ripple", "shake", "deform",
// "vibrate" for 1..8, "? (fade)" for 9, "invalid" for every other value.
std::string screenfxname(int type);

// The designated space of the table and its size in bytes.
PackedSpace screenfxspace();
int screenfxtotal();
// The bytes elements 1..15 take packed.
int screenfxused(const std::vector<std::string>& defs);

// Reads definition n from file into def (emptied first): its pointer, then
// bytes up to and including the first 0x00, or to the file's end. 1 when file
// is no open handle (def untouched), else 0.
int readscreendef(std::FILE* file, int n, ScreenEffectList& def);

// What the readers and the writer tell their caller.
enum : int {
    screenfxdone = 0,
    screenfxrefused = 1,   // the table does not fit: nothing written
    screenfxnofile = 2,    // the working copy cannot be opened: nothing read or written
};

// Shows the "Working" notice (the caller redraws), sizes defs to 0..15 and
// reads all definitions, element 0 the single 0x00. When the working copy
// cannot be opened the definitions stay empty and screenfxnofile is returned.
int readscreendefs(std::vector<std::string>& defs);

// Packs elements 1..15 (as far as defs holds them) from scrstart on into a
// copy of the image's bytes (index = file offset) and rewrites their
// pointers. A table that does not fit between scrstart and scrend, inside
// scrstart's bank and inside the image, is refused with image untouched.
Packing packscreendefs(std::string& image, const std::vector<std::string>& defs);

// Packs the table into the working copy. The image counts as edited after a
// write and when the working copy could not be opened; a refused table
// leaves the working copy and the flags as they were.
int writescreendefs(const std::vector<std::string>& defs);

}  // namespace qv
