// Writing a packed table into the working copy: the whole image is read,
// packed in memory (packspace) and only the pointer table and the packed
// entries are written back, so a refused table leaves the file as it was.
#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "frame/packer.h"

namespace qv {

// The whole file from its start into image; false when it cannot be read.
bool readwhole(std::FILE* f, std::string& image);

// The words a table's writer puts in its warnings.
struct PackedTableWords {
    std::string name;       // the table ("gfx seqs"): begins the need and not-whole warnings
    std::string unopened;   // the whole warning when the working copy cannot be opened
    std::string entries;    // what a clashing pointer table lies under ("sequences");
                            // empty: such a table gets the need warning as well
    std::string entry;      // one entry, in the warning for one that starts past the space
};

// What writepackedtable tells its caller.
enum : int {
    packedtablewritten = 0,
    packedtablerefused = 1,    // the table does not fit: nothing written
    packedtableunopened = 2,   // the working copy cannot be opened or read: nothing written
    packedtablenotwhole = 3,   // a write or the close failed
};

// Packs entries into space in the working copy and writes the pointers and
// the packed bytes. The image counts as edited after a write and when the
// working copy could not be opened; a refused table leaves the working copy
// and the flags as they were. Every failure is told on the console.
int writepackedtable(const PackedSpace& space, std::span<const std::string> entries, const PackedTableWords& words);

}  // namespace qv
