// The working list of the entity-list editor: Max and the records split from
// a list once, changed record by record, and joined again behind Max. The
// last record is the END row (the END record, or the last record of a list
// that has none): it is never edited, deleted or swapped, and insertion before
// it works.
#pragma once

#include <string>
#include <vector>

#include "rooms/entities.h"

namespace qv {

struct EntityWorkList {
    int max = 0;
    std::vector<std::string> records;
    std::vector<EntityKind> kinds;   // the kind of each record, by its first byte
};

// Max is byte 0 (0 for an empty list); the records are split from byte 1 on
// by their lengths: the END record is kept and ends the split, a record cut
// short by the end of the list is dropped, bytes after END are not kept.
EntityWorkList splitentitylist(const std::string& entlist);
// Max as one byte followed by every record in order.
std::string joinentitylist(const EntityWorkList& list);
// 1 + the lengths of all records: the bytes the joined list takes.
int entitylistsize(const EntityWorkList& list);
// The index of the last record (the END row); -1 when there is none.
int lastentity(const EntityWorkList& list);

// Each of these returns false and leaves the list as it was when the index
// does not allow the change.
// Inserts rec before record index (0..last: the END row included).
bool insertentity(EntityWorkList& list, int index, const std::string& rec);
// Removes record index (0..last - 1).
bool deleteentity(EntityWorkList& list, int index);
// Exchanges records index and index + 1 (index 0..last - 2: the END row
// stays last, so the record just above it does not move).
bool swapentities(EntityWorkList& list, int index);
// Max as entered: 0..255 is taken, anything else refused (Max is one byte).
bool setentitymax(EntityWorkList& list, int value);
// Puts rec and its kind in place of record index (0..last - 1).
bool replaceentity(EntityWorkList& list, int index, const std::string& rec);

// The preview status and NPC ID of every record under flags (fewer than 16
// bytes: no flags, every normal record present).
std::vector<NpcPresence> classifynpcs(const EntityWorkList& list, const PreviewFlags& flags);
// The index of the record whose NPC ID is n; -1 when n is -1 or none has it.
int npcidindex(const std::vector<NpcPresence>& status, int n);

// The picture byte a clone at index inherits in the single-entity editor:
// byte 6 of the nearest normal or treasure record before it, 0 when none.
int inheritedpicture(const EntityWorkList& list, int index);

// The record that insertion adds: a normal record at 0, 0 with the speech
// response of the first speech text.
std::string newlistrecord();

// The record of the room that supplies a preview: rooms[roomid], or an empty
// record when roomid lies outside rooms.
const std::string& previewroomrecord(const std::vector<std::string>& rooms, int roomid);

}  // namespace qv
