// The preview flags editor: the sixteen assumed flag values in two columns
// (flags 0-7 on the left, 8-F on the right), each entered as one hex digit.
#pragma once

#include "rooms/entities.h"

namespace qv {

// Edits a copy of flags; a string of fewer than 16 bytes is replaced by 16
// zero values (with a console warning). 0 saved (flags replaced by the copy),
// 1 cancelled (flags unchanged).
int editflags(PreviewFlags& flags);

}  // namespace qv
