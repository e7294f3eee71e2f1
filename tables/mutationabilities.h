// The mutation ability list editor: the 32 abilities a mutation can teach,
// from the most to the least likely, each with the uses it is learned with.
// It works on a copy and writes the whole list on Save; a list that would run
// past the end of the image is not written at all.
#pragma once

namespace qv {

// 0 saved, 1 cancelled (nothing written).
int editmutationabilities();

}  // namespace qv
