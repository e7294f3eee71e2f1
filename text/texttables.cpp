/*
 * Converts the text tables between packed bytes and arrays of strings. Reading follows each id's
 * pointer and copies one text with readtext; writing hands the selected entries and a description
 * of the space to the shared packer. readtexttable and packtexts work on an image in memory, while
 * readtexts and writetexts do the same work on the working copy. All of them take their layout
 * from textkeys.
 */
#include "text/texttables.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "frame/dialogs.h"
#include "frame/packedtable.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"
#include "text/codec.h"

namespace qv {

namespace {
// The entries of texts that a pack writes: first..last, as far as the array holds them.
std::span<const std::string> packedentries(const TextKeys& k, const TextTable& texts) {
    // The span refers to the strings in texts and copies nothing, so it is valid only while that
    // array is unchanged. The default keys, with last -1, give an empty span.
    long first = std::max(k.first, 0);
    long end = std::min<long>(long(k.last) + 1, long(texts.size()));
    if (end <= first) return {};
    return std::span<const std::string>(texts.data() + first, size_t(end - first));
}

// With first -2, the pointer of id 0 is at addr + 4. packedentries starts at the same id; if the
// two disagreed, pointers would be stored under the wrong ids.
PackedSpace spaceof(const TextKeys& k) {
    PackedSpace s;
    // The pointer of entry 0 of the packed span: the span starts at id first,
    // or at id 0 when first is negative.
    s.pointers = long(k.addr) + 2L * (std::max(k.first, 0) - k.first);
    s.start = k.start;
    s.end = k.end;
    return s;
}
}  // namespace

TextKeys textkeys(int kind) {
    TextKeys k;
    switch (kind) {
    // The values are matched to TextKeys by position: addr, start, end, first, last.
    case menutexts: k = {g.mtextaddr, g.mtextstart, g.mtextend, g.mtextfirst, g.mtextlast}; break;
    case speechtexts: k = {g.stextaddr, g.stextstart, g.stextend, g.stextfirst, g.stextlast}; break;
    case fighttexts: k = {g.ftextaddr, g.ftextstart, g.ftextend, g.ftextfirst, g.ftextlast}; break;
    default: break;
    }
    return k;
}

std::string texttablename(int kind) {
    switch (kind) {
    case menutexts: return "menu texts";
    case speechtexts: return "speech texts";
    case fighttexts: return "fight texts";
    default: return "texts";
    }
}

int readtext(const std::string& image, long offset, int textkind, std::string& text) {
    if (offset < 0 || size_t(offset) >= image.size()) return 1;
    text.clear();
    int pending = 0;
    for (size_t i = size_t(offset); i < image.size(); ++i) {
        int b = static_cast<unsigned char>(image[i]);
        text += char(b);
        // Operands are counted off before the end test. After a code with two operands, the bytes
        // 09 00 41 00 all belong to the text: the first 00 is an operand and the second ends it.
        if (pending > 0) {
            --pending;
        } else {
            pending = ctrlargs(b, textkind);
            if (b == 0x00) break;
        }
    }
    return 0;
}

void readtexttable(const std::string& image, int kind, TextTable& texts) {
    TextKeys k = textkeys(kind);
    int textkind = kind == speechtexts ? 1 : 0;
    texts.resize(size_t(std::max(k.last + 1, 0)));
    for (int id = std::max(k.first, 0); id <= k.last; ++id) {
        long at = long(k.addr) + 2L * (id - k.first);
        // A pointer is stored low byte first, but bankaddr takes the high byte before the low one.
        int offset = bankaddr(k.start, imagebyte(image, at + 1), imagebyte(image, at));
        std::string text;
        // A pointer outside the image leaves text empty, and the entry is then stored as empty.
        readtext(image, offset, textkind, text);
        texts[size_t(id)] = text;
    }
}

Packing packtexts(std::string& image, int kind, const TextTable& texts) {
    TextKeys k = textkeys(kind);
    return packspace(image, spaceof(k), packedentries(k, texts));
}

void readtexts(TextTable& texts, int kind) {
    showworking();
    std::string image;
    {
        RomFile f = openrom("rb");
        if (!f || !readwhole(f.get(), image)) {
            // With an empty image the table still gets its full size, but entries from first to
            // last come out empty.
            image.clear();
            platform::consoleLine("warning: " + texttablename(kind) + " not read; the working copy cannot be read");
        }
    }
    readtexttable(image, kind, texts);
}

int writetexts(const TextTable& texts, int kind) {
    TextKeys k = textkeys(kind);
    const std::string name = texttablename(kind);
    // An unknown kind is turned away before the notice is shown.
    if (kind < menutexts || kind > fighttexts) return textsrefused;
    showworking();
    const PackedTableWords words{name, name + " not written; the working copy cannot be opened", "texts", "text"};
    return writepackedtable(spaceof(k), packedentries(k, texts), words) == packedtablewritten ? textswritten
                                                                                             : textsrefused;
}

}  // namespace qv
