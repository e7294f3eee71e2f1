// The encounter editor: one record's monsters, formations and escape flags.
#pragma once

namespace qv {

// Edits a copy of record id (0..0x7F, not an id with the variant bit) and
// writes its 5 bytes on Save. 0 saved, 1 cancelled (nothing written).
int editencounter(int id);

}  // namespace qv
