/*
 * Rewrites map instructions directly in their packed bytes. Changing the type goes through
 * unpacking and packing, because the length may change; the other setters overwrite just the bits
 * of their own field and return false before touching an instruction they cannot handle. The list
 * functions build a new map string by joining split elements, so the list passed in must still
 * belong to the map being edited.
 */
#include "map/mapops.h"

#include "platform/platform.h"

namespace qv {

namespace {

// A missing byte reads as 0, so the type tests can look at an empty instruction without reading
// past its end.
unsigned bytevalue(std::string_view s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; }

bool insidemap(int row, int column) { return row >= 0 && row < maprows && column >= 0 && column < mapcols; }

bool isblock(std::string_view comp) { return comp.size() >= 5 && mapinstrtype(int(bytevalue(comp, 0))) == mapblock; }

// Bytes 1 and 2 of a position: Y and the two high bits of X, then the low
// four bits of X above the high four bits of H.
void putposition(std::string& comp, int y, int x, int h) {
    // Row 5, column 18, height 6 gives 0x15 and 0x21: 18 is split into 1 and 2, and the height
    // leaves its low two bits (2) for byte 3.
    comp[1] = char(((y & 63) << 2) + ((x >> 4) & 3));
    comp[2] = char(((x & 15) << 4) + ((h >> 2) & 15));
}

}  // namespace

std::string packcomponent(const MapComponent& c) {
    const int type = c.type & 3;
    if (type == mapendtype) return std::string(1, char(mapendbyte));
    std::string comp(size_t(mapinstrlengths[size_t(type)]), '\0');
    comp[0] = char((type << 6) + (c.main & 63));
    putposition(comp, c.y, c.x, type == mapsingle ? 0 : c.h);
    if (type == mapsingle) return comp;
    comp[3] = char(((c.h & 3) << 6) + (c.w & 63));
    if (type == mapblock) comp[4] = char(((c.mode & 3) << 6) + (c.alt & 63));
    return comp;
}

std::string newmapblock(int y, int x) {
    MapComponent c;
    c.type = mapblock;
    c.main = 0;
    c.y = y;
    c.x = x;
    c.h = 1;
    c.w = 1;
    c.mode = modesolid;
    c.alt = 0;
    return packcomponent(c);
}

void setcomptype(std::string& comp, int type) {
    // The fields are taken out before the type changes, because packing to a shorter type drops
    // bytes: going from block to serial and back loses the old mode and alternative.
    MapComponent c = unpackcomponent(comp);
    if (c.type == mapsingle) c.h = c.w = 1;
    if (c.type != mapblock && type == mapblock) c.alt = c.main;   // the draw mode of a shorter type reads as 0
    c.type = type;
    comp = packcomponent(c);
}

bool asksaltmatch(std::string_view comp, int tile) {
    if (!isblock(comp)) return false;
    const MapComponent c = unpackcomponent(comp);
    return c.main == c.alt && tile != c.main;
}

bool setcompmain(std::string& comp, int tile, bool matchalt) {
    if (comp.empty() || mapinstrtype(int(bytevalue(comp, 0))) == mapendtype) return false;
    const int type = mapinstrtype(int(bytevalue(comp, 0)));
    comp[0] = char((type << 6) + (tile & 63));
    if (matchalt && isblock(comp)) setcompalt(comp, tile);
    return true;
}

bool setcomplocation(std::string& comp, int row, int column) {
    if (comp.size() < 3 || mapinstrtype(int(bytevalue(comp, 0))) == mapendtype) return false;
    if (!insidemap(row, column)) return false;
    // The old height is passed back in because byte 2 is written whole; its low two bits stay
    // untouched in byte 3 of a block or serial.
    putposition(comp, row, column, unpackcomponent(comp).h);
    return true;
}

bool setcompsize(std::string& comp, int row, int column) {
    const int type = mapinstrtype(int(bytevalue(comp, 0)));
    if (comp.size() < 4 || (type != mapblock && type != mapserial)) return false;
    if (!insidemap(row, column)) return false;
    const MapComponent c = unpackcomponent(comp);
    // Both ends count: from column 10 to column 14 is a width of 5. A cell directly left of X
    // gives 0 and passes, one further left gives -1 and is refused.
    const int w = column - c.x + 1, h = row - c.y + 1;
    if (w < 0 || h < 0) return false;
    putposition(comp, c.y, c.x, h);
    comp[3] = char(((h & 3) << 6) + (w & 63));
    return true;
}

bool setcompmode(std::string& comp, int mode) {
    if (!isblock(comp)) return false;
    comp[4] = char(((mode & 3) << 6) + (bytevalue(comp, 4) & 63));
    return true;
}

bool setcompalt(std::string& comp, int tile) {
    if (!isblock(comp)) return false;
    comp[4] = char((bytevalue(comp, 4) & 0xC0) + (unsigned(tile) & 63));
    return true;
}

std::string closedmap(std::string_view map) {
    const std::vector<std::string> instrs = splitmap(map);
    std::string joined = joinmap(instrs);
    // The empty test must come first, since back() on an empty list is undefined.
    if (instrs.empty() || mapinstrtype(int(bytevalue(instrs.back(), 0))) != mapendtype) joined.push_back(char(mapendbyte));
    return joined;
}

std::string joinmap(const std::vector<std::string>& instrs) {
    std::string map;
    for (const std::string& s : instrs) map += s;
    return map;
}

std::string joinreplacing(const std::vector<std::string>& instrs, int index, std::string_view comp) {
    std::string map;
    for (size_t i = 0; i < instrs.size(); ++i) map += int(i) == index ? std::string(comp) : instrs[i];
    return map;
}

std::string joininserting(const std::vector<std::string>& instrs, int index, std::string_view comp) {
    std::string map;
    for (size_t i = 0; i < instrs.size(); ++i) {
        if (int(i) == index) map += comp;
        map += instrs[i];
    }
    if (index == int(instrs.size())) map += comp;
    return map;
}

std::string insertbeforeend(std::string_view map, const std::vector<std::string>& instrs, std::string_view comp) {
    size_t n = 0;
    if (!instrs.empty() && !instrs.back().empty() && mapinstrtype(int(bytevalue(instrs.back(), 0))) == mapendtype)
        n = instrs.back().size();
    // Keeps the unsigned subtraction below from wrapping when the map is shorter than the END
    // element, as an empty map is.
    if (n > map.size()) n = map.size();
    std::string out(map.substr(0, map.size() - n));
    out += comp;
    out += map.substr(map.size() - n);
    return out;
}

bool deletemapstep(std::string& map, const std::vector<std::string>& instrs, int index) {
    if (index < 0 || index >= int(instrs.size())) return false;
    if (index == int(instrs.size()) - 1 && mapinstrtype(int(bytevalue(instrs.back(), 0))) == mapendtype) {
        platform::consoleLine("warning: maxcmd delete");
        return false;
    }
    std::string out;
    for (size_t i = 0; i < instrs.size(); ++i)
        if (int(i) != index) out += instrs[i];
    // The map is rebuilt from the list alone and the list stays as it was, so a caller deleting
    // several steps must empty the removed elements or split the map again.
    map = out;
    return true;
}

}  // namespace qv
