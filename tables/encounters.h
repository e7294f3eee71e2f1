// Encounter records and formations as the game stores them.
//
// An encounter record is 5 bytes: the monsters (character ids) of groups
// 1-3, then the formation bytes of variant A and variant B. A formation byte
// holds the formation id in bits 4-0 and "no escape" in bit 7; bits 6-5 are
// carried over untouched by every edit. An encounter id is one byte: bits
// 6-0 pick the record, bit 7 picks variant B. A formation is 3 bytes, one per
// group: high nibble the smallest count, low nibble the largest.
//
// Everything here works on bytes; only the readers touch the working copy.
#pragma once

#include <string>

namespace qv {

constexpr int encrecordcount = 128;   // records 0..0x7F, a fixed count
constexpr int encrecordsize = 5;
constexpr int formationsize = 3;
constexpr int encformbyte_a = 3;      // byte of the record holding variant A
constexpr int encformbyte_b = 4;      // ... and variant B
constexpr int encvariantbit = 0x80;   // encounter id bit choosing variant B
constexpr int noescapebit = 0x80;     // formation byte bit: the party cannot run

// File offsets of record id & 0x7F and of formation id & 0x1F.
int encrecordpos(int id);
int formationpos(int id);

// rec becomes the 5 bytes of record id & 0x7F.
void readenc(int id, std::string& rec);
// form becomes the 3 bytes of formation id & 0x1F (also ids above encformmax).
void readformation(int id, std::string& form);

// Byte i of a record or formation string as 0..255 (0 past its end).
int recbyte(const std::string& bytes, int i);

// The formation byte of an encounter id's variant, taken from its record.
int encformbyte(const std::string& rec, int encid);
inline int formationid(int formbyte) { return formbyte & 0x1F; }
inline bool noescape(int formbyte) { return (formbyte & noescapebit) != 0; }
// The formation byte with another formation id, bits 7-5 kept.
inline int withformation(int formbyte, int formid) { return (formbyte & 0xE0) | (formid & 0x1F); }

// Counts of a group byte.
inline int groupminimum(int group) { return (group >> 4) & 15; }
inline int groupmaximum(int group) { return group & 15; }
// "1~3" for 0x13: the two nibbles as hex digits.
std::string counttext(int group);
// A group is bad when a count is above 9 or the minimum above the maximum;
// the mark beside each count says which one is wrong.
bool badminimum(int group);
bool badmaximum(int group);
inline bool badgroup(int group) { return badminimum(group) || badmaximum(group); }
bool anybadgroup(const std::string& form);

// The monster of the first group whose minimum count is above 0, or -1.
int leadmonster(const std::string& rec, const std::string& form);
// The same for an encounter id, read from the working copy.
int encleadmonster(int encid);

}  // namespace qv
