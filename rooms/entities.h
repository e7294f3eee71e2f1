// Entity lists: a leading Max byte, then records until the END byte 0x81.
// A record's kind and length come from its first byte alone; every reader of
// entity lists walks them with entitylength(), the one table of lengths.
#pragma once

#include <string>
#include <vector>

#include "frame/romhandle.h"

namespace qv {

constexpr int entityendbyte = 0x81;
constexpr int entityclonebyte = 0x80;    // the form new clones are written in
constexpr int entitytreasurebyte = 0xFF;

enum class EntityKind { normal, unnamed, clone, end, treasure };

// 0x00-0x0F normal, 0x10-0x7F unnamed, 0x80 and 0x82-0xFE clone, 0x81 END,
// 0xFF treasure.
EntityKind entitykind(int b0);
// 7 for normal, unnamed and treasure records, 3 for clones, 1 for END.
int entitylength(int b0);
// The editor's label of a kind: "normal", "???", "clone", "END", "treasure".
std::string entitykindname(EntityKind kind);

// The records of a list, split from byte 1 on by their lengths. The END record
// is kept and ends the split; a record that would run past the end of the
// list is dropped and ends it too. Bytes after END are not kept.
std::vector<std::string> splitentities(const std::string& list);

// A new record of the kind at X, Y, as the editor inserts or converts one:
// normal 00 0F X Y with the speech response of the first speech text and
// picture byte 0; treasure FF 00 X Y 03 00 CF (chest 0, item 0, slot 7 with
// no animation, touchy and static); clone 80 X Y facing 0 (Y keeps its six
// low bits). Other kinds give an empty string.
std::string newentityrecord(EntityKind kind, int x, int y);

// Reads the list at offset into npcdata. Stops after END, once the next byte
// lies past npc2end, or at the end of the image (also inside a record, keeping
// only the bytes that exist). 0 read; 1 when file is not open (npcdata is
// then left untouched).
int readnpcdata(RomReader& file, int offset, std::string& npcdata);

// The positions and pictures the room view draws: one row {X, Y, picture,
// facing} per record before END, unnamed records included. slots is the framed
// picture set (8 slot pictures). A clone takes the picture of the last 7-byte
// record before it (0 before any). Stops at a record cut short; with no
// record npcs is left as it came.
void parsenpcs(const std::string& npcdata, const std::string& slots, std::vector<std::vector<int>>& npcs);
// The same with the framed set npcset read from the working copy.
void parsenpcs(const std::string& npcdata, int npcset, std::vector<std::vector<int>>& npcs);

// The value assumed for each game flag 0..15 when previewing which entities
// are present. Fewer than 16 bytes means no preview flags are given.
using PreviewFlags = std::string;
constexpr int previewflagcount = 16;
bool previewflagsgiven(const PreviewFlags& flags);

enum class NpcStatus { present, absent, clone, treasure, end };

struct NpcPresence {
    NpcStatus status = NpcStatus::end;
    int npcid = -1;   // -1: the record has no NPC ID
};

// Presence and NPC ID of every record, in list order. With preview flags a
// normal record is present when include <= flags[flag id] < exclude (include
// the high, exclude the low nibble of byte 1); without them it is present.
// Unnamed records are absent. Present records, clones and treasures are
// numbered from 0 in order; a record shorter than its kind has no NPC ID.
std::vector<NpcPresence> npcpresence(const std::vector<std::string>& records, const PreviewFlags& flags);
// The index of the record whose NPC ID is npcid; -1 for -1 or none.
int npcrecordindex(const std::vector<NpcPresence>& presence, int npcid);

}  // namespace qv
