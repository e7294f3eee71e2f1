/*
 * Finds, reads and writes the two-byte pointers that tie abilities to their field routines, and
 * matches routine addresses with display names. Lookups by ability id go through one entry reader,
 * run over both pointer tables, and writing reuses that lookup to find its target. Names come from
 * a fixed list whose addresses are read from the global values at each call.
 */
#include "characters/fieldroutines.h"

#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

namespace {
// A pointer to member rather than an address, so the table can be constant while the addresses are
// filled in at run time.
struct KnownRoutine {
    int Globals::*address;
    const char* name;
};

// The order counts: fieldcmdname returns the first entry that matches an address.
constexpr KnownRoutine knownroutines[fieldcmdcount] = {
    {&Globals::fcpotion, "Cure (N)"},       {&Globals::fccure, "Cure (M)"},
    {&Globals::fcremedy, "Remedy"},         {&Globals::fclife, "Life"},
    {&Globals::fcelixir, "Elixir"},         {&Globals::fcheart, "Heart"},
    {&Globals::fcrenew, "Renew"},           {&Globals::fcteleport, "Teleport"},
    {&Globals::fcssource, "Attr up (S)"},   {&Globals::fcasource, "Attr up (A)"},
    {&Globals::fchsource, "Attr up (H)"},   {&Globals::fchero1, "Hero item 1"},
    {&Globals::fchero2, "Hero item 2"},     {&Globals::fchero3, "Hero item 3"},
    {&Globals::fcairseed, "Airseed"},       {&Globals::fcorb, "Orb"},
    {&Globals::fceraser, "Eraser"},         {&Globals::fcfullcure, "Full cure"},
};

// Reads the entry of id in one table when the table was given and covers id.
void tableentry(int id, int given, int table, int base, int max, int& found, int& address, int& position) {
    if (!given || id < base || id > max) return;
    // Two bytes per entry: with base 0x10, id 0x12 lies at table + 4. Bytes 34 12 there give
    // address 0x1234.
    position = table + 2 * (id - base);
    int lo = 0, hi = 0;
    readrombyte(position, lo);
    readrombyte(position + 1, hi);
    address = hi * 256 + lo;
    found = 1;
}
}  // namespace

int fieldcmdaddress(int i) { return i >= 0 && i < fieldcmdcount ? g.*knownroutines[i].address : 0; }

std::string fieldcmdlabel(int i) { return i >= 0 && i < fieldcmdcount ? knownroutines[i].name : ""; }

void fieldroutine(int id, int& found, int& address, int& position) {
    found = address = position = 0;
    if (!g.fcaddrgiven) return;
    tableentry(id, g.fcaddr1given, g.fcaddr1pos, g.fca1base, g.fca1max, found, address, position);
    // Runs second so that its entry replaces one from the first table. When it does not cover id,
    // tableentry leaves the earlier result untouched.
    tableentry(id, g.fcaddr2given, g.fcaddr2pos, g.fca2base, g.fca2max, found, address, position);
}

bool setfieldroutine(int id, int address) {
    int found = 0, old = 0, position = 0;
    fieldroutine(id, found, old, position);
    // Position 0 counts as no entry, so the first two bytes of the ROM are never overwritten from
    // here.
    if (!found || position == 0) return false;
    writerombyte(position, address & 0xFF);
    writerombyte(position + 1, (address >> 8) & 0xFF);
    return true;
}

std::string fieldcmdname(int address) {
    if (!g.fcaddrgiven) return "???";
    for (const KnownRoutine& k : knownroutines)
        if (g.*k.address == address) return k.name;
    return "unknown";
}

}  // namespace qv
