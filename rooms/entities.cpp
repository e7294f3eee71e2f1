/*
 * Walks entity lists record by record, and reads, splits, previews and numbers their records. Each
 * walk starts after the Max byte and moves on by entitylength, which depends on entitykind of the
 * first byte alone, so one wrong length would throw off everything after it. readnpcdata takes the
 * raw list from the image, splitentities cuts it into records, and npcpresence numbers those for
 * npcrecordindex to look up. parsenpcs works on the raw list directly.
 */
#include "rooms/entities.h"

#include "frame/values.h"
#include "rooms/npcpics.h"

namespace qv {

EntityKind entitykind(int b0) {
    // The mask lets a sign-extended char through as well: -127 becomes 0x81.
    b0 &= 0xFF;
    if (b0 <= 0x0F) return EntityKind::normal;
    if (b0 <= 0x7F) return EntityKind::unnamed;
    // END and treasure must be tested before the last line, which takes every remaining value from
    // 0x80 up as a clone.
    if (b0 == entityendbyte) return EntityKind::end;
    if (b0 == entitytreasurebyte) return EntityKind::treasure;
    return EntityKind::clone;
}

int entitylength(int b0) {
    switch (entitykind(b0)) {
    case EntityKind::clone: return 3;
    case EntityKind::end: return 1;
    default: return 7;
    }
}

std::string entitykindname(EntityKind kind) {
    switch (kind) {
    case EntityKind::normal: return "normal";
    case EntityKind::unnamed: return "???";
    case EntityKind::clone: return "clone";
    case EntityKind::end: return "END";
    case EntityKind::treasure: return "treasure";
    }
    return "???";
}

std::vector<std::string> splitentities(const std::string& list) {
    std::vector<std::string> records;
    size_t at = 1;
    while (at < list.size()) {
        int b0 = static_cast<unsigned char>(list[at]);
        size_t length = entitylength(b0);
        // A list of Max, 80 10 20 and 81 gives the two records 80 10 20 and 81; without the 20 and
        // the 81, the clone would need three bytes where two are left, and the result is empty.
        if (at + length > list.size()) break;
        records.push_back(list.substr(at, length));
        at += length;
        if (b0 == entityendbyte) break;
    }
    return records;
}

std::string newentityrecord(EntityKind kind, int x, int y) {
    auto b = [](int v) { return static_cast<char>(v & 0xFF); };
    switch (kind) {
    case EntityKind::normal:
        // The braces build the string from single chars, so the zero bytes are kept; a C string
        // would end at the first one. The 0F sets include 0 and exclude 15.
        return {b(0x00), b(0x0F), b(x), b(y), b(g.stextfirst >> 8), b(g.stextfirst), b(0x00)};
    case EntityKind::treasure: return {b(entitytreasurebyte), b(0x00), b(x), b(y), b(0x03), b(0x00), b(0xCF)};
    case EntityKind::clone: return {b(entityclonebyte), b(x), b(y & 0x3F)};
    default: return {};
    }
}

int readnpcdata(RomReader& file, int offset, std::string& npcdata) {
    // Tested before the clear, so a file that is not open leaves the caller's list as it was.
    if (!file.ok()) return 1;
    npcdata.clear();
    file.seek(offset);
    int byte = 0;
    // A list cut short also gives 0, so the result does not tell whether END was reached;
    // blockended does.
    if (!file.get(byte)) return 0;
    npcdata.push_back(static_cast<char>(byte));
    for (;;) {
        int b0 = 0;
        if (!file.get(b0)) return 0;
        npcdata.push_back(static_cast<char>(b0));
        if (b0 == entityendbyte) return 0;
        for (int k = 1; k < entitylength(b0); ++k) {
            if (!file.get(byte)) return 0;   // the image ends inside the record
            npcdata.push_back(static_cast<char>(byte));
        }
        // Tested only after a whole record, so the last one may itself extend past npc2end. The
        // same limit holds for a list in the first region.
        if (file.pos() > g.npc2end || file.eof()) return 0;
    }
}

void parsenpcs(const std::string& npcdata, const std::string& slots, std::vector<std::vector<int>>& npcs) {
    auto at = [&](size_t i) { return static_cast<int>(static_cast<unsigned char>(npcdata[i])); };
    auto slotpic = [&](int slot) { return slot < static_cast<int>(slots.size()) ? static_cast<int>(static_cast<unsigned char>(slots[slot])) : 0; };
    // Lives outside the loop so that a clone can reuse the picture of the record before it.
    int pic = 0;
    size_t i = 1;
    while (i < npcdata.size()) {
        int b0 = at(i);
        if (b0 == entityendbyte) break;
        size_t length = entitylength(b0);
        if (npcdata.size() - i < length) break;
        int x, y, facing;
        if (length == 7) {
            x = at(i + 2);
            y = at(i + 3);
            // A picture byte of 0x25 means slot 5 and facing 2. A clone packs its facing above its
            // Y instead: 0xC5 is facing 3 and Y 5.
            pic = slotpic(at(i + 6) & 7);
            facing = (at(i + 6) >> 4) & 3;
        } else {
            x = at(i + 1);
            y = at(i + 2) & 0x3F;
            facing = at(i + 2) >> 6;
        }
        npcs.push_back({x, y, pic, facing});
        i += length;
    }
}

void parsenpcs(const std::string& npcdata, int npcset, std::vector<std::vector<int>>& npcs) {
    parsenpcs(npcdata, npcpicspec(npcset), npcs);
}

bool previewflagsgiven(const PreviewFlags& flags) { return flags.size() >= previewflagcount; }

std::vector<NpcPresence> npcpresence(const std::vector<std::string>& records, const PreviewFlags& flags) {
    std::vector<NpcPresence> out(records.size());
    bool given = previewflagsgiven(flags);
    int next = 0;
    for (size_t r = 0; r < records.size(); ++r) {
        const std::string& rec = records[r];
        if (rec.empty()) {
            out[r].status = NpcStatus::absent;
            continue;
        }
        int b0 = static_cast<unsigned char>(rec[0]);
        NpcStatus status = NpcStatus::end;
        switch (entitykind(b0)) {
        case EntityKind::normal:
            status = NpcStatus::present;
            if (given) {
                int cond = rec.size() > 1 ? static_cast<unsigned char>(rec[1]) : 0;
                // The index is in range: a normal record's first byte is at most 0x0F and given
                // means at least 16 flags. With a condition byte of 0x25 the record is present for
                // the values 2, 3 and 4.
                int value = static_cast<unsigned char>(flags[b0]);
                status = ((cond >> 4) <= value && value < (cond & 15)) ? NpcStatus::present : NpcStatus::absent;
            }
            break;
        case EntityKind::unnamed: status = NpcStatus::absent; break;
        case EntityKind::clone: status = NpcStatus::clone; break;
        case EntityKind::treasure: status = NpcStatus::treasure; break;
        case EntityKind::end: status = NpcStatus::end; break;
        }
        out[r].status = status;
        bool counted = status == NpcStatus::present || status == NpcStatus::clone || status == NpcStatus::treasure;
        // An absent or cut-short record takes no number, so those after it move up: with the first
        // record absent, a clone behind it gets ID 0. Preview flags can thus change the IDs of a
        // list.
        if (counted && static_cast<int>(rec.size()) >= entitylength(b0)) out[r].npcid = next++;
    }
    return out;
}

int npcrecordindex(const std::vector<NpcPresence>& presence, int npcid) {
    // Records without an ID hold -1, so searching for -1 would wrongly find the first of them.
    if (npcid < 0) return -1;
    for (size_t r = 0; r < presence.size(); ++r)
        if (presence[r].npcid == npcid) return static_cast<int>(r);
    return -1;
}

}  // namespace qv
