#include "frame/packer.h"

#include <algorithm>

namespace qv {

int imagebyte(const std::string& image, long offset) {
    return offset >= 0 && size_t(offset) < image.size() ? static_cast<unsigned char>(image[size_t(offset)]) : 0;
}

int bankedlow(long offset) { return int(offset & 0xFF); }

int bankedhigh(long offset) { return int(((offset >> 8) & 0x3F) | 0x40); }

long packedbytes(std::span<const std::string> entries) {
    long total = 0;
    for (const std::string& e : entries) total += long(e.size());
    return total;
}

long packlimit(const PackedSpace& space, size_t imagesize) {
    long last = std::min(space.end, space.start | 0x3FFFL);
    return std::min(last, long(imagesize) - 1);
}

Packing packfits(const PackedRun& run, size_t imagesize, std::span<const std::string> entries) {
    return packfits(run, imagesize, packedbytes(entries));
}

Packing packfits(const PackedRun& run, size_t imagesize, long needed) {
    Packing p;
    p.needed = needed;
    const long last = std::min({run.end, run.bank | 0x3FFFL, long(imagesize) - 1});
    p.last = std::max(last, run.start - 1);
    if (p.needed > 0) {
        if (run.start < 0 || run.start < (run.bank & ~0x3FFFL)) return p;
        if (run.start + p.needed - 1 > p.last) return p;
    }
    p.result = packwritten;
    return p;
}

Packing packrun(std::string& image, const PackedRun& run, std::span<const std::string> entries,
                std::vector<long>* at) {
    if (at) at->clear();
    Packing p = packfits(run, image.size(), entries);
    if (p.result != packwritten) return p;
    if (at) at->reserve(entries.size());
    long pos = run.start;
    for (const std::string& e : entries) {
        if (at) at->push_back(pos);
        if (!e.empty()) std::copy(e.begin(), e.end(), image.begin() + pos);
        pos += long(e.size());
    }
    return p;
}

Packing packspace(std::string& image, const PackedSpace& space, std::span<const std::string> entries) {
    const PackedRun run{space.start, space.end, space.start};
    Packing p = packfits(run, image.size(), entries);
    const long count = long(entries.size());
    if (count == 0) {
        p.result = packwritten;
        return p;
    }
    // A pointer cannot name an offset before the image, even for empty entries.
    const bool laid = p.result == packwritten && space.start >= 0;
    p.result = packrefused;   // until the pointer table's checks pass too
    if (!laid) return p;
    const long size = long(image.size());
    const long pointersend = space.pointers + 2 * count;   // one past the last pointer byte
    const long textend = space.start + p.needed;           // one past the last packed byte
    // An empty last entry takes no bytes but still gets a pointer, to where a
    // next entry would start; past the bank of the start or the image's end
    // that pointer cannot be written, it would read back as another offset.
    const long pointerlast = std::min(space.start | 0x3FFFL, size - 1);
    if (entries.back().empty() && textend > pointerlast) return p;
    if (space.pointers < 0 || pointersend > size) return p;
    // Entries packed over the pointer table would overwrite the pointers just written.
    if (p.needed > 0 && space.start < pointersend && space.pointers < textend) return p;

    std::vector<long> at;
    p = packrun(image, run, entries, &at);
    for (long i = 0; i < count; ++i) {
        image[size_t(space.pointers + 2 * i)] = char(bankedlow(at[size_t(i)]));
        image[size_t(space.pointers + 2 * i + 1)] = char(bankedhigh(at[size_t(i)]));
    }
    return p;
}

}  // namespace qv
