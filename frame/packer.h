// The designated-space packer: a table of entries of any length, each found
// through a banked pointer (low byte, then ((p >> 8) & 0x3F) | 0x40) in a
// pointer table, the entries packed one after another from the space's start
// in table order, without gaps. Pure logic over a copy of the image's bytes
// (index = file offset); the table's writers read and write the working copy
// around it.
#pragma once

#include <span>
#include <string>

namespace qv {

struct PackedSpace {
    long pointers = 0;   // offset of the pointer of entry 0; entry i's is at pointers + 2i
    long start = 0;      // the designated space, start..end inclusive
    long end = 0;
};

// What packing a table gives. Nothing is written unless the result is packwritten.
enum : int {
    packwritten = 0,
    packrefused = 1,
};

struct Packing {
    int result = packrefused;
    long needed = 0;   // bytes the entries take packed
    long last = -1;    // the last offset the entries may use (start - 1 when none)
};

// The byte at offset of an image (or any byte string) held in memory; 0
// outside it.
int imagebyte(const std::string& image, long offset);

// The two pointer bytes of a file offset.
int bankedlow(long offset);
int bankedhigh(long offset);

// The bytes the entries take packed.
long packedbytes(std::span<const std::string> entries);

// The last offset the packed entries may use: the space's end, the end of the
// bank of its start (the pointers reach no further) and the last byte of the
// image, whichever comes first.
long packlimit(const PackedSpace& space, size_t imagesize);

// Checks the whole table first: it is refused, with the image untouched, when
// the entries would pass packlimit, when an empty last entry would start past
// the bank of the space's start or the image's end (its pointer could not say
// where), when the pointer table lies outside the image, or when the packed
// entries would cover the pointer table. Otherwise
// every entry's pointer is rewritten and the entries are laid out from start
// on; the bytes after the last entry keep what they held. An empty entry takes
// no bytes and shares its pointer with the entry after it.
Packing packspace(std::string& image, const PackedSpace& space, std::span<const std::string> entries);

}  // namespace qv
