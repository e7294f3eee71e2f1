// The move-list arranger: the designated space of the move lists as a hex
// list with each byte's ability and where each character's list begins and
// ends. Ability bytes, list starts (Position), lengths (Length) and copies of
// a list (Transplant, or auto for a free place) are written at once in place;
// lists may share bytes and nothing is repacked.
#pragma once

namespace qv {

// Opens on character id's list; 0 when left.
int arrangemovelists(int id);

}  // namespace qv
