/*
 * Keeps maps or entity lists as editable blocks in memory and packs them back into the working
 * copy, with the room records pointed at the new places. startdatalists fills the lists, the
 * editing operations change only memory, and savedatalists checks before it writes. A block's old
 * word ties it to its rooms; writing gives each held block a new word, and repointrooms translates
 * the records from one to the other. Default selection spans several calls: deleteblock or
 * reselectdefault sets pending, and choosedefault or enddefault ends it.
 */
#include "rooms/datablocks.h"

#include <algorithm>
#include <map>
#include <span>

#include "frame/dialogs.h"
#include "frame/packer.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "rooms/entities.h"
#include "rooms/mapinstr.h"
#include "rooms/roomrecords.h"

namespace qv {

namespace {

constexpr long bankmask = 0x3FFF;

// Both entity-list regions are reckoned from the start of region A, so region B has to be
// reachable from that same base.
long bankbase(int kind) { return kind == mapblocks ? g.mapstart : g.npc1start; }

// Keeps the low 14 bits and sets bit 14, giving words 0x4000 to 0x7FFF: offset 0x1A345 becomes
// 0x6345. The bank is lost, so offsets 0x4000 apart share a word.
int wordof(long pos) { return int((pos & bankmask) | 0x4000); }

// The smallest contents that have an END. An entity list needs its leading byte in front of the
// END; a map does not.
const std::string& newcontents(int kind) {
    static const std::string map(1, char(mapendbyte));
    static const std::string list = {char(0x01), char(entityendbyte)};
    return kind == mapblocks ? map : list;
}

bool holds(const DataBlock& b) { return !b.vacant && !b.deleted; }

int lastentry(const DataLists& d) { return int(d.blocks.size()) - 1; }

// The first vacant entry that is not deleted, or a new last one.
int freeslot(DataLists& d) {
    // A deleted entry is vacant as well, but its slot must not be reused: its old word and default
    // are still needed to re-point its rooms.
    for (size_t i = 0; i < d.blocks.size(); ++i)
        if (d.blocks[i].vacant && !d.blocks[i].deleted) return int(i);
    // Growing the vector can move the blocks, so callers take their references only after this
    // call.
    d.blocks.emplace_back();
    return lastentry(d);
}

int regionof(long offset) {
    if (offset >= g.npc2start && offset <= g.npc2end) return regionb;
    return regiona;   // region A, and every offset outside both regions
}

void recomputetargets(DataLists& d) {
    // The marks are rebuilt from nothing because several deleted entries can share one default;
    // clearing a single mark could release a block another entry still relies on.
    for (DataBlock& b : d.blocks) b.defaulttarget = false;
    for (const DataBlock& b : d.blocks)
        if (b.deleted && b.defaultentry >= 0 && size_t(b.defaultentry) < d.blocks.size())
            d.blocks[size_t(b.defaultentry)].defaulttarget = true;
}

// Blocks of used bytes packed from start fit as the packer would take them.
bool fits(long start, long end, long base, long used, long imagesize) {
    return packfits(PackedRun{start, end, base}, size_t(imagesize), used).result == packwritten;
}

// The room records fit when writerooms would take them: the same packing,
// tried on a copy of the image.
bool roomsfit(const std::vector<std::string>& rooms, long imagesize) {
    std::string image(size_t(std::max(imagesize, 0L)), '\0');
    readromstring(0, image);
    const size_t count = std::min(rooms.size(), size_t(g.roommax) + 1);
    const PackedSpace space{g.roomaddr, g.roomstart, g.roomend};
    return packspace(image, space, std::span<const std::string>(rooms.data(), count)).result == packwritten;
}

// Packs the held blocks of one region (or the map space) into the image from
// start on with the designated-space packer, each block given the word of
// where it now begins; false, with the image and the words untouched, when
// they do not fit. needed receives the bytes they take.
bool packblocks(DataLists& d, std::string& image, int region, long start, long end, long& needed) {
    // held and entries grow in step, so at[k] below is the place of held[k]. A map's region is
    // ignored.
    std::vector<DataBlock*> held;
    std::vector<std::string> entries;
    for (DataBlock& b : d.blocks) {
        if (!holds(b) || (d.kind != mapblocks && b.region != region)) continue;
        held.push_back(&b);
        entries.push_back(b.contents);
    }
    std::vector<long> at;
    const Packing p = packrun(image, PackedRun{start, end, bankbase(d.kind)}, entries, &at);
    if (p.result != packwritten) return false;
    for (size_t k = 0; k < held.size(); ++k) held[k]->newword = wordof(at[k]);
    needed = p.needed;
    return true;
}

// The bytes start..start + count - 1 of the packed image into the working copy.
bool putrun(RomWriter& w, const std::string& image, long start, long count) {
    w.seek(start);
    for (long k = 0; k < count; ++k) w.put(static_cast<unsigned char>(image[size_t(start + k)]));
    // A single dropped byte counts as failure, not only an error of the writer.
    return w.dropped() == 0 && !w.failed();
}

// Both writers: the blocks packed in a copy of the image, only the packed
// bytes written back, then the room records re-pointed and written with
// writerooms. Blocks that do not fit are refused before anything is written.
int writeblocks(DataLists& d) {
    showworking();
    // Words left from an earlier save are cleared, so that repointrooms cannot take them for
    // places given in this one.
    for (DataBlock& b : d.blocks) b.newword = -1;
    const long size = romsize();
    if (size <= 0) return dataunwritten;
    std::string image(size_t(size), '\0');
    readromstring(0, image);
    const bool maps = d.kind == mapblocks;
    const long starta = maps ? g.mapstart : g.npc1start, enda = maps ? g.mapend : g.npc1end;
    long neededa = 0, neededb = 0;
    // Both regions are packed in the copy before the writer is opened, so a lack of space in
    // either leaves the working copy untouched.
    bool fit = packblocks(d, image, regiona, starta, enda, neededa);
    if (!maps) fit = fit && packblocks(d, image, regionb, g.npc2start, g.npc2end, neededb);
    if (!fit) {
        // Region A may already have received its new words when region B turns out too small, so
        // they are all taken back.
        for (DataBlock& b : d.blocks) b.newword = -1;
        return dataspaceexceeded;
    }
    RomWriter w;
    if (!w.ok()) return dataunwritten;
    bool ok = putrun(w, image, starta, neededa);
    // putrun stands before ok so that region B is written even when region A failed; close below
    // likewise runs in either case.
    if (!maps) ok = putrun(w, image, g.npc2start, neededb) && ok;
    ok = w.close() && ok;
    if (!ok) return dataunwritten;
    // The records in memory change only after the blocks were written, so a failed block write
    // leaves them with their old words.
    repointrooms(d);
    return writerooms(d.rooms) == roomswritten ? datadone : dataunwritten;
}

}  // namespace

long blockoffset(int kind, int word) { return kind == mapblocks ? roommapoffset(word) : roomentoffset(word); }

void readblock(RomReader& file, int kind, long offset, std::string& contents) {
    contents.clear();
    if (!file.ok()) return;
    if (kind == mapblocks)
        readmapdata(file, offset, contents);
    else
        readnpcdata(file, offset, contents);
    if (blockended(contents, kind)) return;
    // The reader stopped before the END (past its space, or the image ends):
    // read on, whole records at a time, to the END or the end of the image.
    long pos = offset + long(contents.size());
    file.seek(pos);
    int b = 0;
    // An entity list's leading byte is not a record and has no length to look up, so it is read
    // before the loop when the first reader returned nothing.
    if (kind != mapblocks && contents.empty()) {
        if (!file.get(b)) return;
        contents += char(b);
    }
    for (;;) {
        if (!file.get(b)) return;
        contents += char(b);
        // Only the first byte of a record is tested, so an operand that happens to equal the END
        // byte does not end the block.
        bool end = kind == mapblocks ? mapinstrtype(b) == mapendtype : b == entityendbyte;
        if (end) return;
        // The length includes the byte already read, so the loop starts at 1: a record of three
        // bytes reads two more.
        int len = kind == mapblocks ? mapinstrlength(b) : entitylength(b);
        for (int k = 1; k < len; ++k) {
            if (!file.get(b)) return;
            contents += char(b);
        }
    }
}

void loadmaps(DataLists& d) {
    RomReader file;
    for (DataBlock& b : d.blocks) readblock(file, mapblocks, blockoffset(mapblocks, b.oldword), b.contents);
}

void loadentlists(DataLists& d) {
    RomReader file;
    for (DataBlock& b : d.blocks) {
        long offset = blockoffset(entlistblocks, b.oldword);
        readblock(file, entlistblocks, offset, b.contents);
        // The region comes from where the list was found; saving packs it into that region again
        // unless it is transferred.
        b.region = regionof(offset);
    }
}

void startdatalists(DataLists& d, int kind) {
    d = DataLists{};
    // Any kind other than mapblocks is handled as entity lists.
    d.kind = kind == mapblocks ? mapblocks : entlistblocks;
    showworking();
    loadrooms(d.rooms);
    std::vector<int> words;
    if (d.kind == mapblocks)
        mapusers(words, d.rooms, 1);
    else
        entlistusers(words, d.rooms, 1);
    // Maps each word to its entry, so one pass over the rooms can hand out the users.
    std::map<int, size_t> entry;
    for (int w : words) {
        entry[w] = d.blocks.size();
        DataBlock b;
        b.oldword = w;
        d.blocks.push_back(b);
    }
    if (d.kind == mapblocks)
        loadmaps(d);
    else
        loadentlists(d);
    // Rooms are visited in rising order, which keeps users ascending and makes users[0] the lowest
    // room.
    for (int r = 0; r <= g.roommax && size_t(r) < d.rooms.size(); ++r) {
        int w = 0;
        if (!blockword(d.rooms[size_t(r)], d.kind, w)) continue;
        auto it = entry.find(w);
        if (it != entry.end()) d.blocks[it->second].users.push_back(r);
    }
}

DataTotals datatotals(const DataLists& d) {
    DataTotals t;
    // The ends are inclusive, hence the added one: 0x100 to 0x1FF is 256 bytes.
    t.space = long(g.mapend) - g.mapstart + 1;
    t.spacea = long(g.npc1end) - g.npc1start + 1;
    t.spaceb = long(g.npc2end) - g.npc2start + 1;
    for (const DataBlock& b : d.blocks) {
        long n = long(b.contents.size());
        // Vacant and deleted entries have had their contents cleared and add nothing. The region
        // sums below grow for maps too, but have meaning only for entity lists.
        t.used += n;
        (b.region == regionb ? t.usedb : t.useda) += n;
    }
    return t;
}

int addblock(DataLists& d) {
    DataTotals t = datatotals(d);
    int i = freeslot(d);
    DataBlock& b = d.blocks[size_t(i)];
    int region = b.region;
    b = DataBlock{};
    b.contents = newcontents(d.kind);
    b.isnew = true;
    // A new entity list goes where more bytes are free: with 100 free in A and 60 in B it goes to
    // A, and a tie goes to B.
    b.region = d.kind == mapblocks ? region : (t.spacea - t.useda > t.spaceb - t.usedb ? regiona : regionb);
    return i;
}

int deleteblock(DataLists& d, int i) {
    if (i < 0 || i > lastentry(d)) return datanothing;
    DataBlock& b = d.blocks[size_t(i)];
    if (b.vacant) return datanothing;
    // Deleted entries send their rooms to this block, so it has to stay for as long as one of them
    // names it.
    if (b.defaulttarget) return datadeleterefused;
    // A block made by Add has no old word and so no rooms to move; it can go at once, without a
    // default.
    if (b.isnew) {
        b.contents.clear();
        b.vacant = true;
        return datadone;
    }
    d.pending = i;
    return dataselect;
}

int reselectdefault(DataLists& d, int i) {
    if (i < 0 || i > lastentry(d) || !d.blocks[size_t(i)].deleted) return datanothing;
    d.pending = i;
    return dataselect;
}

int choosedefault(DataLists& d, int j, int& bring) {
    bring = -1;
    int p = d.pending;
    if (p < 0 || p > lastentry(d) || j < 0 || j > lastentry(d)) return datanothing;
    // Choosing the pending entry itself calls the selection off. An entry that was already deleted
    // keeps its earlier default.
    if (j == p) {
        d.pending = -1;
        return datadone;
    }
    DataBlock& pb = d.blocks[size_t(p)];
    DataBlock& jb = d.blocks[size_t(j)];
    if (jb.vacant || jb.deleted) return datadefaultrefused;
    // A new block is not linked as a default; its contents move into the pending entry. With entry
    // 2 pending and new entry 7 chosen, entry 2 keeps its word and rooms but holds the new
    // contents, and slot 7 becomes free.
    if (jb.isnew) {
        // The pending entry keeps its place, word and rooms with the new contents.
        pb.contents = jb.contents;
        pb.isnew = pb.vacant = pb.deleted = pb.defaulttarget = false;
        pb.defaultentry = -1;
        jb.contents.clear();
        jb.vacant = true;
    } else {
        // Only the contents go. The old word and the users stay, because repointrooms finds the
        // rooms by that word.
        pb.contents.clear();
        pb.deleted = pb.vacant = true;
        pb.defaultentry = j;
        bring = p;
        d.changed = true;
    }
    // Needed in both cases: a reselected entry lets go of its former default, which may then be
    // deletable again.
    recomputetargets(d);
    d.pending = -1;
    return datadone;
}

int enddefault(DataLists& d) {
    int p = d.pending;
    d.pending = -1;
    return p;
}

int advancedadd(DataLists& d, long offset, int& slot) {
    if (d.pending >= 0) return datanothing;
    int word = wordof(offset);
    // Blocks are compared by word, not by offset, because a room record can only name the word.
    // Blocks made by Add hold -1 and never match.
    for (const DataBlock& b : d.blocks)
        if (b.oldword == word) return datalisted;
    slot = freeslot(d);
    DataBlock& b = d.blocks[size_t(slot)];
    // The slot may have held a block before, so it is reset before it is filled.
    b = DataBlock{};
    b.oldword = word;
    RomReader file;
    readblock(file, d.kind, offset, b.contents);
    if (d.kind != mapblocks) b.region = regionof(offset);
    b.users = blockusers(d.rooms, d.kind, word);
    return datadone;
}

int transferblock(DataLists& d, int i) {
    if (d.kind == mapblocks || d.pending >= 0 || i < 0 || i > lastentry(d)) return datanothing;
    DataBlock& b = d.blocks[size_t(i)];
    if (b.deleted) return datanothing;
    // Only the mark changes here; the bytes move when the lists are saved.
    b.region = b.region == regiona ? regionb : regiona;
    return datadone;
}

int savecheck(const DataLists& d) {
    DataTotals t = datatotals(d);
    long size = romsize();
    if (size <= 0) return dataunwritten;
    bool fit;
    // The totals are compared first, then the packer's own limits are tried with the image size.
    // Region B is tried from region A's base, as packblocks does when writing.
    if (d.kind == mapblocks)
        fit = t.used <= t.space && fits(g.mapstart, g.mapend, g.mapstart, t.used, size);
    else
        fit = t.useda <= t.spacea && t.usedb <= t.spaceb && fits(g.npc1start, g.npc1end, g.npc1start, t.useda, size) &&
              fits(g.npc2start, g.npc2end, g.npc1start, t.usedb, size);
    // Re-pointing keeps every record's length, so the table is checked as it is.
    if (!fit || !roomsfit(d.rooms, size)) return dataspaceexceeded;
    // Held blocks alone are checked, since vacant ones are empty and not written. Space is judged
    // earlier, so a save failing on both counts reports the space.
    for (const DataBlock& b : d.blocks)
        if (holds(b) && !blockended(b.contents, d.kind)) return datanoend;
    return datadone;
}

int savedatalists(DataLists& d) {
    // The writers test the fit again but not for a missing END, so this check has to come before
    // them.
    int c = savecheck(d);
    if (c != datadone) return c;
    return d.kind == mapblocks ? writemaps(d) : writeentlists(d);
}

int writemaps(DataLists& d) { return writeblocks(d); }

int writeentlists(DataLists& d) { return writeblocks(d); }

void repointrooms(DataLists& d) {
    std::map<int, size_t> entry;
    // Blocks made by Add have -1 and are left out, as no record can name them yet.
    for (size_t i = 0; i < d.blocks.size(); ++i)
        if (d.blocks[i].oldword >= 0) entry[d.blocks[i].oldword] = i;
    for (int r = 0; r <= g.roommax && size_t(r) < d.rooms.size(); ++r) {
        std::string& rec = d.rooms[size_t(r)];
        int w = 0;
        if (!blockword(rec, d.kind, w)) continue;
        auto it = entry.find(w);
        // A word that belongs to no listed block stays in its record unchanged.
        if (it == entry.end()) continue;
        const DataBlock* b = &d.blocks[it->second];
        // One step is enough: choosedefault refuses a deleted default and deleteblock refuses a
        // default's deletion, so defaults never chain. If a room holds 0x4100, that entry is
        // deleted and its default now lies at 0x4A00, the room gets 0x4A00.
        if (b->deleted) {
            if (b->defaultentry < 0 || size_t(b->defaultentry) >= d.blocks.size()) continue;
            b = &d.blocks[size_t(b->defaultentry)];
        }
        if (b->newword < 0) continue;
        setblockword(rec, d.kind, b->newword);
    }
}

}  // namespace qv
