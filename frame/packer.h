// The designated-space packer: a table of entries of any length, each found
// through a banked pointer (low byte, then ((p >> 8) & 0x3F) | 0x40) in a
// pointer table, the entries packed one after another from the space's start
// in table order, without gaps. Pure logic over a copy of the image's bytes
// (index = file offset); the table's writers read and write the working copy
// around it.
#pragma once

#include <span>
#include <string>
#include <vector>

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

// A run of entries laid one after another without a pointer table: the
// space start..end, and the offset whose 16 KB bank the entries must stay in
// (their pointers, kept elsewhere, reach no further).
struct PackedRun {
    long start = 0;
    long end = 0;
    long bank = 0;
};

// The checks of packrun without writing: refused when the entries would pass
// the space's end, the end of the bank, or the image's end, or, holding any
// byte, would start before the image or before the bank. Empty entries alone
// always fit. last is the last offset they may use (start - 1 when none).
Packing packfits(const PackedRun& run, size_t imagesize, std::span<const std::string> entries);
// The same for entries that take needed bytes together.
Packing packfits(const PackedRun& run, size_t imagesize, long needed);

// The packing part of every designated space: when packfits lets them, the
// entries are laid one after another from run.start, and at (when given)
// receives where each begins (an empty entry: where the next one would);
// refused, the image is untouched and at is left empty.
Packing packrun(std::string& image, const PackedRun& run, std::span<const std::string> entries,
                std::vector<long>* at = nullptr);

// Checks the whole table first: it is refused, with the image untouched, when
// the entries would pass packlimit, when an empty last entry would start past
// the bank of the space's start or the image's end (its pointer could not say
// where), when the pointer table lies outside the image, or when the packed
// entries would cover the pointer table. Otherwise the entries are laid out
// by packrun (the bank being the space's start's) and every entry's pointer is
// rewritten; the bytes after the last entry keep what they held. An empty
// entry takes no bytes and shares its pointer with the entry after it.
Packing packspace(std::string& image, const PackedSpace& space, std::span<const std::string> entries);

}  // namespace qv
