// The room record editor's edits on the record's bytes, apart from its
// screen: the working copy of a record, the space the room table takes with
// it, the rows that may act, and the storing of an encounter slot. The
// record's layout itself stays in rooms/roomrecords.h (a flags change goes
// through rebuildroom there).
#pragma once

#include <string>

namespace qv {

// The record the editor works on: rec, padded with zero bytes to 8 when
// shorter (padded tells whether it was).
std::string roomeditcopy(const std::string& rec, bool& padded);

// The space figures the editor shows: the edited record's length, the bytes
// the whole table takes with it in place of the record the room list holds
// (used counts that one), and whether that passes total.
struct RoomSpace {
    long current = 0;
    long used = 0;
    bool exceeded = false;
};
RoomSpace roomspace(long used, long storedlength, const std::string& edited, long total);

// Whether the Pics row may act (an entity list and at least 9 bytes) and the
// NPCs row (an entity list and at least 11 bytes).
bool roomeditspics(const std::string& rec);
bool roomeditsnpcs(const std::string& rec);

// The id an Encs row shows and edits: the slot's byte, 0 when the record does
// not reach it; -1 when the slot is absent.
int roomslotshown(const std::string& rec, int slot);
// Stores id as slot 0..2's byte when the slot is present and the record
// reaches its byte; false (nothing changed) otherwise.
bool setroomslot(std::string& rec, int slot, int id);

}  // namespace qv
