// NPC picture sets: six small-picture ids per set at npcpics + 6 set, used as
// eight slots: slot 0 is always picture 0x00, slots 1..6 the stored ids and
// slot 7 always picture 0x1F.
#pragma once

#include <string>

namespace qv {

constexpr int npcslotcount = 8;
constexpr int npcsetbytes = 6;
constexpr int npcfirstslotpic = 0x00;
constexpr int npclastslotpic = 0x1F;

// The offset of set n's six bytes.
int npcsetoffset(int n);
// The framed set from its six stored bytes: 0x00, the six, 0x1F (8 bytes;
// missing stored bytes count as 0).
std::string framenpcset(const std::string& stored);
// The framed set n read from the working copy (no range check on n).
std::string npcpicspec(int n);
// The six stored ids of a framed set.
std::string storednpcset(const std::string& framed);
// Whether a slot can be edited (1..6).
bool editablenpcslot(int slot);

}  // namespace qv
