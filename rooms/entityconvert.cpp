/*
 * Edits single entity records held as byte strings. The setters take a record and return a changed
 * copy, so the caller must store the result; only setsoundid changes its argument in place.
 * recordkind decides which bytes a field lives in, and a kind that lacks the field comes back
 * unchanged. Fields that share a byte are masked so that their neighbours survive.
 */
#include "rooms/entityconvert.h"

#include "frame/packer.h"
#include "frame/textformat.h"
#include "text/responses.h"

namespace qv {

namespace {

void put(std::string& rec, size_t at, int value) {
    // A write past the end is dropped, so a short record never grows.
    if (at < rec.size()) rec[at] = static_cast<char>(value & 0xFF);
}

bool fullrecord(const std::string& rec) {
    EntityKind k = recordkind(rec);
    // Unnamed records have seven bytes too, but they are excluded here and so their response and
    // picture stay as they are.
    return (k == EntityKind::normal || k == EntityKind::treasure) && rec.size() >= 7;
}

}  // namespace

int entitybyte(const std::string& rec, size_t at) {
    return imagebyte(rec, long(at));
}

// An empty record counts as END, which none of the setters change.
EntityKind recordkind(const std::string& rec) { return entitykind(rec.empty() ? entityendbyte : entitybyte(rec, 0)); }

bool longformclone(const std::string& rec) {
    return recordkind(rec) == EntityKind::clone && entitybyte(rec, 0) != entityclonebyte;
}

void entityplace(const std::string& rec, int& x, int& y) {
    switch (recordkind(rec)) {
    case EntityKind::normal:
    case EntityKind::treasure:
        x = entitybyte(rec, 2);
        y = entitybyte(rec, 3);
        return;
    case EntityKind::clone:
        x = entitybyte(rec, 1);
        y = entitybyte(rec, 2) & 0x3F;
        return;
    default: x = y = 0; return;
    }
}

std::string converttype(const std::string& rec, EntityKind to) {
    EntityKind from = recordkind(rec);
    // A clone whose first byte is not 0x80 does not count as the same, so converting it to a clone
    // rewrites it in the 0x80 form and resets its facing to 0.
    bool same = to == EntityKind::clone ? (from == EntityKind::clone && !longformclone(rec)) : from == to;
    if (same) return rec;
    if (to != EntityKind::normal && to != EntityKind::treasure && to != EntityKind::clone) return rec;
    int x = 0, y = 0;
    entityplace(rec, x, y);
    // Only the position carries over; the other fields take a new record's values. A clone keeps
    // six bits of Y, so 0x45 becomes 0x05 and converting back does not restore it. From an unnamed
    // or END record the position is 0, 0.
    return newentityrecord(to, x, y);
}

std::string setflagid(const std::string& rec, int value) {
    std::string out = rec;
    switch (recordkind(rec)) {
    // This byte also decides the kind, and the mask keeps it within 0x00-0x0F so that the record
    // stays normal.
    case EntityKind::normal: put(out, 0, value & 0x0F); break;
    case EntityKind::treasure: put(out, 1, value); break;
    default: break;
    }
    return out;
}

std::string setinclude(const std::string& rec, int value) {
    std::string out = rec;
    // Include is the high nibble and exclude the low one: setting include 3 on 0x2F gives 0x3F.
    if (recordkind(rec) == EntityKind::normal) put(out, 1, (value & 15) << 4 | (entitybyte(rec, 1) & 15));
    return out;
}

std::string setexclude(const std::string& rec, int value) {
    std::string out = rec;
    if (recordkind(rec) == EntityKind::normal) put(out, 1, (entitybyte(rec, 1) & 0xF0) | (value & 15));
    return out;
}

std::string setplace(const std::string& rec, int x, int y) {
    std::string out = rec;
    switch (recordkind(rec)) {
    case EntityKind::normal:
    case EntityKind::treasure:
        put(out, 2, x);
        put(out, 3, y);
        break;
    case EntityKind::clone:
        put(out, 1, x);
        // The top two bits hold the clone's facing and must be kept: Y 0x12 on 0x8A gives 0x92.
        put(out, 2, (entitybyte(rec, 2) & 0xC0) | (y & 0x3F));
        break;
    default: break;
    }
    return out;
}

std::string setresponse(const std::string& rec, int a, int b) {
    std::string out = rec;
    if (fullrecord(rec)) {
        put(out, 4, a);
        put(out, 5, b);
    }
    return out;
}

std::string setpicture(const std::string& rec, int slot, int frame) {
    std::string out = rec;
    if (fullrecord(rec))
        put(out, 6, (entitybyte(rec, 6) & 0xC8) | (frame & 3) << 4 | (slot & 7));
    else if (recordkind(rec) == EntityKind::clone)
        put(out, 2, (frame & 3) << 6 | (entitybyte(rec, 2) & 0x3F));
    return out;
}

std::string togglepicturebits(const std::string& rec, int mask) {
    std::string out = rec;
    // Being an exclusive or, a second call with the same mask restores the byte.
    if (fullrecord(rec)) put(out, 6, entitybyte(rec, 6) ^ mask);
    return out;
}

bool setsoundid(int& b, int value) {
    // An out-of-range value is refused and b stays as it was; otherwise the top two bits are kept,
    // so 0x12 on 0x85 gives 0x92.
    if (value < 0 || value > 0x3F) return false;
    b = (b & 0xC0) | value;
    return true;
}

std::string responseidtext(int a, int b) {
    switch (responsekind(a, b)) {
    case responsespeech: return hexdigits(256 * (a & 1) + b, 3);
    // Exits count from a low nibble of 5: 5 adds nothing and 6 adds 256, so 6 with 0x10 shows as
    // 110.
    case responseexit: return hexdigits(256 * ((a & 15) - 5) + b, 3);
    case responseevent: return hexdigits(b, 3);
    case responsenone:
    case responsewarpback: return "n/a";
    default: {
        std::string text(1, ' ');
        // The leading space brings two digits to the same three characters as the other texts.
        return text + hexdigits(b, 2);
    }
    }
}

bool responsemismatch(const std::string& rec) {
    if (!fullrecord(rec)) return false;
    bool treasure = responsekind(entitybyte(rec, 4), entitybyte(rec, 5)) == responsetreasure;
    // A treasure response belongs to treasure records alone, so it is a mismatch on a normal
    // record and its absence is one on a treasure.
    return recordkind(rec) == EntityKind::normal ? treasure : !treasure;
}

bool chestidwrong(const std::string& rec) {
    if (recordkind(rec) != EntityKind::treasure) return false;
    int id = entitybyte(rec, 1);
    // A treasure fresh from newentityrecord has ID 0 and is reported until setflagid gives it
    // another.
    return id == 0x00 || id == 0xFF;
}

}  // namespace qv
