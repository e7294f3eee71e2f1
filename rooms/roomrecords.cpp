/*
 * Turns room records from image bytes into strings and fields, and hands the strings back to be
 * packed as one table. A record's length is not stored: the flags byte at its fixed place tells
 * which parts follow, so reading, rebuilding and finding a slot all start from it. Pointer words
 * become image offsets through one bank calculation, given a different region start for each kind
 * of data.
 */
#include "rooms/roomrecords.h"

#include <algorithm>
#include <span>

#include "frame/dialogs.h"
#include "frame/packedtable.h"
#include "frame/packer.h"
#include "frame/values.h"
#include "frame/workingcopy.h"
#include "rooms/entities.h"
#include "rooms/mapinstr.h"

namespace qv {

int roombyte(const std::string& rec, int at) {
    return imagebyte(rec, at);
}

// The low byte comes first: 0x34 followed by 0x52 is 0x5234.
int roomword(const std::string& rec, int at) { return roombyte(rec, at) | roombyte(rec, at + 1) << 8; }

void setroombyte(std::string& rec, int at, int value) {
    // A write outside the record is dropped, so storing a byte never changes the record's length.
    if (at >= 0 && size_t(at) < rec.size()) rec[size_t(at)] = char(value & 0xFF);
}

void setroomword(std::string& rec, int at, int value) {
    // Both bytes must fit, or neither is written; half a pointer word would point somewhere else.
    if (at < 0 || size_t(at) + 1 >= rec.size()) return;
    setroombyte(rec, at, value);
    setroombyte(rec, at + 1, value >> 8);
}

bool roomholdsmapword(const std::string& rec) { return rec.size() >= size_t(roommapptrat) + 2; }

bool roomholdsentword(const std::string& rec) {
    // The flag alone is not enough, as a record may claim an entity list and still end before its
    // pointer word.
    return rec.size() >= size_t(roomentptrat) + 2 && roomhasentities(roombyte(rec, roomflagsat));
}

int roomencounter(const std::string& rec, int slot) {
    const int at = roomslotat(roombyte(rec, roomflagsat), slot);
    return at >= 0 && size_t(at) < rec.size() ? roombyte(rec, at) : -1;
}

long roompointerat(int roomid) { return long(g.roomaddr) + 2L * roomid; }

long roomrecordoffset(int low, int high) { return bankaddr(g.roomstart, high, low); }

long roommapoffset(int mapptr) { return bankaddr(g.mapstart, mapptr >> 8, mapptr & 0xFF); }

long roomentoffset(int entptr) { return bankaddr(g.npc1start, entptr >> 8, entptr & 0xFF); }

std::string rebuildroom(const std::string& rec, int flags) {
    const int oldflags = roombyte(rec, roomflagsat);
    std::string out;
    for (int i = 0; i < roomflagsat; ++i) out += char(roombyte(rec, i));
    out += char(flags & 0xFF);
    out += char(roombyte(rec, roommusicat));
    if (roomhasentities(flags)) {
        if (roomhasentities(oldflags)) {
            // A clear bit means the part is present, so flags of 0 describe a record with its
            // entity part, and roomslotbase(0) is where that part ends.
            for (int i = roomnpcsetat; i < roomslotbase(0); ++i) out += char(roombyte(rec, i));
        } else {
            // A newly added entity part gets picture set 0 and a pointer to the start of the first
            // entity region, low byte first: npc1start 0x1A345 is stored as 0x45, 0x63.
            out += char(0);
            out += char(g.npc1start & 0xFF);
            out += char(((g.npc1start >> 8) & 0x3F) | 0x40);
        }
    }
    int from = roomslotbase(oldflags);
    for (int k = 0; k < roomslots; ++k)
        if (roomslotpresent(flags, k)) out += char(roombyte(rec, from++));
    return out;
}

// Follows the room's pointer, reads the flags byte ahead of the rest to learn the length, then
// reads the record from its start. The bytes are gathered apart and handed over only when
// complete, so rec is empty after a failure and never partly filled.
void readroom(RomReader& file, int roomid, std::string& rec) {
    rec.clear();
    if (!file.ok()) return;
    int low = 0, high = 0, flags = 0;
    file.seek(roompointerat(roomid));
    if (!file.get(low) || !file.get(high)) return;
    const long offset = roomrecordoffset(low, high);
    file.seek(offset + roomflagsat);
    if (!file.get(flags)) return;
    const int length = roomlength(flags);
    if (offset + length > file.size()) return;   // a record the image cuts short is not read
    file.seek(offset);
    std::string bytes(size_t(length), '\0');
    for (int i = 0; i < length; ++i) {
        int b = 0;
        if (!file.get(b)) return;
        bytes[size_t(i)] = char(b);
    }
    rec = std::move(bytes);
}

void loadrooms(std::vector<std::string>& rooms) {
    showworking();
    rooms.assign(size_t(g.roommax) + 1, std::string());
    RomReader file;
    for (int r = 0; r <= g.roommax; ++r) readroom(file, r, rooms[size_t(r)]);
}

long roomsneeded(const std::vector<std::string>& rooms) {
    // Strings beyond roommax are left out here just as in writerooms, so the size counted is that
    // of the records written.
    const size_t count = std::min(rooms.size(), size_t(g.roommax) + 1);
    return packedbytes(std::span<const std::string>(rooms.data(), count));
}

int writerooms(const std::vector<std::string>& rooms) {
    const size_t count = std::min(rooms.size(), size_t(g.roommax) + 1);
    const PackedSpace space{g.roomaddr, g.roomstart, g.roomend};
    const PackedTableWords words{"room data", "writerooms cannot open the working copy; nothing written",
                                 "room records", "room data"};
    const int r = writepackedtable(space, std::span<const std::string>(rooms.data(), count), words);
    return r == packedtablewritten   ? roomswritten
           : r == packedtablerefused ? roomsrefused
           : r == packedtableunopened ? roomsunopened
                                      : roomsnotwhole;
}

int decoderoom(const std::string& rec, RoomFields& f) {
    // Clearing the fields first means a record that is too short hands back defaults and nothing
    // from an earlier call.
    f = RoomFields{};
    if (rec.size() < size_t(roomminlength)) return roomtooshort;
    f.exit0 = roomword(rec, roomexit0at);
    f.gset = roombyte(rec, roomgsetat);
    f.sset = roombyte(rec, roomssetat);
    f.mapptr = roomword(rec, roommapptrat);
    {
        RomReader file;
        readmapdata(file, roommapoffset(f.mapptr), f.map);
    }
    if (g.maplastcmd != 0) lastmapcomp(f.map, f.lastx, f.lasty);
    f.flags = roombyte(rec, roomflagsat);
    f.music = roombyte(rec, roommusicat);
    if (!roomhasentities(f.flags)) return roomdecoded;
    // The fields before the entity part are already filled when this returns. Encounter bytes are
    // not checked for, since none are decoded here.
    if (rec.size() < size_t(roomslotbase(f.flags))) return roomtooshort;
    f.npcset = roombyte(rec, roomnpcsetat);
    f.entptr = roomword(rec, roomentptrat);
    {
        RomReader file;
        readnpcdata(file, int(roomentoffset(f.entptr)), f.npcdata);
    }
    return roomdecoded;
}

}  // namespace qv
