// Byte access to the working copy, banked pointers and the global checksum.
// Every routine opens the working copy, transfers and closes it again. Reads
// at or past the end of the file give 0; writes there are dropped with a
// console warning, so the working copy never changes its length; a working
// copy that cannot be opened gives "warning: <routine> cannot open the working
// copy". The image counts as edited after every write, whatever became of it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct RomFileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using RomFile = std::unique_ptr<std::FILE, RomFileCloser>;

// The working copy opened with an fopen mode; empty when it cannot be opened.
RomFile openrom(const char* mode);

void readrombyte(int offset, int& value);
int rombyte(int offset);   // the same, as a result
// Fills the whole array (its size as the caller made it) from offset on.
void readrombytes(int offset, std::vector<int>& bytes);
// Overwrites the whole buffer (its length as the caller made it) from offset on.
void readromstring(int offset, std::string& buffer);
void writerombyte(int offset, int value);
void putromstring(int offset, const std::string& bytes);
// Writes the low 8 bits of every element from offset on.
void writerombytes(int offset, const std::vector<int>& bytes);
int bankaddr(int base, int high, int low);
// Sums every byte but the check bytes. false when the working copy cannot be
// read (sum, high and low are then 0).
bool sumrom(int& sum, int& high, int& low);
// Writes the check bytes of a sum; true when both were written, and only then
// is checksumgood set (the image counts as edited either way).
bool fixchecksum(int sum);
// Whether the working copy is long enough to hold both check bytes.
bool holdscheckbytes();
// Whether the stored bytes match a sum.
bool checksummatches(int sum, int high, int low);
// The working copy's length in bytes (0 when it cannot be read).
long romsize();
// Whether the bytes offset .. offset + length - 1 all lie inside the working
// copy, so that a whole-or-nothing write of them can be made.
bool rominside(long offset, long length);

}  // namespace qv
