#include "graphics/sequences.h"

#include <algorithm>
#include <span>

#include "frame/dialogs.h"
#include "frame/packedtable.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace qv {

namespace {

// Bytes of an image held in memory; past its end they read as 0.
struct ImageSource {
    const std::string& image;
    long pos;
    int next() {
        return imagebyte(image, pos++);
    }
    bool atend() const { return pos >= long(image.size()); }
};

// Bytes of an open file read in order; past its end they read as 0.
struct FileSource {
    std::FILE* file;
    long length;
    long pos;
    int next() {
        int c = pos < length ? std::fgetc(file) : EOF;
        ++pos;
        return c == EOF ? 0 : c;
    }
    bool atend() const { return pos >= length; }
};

long filelength(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return 0;
    long n = std::ftell(f);
    return n < 0 ? 0 : n;
}

void append(std::string& bytes, std::string& types, int b, int type) {
    bytes += char(b);
    types += char(type);
}

// Acts until the END byte; the end test comes only after whole acts, so an
// act cut off by the end of the image is completed with 0 bytes.
template <class Source>
void readacts(Source& src, std::string& bytes, std::string& types) {
    bytes.clear();
    types.clear();
    for (;;) {
        int a = src.next();
        if (a == 0) {
            append(bytes, types, a, seqend);
            return;
        }
        append(bytes, types, a, seqact);
        for (int scene = 0; scene <= (a & 15); ++scene) {
            int s = src.next();
            if (s < 0x40) {
                append(bytes, types, s, seqscreen);
                continue;
            }
            append(bytes, types, s, seqtscenea);
            int n = src.next();
            append(bytes, types, n, seqtsceneb);
            for (int k = 0; k < n; ++k) {
                append(bytes, types, src.next(), seqpos);
                append(bytes, types, src.next(), seqqtile);
            }
        }
        if (src.atend()) return;
    }
}

PackedSpace seqspace() { return PackedSpace{g.seqaddrpos, g.seqsstart, g.seqsend}; }

// Elements 1..15 of the table, as far as it holds them.
std::span<const std::string> packedseqs(const SeqTable& bytes) {
    size_t count = std::min<size_t>(seqcount, bytes.empty() ? 0 : bytes.size() - 1);
    if (count == 0) return {};
    return std::span<const std::string>(bytes.data() + 1, count);
}

}  // namespace

std::string seqtypename(int type) {
    switch (type) {
    case seqend: return "END";
    case seqact: return "act";
    case seqscreen: return "scene";
    case seqtscenea: return "tscenea";
    case seqtsceneb: return "tsceneb";
    case seqpos: return "pos";
    case seqqtile: return "qtile";
    default: return "?";
    }
}

std::string seqkindname(int scenebyte) {
    static const std::string names = "Scr.Rel.Rnd.Abs.";
    return names.substr(size_t(4 * ((scenebyte >> 6) & 3)), 4);
}

void readseqbytes(const std::string& image, long offset, std::string& bytes, std::string& types) {
    ImageSource src{image, offset};
    readacts(src, bytes, types);
}

int seqinfo(std::FILE* file, int n, std::string& bytes, std::string& types) {
    if (!file) return 1;
    FileSource src{file, filelength(file), long(g.seqaddrpos) + 2L * (n - 1)};
    if (src.pos < 0) src.pos = src.length;   // a pointer outside the file reads as 0
    if (std::fseek(file, src.pos, SEEK_SET) != 0) src.pos = src.length;
    int low = src.next();
    int high = src.next();
    src.pos = bankaddr(g.seqsstart, high, low);
    if (std::fseek(file, src.pos, SEEK_SET) != 0) src.pos = src.length;
    readacts(src, bytes, types);
    return 0;
}

int sequsage(SeqTable& bytes, SeqTable& types) {
    showworking();
    bytes.resize(seqcount + 1);
    types.resize(seqcount + 1);
    bytes[0].clear();
    RomFile f = openrom("rb");
    for (int n = 1; n <= seqcount; ++n) {
        std::string b, t;
        seqinfo(f.get(), n, b, t);
        bytes[size_t(n)] = b;
        types[size_t(n)] = t;
    }
    if (!f) {
        platform::consoleLine("warning: sequsage cannot open the working copy");
        return seqsnotopened;
    }
    return seqsread;
}

int packseqs(std::string& image, const SeqTable& bytes) {
    return packspace(image, seqspace(), packedseqs(bytes)).result == packwritten ? seqswritten : seqsrefused;
}

int writeseqs(const SeqTable& bytes) {
    const PackedTableWords words{"gfx seqs", "writeseqs cannot open the working copy; nothing written", "sequences",
                                 "gfx seq"};
    int r = writepackedtable(seqspace(), packedseqs(bytes), words);
    return r == packedtablewritten ? seqswritten : r == packedtablerefused ? seqsrefused : seqsunopened;
}

void seqtileids(std::string& tiles, const std::string& bytes, const std::string& types) {
    tiles.clear();
    for (size_t i = 0; i < types.size() && i < bytes.size(); ++i)
        if (types[i] == char(seqqtile)) tiles += bytes[i];
}

}  // namespace qv
