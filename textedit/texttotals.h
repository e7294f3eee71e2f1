// Sums over a text table in memory: the bytes its texts take, the space the
// format gives them and whether the texts as read need more than that space
// (fight texts may share bytes in the image, so a repack would not fit).
#pragma once

#include "text/texttables.h"

namespace qv {

// Sum of the lengths (closing 0x00 included) of texts first..last; an id
// past the array's end, or an empty entry, counts 0.
int usedtotal(const TextTable& texts, int first, int last);
// The same over the kind's ids (kind 0 menu, 1 speech, 2 fight).
int usedtotal(const TextTable& texts, int kind);
// The kind's designated space: end - start + 1 (0 for an unknown kind).
int textspace(int kind);
// Whether the kind's texts add up to more than its designated space.
bool textsoverlap(const TextTable& texts, int kind);

}  // namespace qv
