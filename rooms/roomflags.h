// The room flags editor: the flags byte of a room record as toggles for the
// entity list and the three encounter slots (on when the room has that part,
// that is when its bit is clear), the flow type and the two unnamed bits.
// It changes only the byte; the caller rebuilds the record from it.
#pragma once

namespace qv {

// flags: the flags byte, handed back on Save. 0 saved, 1 cancelled (flags
// unchanged; nothing is asked).
int editroomflags(int& flags);

}  // namespace qv
