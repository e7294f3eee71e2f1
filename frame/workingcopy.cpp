/*
 * Reads and writes the working copy by file offset, opening it afresh for each call, so a read
 * sees what an earlier write left in the file. Byte, vector and string forms all go through one
 * range reader and one range writer, which hold the bounds checks. The writer also marks the image
 * edited and its checksum stale. The checksum functions build on the same pieces.
 */
#include "frame/workingcopy.h"

#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "frame/textformat.h"
#include "frame/values.h"
#include "platform/platform.h"

namespace qv {

RomFile openrom(const char* mode) { return RomFile(std::fopen(g.tempfile.c_str(), mode)); }

namespace {
// Leaves the file position at the end, so callers must seek before they read or write. A failure
// counts as length 0, which puts every offset outside.
long lengthof(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return 0;
    long n = std::ftell(f);
    return n < 0 ? 0 : n;
}


// Reads count bytes from offset into out; bytes outside the file read as 0.
void readrange(int offset, size_t count, unsigned char* out) {
    // Zeroing first means that every early return and short read leaves defined bytes in out.
    std::fill(out, out + count, 0);
    if (count == 0) return;
    RomFile f = openrom("rb");
    if (!f) return;
    long len = lengthof(f.get());
    if (offset < 0 || offset >= len) return;
    size_t avail = std::min(count, size_t(len - offset));
    if (std::fseek(f.get(), offset, SEEK_SET) == 0) {
        size_t got = std::fread(out, 1, avail, f.get());
        (void)got;
    }
}

// Writes bytes from offset on, dropping whatever would fall outside the file.
// The image counts as edited either way; true when every byte was written.
bool writerange(const char* routine, int offset, const unsigned char* bytes, size_t count) {
    // Set before anything can fail, so even an empty or refused write marks the image edited.
    g.editedflag = 1;
    g.checksumgood = 0;
    if (count == 0) return true;
    RomFile f = openrom("r+b");
    if (!f) {
        platform::consoleLine(std::string("warning: ") + routine + " cannot open the working copy");
        return false;
    }
    long len = lengthof(f.get());
    if (offset < 0 || offset >= len) {
        platform::consoleLine(std::string("warning: ") + routine + " past the end of the image at 0x" + hexdigits(offset, 1));
        return false;
    }
    // In a 100-byte file, five bytes from offset 98 give fits = 2: two are written, the warning
    // names 0x64 and the result is false.
    size_t fits = std::min(count, size_t(len - offset));
    if (fits < count)
        platform::consoleLine(std::string("warning: ") + routine + " past the end of the image at 0x" +
                              hexdigits(offset + int(fits), 1));
    bool written = std::fseek(f.get(), offset, SEEK_SET) == 0 && std::fwrite(bytes, 1, fits, f.get()) == fits;
    // The data reach the file at the close; a close that fails loses them.
    written = std::fclose(f.release()) == 0 && written;
    if (!written) platform::consoleLine(std::string("warning: ") + routine + " cannot write the working copy");
    return written && fits == count;
}
}  // namespace

void readrombyte(int offset, int& value) {
    unsigned char b;
    readrange(offset, 1, &b);
    value = b;
}

int rombyte(int offset) {
    int v;
    readrombyte(offset, v);
    return v;
}

// The size of bytes on entry says how many to read; an empty vector reads nothing.
void readrombytes(int offset, std::vector<int>& bytes) {
    std::vector<unsigned char> buf(bytes.size());
    readrange(offset, buf.size(), buf.data());
    for (size_t i = 0; i < buf.size(); ++i) bytes[i] = buf[i];
}

void readromstring(int offset, std::string& buffer) {
    readrange(offset, buffer.size(), reinterpret_cast<unsigned char*>(buffer.data()));
}

void writerombyte(int offset, int value) {
    unsigned char b = static_cast<unsigned char>(value & 0xFF);
    writerange("writerombyte", offset, &b, 1);
}

void putromstring(int offset, const std::string& bytes) {
    writerange("putromstring", offset, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void writerombytes(int offset, const std::vector<int>& bytes) {
    std::vector<unsigned char> buf(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) buf[i] = static_cast<unsigned char>(bytes[i] & 0xFF);
    writerange("writerombytes", offset, buf.data(), buf.size());
}

// Keeps the 16 KB bank from base and takes the place within it from the pointer: 0x14000 with high
// 0x45 and low 0x23 gives 0x14523. low is not masked, so it must be 0..255.
int bankaddr(int base, int high, int low) { return (base & 0x1C000) | ((high & 0x3F) << 8) | low; }

// Adds up every byte except the two check bytes, which are handed out separately. When the file
// does not open, all three results are 0.
bool sumrom(int& sum, int& high, int& low) {
    sum = high = low = 0;
    RomFile f = openrom("rb");
    if (!f) return false;
    std::vector<unsigned char> buf(1 << 16);
    long i = 0;
    uint32_t total = 0;
    for (;;) {
        size_t n = std::fread(buf.data(), 1, buf.size(), f.get());
        if (n == 0) break;
        // i runs on across the blocks, so it is always the file offset of buf[k].
        for (size_t k = 0; k < n; ++k, ++i) {
            if (i == g.gcb1)
                high = buf[k];
            else if (i == g.gcb2)
                low = buf[k];
            else
                total += buf[k];
        }
    }
    sum = int(total);
    return true;
}

// sum must come from sumrom, which leaves out the check bytes, so writing them does not change it.
bool fixchecksum(int sum) {
    unsigned char high = static_cast<unsigned char>((sum >> 8) & 0xFF), low = static_cast<unsigned char>(sum & 0xFF);
    bool fixed = writerange("writerombyte", g.gcb1, &high, 1);
    // writerange stands before && so that the low byte is tried even when the high one failed.
    // Each call clears checksumgood, so the flag can only be set after both.
    fixed = writerange("writerombyte", g.gcb2, &low, 1) && fixed;
    // Only check bytes that were both written make the checksum good.
    if (fixed) g.checksumgood = 1;
    return fixed;
}

bool holdscheckbytes() {
    long size = romsize();
    return g.gcb1 >= 0 && g.gcb2 >= 0 && g.gcb1 < size && g.gcb2 < size;
}

// Only the low 16 bits count: a sum of 0x12345 matches high 0x23 and low 0x45.
bool checksummatches(int sum, int high, int low) { return high == ((sum >> 8) & 0xFF) && low == (sum & 0xFF); }

long romsize() {
    RomFile f = openrom("rb");
    return f ? lengthof(f.get()) : 0;
}

// An empty range exactly at the end counts as inside.
bool rominside(long offset, long length) { return offset >= 0 && offset + length <= romsize(); }

}  // namespace qv
