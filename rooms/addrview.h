// The byte view that chooses an offset by its address inside one space of
// the working copy: eight bytes a page row by row, scrolled a byte at a time
// within the space, a jump to an entered address, and a preview of the data
// at any byte. It writes nothing.
#pragma once

#include <functional>

namespace qv {

// offset: where the view opens (at its multiple of 8, or at first when it
// lies below it), the chosen offset out. first..last: the offsets that can be
// chosen, previewed and jumped to. preview: what X shows for an offset in the
// space. 0 chosen, 1 cancelled (offset unchanged).
int pickaddrinspace(int& offset, long first, long last, const std::function<void(long)>& preview);

}  // namespace qv
