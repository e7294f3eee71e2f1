/*
 * Works on the bytes of one record without drawing anything. Slot positions are looked up from the
 * record's own flags byte at each call, so they stay right after a flags change has moved them.
 */
#include "rooms/roomrebuild.h"

#include "rooms/roomrecords.h"

namespace qv {

std::string roomeditcopy(const std::string& rec, bool& padded) {
    padded = rec.size() < size_t(roomminlength);
    std::string out = rec;
    if (padded) out.resize(size_t(roomminlength), '\0');
    return out;
}

RoomSpace roomspace(long used, long storedlength, const std::string& edited, long total) {
    RoomSpace s;
    s.current = long(edited.size());
    // With 500 bytes used, a stored record of 11 and an edited one of 9, the table takes 498; a
    // total equal to the space is not exceeded.
    s.used = used - storedlength + s.current;
    s.exceeded = s.used > total;
    return s;
}

bool roomeditspics(const std::string& rec) {
    return roomhasentities(roombyte(rec, roomflagsat)) && rec.size() > size_t(roomnpcsetat);
}

bool roomeditsnpcs(const std::string& rec) { return roomholdsentword(rec); }

int roomslotshown(const std::string& rec, int slot) {
    if (!roomslotpresent(roombyte(rec, roomflagsat), slot)) return -1;
    const int id = roomencounter(rec, slot);
    return id < 0 ? 0 : id;
}

bool setroomslot(std::string& rec, int slot, int id) {
    const int at = roomslotat(roombyte(rec, roomflagsat), slot);
    if (at < 0 || size_t(at) >= rec.size()) return false;
    setroombyte(rec, at, id);
    return true;
}

}  // namespace qv
