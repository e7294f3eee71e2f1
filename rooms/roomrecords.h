// Room records: one short variable-length record per room, reached through
// the room pointer table at roomaddr (banked pointers, base roomstart) and
// packed in roomstart..roomend. This file is the one place of the record's
// layout; every screen that reads or changes a record field goes through the
// positions and accessors below.
//
//   bytes 0-1   exit0: the room's local exit 0, low byte first
//   byte  2     graphical tileset
//   byte  3     structural tileset
//   bytes 4-5   map pointer, low byte first (base mapstart)
//   byte  6     flags: bits 1-0 flow, bits 3-2 kept as they are,
//               bit 4/5/6 set: encounter slot 2/1/0 absent,
//               bit 7 set: no NPC picture set and no entity list
//   byte  7     music
//   byte  8     NPC picture set         } only when flags bit 7 is clear
//   bytes 9-10  entity-list pointer     } (base npc1start, either region)
//   from the slot base (8 with bit 7 set, else 11): one encounter-list id
//               for each present slot, in slot order, without gaps
//
// The record's length follows from its flags alone: 8 to 14 bytes.
#pragma once

#include <string>
#include <vector>

#include "frame/romhandle.h"

namespace qv {

// Byte positions of the fields within a record.
enum : int {
    roomexit0at = 0,    // two bytes
    roomgsetat = 2,
    roomssetat = 3,
    roommapptrat = 4,   // two bytes
    roomflagsat = 6,
    roommusicat = 7,
    roomnpcsetat = 8,   // only with an entity list
    roomentptrat = 9,   // two bytes, only with an entity list
};

constexpr int roomminlength = 8;
constexpr int roommaxlength = 14;
constexpr int roomslots = 3;            // encounter slots 0..2
constexpr int roomnoentities = 0x80;    // flags bit 7
constexpr int roomflowmask = 0x03;      // flags bits 1-0

// Whether the flags give the record an NPC picture set and an entity list.
constexpr bool roomhasentities(int flags) { return (flags & roomnoentities) == 0; }
// Whether encounter slot 0..2 is present (flags bit 6 - slot clear).
constexpr bool roomslotpresent(int flags, int slot) {
    return slot >= 0 && slot < roomslots && (flags & (0x40 >> slot)) == 0;
}
// Where the encounter bytes begin: 11 with an entity list, else 8.
constexpr int roomslotbase(int flags) { return roomhasentities(flags) ? 11 : 8; }
// The byte of encounter slot 0..2: the slot base plus the present slots
// before it; -1 when the slot is absent.
constexpr int roomslotat(int flags, int slot) {
    if (!roomslotpresent(flags, slot)) return -1;
    int at = roomslotbase(flags);
    for (int k = 0; k < slot; ++k)
        if (roomslotpresent(flags, k)) ++at;
    return at;
}
// The record length the flags give: 8 to 14.
constexpr int roomlength(int flags) {
    int n = roomslotbase(flags);
    for (int k = 0; k < roomslots; ++k)
        if (roomslotpresent(flags, k)) ++n;
    return n;
}

// A byte of a record and a little-endian word at a position; 0 for bytes the
// record does not hold.
int roombyte(const std::string& rec, int at);
int roomword(const std::string& rec, int at);
// Stores a byte or a word when the record holds it; a record that is too
// short is left as it is.
void setroombyte(std::string& rec, int at, int value);
void setroomword(std::string& rec, int at, int value);

// Whether a record holds a map pointer word (bytes 4-5: at least 6 bytes) and
// an entity-list pointer word (bytes 9-10: flags bit 7 clear and at least 11
// bytes); the users of maps and entity lists and their re-pointing count
// only the records that hold one.
bool roomholdsmapword(const std::string& rec);
bool roomholdsentword(const std::string& rec);
// The encounter-list id of slot 0..2; -1 when the slot is absent or the
// record does not reach its byte.
int roomencounter(const std::string& rec, int slot);

// Where the room pointer of roomid lies, and the record offset of a pointer.
long roompointerat(int roomid);
long roomrecordoffset(int low, int high);
// The file offsets of the map and the entity list a record's pointer words give.
long roommapoffset(int mapptr);
long roomentoffset(int entptr);

// The record with new flags: bytes 0-5, the flags, the music byte, the entity
// bytes when the flags want them (kept from the record, or picture set 0 and a
// pointer to npc1start when it had none), then one byte per present slot taken
// in order from the record's old encounter bytes, 0 once they run out.
std::string rebuildroom(const std::string& rec, int flags);

// The stored record of room roomid (no range test on roomid). Empty when the
// file is not open, or when the pointer or any byte of the record lies at or
// past the end of the image: nothing is invented past it.
void readroom(RomReader& file, int roomid, std::string& rec);

// Shows the "Working" notice (the caller redraws afterwards) and makes rooms
// hold exactly the records 0..roommax, read through one opening of the
// working copy.
void loadrooms(std::vector<std::string>& rooms);

// What writerooms gives. Nothing is written unless roomswritten.
enum : int {
    roomswritten = 0,
    roomsrefused = 1,    // over roomend - roomstart + 1 bytes, past the bank of roomstart or the image
    roomsunopened = 2,   // the working copy cannot be opened or read
    roomsnotwhole = 3,   // a write or the close failed
};

// The bytes the records take packed.
long roomsneeded(const std::vector<std::string>& rooms);

// Packs rooms 0..roommax (fewer when the array is shorter: the rooms past
// it keep their stored pointers) in room order from roomstart and rewrites
// their pointers. The whole table is checked first: a table that does not fit
// is refused and the working copy left untouched. Marks the image edited
// when it writes (and when the working copy cannot be opened, as every
// writer does). Rooms that shared one record each get a copy of their own.
int writerooms(const std::vector<std::string>& rooms);

// A record split into its fields, with its map and entity list read from
// the working copy.
struct RoomFields {
    int exit0 = 0, gset = 0, sset = 0;
    std::string map;
    int mapptr = 0, lastx = 0, lasty = 0, flags = 0, music = 0;
    std::string npcdata;
    int npcset = 0, entptr = 0;
};

// What decoderoom gives.
enum : int {
    roomdecoded = 0,
    roomtooshort = 1,
};

// Fills every field of a record: below 8 bytes everything stays zero and
// empty (roomtooshort, nothing read); the map is read (readmapdata) and, with
// maplastcmd set, lastx and lasty are its last instruction's place
// (lastmapcomp). With an entity list the record must reach byte 10
// (roomtooshort otherwise, the fields up to music and the map filled); then
// the picture set, the pointer and the list (readnpcdata) follow. The map and
// the list are each read through their own opening of the working copy.
int decoderoom(const std::string& rec, RoomFields& f);

}  // namespace qv
