// The dialog in which one byte of flags is switched bit by bit: the creature
// types of a character, the elements, statuses and creature types of an ability.
#pragma once

namespace qv {

// kind 1 elements (8 bits), 2 statuses (8 bits), 3 creature types (4 bits).
// idkind 1 shows character id's name, any other value ability id's name.
// 0 saved (bits holds the new value), 1 cancelled (bits unchanged).
int togglebits(int& bits, int kind, int id, int idkind);

}  // namespace qv
