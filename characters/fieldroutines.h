// The field routines of the abilities: the pointers in the game's code that
// say what an ability does when used outside combat, held in two tables of
// PlainPointers (low byte, high byte; the address is its own offset in the
// first code bank), and the names of the routines the format file knows.
#pragma once

#include <string>

namespace qv {

// The known routines, in the order their names are looked up.
constexpr int fieldcmdcount = 18;
// The format value holding known routine i's address (0 outside 0..17).
int fieldcmdaddress(int i);
// Known routine i's display name ("" outside 0..17).
std::string fieldcmdlabel(int i);

// Sets found, address and position to 0, then looks for id's entry: in table
// 1 when the format file gave fcaddr1pos and fca1base <= id <= fca1max, then
// in table 2 when it gave fcaddr2pos and fca2base <= id <= fca2max (table 2
// wins for an id in both). position is the entry's offset, address the
// pointer it holds, found 1 when an entry was read.
void fieldroutine(int id, int& found, int& address, int& position);

// Writes address as id's PlainPointer (low byte, then high byte) at the entry
// fieldroutine finds; nothing when id has no entry or the entry's position is
// 0. true when written.
bool setfieldroutine(int id, int address);

// "???" when neither table was given; else the name of the first known
// routine whose address equals address, or "unknown".
std::string fieldcmdname(int address);

}  // namespace qv
