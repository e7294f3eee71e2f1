/*
 * Converts between the six stored ids of a picture set and its eight-slot form, whose two end
 * slots are fixed.
 */
#include "rooms/npcpics.h"

#include "frame/values.h"
#include "frame/workingcopy.h"

namespace qv {

// Set 3 starts 18 bytes after npcpics.
int npcsetoffset(int n) { return g.npcpics + npcsetbytes * n; }

std::string framenpcset(const std::string& stored) {
    std::string framed(npcslotcount, '\0');
    framed[0] = static_cast<char>(npcfirstslotpic);
    // Stored id k goes to slot k + 1, leaving slot 0 to the fixed picture.
    for (int k = 0; k < npcsetbytes && k < static_cast<int>(stored.size()); ++k) framed[1 + k] = stored[k];
    framed[npcslotcount - 1] = static_cast<char>(npclastslotpic);
    return framed;
}

std::string npcpicspec(int n) {
    std::string stored(npcsetbytes, '\0');
    readromstring(npcsetoffset(n), stored);
    return framenpcset(stored);
}

std::string storednpcset(const std::string& framed) {
    std::string stored(npcsetbytes, '\0');
    // Shifts back by one, which drops both fixed slots.
    for (int k = 0; k < npcsetbytes && 1 + k < static_cast<int>(framed.size()); ++k) stored[k] = framed[1 + k];
    return stored;
}

bool editablenpcslot(int slot) { return slot >= 1 && slot <= npcsetbytes; }

}  // namespace qv
