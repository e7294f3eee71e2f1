/*
 * Keeps the working list of the entity-list editor as two parallel vectors, the records and their
 * kinds. splitentitylist fills both from the stored bytes, the record edits change both at the
 * same index, and joinentitylist turns the records back into bytes. The record edits check their
 * index against lastentity first, which keeps the final row in place and makes them fail on an
 * empty list.
 */
#include "rooms/entitylist.h"

#include <utility>

namespace qv {

namespace {

// The cast keeps first bytes from 0x80 up, as clones have, from turning negative.
EntityKind kindof(const std::string& rec) {
    return entitykind(rec.empty() ? entityendbyte : static_cast<unsigned char>(rec[0]));
}

}  // namespace

EntityWorkList splitentitylist(const std::string& entlist) {
    EntityWorkList list;
    if (entlist.empty()) return list;
    list.max = static_cast<unsigned char>(entlist[0]);
    list.records = splitentities(entlist);
    for (const std::string& rec : list.records) list.kinds.push_back(kindof(rec));
    return list;
}

std::string joinentitylist(const EntityWorkList& list) {
    std::string out(1, static_cast<char>(list.max & 0xFF));
    for (const std::string& rec : list.records) out += rec;
    return out;
}

// Records of 7, 3 and 1 bytes give 12 with the Max byte.
int entitylistsize(const EntityWorkList& list) {
    int n = 1;
    for (const std::string& rec : list.records) n += static_cast<int>(rec.size());
    return n;
}

int lastentity(const EntityWorkList& list) { return static_cast<int>(list.records.size()) - 1; }

bool insertentity(EntityWorkList& list, int index, const std::string& rec) {
    // index may equal lastentity: the new record then goes above the END row, which moves down.
    if (index < 0 || index > lastentity(list) || rec.empty()) return false;
    list.records.insert(list.records.begin() + index, rec);
    list.kinds.insert(list.kinds.begin() + index, kindof(rec));
    return true;
}

bool deleteentity(EntityWorkList& list, int index) {
    if (index < 0 || index >= lastentity(list)) return false;
    list.records.erase(list.records.begin() + index);
    list.kinds.erase(list.kinds.begin() + index);
    return true;
}

bool swapentities(EntityWorkList& list, int index) {
    // With five records lastentity is 4: index 2 swaps rows 2 and 3, while index 3 would move the
    // END row and is refused.
    if (index < 0 || index + 1 >= lastentity(list)) return false;
    std::swap(list.records[size_t(index)], list.records[size_t(index) + 1]);
    std::swap(list.kinds[size_t(index)], list.kinds[size_t(index) + 1]);
    return true;
}

bool setentitymax(EntityWorkList& list, int value) {
    if (value < 0 || value > 255) return false;
    list.max = value;
    return true;
}

bool replaceentity(EntityWorkList& list, int index, const std::string& rec) {
    if (index < 0 || index >= lastentity(list) || rec.empty()) return false;
    list.records[size_t(index)] = rec;
    list.kinds[size_t(index)] = kindof(rec);
    return true;
}

std::vector<NpcPresence> classifynpcs(const EntityWorkList& list, const PreviewFlags& flags) {
    return npcpresence(list.records, flags);
}

int npcidindex(const std::vector<NpcPresence>& status, int n) { return npcrecordindex(status, n); }

int inheritedpicture(const EntityWorkList& list, int index) {
    for (int i = index - 1; i >= 0; --i) {
        EntityKind k = list.kinds[size_t(i)];
        const std::string& rec = list.records[size_t(i)];
        // Clones and unnamed records are passed over, and the length test makes sure byte 6
        // exists.
        if ((k == EntityKind::normal || k == EntityKind::treasure) && rec.size() >= 7)
            return static_cast<unsigned char>(rec[6]);
    }
    return 0;
}

std::string newlistrecord() { return newentityrecord(EntityKind::normal, 0, 0); }

const std::string& previewroomrecord(const std::vector<std::string>& rooms, int roomid) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (roomid < 0 || roomid >= static_cast<int>(rooms.size())) return none;
    return rooms[size_t(roomid)];
}

}  // namespace qv
