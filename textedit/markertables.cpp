/*
 * Turns the image's text pointers into file offsets and back. readmarkertables fills one list of
 * offsets per kind through the reader it is given, and markersat searches those lists. To move a
 * marker, placecheck must come first, because placemarker tests nothing itself. placemarker then
 * changes the pointer's two bytes and the table entry together, so the tables stay in step without
 * being read again.
 */
#include "textedit/markertables.h"

#include "frame/packer.h"
#include "frame/textformat.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "text/texttables.h"

namespace qv {

namespace {

int itemkey(int id) {
    switch (id) {
    case 0: return g.ctAaddrpos;
    case 1: return g.ctBaddrpos;
    case 2: return g.ctCaddrpos;
    default: return 0;
    }
}

// Whether the operand of a set item key and its opcode lie inside the image.
bool operandinside(long key, long size) { return key >= 1 && key + 1 < size; }

}  // namespace

int markerbase(int kind) { return kind == itemmarker ? g.cheststart : textkeys(kind).start; }

long markerpointer(const Marker& m) {
    if (m.kind == itemmarker) {
        int key = itemkey(m.id);
        return key > 0 ? key : -1;
    }
    TextKeys k = textkeys(m.kind);
    if (m.id < k.first || m.id > k.last) return -1;
    // Two bytes per id, counted from the kind's first id: with addr 0x1000 and first 16, id 18
    // lies at 0x1004.
    return long(k.addr) + 2L * (m.id - k.first);
}

MarkerTables readmarkertables(const MarkerReader& read, long imagesize) {
    MarkerTables t;
    t.size = imagesize;
    for (int kind = menumarker; kind <= fightmarker; ++kind) {
        TextKeys k = textkeys(kind);
        std::vector<int>& entries = t.offsets[size_t(kind)];
        // Indexed by the id itself, so the slots below the first id exist and keep -1. A last id
        // of -1 gives an empty list.
        entries.assign(size_t(k.last >= 0 ? k.last + 1 : 0), -1);
        if (k.last < k.first) continue;
        // The whole pointer table in one read: low byte, then high byte of each id.
        std::vector<int> bytes = read(k.addr, 2 * (k.last - k.first + 1));
        for (int id = k.first; id <= k.last; ++id) {
            long pos = long(k.addr) + 2L * (id - k.first);
            // The reader gives 0 for bytes outside the image; skipping them keeps -1 instead of an
            // offset made up from zeros.
            if (pos < 0 || pos + 1 >= imagesize) continue;
            size_t i = size_t(2 * (id - k.first));
            entries[size_t(id)] = bankaddr(k.start, bytes[i + 1], bytes[i]);
        }
    }
    // An item key of 0 names no operand: it is left out and never read. The
    // others must each follow the opcode 0x11 (ld de, nnnn).
    std::vector<int>& items = t.offsets[itemmarker];
    items.assign(3, -1);
    t.itemsvalid = true;
    for (int id = 0; id < 3; ++id) {
        long key = itemkey(id);
        if (key == 0) continue;
        // The range test must stand first, since the opcode is read at key - 1.
        if (!operandinside(key, imagesize) || read(key - 1, 1)[0] != 0x11) t.itemsvalid = false;
    }
    // One wrong opcode rules out all three items, which is why every key is checked before the
    // second loop stores an offset.
    if (!t.itemsvalid) return t;
    for (int id = 0; id < 3; ++id) {
        long key = itemkey(id);
        if (key == 0) continue;
        std::vector<int> operand = read(key, 2);
        items[size_t(id)] = bankaddr(g.cheststart, operand[1], operand[0]);
    }
    return t;
}

MarkerTables loadmarkertables() {
    return readmarkertables(
        [](long offset, int count) {
            std::vector<int> bytes(size_t(count > 0 ? count : 0));
            readrombytes(int(offset), bytes);
            return bytes;
        },
        romsize());
}

std::vector<Marker> markersat(const MarkerTables& t, int offset) {
    std::vector<Marker> found;
    // Unused ids are stored as -1, so searching for a negative offset would report them as
    // markers.
    if (offset < 0) return found;
    for (int kind = menumarker; kind <= itemmarker; ++kind) {
        if (kind == itemmarker && !t.itemsvalid) break;
        const std::vector<int>& entries = t.offsets[size_t(kind)];
        for (size_t id = 0; id < entries.size(); ++id)
            if (entries[id] == offset) found.push_back({kind, int(id)});
    }
    return found;
}

std::string markername(const Marker& m) {
    switch (m.kind) {
    case menumarker: return "menu " + hexdigits(m.id, 2);
    case speechmarker: return "speech" + hexdigits(m.id, 3);
    case fightmarker: return "fight " + hexdigits(m.id, 2);
    case itemmarker: return std::string("item ") + char('A' + (m.id & 3));
    default: return "";
    }
}

MarkerArea markerarea(int kind) {
    if (kind == itemmarker) return {g.cheststart, g.chestend};
    TextKeys k = textkeys(kind);
    return {k.start, k.end};
}

PointerWrite pointerwrite(const Marker& m, int offset) {
    PointerWrite w;
    w.position = markerpointer(m);
    w.low = offset & 0xFF;
    // For offset 0x1C234 a banked pointer gets low 0x34 and high 0x42: bits 13-8 are 0x02, plus
    // 0x40. The bank itself is not stored.
    w.high = m.kind == itemmarker ? (offset >> 8) & 0xFF : bankedhigh(offset);
    return w;
}

bool pointerreaches(const Marker& m, int offset) {
    // The plain operand holds the Game Boy address, which is the file offset
    // only below 0x8000.
    if (m.kind == itemmarker && offset >= 0x8000) return false;
    // Tested by a round trip through the kind's base. The bytes for 0x1C234 read back correctly
    // when the table starts in the bank at 0x1C000, but give 0x10234 when it starts at 0x10000.
    PointerWrite w = pointerwrite(m, offset);
    return bankaddr(markerbase(m.kind), w.high, w.low) == offset;
}

int placecheck(const MarkerTables& t, const Marker& m, int offset) {
    if (m.kind == itemmarker && !t.itemsvalid) return placeignored;
    // The kind and id limits are tested before they serve as indexes, and an entry of -1 marks a
    // marker that was never read.
    if (m.kind < menumarker || m.kind > itemmarker || m.id < 0 ||
        size_t(m.id) >= t.offsets[size_t(m.kind)].size() || t.offsets[size_t(m.kind)][size_t(m.id)] < 0)
        return placeignored;
    long pos = markerpointer(m);
    // Both pointer bytes must lie inside the image, or placemarker would write past its end.
    if (pos < 0 || pos + 1 >= t.size) return placeignored;
    MarkerArea a = markerarea(m.kind);
    // Lying inside the area is not enough: an area can run on into a bank the pointer cannot name.
    if (offset < a.start || offset > a.end || !pointerreaches(m, offset)) return placeoutside;
    return placewritten;
}

void placemarker(MarkerTables& t, const MarkerWriter& write, const Marker& m, int offset) {
    PointerWrite w = pointerwrite(m, offset);
    write(w.position, w.low);
    write(w.position + 1, w.high);
    t.offsets[size_t(m.kind)][size_t(m.id)] = offset;
}

}  // namespace qv
