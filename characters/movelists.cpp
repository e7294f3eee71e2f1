#include "characters/movelists.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "frame/packer.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "platform/platform.h"

namespace qv {

namespace {
// The characters whose lists are packed: 0..charmax, fewer when the array is shorter.
int packedcount(const MoveLists& lists) { return int(std::min<long>(charactercount(), long(lists.size()))); }

// The last offset a packed list may use: the end of the designated space, but
// never past the bank the pointers can reach nor past the image.
long lastpackable(const std::string& image) { return std::min<long>(movelimit(), long(image.size()) - 1); }

}  // namespace

int charactercount() { return int(std::clamp<long>(long(g.charmax) + 1, 0, INT_MAX)); }

int listlength(int byte0) { return ((byte0 >> 3) & 7) + 1; }

int withlistlength(int byte0, int length) { return (byte0 & 0xC7) | (((length - 1) & 7) << 3); }

int listpointerlow(int offset) { return offset & 0xFF; }

int listpointerhigh(int offset) { return ((offset >> 8) & 0x3F) | 0x40; }

int movespace() { return int(std::clamp<long>(long(g.movesend) - g.movesstart + 1, INT_MIN, INT_MAX)); }

long movelimit() { return std::min<long>(g.movesend, long(g.movesstart) | 0x3FFF); }

int moveroom() { return int(std::clamp<long>(movelimit() - g.movesstart + 1, 0, INT_MAX)); }

int packedsize(const MoveLists& lists) {
    int total = 0;
    for (int id = 0; id < packedcount(lists); ++id) total += int(lists[size_t(id)].size());
    return total;
}

void readmovelists(const std::string& image, MoveLists& lists, int& total) {
    const int count = charactercount();
    lists.assign(size_t(count), std::string());
    total = 0;
    for (int id = 0; id < count; ++id) {
        long rec = long(g.cdatapos) + 9L * id;
        int start = bankaddr(g.movesstart, imagebyte(image, rec + 8), imagebyte(image, rec + 7));
        int length = listlength(imagebyte(image, rec));
        std::string& list = lists[size_t(id)];
        list.resize(size_t(length));
        for (int i = 0; i < length; ++i) list[size_t(i)] = char(imagebyte(image, long(start) + i));
        total += length;
    }
}

int packmovelists(std::string& image, const MoveLists& lists) {
    const int count = packedcount(lists);
    if (count == 0) return movesok;
    for (int id = 0; id < count; ++id) {
        size_t n = lists[size_t(id)].size();
        if (n == 0 || n > size_t(maxmoves)) return movesbadlist;
    }
    long lastrecord = long(g.cdatapos) + 9L * (count - 1) + 8;
    if (g.cdatapos < 0 || lastrecord >= long(image.size())) return movesnorecords;
    // An empty length field would read back as 8 ids and the lists after a
    // region overflow would overwrite whatever follows it, so the whole pack
    // must fit before the first byte changes.
    if (g.movesstart < 0 || long(g.movesstart) + packedsize(lists) - 1 > lastpackable(image)) return movesexceeded;

    long pos = g.movesstart;
    for (int id = 0; id < count; ++id) {
        const std::string& list = lists[size_t(id)];
        size_t rec = size_t(g.cdatapos) + 9 * size_t(id);
        image[rec + 7] = char(listpointerlow(int(pos)));
        image[rec + 8] = char(listpointerhigh(int(pos)));
        image[rec] = char(withlistlength(imagebyte(image, long(rec)), int(list.size())));
        std::copy(list.begin(), list.end(), image.begin() + pos);
        pos += long(list.size());
    }
    return movesok;
}

void readmovelists(MoveLists& lists, int& total) {
    std::string image(size_t(std::max(romsize(), 0L)), '\0');
    readromstring(0, image);
    readmovelists(image, lists, total);
}

int writemovelists(const MoveLists& lists) {
    std::string image(size_t(std::max(romsize(), 0L)), '\0');
    readromstring(0, image);
    int result = packmovelists(image, lists);
    switch (result) {
    case movesok: break;
    case movesexceeded:
        // The end named is the one the pack met: movesend, the end of its
        // bank or the end of the image, whichever comes first.
        platform::consoleLine("warning: move lists need " + std::to_string(packedsize(lists)) +
                              " bytes, more than the space from " + hexoffset(g.movesstart) + " to " +
                              hexoffset(lastpackable(image)) + "; nothing written");
        return result;
    case movesbadlist:
        platform::consoleLine("warning: a move list is empty or longer than 8 ids; nothing written");
        return result;
    default:
        platform::consoleLine("warning: character records lie outside the image; move lists not written");
        return result;
    }
    const int count = packedcount(lists);
    if (count == 0) return movesok;
    putromstring(g.cdatapos, image.substr(size_t(g.cdatapos), 9 * size_t(count)));
    int size = packedsize(lists);
    putromstring(g.movesstart, image.substr(size_t(g.movesstart), size_t(size)));
    return movesok;
}

}  // namespace qv
