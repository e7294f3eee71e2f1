// Structural tilesets: how the player may cross each of the 32 metatiles of a
// room and what stepping on or talking to one does. Set n is 64 bytes at
// ssetstart + 64 n, two bytes (A, B) per metatile in metatile order; the sets
// lie back to back, with no pointer table.
#pragma once

#include <string>

namespace qv {

constexpr int ssetlength = 64;     // bytes of one structural tileset
constexpr int ssettiles = 32;      // structural tiles in a set

// Makes sset 64 zero bytes and fills it from ssetstart + 64 n. n is not held
// to 0..ssetmax: a higher n reads the bytes that follow the last set.
void readsset(int n, std::string& sset);

// One structural tile: byte A (trigger type and subtype or response nibble)
// and byte B (zone, occlusion and access bits, or the response parameter).
struct StructuralTile {
    int a = 0;
    int b = 0;

    // A bits 7-4: 0 basic; 2, 4, 8 the special kinds (any other value is
    // stored by no editor).
    int trigger() const { return (a >> 4) & 15; }
    bool basic() const { return trigger() == 0; }
    // Basic tiles: A bits 3-0 (0 normal, 1-3 damage, 4-7 forced move
    // south, north, west, east).
    int subtype() const { return a & 15; }
    // Basic tiles: B bits 7-6.
    int zone() const { return (b >> 6) & 3; }
    // Basic tiles: B bits 5-4 (none, bottom, top, total).
    int occlusion() const { return (b >> 4) & 3; }
    // Basic tiles: B bits 3-0; bit i set closes the tile to vehicle i
    // (0 foot, 1 island, 2 glider, 3 bike).
    int access() const { return b & 15; }
    bool closedto(int vehicle) const { return vehicle >= 0 && vehicle < 4 && ((b >> vehicle) & 1) != 0; }

    // Special tiles: A's low nibble and B form a response.
    int speechid() const { return ((a & 1) << 8) | (b & 0xFF); }
    int exitid() const { return (((a & 15) - 5) << 8) | (b & 0xFF); }
    // Sound responses: B bits 7-6 the sound kind, bits 5-0 the sound id.
    int soundkind() const { return (b >> 6) & 3; }
    int soundid() const { return b & 0x3F; }
    // Vehicle responses: B bits 7-6 the ride type, bits 5-0 the metatile
    // under the vehicle.
    int ridetype() const { return (b >> 6) & 3; }
    int undertile() const { return b & 0x3F; }
};

// Structural tile t (0..31) of a set; bytes the string does not hold read 0.
StructuralTile structtile(const std::string& sset, int t);
// Stores a tile's two bytes into a set string long enough to hold them.
void setstructtile(std::string& sset, int t, const StructuralTile& tile);

}  // namespace qv
